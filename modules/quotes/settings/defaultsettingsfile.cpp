#include "modules/quotes/settings/defaultsettingsfile.h"

#include "common/files/folders.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "modules/quotes/settings/signalizationaboutchangesmodel.h"

#include <QFileInfo>

namespace Table {

namespace {
constexpr const char* kRoot = "QuoteVantorTable";
}

QString DefaultSettingsFile::Path()
{
    CModule* module = GetModule();
    if (!module)
        return QString();
    return Common::GetPathByFolderType(*module, module->GetCoreHandle(), ZqFoldCommConf)
        + QStringLiteral("/defaultSettings.xml");
}

bool DefaultSettingsFile::Save(
    const Gui::FormSettingsTableModel& settings, const SignalizationAboutChangesModel& columns)
{
    CModule* module = GetModule();
    CCoreModuleWrapper core;
    void* serializer = module ? core.CoreSzStart(Path()) : nullptr;
    if (!serializer)
        return false;
    {
        CXMLWorkData root(module->GetCoreHandle(), serializer, kRoot, module->GetSendFunction());
        // The column list is appended item by item: an old list would stay in front of it.
        root.clearNode();
        settings.Save(root);
        columns.Save(root);
        root.writeParameters();
    }
    core.CoreSzStop(serializer);
    return true;
}

bool DefaultSettingsFile::Load(Gui::FormSettingsTableModel& settings, SignalizationAboutChangesModel& columns)
{
    CModule* module = GetModule();
    const QString path = Path();
    if (!module || path.isEmpty() || !QFileInfo::exists(path))
        return false;
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(path);
    if (!serializer)
        return false;
    {
        CXMLWorkData root(module->GetCoreHandle(), serializer, kRoot, module->GetSendFunction());
        settings.Load(root);
        columns.Load(root);
    }
    core.CoreSzStop(serializer);
    return true;
}

} // namespace Table
