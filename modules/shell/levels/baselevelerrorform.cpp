#include "modules/shell/levels/baselevelerrorform.h"

#include <QQmlContext>

static void InitLevelFormsQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

void BaseLevelErrorForm::Load(const QStringList& errors)
{
    InitLevelFormsQml();
    Context()->setContextProperty(QStringLiteral("message"), errors.join(QStringLiteral("<br><br>")));
    Init(QStringLiteral("qrc:/FormLevelErrorDialog.qml"), QStringLiteral("formLevelErrorDialogModel"));
}

} // namespace Gui
