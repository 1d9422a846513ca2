/*
 * Switches the main window's page between the login form, a default desk and a set of worksheet
 * tabs called the constructor mode. The default desk holds tables, dealing panel and a bottom
 * frame with the charts; above level 4 its parts are spread over worksheets, and going down again
 * rebuilds it. The element names on the frames tie this together: panes are found and swapped by
 * name. Save and Load follow the same split, and LogoutProcess drops everything and may bring the
 * login form back. m_constructorMode, m_mainDesk and m_workSheets are the shared state that nearly
 * every path tests.
 */
#include "modules/shell/pages/maintabpage.h"

#include "api/mainwindowrecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/charts/graphframewidgetbodypart.h"
#include "modules/shell/charts/graphwithnewsframewidget.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/desks/mariganesplitter.h"
#include "modules/shell/desks/mariganewidget.h"
#include "modules/shell/desks/rootmariganesplitter.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/hosts/graphmodulewidget.h"
#include "modules/shell/hosts/simplemodulewidget.h"
#include "modules/shell/login/formauthorization.h"
#include "modules/shell/login/loginpage.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/navigator/mariganenavigator.h"
#include "modules/shell/pages/nativeframewidget.h"
#include "modules/shell/tables/tablescontroller.h"
#include "modules/shell/toolbar/maintoolbar.h"
#include "services/instruments/storage/commoninstrument.h"
#include "services/instruments/storage/instrumentsstorage.h"
#include "services/instruments/storage/quotesmodulewrapper.h"

#include <QCoreApplication>
#include <QVBoxLayout>

#include <cstring>

namespace Gui {

namespace {

ShellContext* Shell()
{
    return ShellContext::Instance();
}

int ActiveSkillLevel()
{
    // Without a shell context the level counts as 0, which selects the default desk in the tests
    // against 4 below.
    ShellContext* module = Shell();
    return module ? module->GetAccounts().GetAccount().skillLevel : 0;
}

// The worksheets of the constructor mode after the main desk, by title key.
constexpr const char* kWorkSheetTitles[] = { "ma0416", "ma0417", "ma0419", "ma0418" };

// Which worksheet desk (1 to 4) takes the chart of an instrument name; 0 for none.
int WorkSheetOf(const QString& name)
{
    // Names must match exactly: Gold gives 3, EUR/USD gives 2, and EUR/GBP is not listed and gives
    // 0, so its chart gets no worksheet.
    static const struct
    {
        const char* name;
        int desk;
    } kGroups[] = { { "USD/JPY", 1 }, { "USD/CHF", 1 }, { "USD/CAD", 1 }, { "EUR/USD", 2 }, { "GBP/USD", 2 },
        { "AUD/USD", 2 }, { "NZD/USD", 2 }, { "Gold", 3 }, { "Silver", 3 }, { "CAD/JPY", 4 },
        { "CHF/JPY", 4 }, { "EUR/CHF", 4 }, { "EUR/JPY", 4 } };
    for (const auto& group : kGroups)
        if (name == QLatin1String(group.name))
            return group.desk;
    return 0;
}

// The instrument name a chart key carries after its period.
QString KeyName(const coreNameInstrument& key)
{
    char16_t units[255];
    // Copies 510 bytes, so alias must be at least that large. The zero written at index 254 limits
    // the name to 254 units and stops fromUtf16 inside the array even when the alias has no end
    // mark.
    std::memcpy(units, key.alias, sizeof units);
    units[254] = 0;
    return QString::fromUtf16(units);
}

} // namespace

MainTabPage::MainTabPage(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    CreateAuthorizationForm();
    ShellContext* module = Shell();
    if (auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr)
        connect(levels.get(), &levels::LevelsManager::LevelChanged, this, &MainTabPage::GlobalLevelChanged);
    // With a parent of another type the add-component mode is not followed.
    if (auto* window = qobject_cast<MainWindow*>(parent))
        connect(window, &MainWindow::AddingComponentMode, this, &MainTabPage::OnSetAddingComponentMode);
}

// True without a window or while it is open. LogoutProcess asks this so that a window in another
// state gets no new login form.
bool MainTabPage::NeedCreateAuthorizationForm() const
{
    ShellContext* module = Shell();
    MainWindow* window = module ? module->GetMainWindow() : nullptr;
    return !window || window->GetStatus() == MainWindow::Open;
}

void MainTabPage::CreateAuthorizationForm()
{
    m_loginPage = new MainGui::LoginPage(this);
    m_layout->addWidget(m_loginPage);
    ShellContext* module = Shell();
    // The dealing panel's host is made together with the login form, hidden and outside any desk.
    // ShowAllComponents later puts it into the terminal frame.
    m_dealingHost = new SimpleModuleWidget(
        module ? module->ComponentHandle(ShellContext::Component::DealingWindow) : nullptr, this);
    m_dealingHost->hide();
    m_loginPage->Form()->ConnectToIDS();
}

MainGui::FormAuthorization* MainTabPage::GetAuthorizationForm() const
{
    return m_loginPage ? m_loginPage->Form() : nullptr;
}

void MainTabPage::PrepareAuthorization()
{
    if (!m_loginPage)
        return;
    m_layout->removeWidget(m_loginPage);
    m_loginPage->hide();
    // The form may be what led to this call, so it is destroyed later from the event loop. The
    // cleared pointer takes effect at once and makes NeedToDoLogout return true.
    m_loginPage->deleteLater();
    m_loginPage = nullptr;
}

void MainTabPage::CreateDefaultSplitters()
{
    // The dealing panel host outlives the desk it was put into.
    if (m_mainDesk && m_dealingHost && m_mainDesk->isAncestorOf(m_dealingHost)) {
        // The delete below destroys the desk with its children, so the host has to be moved out
        // first.
        m_dealingHost->hide();
        m_dealingHost->setParent(this);
    }
    delete m_mainDesk;
    m_mainDesk = new Marigane::RootMariganeSplitter(this);
    ShellContext* module = Shell();

    auto* tables = new TablesController(this);
    tables->setMinimumWidth(200);
    auto* tablesFrame
        = new Marigane::MariganeWidget(tables, m_mainDesk, QLatin1String(TableControllerName), true);
    tablesFrame->setMaximumWidth(440);

    auto* bottom = new MainGui::NativeFrameWidget(this);
    bottom->SetStyle(QPixmap(QStringLiteral(":/backgroundHeaderTabBar.png")), 7);
    bottom->setMinimumHeight(200);
    auto* bottomFrame
        = new Marigane::MariganeWidget(bottom, m_mainDesk, QLatin1String(BottomFrameName), true);

    Marigane::MariganeSplitter* central
        = m_mainDesk->CreateCentralMariganeSplitter(tablesFrame, bottomFrame, Qt::Vertical);
    central->setMinimumHeight(258);
    const int parentHeight = parentWidget() ? parentWidget()->height() : height();
    // The upper pane gets 258 and the bottom frame the rest: with a parent 900 high that is 258
    // and 642.
    central->SetSizes({ 258, parentHeight - 258 });

    // An empty widget holds the terminal's place under its name until ReplaceElementWidget swaps
    // in the dealing host.
    auto* dealingFrame = new Marigane::MariganeWidget(
        new QWidget(this), m_mainDesk, QLatin1String(TerminalElementName), true);
    tablesFrame->AddWidget(dealingFrame, Qt::Horizontal, 1);
    // Read after AddWidget, so that it is the splitter now holding both frames. The lopsided sizes
    // give nearly all the width to the dealing side and leave the tables near their minimum.
    if (auto* upper = tablesFrame->ParentMariganeSplitter())
        upper->SetSizes({ 200, 10000 });
    // The pages of the bottom frame follow the level from now on.
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    const int level = levels ? levels->CurrentLevel() : 1;
    bottom->GlobalLevelChanged(level, level);
}

void MainTabPage::CreateDefaultDesktop()
{
    ShellContext* module = Shell();
    if (!module || !module->GetMainWindow())
        return;
    module->GetMainWindow()->CreateWindowComponents(false, ActiveSkillLevel());
    module->CreateInstrumentsComponents();
}

MainGui::MainToolBar* MainTabPage::GetMainToolBar()
{
    // Made on first use and hidden, so asking for the tool bar before login shows nothing.
    // LogoutProcess clears the pointer, and the next call makes a new one.
    if (!m_mainToolBar) {
        m_mainToolBar = new MainGui::MainToolBar(this);
        m_mainToolBar->hide();
    }
    return m_mainToolBar;
}

QLayout* MainTabPage::CentralAreaLayout()
{
    // Above the central area, wherever that already is.
    if (m_layout->indexOf(GetMainToolBar()) < 0)
        m_layout->insertWidget(m_centralArea ? m_layout->indexOf(m_centralArea) : -1, m_mainToolBar);
    m_mainToolBar->show();
    // Made once and then reused by both modes, so callers add their desk or tabs to the same
    // layout. Showing the area and the tool bar is part of each call.
    if (!m_centralArea) {
        m_centralArea = new QWidget(this);
        auto* layout = new QVBoxLayout(m_centralArea);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_layout->addWidget(m_centralArea);
    }
    m_centralArea->show();
    return m_centralArea->layout();
}

void MainTabPage::ShowAllComponents()
{
    // The switch can decline when there is no main desk, so the code below tests the mode flag and
    // not the level again.
    if (ActiveSkillLevel() > 4)
        SwitchToConstructorMode();
    if (!m_constructorMode) {
        QLayout* central = CentralAreaLayout();
        if (m_mainDesk && central->indexOf(m_mainDesk) < 0)
            central->addWidget(m_mainDesk);
        if (m_mainDesk)
            m_mainDesk->show();
    }
    // Swaps the placeholder, or the frame from an earlier call, for one with the dealing host. The
    // minimum width becomes 200 and the limits given as -1 are left alone.
    ReplaceElementWidget(TerminalElementName, m_dealingHost, 200, -1, -1, -1);
    if (m_dealingHost)
        m_dealingHost->show();
}

// Returns 1 when the host was placed and 0 when the desk, the host, the named frame or its
// splitter is missing. On 0 the host still belongs to the caller, which has to keep or delete it.
int MainTabPage::ReplaceElementWidget(
    const char* name, SimpleModuleWidget* host, int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    if (!m_mainDesk || !name || !host)
        return 0;
    Marigane::MariganeWidget* old = m_mainDesk->FindWidgetByName(QLatin1String(name));
    Marigane::MariganeSplitter* parent = old ? old->ParentMariganeSplitter() : nullptr;
    if (!parent)
        return 0;
    // The new frame takes the old one's name, so later searches and a repeated replacement still
    // find it.
    auto* frame = new Marigane::MariganeWidget(host, m_mainDesk, QLatin1String(name));
    parent->ReplaceMarigane(old, frame);
    if (minWidth >= 0)
        frame->setMinimumWidth(minWidth);
    if (maxWidth >= 0)
        frame->setMaximumWidth(maxWidth);
    if (minHeight >= 0)
        frame->setMinimumHeight(minHeight);
    if (maxHeight >= 0)
        frame->setMaximumHeight(maxHeight);
    return 1;
}

void MainTabPage::SetCentralWidget(Marigane::MariganeWidget* frame)
{
    if (!frame)
        return;
    // A worksheet's frame stands in its desk's tab.
    const int tab = m_workSheets && frame->Root() ? m_workSheets->indexOf(frame->Root()) : -1;
    if (tab >= 0) {
        // Removing a tab does not destroy its page, so the desk lives on while its frame stands in
        // the same place under the same title. The text must be read before the tab goes.
        const QString text = m_workSheets->tabText(tab);
        m_workSheets->removeTab(tab);
        m_workSheets->insertTab(tab, frame, text);
        m_workSheets->setCurrentIndex(tab);
        return;
    }
    // From here on it is the default mode, the one case in which m_maximizedFrame gets set; a
    // frame in a worksheet tab is found through the tab widget instead.
    if (!m_centralArea || m_constructorMode)
        return;
    m_centralArea->layout()->addWidget(frame);
    frame->show();
    m_maximizedFrame = frame;
}

void MainTabPage::RestoreCentralWidget(Marigane::MariganeWidget* frame)
{
    if (!frame)
        return;
    const int tab = m_workSheets ? m_workSheets->indexOf(frame) : -1;
    if (m_constructorMode || tab >= 0) {
        // The frame then goes back into its splitter, which takes its tab away.
        if (tab >= 0 && frame->Root()) {
            // Inserting the desk pushes the frame one tab to the right, and the current index
            // moves with it. With the frame current at tab 2, it goes to 3 and the call below
            // brings the desk at 2 to the front. The state must therefore be read before
            // inserting.
            const bool current = m_workSheets->currentIndex() == tab;
            m_workSheets->insertTab(tab, frame->Root(), m_workSheets->tabText(tab));
            if (current)
                m_workSheets->setCurrentIndex(tab);
        }
        m_maximizedFrame = nullptr;
        return;
    }
    frame->hide();
    if (m_centralArea && frame->Root()) {
        // The desk returns to the layout that SetCentralWidget gave to the frame, and is shown
        // again.
        m_centralArea->layout()->addWidget(frame->Root());
        frame->Root()->show();
    }
    m_maximizedFrame = nullptr;
}

void MainTabPage::LogoutProcess()
{
    // A login page without a bottom frame means that nobody is logged in, so a repeated logout
    // ends here. It is the opposite of NeedToDoLogout.
    if (m_loginPage && !BottomFrameWidget())
        return;
    // The desk and a maximized frame live inside the central area once shown: they go with it.
    for (QWidget* widget :
        { m_centralArea, static_cast<QWidget*>(m_workSheets), static_cast<QWidget*>(m_mainDesk),
            static_cast<QWidget*>(m_mainToolBar), static_cast<QWidget*>(m_maximizedFrame) }) {
        // Widgets inside the central area are destroyed with it and need no deletion of their own.
        // Those still outside, such as a desk that has not been shown yet, are taken one by one.
        if (!widget || (widget != m_centralArea && m_centralArea && m_centralArea->isAncestorOf(widget)))
            continue;
        m_layout->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    }
    // The widgets are still waiting for deletion, but the lazy getters test these pointers and
    // would otherwise hand out the dying objects.
    m_centralArea = nullptr;
    m_workSheets = nullptr;
    m_mainDesk = nullptr;
    m_mainToolBar = nullptr;
    m_maximizedFrame = nullptr;
    // The navigator is the window's child and points at the tabs: it goes with them.
    if (m_navigator) {
        m_navigator->hide();
        m_navigator->deleteLater();
        m_navigator = nullptr;
    }
    if (NeedCreateAuthorizationForm()) {
        CreateAuthorizationForm();
        // Lets the new login page appear at once. Other events can arrive here too, so the
        // pointers above have to be cleared beforehand.
        QCoreApplication::processEvents();
    }
    for (auto& desk : m_workSheetDesks)
        desk = nullptr;
    m_constructorMode = false;
}

bool MainTabPage::NeedToDoLogout() const
{
    return !m_loginPage || BottomFrameWidget();
}

MainGui::NativeFrameWidget* MainTabPage::BottomFrameWidget() const
{
    // The constructor mode puts a single chart under the same frame name. The frame is then still
    // found, but its widget is of another type and the cast gives null, which callers take as the
    // absence of the default chart area.
    Marigane::MariganeWidget* frame
        = m_mainDesk ? m_mainDesk->FindWidgetByName(QLatin1String(BottomFrameName)) : nullptr;
    return frame ? qobject_cast<MainGui::NativeFrameWidget*>(frame->getCentralWidget()) : nullptr;
}

TablesController* MainTabPage::TableController() const
{
    Marigane::MariganeWidget* frame
        = m_mainDesk ? m_mainDesk->FindWidgetByName(QLatin1String(TableControllerName)) : nullptr;
    return frame ? qobject_cast<TablesController*>(frame->getCentralWidget()) : nullptr;
}

IGraphWidget* MainTabPage::GraphWidget() const
{
    ShellContext* module = Shell();
    MainGui::NativeFrameWidget* bottom = BottomFrameWidget();
    if (!module || !bottom)
        return nullptr;
    return dynamic_cast<IGraphWidget*>(
        bottom->FindWidget(module->ComponentHandle(ShellContext::Component::Chart)));
}

bool MainTabPage::ShowNewsOnChart(bool show)
{
    // The chart may lack the news interface, and there may be no chart; both give false.
    auto* chart = dynamic_cast<IGraphWithNewsWidget*>(GraphWidget());
    return chart && chart->ShowNews(show);
}

void MainTabPage::AppendInstrument(int index, const Common::CommonInstrument* instrument)
{
    // In the default mode one chart widget takes all instruments and uses the index. In the
    // constructor mode each instrument gets a chart host of its own and the index plays no part.
    if (IGraphWidget* chart = GraphWidget()) {
        chart->AppendInstrument(index, instrument);
        return;
    }
    ShellContext* module = Shell();
    if (!instrument || !m_constructorMode || !m_mainDesk || !module
        || !module->ComponentHandle(ShellContext::Component::Chart))
        return;
    coreNameInstrument key = instrument->GetInstrumentName();
    const QString name = KeyName(key);
    // The main desk has its EUR/USD chart already.
    if (name == QLatin1String("EUR/USD"))
        return;
    key.period.kind = 'I';
    key.period.lenPeriod = 0;
    key.period.startTimePeriod = 0;
    auto* host = new GraphModuleWidget(
        module->ComponentHandle(ShellContext::Component::Chart), key, instrument->GetAlias(), this);
    // A refusal leaves the host with this method. It happens when the name has no worksheet, the
    // worksheet is missing, or its grid is full.
    if (!InsertInstrumentWidget5(host, name))
        delete host;
}

void MainTabPage::RemoveInstrument(const Common::CommonInstrument* instrument)
{
    if (IGraphWidget* chart = GraphWidget())
        chart->RemoveInstrument(instrument);
}

bool MainTabPage::SetActiveGraphPage(const QString& identifier)
{
    IGraphWidget* chart = GraphWidget();
    if (!chart)
        return false;
    chart->Activate(identifier);
    // True says that a chart was there to ask, not that the identifier matched a page.
    return true;
}

int MainTabPage::CreateModuleArea(mwiMainWindowToolbar* record)
{
    MainGui::NativeFrameWidget* bottom = BottomFrameWidget();
    // Accepts records of type 1 while the bottom frame exists. Zero is success, so a refusal
    // returns 1; the record's window is written on success alone.
    if (!record || record->type != 1 || !bottom)
        return 1;
    QWidget* area = nullptr;
    const int result = bottom->CreateAreaWidget(area);
    if (result == 0)
        record->window = area;
    return result;
}

QString MainTabPage::GetToolBarElementName(int type)
{
    // The position in this table is the type number: 8 gives zoomInElement and 13
    // autoScaleElement. Type 14 or a negative one gives an empty name, for which GetToolBarElement
    // returns null. Entries must not be reordered without the callers' numbers.
    static const char* const names[] = { "addIndicatorElement", "showNewsLabelsElement", "showNewsElement",
        "showBloombergGraphElement", "showVantorGraphElement", "showCandleGraphElement", "createHLineElement",
        "createLineElement", "zoomInElement", "zoomOutElement", "newsTabButton", "analyticsTabButton",
        "supportButton", "autoScaleElement" };
    if (type < 0 || type >= int(sizeof names / sizeof names[0]))
        return QString();
    return QLatin1String(names[type]);
}

QObject* MainTabPage::GetToolBarElement(const QString& name, QRect* rect) const
{
    if (name.isEmpty())
        return nullptr;
    // A maximized frame has left the desk, so it is asked directly. If it holds something other
    // than the bottom frame's widget, there is no tool bar to search.
    if (m_maximizedFrame) {
        auto* frame = qobject_cast<MainGui::NativeFrameWidget*>(m_maximizedFrame->getCentralWidget());
        return frame ? frame->GetToolBarElement(name, rect) : nullptr;
    }
    MainGui::NativeFrameWidget* bottom = BottomFrameWidget();
    return bottom ? bottom->GetToolBarElement(name, rect) : nullptr;
}

void MainTabPage::Save(CXMLWorkData& root)
{
    if (XmlUtility::IsNodeExist(root, ComponentsPageName))
        root.clearNode();
    // The worksheets are written to their own node and the method returns, so one save stores
    // either the sheets or the default desk.
    if (m_constructorMode && m_workSheets && m_workSheets->count() > 0) {
        if (std::shared_ptr<CXMLWorkData> sheets = XmlUtility::GetNodeForSave(root, Level5DesktopName)) {
            // Without this, sheets from an earlier save would stay beside the new ones.
            sheets->clearNode();
            for (int i = 0; i < m_workSheets->count(); ++i) {
                // Pages that cannot be serialized are passed over. The active page is stored as a
                // tab index over all pages.
                if (auto* sheet = dynamic_cast<ISerializableComponent*>(m_workSheets->widget(i))) {
                    sheet->Save(*sheets);
                    sheets->writeParameters();
                }
            }
            sheets->writeInteger("ActivePage", m_workSheets->currentIndex());
            sheets->writeParameters();
        }
        root.writeParameters();
        return;
    }
    std::shared_ptr<CXMLWorkData> page = XmlUtility::GetNodeForSave(root, ComponentsPageName);
    if (page) {
        page->clearNode();
        if (m_mainDesk)
            m_mainDesk->Save(*page);
        page->writeParameters();
    }
    root.writeParameters();
}

void MainTabPage::Load(CXMLWorkData& root)
{
    const int level = ActiveSkillLevel();
    // Saved worksheets count above level 4 alone. At lower levels the default desk is built first
    // and then given its saved state.
    std::shared_ptr<CXMLWorkData> sheets
        = level > 4 ? XmlUtility::GetNodeForLoad(root, Level5DesktopName) : nullptr;
    if (sheets) {
        RestoreWorkSheets(*sheets);
        ShellContext* module = Shell();
        if (MainWindow* window = module ? module->GetMainWindow() : nullptr)
            window->SetStatusBar();
    } else if (level <= 4) {
        CreateDefaultDesktop();
        LoadDefautDesktop(root);
    }
    // Catches a level above 4 with no saved sheets, or with sheets that yielded no desk: the
    // default desk is built, and ShowAllComponents can turn it into worksheets afterwards.
    if (!m_mainDesk && (!m_workSheets || m_workSheets->count() == 0)) {
        m_constructorMode = false;
        CreateDefaultDesktop();
    }
}

void MainTabPage::LoadDefautDesktop(CXMLWorkData& root)
{
    std::shared_ptr<CXMLWorkData> page = XmlUtility::GetNodeForLoad(root, ComponentsPageName);
    if (!page)
        return;
    // The default desk keeps its panes; the sizes the user left them at come back.
    std::shared_ptr<CXMLWorkData> desk
        = XmlUtility::GetNodeForLoad(*page, Marigane::RootMariganeSplitter::ElementName);
    if (m_mainDesk && desk)
        m_mainDesk->LoadSizes(*desk);
    const std::vector<XmlUtility::XMLWorkNodeInfo> charts
        = XmlUtility::FindNodes(*page, QLatin1String(GraphWithNewsFrameWidget::ElementName));
    const std::vector<XmlUtility::XMLWorkNodeInfo> components
        = XmlUtility::FindNodes(*page, QStringLiteral("Component"));
    MainGui::NativeFrameWidget* bottom = BottomFrameWidget();
    ShellContext* shell = Shell();
    auto* chartPage = bottom && shell ? qobject_cast<GraphWithNewsFrameWidget*>(
                          bottom->FindWidget(shell->ComponentHandle(ShellContext::Component::Chart)))
                                      : nullptr;
    // The chart page takes the first saved chart node; further ones are not used.
    if (chartPage && !charts.empty() && charts.front().second)
        chartPage->Load(*charts.front().second);
    QList<SimpleModuleWidget*> hosts;
    if (m_mainDesk)
        hosts = m_mainDesk->findChildren<SimpleModuleWidget*>();
    // The dealing host may still stand outside the desk at this point, so the search among the
    // desk's children can miss it.
    if (m_dealingHost && !hosts.contains(m_dealingHost))
        hosts << m_dealingHost;
    ShellContext* module = Shell();
    void* chart = module ? module->ComponentHandle(ShellContext::Component::Chart) : nullptr;
    for (SimpleModuleWidget* host : hosts) {
        // Hosts of the chart module are left out, as the saved state of the charts goes through
        // the chart page above.
        if (chart && host->GetInterfaceHandle() == chart)
            continue;
        for (const XmlUtility::XMLWorkNodeInfo& entry : components) {
            // Each host loads the first component node it recognizes and stops looking.
            if (entry.first && entry.second && host->IsSerializingNode(*entry.first)) {
                host->Load(*entry.second);
                break;
            }
        }
    }
}

TabWidget* MainTabPage::GetWorkSheetsTab()
{
    if (m_workSheets)
        return m_workSheets;
    m_workSheets = new TabWidget(this);
    m_workSheets->SetStyle(QPixmap(QStringLiteral(":/backgroundHeaderBottomTabBar.png")), 7);
    m_workSheets->setTabPosition(QTabWidget::South);
    m_workSheets->setMovable(true);
    m_workSheets->update();
    m_workSheets->hide();
    ShellContext* module = Shell();
    // The navigator follows this tab widget's signals and keeps a pointer to it, so both are made
    // here and LogoutProcess drops both. Leaving the constructor mode just empties and hides the
    // tabs, which keeps that pointer valid.
    if (!m_navigator)
        m_navigator
            = new Marigane::MariganeNavigator(m_workSheets, module ? module->GetMainWindow() : nullptr);
    return m_workSheets;
}

Marigane::RootMariganeSplitter* MainTabPage::GetWorkSheetDesk(int number) const
{
    // Desks are numbered from 1 in WorkSheetOf and stored from 0. Number 0 or 5 gives null.
    return number >= 1 && number <= 4 ? m_workSheetDesks[number - 1].data() : nullptr;
}

void MainTabPage::AddTabPage(Marigane::RootMariganeSplitter* desk, const QString& titleId, int index)
{
    if (!desk)
        return;
    // The title goes first because the tab's text is read back from the desk. An index out of
    // range, such as -1, appends the tab.
    desk->SetIdWindowTitle(titleId);
    TabWidget* tabs = GetWorkSheetsTab();
    if (index < 0 || index > tabs->count())
        index = tabs->count();
    tabs->insertTab(index, desk, desk->windowTitle());
}

void MainTabPage::SwitchToConstructorMode()
{
    // Only a logged-in desk turns into worksheets.
    if (m_constructorMode || !m_mainDesk)
        return;
    // A frame shown alone goes back into the desk first: the worksheets take the whole desk.
    if (Marigane::MariganeWidget* frame = m_maximizedFrame)
        frame->OnMinimizeWindow();
    // RestoreCentralWidget takes another branch once this is set, so a frame maximized in the
    // default mode has to be back in the desk by now.
    m_constructorMode = true;
    ShellContext* module = Shell();
    MainGui::NativeFrameWidget* bottom = BottomFrameWidget();
    // The frame about to go follows no further level change: it would make pages again.
    if (auto levels = module && bottom ? module->GetProvider<levels::LevelsManager>() : nullptr)
        disconnect(levels.get(), nullptr, bottom, nullptr);

    // The main desk becomes the first tab, the four worksheets follow in the order of their
    // numbers, and the news desk comes last. Charts can be moved only after the worksheets exist.
    AddTabPage(m_mainDesk, QStringLiteral("ma0415"), 0);
    for (int i = 0; i < 4; ++i) {
        m_workSheetDesks[i] = new Marigane::RootMariganeSplitter(this);
        AddTabPage(m_workSheetDesks[i], QLatin1String(kWorkSheetTitles[i]), -1);
    }
    ReparentMultiGraphPage();

    auto* newsDesk = new Marigane::RootMariganeSplitter(this);
    newsDesk->setOrientation(Qt::Vertical);
    // The news widget has to be taken out while the bottom frame still stands; that frame is
    // replaced further down.
    SimpleModuleWidget* news = bottom
        ? bottom->TakeNewsWidget()
        : new SimpleModuleWidget(module ? module->ComponentHandle(ShellContext::Component::News) : nullptr);
    news->setAttribute(Qt::WA_NoSystemBackground);
    news->setObjectName(QLatin1String(MainGui::NativeFrameWidget::NewsPageName));
    newsDesk->addWidget(new Marigane::MariganeWidget(news, newsDesk, QLatin1String(NewsElementName)));
    AddTabPage(newsDesk, QStringLiteral("ma0412"), -1);

    // The quotes table stands alone in place of the tables card.
    auto* quotes = new SimpleModuleWidget(
        module ? module->ComponentHandle(ShellContext::Component::QuotesTable) : nullptr);
    // The table is filled after it has found its place in the desk. If there is no tables frame to
    // replace, the host is still ours and is deleted.
    if (ReplaceElementWidget(TableControllerName, quotes, 200, -1, -1, -1))
        Common::QuotesModuleWrapper(quotes->GetComponent()).FillTableDefaultInstruments();
    else
        delete quotes;

    // Null when the chart module or the instrument is missing; the bottom frame then keeps its
    // place.
    if (SimpleModuleWidget* chart = CreateSingleGraphWidget(QStringLiteral("EUR"))) {
        if (!ReplaceElementWidget(BottomFrameName, chart, -1, -1, 200, -1))
            delete chart;
    }

    QLayout* central = CentralAreaLayout();
    central->addWidget(m_workSheets);
    m_workSheets->setCurrentIndex(0);
    m_workSheets->show();
}

void MainTabPage::SwitchFromConstructorMode()
{
    if (!m_constructorMode)
        return;
    m_constructorMode = false;
    // The dealing panel survives the worksheets.
    if (m_dealingHost) {
        // The sheets are deleted with everything in them, so the host must leave its frame first.
        m_dealingHost->hide();
        m_dealingHost->setParent(this);
    }
    if (m_workSheets) {
        // A frame standing maximized in a tab goes back into its desk first.
        for (int i = 0; i < m_workSheets->count(); ++i)
            if (auto* frame = qobject_cast<Marigane::MariganeWidget*>(m_workSheets->widget(i)))
                frame->OnMinimizeWindow();
        while (m_workSheets->count() > 0) {
            QWidget* sheet = m_workSheets->widget(0);
            // removeTab leaves the page alive, so it is deleted by hand. Tab 0 is taken each time
            // because the remaining tabs move down.
            m_workSheets->removeTab(0);
            delete sheet;
        }
        m_workSheets->hide();
    }
    // The main desk was one of the deleted sheets. CreateDefaultSplitters deletes whatever
    // m_mainDesk points at, so the pointer has to be null before it runs.
    m_mainDesk = nullptr;
    m_maximizedFrame = nullptr;
    for (auto& desk : m_workSheetDesks)
        desk = nullptr;
    if (m_navigator)
        m_navigator->SetVisibleNavigator(false);

    CreateDefaultSplitters();
    if (MainGui::NativeFrameWidget* bottom = BottomFrameWidget())
        bottom->GlobalLevelChanged(5, 4);
    if (ShellContext* module = Shell())
        module->CreateInstrumentsComponents();
    // The rebuilt desk has an empty placeholder under this name; the surviving host takes its
    // place.
    ReplaceElementWidget(TerminalElementName, m_dealingHost, 200, -1, -1, -1);
    if (m_dealingHost)
        m_dealingHost->show();
    QLayout* central = CentralAreaLayout();
    central->addWidget(m_mainDesk);
    m_mainDesk->show();
}

void MainTabPage::GlobalLevelChanged(int, int newLevel)
{
    // The mode flag makes repeated signals harmless: a change from 3 to 4 in the default mode does
    // nothing, while 4 to 5 builds the worksheets and 5 to 4 takes them down.
    if (newLevel == 5 && !m_constructorMode)
        SwitchToConstructorMode();
    else if (newLevel <= 4 && m_constructorMode)
        SwitchFromConstructorMode();
}

void MainTabPage::OnSetAddingComponentMode(bool isAddingComponent)
{
    // The navigator is made with the worksheet tabs, so before these exist the signal has no
    // effect.
    if (!m_navigator)
        return;
    // The root is set before the overlay is shown, because its position comes from the root. If
    // the current tab holds a maximized frame, the root becomes null and the arrows do nothing.
    if (isAddingComponent && m_workSheets)
        m_navigator->ChangeRootMariganeSplitter(
            qobject_cast<Marigane::RootMariganeSplitter*>(m_workSheets->currentWidget()));
    m_navigator->SetVisibleNavigator(isAddingComponent);
}

void MainTabPage::ReparentMultiGraphPage()
{
    MainGui::NativeFrameWidget* bottom = BottomFrameWidget();
    GraphWithNewsFrameWidget* page = bottom ? bottom->GetGraphWidget() : nullptr;
    GraphFrameWidgetBodyPart* stack = page ? page->GetStackedWidget() : nullptr;
    ShellContext* module = Shell();
    auto storage = module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
    if (!stack || stack->count() == 0 || !storage)
        return;
    // The first chart stays; the single chart of the main desk takes its place.
    for (size_t i = 0; i < storage->GetInstruments().size() && stack->count() > 1; ++i) {
        // Removing a page moves the others down, so index 1 is the next one each time. From a
        // stack of five, four charts are taken and the first is left.
        QWidget* page1 = stack->widget(1);
        stack->removeWidget(page1);
        if (auto* chart = qobject_cast<GraphModuleWidget*>(page1))
            InsertInstrumentWidget5(chart, KeyName(chart->GetCoreNameInstrument()));
    }
}

// Returns a chart host that stands in no frame yet, or null when the chart module or the
// instrument is missing. The caller has to place it or delete it.
SimpleModuleWidget* MainTabPage::CreateSingleGraphWidget(const QString& identifier)
{
    ShellContext* module = Shell();
    auto storage = module ? module->GetProvider<Common::InstrumentsStorage>() : nullptr;
    const auto instrument = storage ? storage->GetInstrumentByIdentifier(identifier) : nullptr;
    if (!module || !module->ComponentHandle(ShellContext::Component::Chart) || !instrument)
        return nullptr;
    coreNameInstrument key = instrument->GetInstrumentName();
    key.period.kind = 'I';
    key.period.lenPeriod = 0;
    key.period.startTimePeriod = 0;
    return new GraphModuleWidget(
        module->ComponentHandle(ShellContext::Component::Chart), key, instrument->GetAlias(), this);
}

bool MainTabPage::InsertInstrumentWidget5(SimpleModuleWidget* chart, const QString& name)
{
    // Desk 3 stacks its charts in two rows, the other desks use a grid of two by two. False means
    // that the chart was not taken and stays with the caller.
    const int desk = WorkSheetOf(name);
    if (desk == 3)
        return InsertInstrumentWidget5_Metals(chart, name);
    return desk ? InsertInstrumentWidget5_impl(GetWorkSheetDesk(desk), chart, name) : false;
}

bool MainTabPage::InsertInstrumentWidget5_impl(
    Marigane::RootMariganeSplitter* desk, SimpleModuleWidget* chart, const QString& name)
{
    if (!desk || !chart)
        return false;
    // The number of frames already there decides the next place. Charts A, B, C and D arrive as
    // follows: A opens the first row, B goes to its right, C opens a second row, D goes to the
    // right of C, and a fifth is refused.
    const int leaves = desk->GetWidgetsCount();
    if (leaves == 0) {
        auto* rows = Marigane::MariganeSplitter::CreateMariganeSplitter(Qt::Vertical);
        desk->addWidget(rows);
        rows->addWidget(new Marigane::MariganeWidget(chart, desk, name));
        return true;
    }
    // A desk the user rearranged has no longer the grid's shape: nothing more goes there.
    auto* rows = qobject_cast<Marigane::MariganeSplitter*>(desk->widget(0));
    if (!rows || leaves > 3)
        return false;
    const auto forkRight = [&](int index) {
        // The entry must be a single frame. If the user has already split it, the cast fails and
        // the chart is refused.
        auto* frame = qobject_cast<Marigane::MariganeWidget*>(rows->widget(index));
        if (!frame || !frame->ParentMariganeSplitter())
            return false;
        frame->AddWidget(new Marigane::MariganeWidget(chart, desk, name), Qt::Horizontal, 1);
        return true;
    };
    switch (leaves) {
    case 1:
        return forkRight(0);
    case 2: {
        rows->addWidget(new Marigane::MariganeWidget(chart, desk, name));
        // Both rows get the same share of the page's height: 700 gives 350 and 350.
        const int half = height() / 2;
        rows->setSizes({ half, half });
        return true;
    }
    default:
        return forkRight(1);
    }
}

bool MainTabPage::InsertInstrumentWidget5_Metals(SimpleModuleWidget* chart, const QString& name)
{
    Marigane::RootMariganeSplitter* desk = GetWorkSheetDesk(3);
    if (!desk || !chart)
        return false;
    const int leaves = desk->GetWidgetsCount();
    if (leaves == 0) {
        auto* rows = Marigane::MariganeSplitter::CreateMariganeSplitter(Qt::Vertical);
        desk->addWidget(rows);
        rows->addWidget(new Marigane::MariganeWidget(chart, desk, name));
        return true;
    }
    auto* rows = qobject_cast<Marigane::MariganeSplitter*>(desk->widget(0));
    // One chart in a row splitter is the sole shape that takes another, so a third chart is
    // refused.
    if (leaves != 1 || !rows)
        return false;
    rows->addWidget(new Marigane::MariganeWidget(chart, desk, name));
    return true;
}

void MainTabPage::RestoreWorkSheets(CXMLWorkData& level5)
{
    TabWidget* tabs = GetWorkSheetsTab();
    tabs->hide();
    for (auto it = level5.BeginChildren(); it != level5.EndChildren(); ++it) {
        QString name;
        std::shared_ptr<CXMLWorkData> child = level5.GetChild(it, name);
        if (!child || !XmlUtility::IsSerializingNode<Marigane::RootMariganeSplitter>(name))
            continue;
        // These desks are not entered in m_workSheetDesks, so GetWorkSheetDesk still gives null
        // for them and AppendInstrument adds no charts beside the restored ones.
        auto* desk = new Marigane::RootMariganeSplitter(this);
        desk->Load(*child);
        AddTabPage(desk, QString(), -1);
        // Comes after AddTabPage because SetCentralWidget finds the tab for a maximized frame
        // through its desk.
        desk->ApplyMaximizedWidget();
        // The first restored desk serves as the main desk, the one searched by element name.
        if (!m_mainDesk)
            m_mainDesk = desk;
    }
    // With nothing restored the mode flag stays off and the login page stays; Load then falls back
    // to the default desk.
    if (tabs->count() == 0)
        return;
    const int active = level5.readInteger("ActivePage", 0);
    // A stored index that no longer fits is replaced by the first tab: 7 with three tabs gives 0.
    tabs->setCurrentIndex(active >= 0 && active < tabs->count() ? active : 0);
    m_constructorMode = true;
    PrepareAuthorization();
    ShellContext* module = Shell();
    if (MainWindow* window = module ? module->GetMainWindow() : nullptr) {
        window->LevelChanged(ActiveSkillLevel(), false);
        // The information pages, as the default desk's components bring them.
        window->ChangeExistOfAnalyticsPage();
        window->OnLanguageChanged();
        window->AppendTerminalsTabPage();
        window->Update();
    }
    QLayout* central = CentralAreaLayout();
    central->addWidget(tabs);
    tabs->show();
}

} // namespace Gui
