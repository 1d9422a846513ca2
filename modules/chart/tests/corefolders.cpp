#include "modules/chart/tests/corefolders.h"

#include "core/host/ccore.h"
#include "testsupport/inprocesscore.h"

// Apart from the chart's headers: the core's and the framework's log declarations differ.
void SetTemplateFolders(ZqTest::InProcessCore& core, const QString& userData, const QString& common)
{
    core->folders().manager().SetHomeTavrin(userData);
    core->folders().manager().SetCommonTemplates(common);
}

void SetUsersFolder(ZqTest::InProcessCore& core, const QString& users)
{
    core->folders().manager().SetFoldUsers(users);
}
