/*
 * Places a QtGraphFrameWidget in a horizontal splitter and, when wanted and allowed, a news viewer
 * beside it. Two conditions decide on the viewer: m_newsWanted, set by ShowNews, and the level's
 * property, read afresh at each check. GlobalLevelChanged applies both again after a level change.
 * OnCurrentChanged carries the instrument in front to the viewer, the chart's focus and the
 * highlight event. Init creates m_splitter and m_frame, so it has to run before the other steps of
 * the constructor.
 */
#include "modules/shell/charts/graphwithnewsframewidget.h"

#include "common/utf16/fixedutf16.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/charts/graphframewidgetbodypart.h"
#include "modules/shell/charts/qtgraphframewidget.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/hosts/componentmessage.h"
#include "modules/shell/hosts/simplemodulewidget.h"
#include "modules/shell/mainwindow/widgets/controlhelper.h"
#include "modules/shell/mainwindow/widgets/mainwindowsplitter.h"

#include <QHBoxLayout>

#include <cmath>
#include <cstring>

namespace Gui {

namespace {

constexpr int kNewsProperty = 0;

// Without a module, a levels manager or its provider the answer is false, so the viewer is refused
// rather than offered.
bool LevelAllows(int id)
{
    CModule* module = GetModule();
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    return levels && levels->GetProvider()
        && levels->GetProvider()->GetProperties().GetProperty<bool>(0, id, false);
}

QString GetNewsType()
{
    return QStringLiteral("Dow Jones (English)");
}

} // namespace

// Shared by all instances of the page, and raised by forced sizings as well as automatic ones.
int GraphWithNewsFrameWidget::s_sizings = 0;

zqwcShowNews CreatezqwcShowNews(const coreNameInstrument& instrument, const coreNameInstrument& newsType)
{
    zqwcShowNews record;
    // The whole record is cleared first, so bytes not set below go out as zero.
    std::memset(static_cast<void*>(&record), 0, sizeof record);
    ShellContext* module = ShellContext::Instance();
    record.firstSource = module ? module->ComponentHandle(ShellContext::Component::PriceSource) : nullptr;
    std::memcpy(&record.firstInstrument, &instrument, sizeof instrument);
    record.secondSource = module ? module->ComponentHandle(ShellContext::Component::News) : nullptr;
    std::memcpy(&record.secondInstrument, &newsType, sizeof newsType);
    return record;
}

GraphWithNewsFrameWidget::GraphWithNewsFrameWidget(void* chartHandle, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_chartHandle(chartHandle)
    , m_newsViewerHandle(ShellContext::Instance()
              ? ShellContext::Instance()->ComponentHandle(ShellContext::Component::NewsPanel)
              : nullptr)
{
    setWindowTitle(ControlHelper::GetInterfaceCaption(m_chartHandle));
    Init();
    CModule* module = GetModule();
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    // The slot ignores both numbers and reads the level's property itself. Calling it here applies
    // the level already in force, since the signal reports only later changes.
    GlobalLevelChanged(1, levels ? levels->CurrentLevel() : 1);
    if (levels)
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this,
            &GraphWithNewsFrameWidget::GlobalLevelChanged);
    connect(m_frame, &QtGraphFrameWidget::currentChanged, this, &GraphWithNewsFrameWidget::OnCurrentChanged);
    OnCurrentChanged();
}

void GraphWithNewsFrameWidget::Init()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_splitter = new MainWindowSplitter(Qt::Horizontal, this);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setOpaqueResize(false);
    layout->addWidget(m_splitter, 1);
    m_frame = new QtGraphFrameWidget(m_chartHandle, this);
    m_splitter->addWidget(m_frame);
}

bool GraphWithNewsFrameWidget::IsMyInterfacesHandle(void* handle) const
{
    return handle == m_chartHandle || handle == m_newsViewerHandle;
}

GraphFrameWidgetBodyPart* GraphWithNewsFrameWidget::GetStackedWidget() const
{
    return m_frame ? m_frame->GetStackedWidget() : nullptr;
}

void GraphWithNewsFrameWidget::Activate(const QString& identifier)
{
    if (m_frame)
        m_frame->Activate(identifier);
}

void GraphWithNewsFrameWidget::AppendInstrument(int index, const Common::CommonInstrument* instrument)
{
    if (m_frame)
        m_frame->AppendInstrument(index, instrument);
}

void GraphWithNewsFrameWidget::RemoveInstrument(const Common::CommonInstrument* instrument)
{
    if (m_frame)
        m_frame->RemoveInstrument(instrument);
}

// A desk restores the chart's switch before the level that offers the panel: the switch left on
// brings the panel once the level allows it.
void GraphWithNewsFrameWidget::GlobalLevelChanged(int, int)
{
    // Removing the viewer leaves m_newsWanted alone, which is what lets a later level bring the
    // viewer back.
    if (!LevelAllows(kNewsProperty))
        RemoveNewsViewer();
    else if (m_newsWanted && !m_newsViewer)
        ShowNews(true);
}

bool GraphWithNewsFrameWidget::ShowNews(bool show)
{
    // Stored before the level is checked. ShowNews(true) at a refusing level returns false but
    // leaves m_newsWanted true, so a later change to an allowing level reaches the second branch
    // of GlobalLevelChanged and adds the viewer.
    m_newsWanted = show;
    if (!LevelAllows(kNewsProperty))
        return false;
    if (!show) {
        RemoveNewsViewer();
        return true;
    }
    if (!m_newsViewer)
        AddNewsViewer();
    if (m_newsViewer)
        m_newsViewer->show();
    // True reports the level's permission, not a visible viewer: without a news panel handle
    // AddNewsViewer creates none.
    return true;
}

void GraphWithNewsFrameWidget::AddNewsViewer()
{
    if (!m_newsViewerHandle || m_newsViewer)
        return;
    m_newsViewer = new SimpleModuleWidget(m_newsViewerHandle, this);
    m_newsViewer->setMinimumWidth(238);
    // The viewer stays hidden while it is placed, told its instrument and sized; ShowNews shows it
    // afterwards.
    m_newsViewer->hide();
    m_splitter->addWidget(m_newsViewer);
    // m_newsViewer has to be set by now, because OnCurrentChanged sends the news record only to an
    // existing viewer. Without this call a new viewer would wait for the next instrument change.
    OnCurrentChanged();
    SetSplitterSizes(true);
}

void GraphWithNewsFrameWidget::RemoveNewsViewer()
{
    if (!m_newsViewer)
        return;
    SimpleModuleWidget* viewer = m_newsViewer;
    // The member is cleared before the widget goes, so a resize or instrument change arriving
    // meanwhile finds no viewer instead of one being destroyed.
    m_newsViewer = nullptr;
    viewer->hide();
    viewer->setParent(nullptr);
    delete viewer;
}

void GraphWithNewsFrameWidget::OnCurrentChanged(int)
{
    coreNameInstrument key;
    // The key is filled only on success. With no chart in front the method stops here, and the
    // viewer keeps what it was last sent.
    if (!m_frame || !m_frame->GetCurrentInstrument(key))
        return;
    if (m_newsViewer) {
        coreNameInstrument newsType;
        std::memset(&newsType, 0, sizeof newsType);
        Common::SetFixedUtf16Text(newsType.name, GetNewsType());
        // The record is local, so the address sent below is good only until this block ends.
        const zqwcShowNews record = CreatezqwcShowNews(key, newsType);
        SendComponentMessage(m_newsViewer->GetInterfaceHandle(), ZQ_WINDOW_COMPONENT_SHOW_GRAPH_NEWS,
            reinterpret_cast<ZQ_WPARAM>(m_newsViewer->GetComponent()), reinterpret_cast<ZQ_LPARAM>(&record));
    }
    m_frame->SetFocusOnWidget(key);
    if (ShellContext* module = ShellContext::Instance())
        module->EmitHighlightActiveInstrument(key);
}

void GraphWithNewsFrameWidget::SetSplitterSizes(bool force)
{
    // Unforced sizing passes while the counter is 0, 1 or 2; after that, resizing no longer resets
    // the divider. A forced call ignores the counter but still raises it. A width of 640 or less
    // is neither sized nor counted. At width 1000 the request is 800 and 200.
    if ((force || s_sizings <= 2) && width() > 640) {
        ++s_sizings;
        m_splitter->setSizes({ width() - 200, 200 });
    }
    if (m_newsViewer) {
        // These limits follow the width on each call, even when no sizes were set above. At width
        // 1000 a third is 333.33, so the frame's minimum is 667.17 cut to 667 and the viewer's
        // maximum is 333.83 cut to 333, together 1000.
        const double third = width() / 3.0;
        m_frame->setMinimumWidth(int(std::trunc(2 * third + 0.5)));
        m_newsViewer->setMaximumWidth(int(std::trunc(third + 0.5)));
    }
}

void GraphWithNewsFrameWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SetSplitterSizes(false);
}

void GraphWithNewsFrameWidget::Save(CXMLWorkData& parent)
{
    std::shared_ptr<CXMLWorkData> node = XmlUtility::GetNodeForSave(parent, ElementName);
    if (!node)
        return;
    // The frame, the viewer and the splitter share this one node, and Load reads them back in the
    // same order.
    m_frame->Save(*node);
    node->writeParameters();
    if (m_newsViewer) {
        m_newsViewer->Save(*node);
        node->writeParameters();
    }
    node->writeParameters();
    m_splitter->SaveSize(*node);
}

void GraphWithNewsFrameWidget::Load(CXMLWorkData& parent)
{
    std::shared_ptr<CXMLWorkData> node = XmlUtility::GetNodeForLoad(parent, ElementName);
    if (!node)
        return;
    m_frame->Load(*node);
    // Load does not create the viewer, so its saved state is read only if ShowNews has already
    // added it.
    if (m_newsViewer)
        m_newsViewer->Load(*node);
    m_splitter->LoadSize(*node);
}

} // namespace Gui
