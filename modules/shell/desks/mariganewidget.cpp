/*
 * Builds a frame around its content, tracks which frame has the focus mark, and moves the frame
 * between its splitter and the central page. Initialize sets up the layout, tool bar, event
 * filters and level connection for both constructors. Maximizing stores the splitter, index and
 * sizes and leaves a stub in the frame's place; minimizing uses these three values to undo it, and
 * closing minimizes first. Saving follows the same state: a maximized frame saves through the
 * root, an ordinary one writes its own node.
 */
#include "modules/shell/desks/mariganewidget.h"

#include "framework/levels/levelsmanager.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/desks/icentralwidgetpage.h"
#include "modules/shell/desks/mariganesplitter.h"
#include "modules/shell/desks/mariganetoolbar.h"
#include "modules/shell/desks/maximizedwidgetstub.h"
#include "modules/shell/desks/rootmariganesplitter.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/hosts/graphmodulewidget.h"
#include "modules/shell/mainwindow/widgets/controlhelper.h"
#include "services/instruments/storage/commoninstrument.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace Marigane {

namespace {

ICentralWidgetPage* CentralPage(const QWidget* root)
{
    // The search starts at the parent, so the root itself is never tested. The cast is dynamic
    // because the page is looked up by interface, not by widget class.
    for (QWidget* w = root ? root->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (auto* page = dynamic_cast<ICentralWidgetPage*>(w))
            return page;
    }
    return nullptr;
}

void* ComponentHandle(const char* name)
{
    return CCoreModuleWrapper().CoreGetInterface("Windowcomponent", "QUORVEL", name);
}

} // namespace

MariganeWidget::MariganeWidget(
    QWidget* content, RootMariganeSplitter* root, const QString& name, bool withToolBar)
    : m_content(content)
    , m_root(root)
{
    Initialize(name, nullptr, withToolBar);
}

MariganeWidget::MariganeWidget(Gui::SimpleModuleWidget* host, RootMariganeSplitter* root, const QString& name)
    : m_content(host)
    , m_root(root)
{
    // A null host still gives a frame with a tool bar, but one without content, component tool bar
    // or caption.
    Initialize(name, host ? host->GetModuleToolBar() : nullptr, true);
    if (host)
        SetTitle(Gui::ControlHelper::GetInterfaceCaption(host->GetInterfaceHandle()));
}

// The order matters: the content goes in first, the tool bar is then inserted above it, and the
// filters come last so that they cover the children of both.
void MariganeWidget::Initialize(const QString& name, QWidget* componentToolBar, bool withToolBar)
{
    setObjectName(name);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    setContentsMargins(GetBorderMargins());
    if (m_content) {
        m_content->setAttribute(Qt::WA_LayoutUsesWidgetRect);
        m_layout->addWidget(m_content);
        m_content->show();
    }
    RelocateFocus();
    if (withToolBar)
        CreateToolBar(componentToolBar);
    // The call before CreateToolBar emitted ChangeFocus with no bar connected. This second one
    // delivers the focus state to the new bar.
    RelocateFocus();
    installEventFilter(this);
    InstallFilters();
    if (auto levels = GetModule()->GetProvider<levels::LevelsManager>())
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this, &MariganeWidget::OnLevelChanged);
}

void MariganeWidget::CreateToolBar(QWidget* componentToolBar)
{
    m_toolBar = new MariganeToolBar(componentToolBar, this);
    m_layout->insertWidget(0, m_toolBar);
    m_toolBar->setVisible(IsComponentAddingAvailable());
    connect(m_toolBar, &MariganeToolBar::MaximizeWindow, this, &MariganeWidget::OnMaximizeWindow);
    connect(m_toolBar, &MariganeToolBar::MinimizeWindow, this, &MariganeWidget::OnMinimizeWindow);
    connect(m_toolBar, &MariganeToolBar::CloseWindow, this, &MariganeWidget::OnCloseWindow);
    connect(this, &MariganeWidget::ChangeFocus, m_toolBar, &MariganeToolBar::SetFocus);
}

// Filters go on every descendant because a press is delivered to the innermost widget, not to the
// frame. Calling this again is harmless: Qt keeps one entry per filter object, and children added
// since the last call are picked up.
void MariganeWidget::InstallFilters()
{
    for (QWidget* top : { m_content, static_cast<QWidget*>(m_toolBar) }) {
        if (!top)
            continue;
        top->installEventFilter(this);
        for (QWidget* child : top->findChildren<QWidget*>())
            child->installEventFilter(this);
    }
}

MariganeSplitter* MariganeWidget::ParentMariganeSplitter() const
{
    return qobject_cast<MariganeSplitter*>(parentWidget());
}

// The result is 0 both for the first pane and for a frame whose parent is not a MariganeSplitter,
// so 0 alone does not prove that the frame is in one.
int MariganeWidget::GetIndexAtParentSplitter() const
{
    MariganeSplitter* parent = ParentMariganeSplitter();
    return parent ? parent->indexOf(const_cast<MariganeWidget*>(this)) : 0;
}

void MariganeWidget::SetTitle(const QString& title)
{
    if (m_toolBar)
        m_toolBar->SetTitle(title);
}

void MariganeWidget::AddWidget(MariganeWidget* other, Qt::Orientation orientation, int index)
{
    MariganeSplitter* parent = ParentMariganeSplitter();
    // Any other orientation value is ignored here; RootMariganeSplitter::AddInnerComponent handles
    // that case as a replacement.
    if (parent && (orientation == Qt::Horizontal || orientation == Qt::Vertical))
        parent->Fork(this, other, orientation, index);
}

bool MariganeWidget::IsContentsPoint(const QPoint& globalPos) const
{
    // The hit area reaches 8 pixels past each edge. A 100 by 50 frame accepts x from -8 to 107 and
    // y from -8 to 57, so the areas of adjacent frames overlap near their common edge.
    return rect().adjusted(-8, -8, 8, 8).contains(mapFromGlobal(globalPos));
}

void MariganeWidget::SetFocus(bool focus)
{
    m_focus = focus;
    update();
    emit ChangeFocus(focus);
}

void MariganeWidget::RelocateFocus()
{
    // The reset must come before SetFocus(true), so that this frame's own mark is set last and
    // survives it.
    if (m_root)
        m_root->ResetAllFocus();
    SetFocus(true);
}

// Without a levels manager or its provider the answer is false, which also means no border and an
// initially hidden tool bar.
bool MariganeWidget::IsComponentAddingAvailable()
{
    auto levels = GetModule()->GetProvider<levels::LevelsManager>();
    if (!levels || !levels->GetProvider())
        return false;
    return levels->GetProvider()->GetProperties().GetProperty<bool>(0, 6, false);
}

QMargins MariganeWidget::GetBorderMargins()
{
    // The one pixel margin keeps the content off the line that paintEvent draws under the same
    // condition.
    return IsComponentAddingAvailable() ? QMargins(1, 1, 1, 1) : QMargins();
}

void MariganeWidget::SetBorder()
{
    setContentsMargins(GetBorderMargins());
}

bool MariganeWidget::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TabletPress)
        RelocateFocus();
    // Returning false lets the press go on to the widget it was meant for; the filter only
    // observes.
    return false;
}

void MariganeWidget::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!IsComponentAddingAvailable())
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(m_focus ? QStringLiteral("#f88d0d") : QStringLiteral("#a5a5a5")), 1));
    painter.setBrush(Qt::NoBrush);
    // A one pixel outline covers one pixel more than the given width and height. For a 200 by 100
    // frame, drawRect(0, 0, 199, 99) puts the far lines on x 199 and y 99, the last visible
    // pixels.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

void MariganeWidget::OnLevelChanged(int, int newLevel)
{
    // The bar shows from level 5 upwards, while the margins set next depend on
    // IsComponentAddingAvailable.
    if (m_toolBar)
        m_toolBar->setVisible(newLevel > 4);
    SetBorder();
    InstallFilters();
}

void MariganeWidget::OnMaximizeWindow()
{
    MariganeSplitter* splitter = ParentMariganeSplitter();
    if (!splitter || !m_root || splitter->indexOf(this) < 0)
        return;
    ICentralWidgetPage* page = CentralPage(m_root);
    if (!page) {
        // With no page to go to, the button is released again so that it does not show a maximized
        // state the frame never entered.
        if (m_toolBar)
            m_toolBar->SetMaximizeButtonState(false);
        return;
    }
    // Place and sizes are read before the stub goes in, because the insertion changes both. With
    // sizes 200, 300, 500 and the frame at index 1, the stub takes index 1 and the frame moves to
    // 2; once the frame has left, the same list fits the panes again.
    m_maximizedSplitter = splitter;
    m_maximizedIndex = splitter->indexOf(this);
    m_maximizedSizes = splitter->sizes();
    m_root->hide();
    splitter->insertWidget(m_maximizedIndex, new MaximizedWidgetStub(this));
    splitter->setSizes(m_maximizedSizes);
    RelocateFocus();
    page->SetCentralWidget(this);
    // The stub keeps the frame's share of the splitter.
    splitter->setSizes(m_maximizedSizes);
}

void MariganeWidget::OnMinimizeWindow()
{
    // This guard lets OnCloseWindow call the method without checking the state first.
    if (!IsMaximized())
        return;
    if (ICentralWidgetPage* page = CentralPage(m_root))
        page->RestoreCentralWidget(this);
    MariganeSplitter* splitter = m_maximizedSplitter;
    // The stub must still be at the remembered index, since whatever widget is there gets deleted.
    // Deleting it frees the slot, so the frame returns to the same index and the old sizes match
    // the pane count.
    delete splitter->widget(m_maximizedIndex);
    splitter->insertWidget(m_maximizedIndex, this);
    splitter->setSizes(m_maximizedSizes);
    show();
    // The state is cleared before the button is touched, so if that change brings another
    // MinimizeWindow signal, the nested call returns at the guard.
    m_maximizedSplitter = nullptr;
    m_maximizedIndex = -1;
    m_maximizedSizes.clear();
    if (m_toolBar)
        m_toolBar->SetMaximizeButtonState(false);
}

void MariganeWidget::OnCloseWindow()
{
    // Restoring first removes the stub and makes the splitter the parent again; otherwise the
    // lookup below would not find it.
    OnMinimizeWindow();
    if (MariganeSplitter* parent = ParentMariganeSplitter())
        parent->DeleteMariganeWidget(this);
}

void MariganeWidget::Save(CXMLWorkData& parent)
{
    // A maximized frame is outside the splitter tree, so the save starts at the root and reaches
    // the frame's data through the stub.
    if (IsMaximized() && m_root)
        m_root->Save(parent);
    else
        SaveWidgetImpl(parent);
}

void MariganeWidget::SaveWidgetImpl(CXMLWorkData& parent)
{
    std::shared_ptr<CXMLWorkData> element = XmlUtility::GetNodeForSave(parent, ElementName);
    if (!element)
        return;
    if (IsMaximized()) {
        element->writeBool("Maximized", true);
        // The remembered index is written because the frame has no position of its own in the
        // splitter while the stub holds it.
        element->writeInteger("Index", m_maximizedIndex);
    } else {
        element->writeInteger("Index", GetIndexAtParentSplitter());
    }
    // Content that does not implement the interface, or is null, is skipped; the frame's own node
    // is still written.
    if (auto* content = dynamic_cast<Gui::ISerializableComponent*>(m_content)) {
        element->writeParameters();
        content->Save(*element);
    }
    element->writeParameters();
}

void MariganeWidget::Load(CXMLWorkData& node)
{
    if (auto* content = dynamic_cast<Gui::ISerializableComponent*>(m_content))
        content->Load(node);
}

QWidget* MariganeWidget::LoadModuleWidget(
    CXMLWorkData& element, CXMLWorkData& component, const QString& componentName)
{
    Gui::SimpleModuleWidget* host = nullptr;
    if (componentName == QLatin1String("Graphics Vantor")) {
        void* chart = ComponentHandle("Graphics Vantor");
        auto storage = GetModule()->GetProvider<Common::InstrumentsStorage>();
        // A chart needs both its component handle and the instrument storage, and below also a
        // known instrument; if one is missing, no widget is made.
        if (!chart || !storage)
            return nullptr;
        Common::InstrumentsStorage::Instrument instrument
            = storage->GetInstrumentByIdentifier(component.readString("Instrument", QString()));
        if (!instrument)
            return nullptr;
        coreNameInstrument key = instrument->GetInstrumentName();
        key.period = { 'I', 0, 0 };
        host = new Gui::GraphModuleWidget(chart, key, instrument->GetAlias());
    } else if (componentName == QLatin1String("zqNewsVantor")
        || componentName == QLatin1String("QuoteVantorTable")) {
        // The temporary Latin-1 buffer lives until the end of this statement, so the pointer is
        // valid only during the call.
        void* handle = ComponentHandle(componentName.toLatin1().constData());
        if (!handle)
            return nullptr;
        host = new Gui::SimpleModuleWidget(handle);
    } else {
        return nullptr;
    }
    // The saved state is applied to the finished host, whichever branch made it.
    host->Load(element);
    return host;
}

} // namespace Marigane
