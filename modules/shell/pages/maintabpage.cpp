#include "modules/shell/pages/maintabpage.h"

#include "api/mainwindowrecords.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/charts/graphwithnewsframewidget.h"
#include "modules/shell/desks/mariganesplitter.h"
#include "modules/shell/desks/mariganewidget.h"
#include "modules/shell/desks/rootmariganesplitter.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/hosts/simplemodulewidget.h"
#include "modules/shell/login/formauthorization.h"
#include "modules/shell/module/shellmodule.h"
#include "modules/shell/pages/nativeframewidget.h"
#include "modules/shell/tables/tablescontroller.h"
#include "modules/shell/toolbar/maintoolbar.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace Gui {

namespace {

ShellModule* Shell()
{
    return ShellModule::Instance();
}

int ActiveSkillLevel()
{
    ShellModule* module = Shell();
    return module ? module->GetAccounts().GetAccount().skillLevel : 0;
}

} // namespace

MainTabPage::MainTabPage(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    CreateAuthorizationForm();
}

bool MainTabPage::NeedCreateAuthorizationForm() const
{
    ShellModule* module = Shell();
    MainWindow* window = module ? module->GetMainWindow() : nullptr;
    return !window || window->GetStatus() == MainWindow::Open;
}

void MainTabPage::CreateAuthorizationForm()
{
    m_loginForm = new MainGui::FormAuthorization(this);
    m_layout->addWidget(m_loginForm);
    ShellModule* module = Shell();
    m_dealingHost = new SimpleModuleWidget(module ? module->m_dealingWindow : nullptr, this);
    m_dealingHost->hide();
    m_loginForm->ConnectToIDS();
}

void MainTabPage::PrepareAuthorization()
{
    if (!m_loginForm)
        return;
    m_layout->removeWidget(m_loginForm);
    m_loginForm->hide();
    m_loginForm->deleteLater();
    m_loginForm = nullptr;
}

void MainTabPage::CreateDefaultSplitters()
{
    // The dealing panel host outlives the desk it was put into.
    if (m_mainDesk && m_dealingHost && m_mainDesk->isAncestorOf(m_dealingHost)) {
        m_dealingHost->hide();
        m_dealingHost->setParent(this);
    }
    delete m_mainDesk;
    m_mainDesk = new Marigane::RootMariganeSplitter(this);
    ShellModule* module = Shell();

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
    central->SetSizes({ 258, parentHeight - 258 });

    auto* dealingFrame = new Marigane::MariganeWidget(
        new QWidget(this), m_mainDesk, QLatin1String(TerminalElementName), true);
    tablesFrame->AddWidget(dealingFrame, Qt::Horizontal, 1);
    if (auto* upper = tablesFrame->ParentMariganeSplitter())
        upper->SetSizes({ 200, 10000 });
    // The pages of the bottom frame follow the level from now on.
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    const int level = levels ? levels->CurrentLevel() : 1;
    bottom->GlobalLevelChanged(level, level);
}

void MainTabPage::CreateDefaultDesktop()
{
    ShellModule* module = Shell();
    if (!module || !module->GetMainWindow())
        return;
    module->GetMainWindow()->CreateWindowComponents(false, ActiveSkillLevel());
    module->CreateInstrumentsComponents();
}

MainGui::MainToolBar* MainTabPage::GetMainToolBar()
{
    if (!m_mainToolBar) {
        m_mainToolBar = new MainGui::MainToolBar(this);
        m_mainToolBar->hide();
    }
    return m_mainToolBar;
}

void MainTabPage::ShowAllComponents()
{
    // Above the central area, wherever that already is.
    if (m_layout->indexOf(GetMainToolBar()) < 0)
        m_layout->insertWidget(m_centralArea ? m_layout->indexOf(m_centralArea) : -1, m_mainToolBar);
    m_mainToolBar->show();
    if (!m_centralArea) {
        m_centralArea = new QWidget(this);
        auto* layout = new QVBoxLayout(m_centralArea);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_layout->addWidget(m_centralArea);
    }
    if (m_mainDesk && m_centralArea->layout()->indexOf(m_mainDesk) < 0)
        m_centralArea->layout()->addWidget(m_mainDesk);
    if (m_mainDesk)
        m_mainDesk->show();
    m_centralArea->show();
    ReplaceElementWidget(TerminalElementName, m_dealingHost, 200, -1, -1, -1);
    if (m_dealingHost)
        m_dealingHost->show();
}

int MainTabPage::ReplaceElementWidget(
    const char* name, SimpleModuleWidget* host, int minWidth, int maxWidth, int minHeight, int maxHeight)
{
    if (!m_mainDesk || !name || !host)
        return 0;
    Marigane::MariganeWidget* old = m_mainDesk->FindWidgetByName(QLatin1String(name));
    Marigane::MariganeSplitter* parent = old ? old->ParentMariganeSplitter() : nullptr;
    if (!parent)
        return 0;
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
    if (!frame || !m_centralArea)
        return;
    m_centralArea->layout()->addWidget(frame);
    frame->show();
    m_maximizedFrame = frame;
}

void MainTabPage::RestoreCentralWidget(Marigane::MariganeWidget* frame)
{
    if (!frame)
        return;
    frame->hide();
    if (m_centralArea && frame->Root()) {
        m_centralArea->layout()->addWidget(frame->Root());
        frame->Root()->show();
    }
    m_maximizedFrame = nullptr;
}

void MainTabPage::LogoutProcess()
{
    if (m_loginForm && !BottomFrameWidget())
        return;
    // The desk and a maximized frame live inside the central area once shown: they go with it.
    for (QWidget* widget : { m_centralArea, static_cast<QWidget*>(m_mainDesk),
             static_cast<QWidget*>(m_mainToolBar), static_cast<QWidget*>(m_maximizedFrame) }) {
        if (!widget || (widget != m_centralArea && m_centralArea && m_centralArea->isAncestorOf(widget)))
            continue;
        m_layout->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    }
    m_centralArea = nullptr;
    m_mainDesk = nullptr;
    m_mainToolBar = nullptr;
    m_maximizedFrame = nullptr;
    if (NeedCreateAuthorizationForm()) {
        CreateAuthorizationForm();
        QCoreApplication::processEvents();
    }
}

bool MainTabPage::NeedToDoLogout() const
{
    return !m_loginForm || BottomFrameWidget();
}

MainGui::NativeFrameWidget* MainTabPage::BottomFrameWidget() const
{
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
    ShellModule* module = Shell();
    MainGui::NativeFrameWidget* bottom = BottomFrameWidget();
    if (!module || !bottom)
        return nullptr;
    return dynamic_cast<IGraphWidget*>(bottom->FindWidget(module->m_chart));
}

bool MainTabPage::ShowNewsOnChart(bool show)
{
    auto* chart = dynamic_cast<IGraphWithNewsWidget*>(GraphWidget());
    return chart && chart->ShowNews(show);
}

void MainTabPage::AppendInstrument(int index, const Common::CommonInstrument* instrument)
{
    // The level-5 worksheets come later: without a chart page the instrument gets no chart.
    if (IGraphWidget* chart = GraphWidget())
        chart->AppendInstrument(index, instrument);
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
    return true;
}

int MainTabPage::CreateModuleArea(mwiMainWindowToolbar* record)
{
    MainGui::NativeFrameWidget* bottom = BottomFrameWidget();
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
    // The level-5 worksheets come later: every level gets the default desk.
    CreateDefaultDesktop();
    LoadDefautDesktop(root);
    if (!m_mainDesk)
        CreateDefaultDesktop();
}

void MainTabPage::LoadDefautDesktop(CXMLWorkData& root)
{
    std::shared_ptr<CXMLWorkData> page = XmlUtility::GetNodeForLoad(root, ComponentsPageName);
    if (!page)
        return;
    const std::vector<XmlUtility::XMLWorkNodeInfo> charts
        = XmlUtility::FindNodes(*page, QLatin1String(GraphWithNewsFrameWidget::ElementName));
    const std::vector<XmlUtility::XMLWorkNodeInfo> components
        = XmlUtility::FindNodes(*page, QStringLiteral("Component"));
    MainGui::NativeFrameWidget* bottom = BottomFrameWidget();
    ShellModule* shell = Shell();
    auto* chartPage = bottom && shell
        ? qobject_cast<GraphWithNewsFrameWidget*>(bottom->FindWidget(shell->m_chart))
        : nullptr;
    if (chartPage && !charts.empty() && charts.front().second)
        chartPage->Load(*charts.front().second);
    QList<SimpleModuleWidget*> hosts;
    if (m_mainDesk)
        hosts = m_mainDesk->findChildren<SimpleModuleWidget*>();
    if (m_dealingHost && !hosts.contains(m_dealingHost))
        hosts << m_dealingHost;
    ShellModule* module = Shell();
    void* chart = module ? module->m_chart : nullptr;
    for (SimpleModuleWidget* host : hosts) {
        if (chart && host->GetInterfaceHandle() == chart)
            continue;
        for (const XmlUtility::XMLWorkNodeInfo& entry : components) {
            if (entry.first && entry.second && host->IsSerializingNode(*entry.first)) {
                host->Load(*entry.second);
                break;
            }
        }
    }
}

} // namespace Gui
