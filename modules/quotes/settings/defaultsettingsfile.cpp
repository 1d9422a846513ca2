/*
 * Saves and loads the default look and column choices through the core's serializer. Both ways
 * take the same steps: get the module and the path, refuse a path that does not fit, start the
 * serializer, pass one root node to the settings and then to the columns, and stop the serializer
 * after that node is gone. The caller's models are used directly, with no copy in between.
 */
#include "modules/quotes/settings/defaultsettingsfile.h"

#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "modules/quotes/settings/signalizationaboutchangesmodel.h"
#include "services/files/folders.h"

#include <QFileInfo>

namespace Table {

namespace {
constexpr const char* kRoot = "QuoteVantorTable";
// The serializer's path field: 255 UTF-16 units with the terminating zero.
constexpr qsizetype kMaxPath = 254;

// A path the serializer record cannot hold would name another file once cut.
bool Fits(CModule& module, const QString& path)
{
    // A path of 254 units passes, and one of 255 is logged and refused.
    if (path.size() <= kMaxPath)
        return true;
    module.ShowLogInfo(LogTypeError, LogLevel5,
        QStringLiteral("The defaults file path is too long for the serializer: ") + path);
    return false;
}
} // namespace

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
    const QString path = Path();
    if (!module || path.isEmpty() || !Fits(*module, path))
        return false;
    CCoreModuleWrapper core;
    void* serializer = core.CoreSzStart(path);
    if (!serializer)
        return false;
    {
        // The inner block destroys root before CoreSzStop gets the serializer that root was built
        // on.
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
    // The file is looked for before its path's length is tested, so a missing file returns without
    // a log entry, and Fits runs only once module is known to be set.
    if (!module || path.isEmpty() || !QFileInfo::exists(path) || !Fits(*module, path))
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
