/*
 * Takes data sources handed to the chart and either applies a template file or adds indicators to
 * the chart's lines. AddDpa looks at the first item to choose the path: a template goes through
 * TemplateFile, which settles where the file lies, to TemplateApply, while other lists go to
 * AddIndicators item by item. TemplateApply may stop to let the user pick a line and is then
 * entered again with that line. Template failures are logged and shown as warnings.
 */
#include "modules/chart/groups/cdatasourceadd.h"

#include "api/folderrecords.h"
#include "api/windowcomponentmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/groups/cindicatorcreator.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/templates/graphtemplate.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/indicators/api/indicatormessages.h"
#include "services/files/folders.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>
#include <exception>
#include <vector>

namespace {
constexpr int32_t kTemplateKind = 5;
constexpr int kNameLength = 255;

QString DisplayName(const zqwcDataSourceItem& item)
{
    // One unit longer than the copy and zeroed beforehand, so the text ends in a null even when
    // the field is full.
    char16_t name[kNameLength + 1] = {};
    std::memcpy(name, item.reserved, sizeof(char16_t) * kNameLength);
    return QString::fromUtf16(name);
}

int32_t Kind(const zqwcDataSourceItem& item)
{
    int32_t kind = 0;
    // Copying the bytes reads the number whatever the alignment of `tail`.
    std::memcpy(&kind, item.tail, sizeof kind);
    return kind;
}

// A file counts only when it really lies in the folder, links and ".." resolved.
bool Inside(const QString& canonicalFile, const QString& folder)
{
    const QString root = QFileInfo(folder).canonicalFilePath();
    // The added slash keeps a sibling folder such as /templates2 from matching the root
    // /templates. A folder that does not exist has an empty root, which would otherwise match any
    // absolute path.
    return !root.isEmpty() && canonicalFile.startsWith(root + QLatin1Char('/'));
}
} // namespace

CDataSourceAdd::CDataSourceAdd(CRGraphWidget* widget)
    : m_widget(widget)
{
}

void CDataSourceAdd::Warn(const QString& title, const QString& text) const
{
    ChartContext* module = m_widget->Context();
    module->LogError(text);
    CRGraphWidget::ShowWarning(module->GetMainWindow(), title, text);
}

int CDataSourceAdd::AddDpa(const zqwcDataSourceList* list)
{
    m_widget->setFocus(Qt::OtherFocusReason);
    if (list && list->items && list->count > 0 && Kind(list->items[0]) == kTemplateKind)
        return AddTemplate(list->items[0]);
    if (list && list->items)
        AddIndicators(*list);
    m_widget->UpdateTitle();
    m_widget->ChangeDesktop();
    return 0;
}

QString CDataSourceAdd::TemplateFile(const zqwcDataSourceItem& item, QString* missing) const
{
    ChartContext* module = m_widget->Context();
    const QString own = GraphTemplate::GetDirectory(module);
    const QString common
        = Common::GetPathByFolderType(module->GetSendFunction(), module->GetCoreHandle(), ZqFoldCommTemplate);
    const QString display = DisplayName(item);
    const QString instrument = QString::fromUtf16(item.instrument.name);
    QString path
        = instrument.isEmpty() ? own + QLatin1Char('/') + display + QStringLiteral(".tpl") : instrument;
    // This second try also covers an instrument path that does not exist: the display name is then
    // looked up in the common folder, not in the chart's own one.
    if (!QFileInfo::exists(path))
        path = common + QLatin1Char('/') + display + QStringLiteral(".tpl");
    if (missing)
        *missing = path;
    // Qt gives an empty canonical path for a missing file. The ending is tested on the resolved
    // name, so a link called x.tpl that leads to a file with another ending is refused.
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (canonical.isEmpty() || !canonical.endsWith(QStringLiteral(".tpl"))
        || !(Inside(canonical, own) || Inside(canonical, common)))
        return QString();
    return canonical;
}

int CDataSourceAdd::AddTemplate(const zqwcDataSourceItem& item)
{
    ChartContext* module = m_widget->Context();
    if (m_widget->GetIndicatorCount() == 0) {
        Warn(module->tr("C0071Warn"), module->tr("G0185"));
        return 1;
    }
    QString missing;
    const QString file = TemplateFile(item, &missing);
    if (file.isEmpty()) {
        module->LogError(module->tr("G0204"));
        CRGraphWidget::ShowWarning(
            module->GetMainWindow(), module->tr("G0204"), module->tr("G0203").arg(missing));
        return 1;
    }
    TemplateApply(file, nullptr);
    return 0;
}

void CDataSourceAdd::AddIndicators(const zqwcDataSourceList& list)
{
    for (int i = 0; i < list.count; ++i) {
        const zqwcDataSourceItem& item = list.items[i];
        coreNameInstrument name;
        std::memset(&name, 0, sizeof name);
        std::memcpy(name.name, item.instrument.name, sizeof name.name);
        // Starts at 1, so a source that leaves the flag alone, or a context without a send
        // function, is treated as needing a host line.
        ZQ_LPARAM flag = 1;
        if (ZQ_SEND_MESSAGE send = m_widget->Context()->GetSendFunction())
            send(item.dataSource, IND_GET_COUNT_INLINE, reinterpret_cast<ZQ_WPARAM>(&name),
                reinterpret_cast<ZQ_LPARAM>(&flag));
        CRPrimitive* host = nullptr;
        if (flag) {
            m_widget->UpdatePrimitiveCount();
            // The creator prefers the current area as its target and turns to the host line's area
            // when there is none.
            m_widget->SetCurrentArea(-1);
            host = m_widget->GetAnyPrimitive();
            if (!host)
                break;
        }
        CIndicatorCreator(m_widget).AddSecondaryPrimitive(
            item.instrument.name, item.dataSource, host, nullptr, false);
    }
}

void CDataSourceAdd::TemplateApply(const QString& path, CRPrimitive* line)
{
    ChartContext* module = m_widget->Context();
    if (!line) {
        // While a selection panel is open a choice is still pending, so a further request without
        // a line is dropped.
        if (m_widget->GetSelectPanel())
            return;
        std::vector<CRPrimitive*> lines;
        m_widget->GetAllPrimitives(lines, true);
        // The panel comes back here with the line the user chose.
        if (lines.size() != 1) {
            m_widget->SelectPrimitive(module->tr("G0056"), path, nullptr, nullptr, true);
            return;
        }
        line = lines.front();
    }
    if (line->IsTickTimeFrame()) {
        Warn(module->tr("C0071Warn"), module->tr("G0212"));
        return;
    }
    // Checked here too, because a call can arrive with a line chosen some time after the path was
    // found.
    if (path.isEmpty() || !QFileInfo::exists(path)) {
        Warn(module->tr("G0204"), module->tr("G0203").arg(path));
        return;
    }
    // The reader marks the chart when an object's owner module is not loaded.
    m_widget->SetMissingModule(false);
    // A failure is shown and not passed on. Control continues with the cleanup of layers and areas
    // below, which thus also runs after a template that broke off midway.
    try {
        GraphTemplate::Apply(*m_widget, path, line);
        if (m_widget->IsMissingModule()) {
            m_widget->SetMissingModule(false);
            Warn(module->tr("C0071Warn"), module->tr("G0211"));
        }
    } catch (const std::exception& error) {
        Warn(module->tr("C0071Warn"), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Warn(module->tr("C0071Warn"), module->tr("G0166"));
    }
    // An exception skips the check of the mark above, so it may still be set here.
    m_widget->SetMissingModule(false);
    // Layers go first: removing them can leave an area empty for the next call to take away.
    for (int i = 0; i < m_widget->GetAreaCount(); ++i)
        m_widget->GetArea(i)->DeleteUnusedLayers();
    m_widget->DeleteEmptyAreas();
    m_widget->update();
    m_widget->ShowPropertyPage();
}
