#include "modules/shell/pages/nativeframewidget.h"

#include "framework/levels/levelsmanager.h"
#include "framework/proxies/graphmodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/charts/graphwithnewsframewidget.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/desks/mariganewidget.h"
#include "modules/shell/hosts/simplemodulewidget.h"
#include "modules/shell/pages/cornerwidget.h"

#include <QTabBar>

namespace MainGui {

namespace {

constexpr int kNewsProperty = 0;
constexpr int kChartProperty = 1;

bool LevelAllows(int id)
{
    CModule* module = GetModule();
    auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    return levels && levels->GetProvider()
        && levels->GetProvider()->GetProperties().GetProperty<bool>(0, id, false);
}

QString Tr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

void* Handle(ShellContext::Component component)
{
    ShellContext* module = ShellContext::Instance();
    return module ? module->ComponentHandle(component) : nullptr;
}

Gui::GraphWithNewsFrameWidget* MakeHost(Gui::GraphWithNewsFrameWidget*, void* handle, QWidget* parent)
{
    return new Gui::GraphWithNewsFrameWidget(handle, parent);
}

Gui::SimpleModuleWidget* MakeHost(Gui::SimpleModuleWidget*, void* handle, QWidget* parent)
{
    return new Gui::SimpleModuleWidget(handle, parent);
}

} // namespace

NativeFrameWidget::NativeFrameWidget(QWidget* parent)
    : Gui::TabWidget(parent)
{
    Gui::CornerWidget* corner = CreateCornerWidget();
    GraphModuleWrapper().MwiCreateModuleToolBar(corner);
    connect(this, &QTabWidget::currentChanged, this, &NativeFrameWidget::OnCurrentChanged);
    CModule* module = GetModule();
    if (auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr)
        connect(
            levels.get(), &levels::LevelsManager::LevelChanged, this, &NativeFrameWidget::GlobalLevelChanged);
    if (corner)
        connect(
            corner, &Gui::CornerWidget::MaximizeButtonPressed, this, &NativeFrameWidget::OnMaximizePressed);
}

NativeFrameWidget::~NativeFrameWidget()
{
    // The chart lets go of its tool bar while the corner widget still lives.
    GraphModuleWrapper().MwiDeleteModuleToolBar(GetCornerWidget());
}

template <class Host>
void NativeFrameWidget::EnsurePage(
    Host*& host, bool exists, const char* title, const char* name, void* handle)
{
    if (exists) {
        if (!host) {
            host = MakeHost(host, handle, this);
            host->setAttribute(Qt::WA_NoSystemBackground);
            host->setObjectName(QLatin1String(name));
        }
        addTab(host, Tr(title));
        return;
    }
    const int index = host ? indexOf(host) : -1;
    if (index < 0)
        return;
    removeTab(index);
    Host* gone = host;
    host = nullptr;
    delete gone;
}

void NativeFrameWidget::GlobalLevelChanged(int, int)
{
    EnsurePage(m_graphHost, LevelAllows(kChartProperty), "ma0411", GraphPageName,
        Handle(ShellContext::Component::Chart));
    EnsurePage(m_newsHost, LevelAllows(kNewsProperty), "ma0412", NewsPageName,
        Handle(ShellContext::Component::News));
    m_graphTabIndex = m_graphHost ? indexOf(m_graphHost) : -1;
    UpdateToolBarVisibility();
}

void NativeFrameWidget::OnCurrentChanged(int)
{
    UpdateToolBarVisibility();
}

void NativeFrameWidget::UpdateToolBarVisibility()
{
    if (QWidget* corner = GetCornerWidget())
        corner->setVisible(m_graphTabIndex >= 0 && currentIndex() == m_graphTabIndex);
}

void NativeFrameWidget::OnMaximizePressed(bool maximize)
{
    auto* frame = qobject_cast<Marigane::MariganeWidget*>(parentWidget());
    if (!frame)
        return;
    if (maximize)
        frame->OnMaximizeWindow();
    else
        frame->OnMinimizeWindow();
}

Gui::GraphWithNewsFrameWidget* NativeFrameWidget::GetGraphWidget()
{
    if (!m_graphHost) {
        m_graphHost = new Gui::GraphWithNewsFrameWidget(Handle(ShellContext::Component::Chart), this);
        m_graphHost->setAttribute(Qt::WA_NoSystemBackground);
        m_graphHost->setObjectName(QLatin1String(GraphPageName));
        m_graphHost->hide();
    }
    return m_graphHost;
}

Gui::SimpleModuleWidget* NativeFrameWidget::GetNewsWidget()
{
    if (!m_newsHost) {
        m_newsHost = new Gui::SimpleModuleWidget(Handle(ShellContext::Component::News), this);
        m_newsHost->setAttribute(Qt::WA_NoSystemBackground);
        m_newsHost->setObjectName(QLatin1String(NewsPageName));
        m_newsHost->hide();
    }
    return m_newsHost;
}

Gui::SimpleModuleWidget* NativeFrameWidget::TakeNewsWidget()
{
    Gui::SimpleModuleWidget* host = GetNewsWidget();
    const int index = indexOf(host);
    if (index >= 0)
        removeTab(index);
    m_newsHost = nullptr;
    m_graphTabIndex = m_graphHost ? indexOf(m_graphHost) : -1;
    return host;
}

QWidget* NativeFrameWidget::FindWidget(void* handle) const
{
    for (int i = 0; i < count(); ++i) {
        auto* host = dynamic_cast<Gui::IModuleWidget*>(widget(i));
        if (host && host->GetInterfaceHandle() == handle)
            return widget(i);
    }
    return nullptr;
}

int NativeFrameWidget::FindTabBarButton(const QString& name) const
{
    for (int i = 0; i < count(); ++i) {
        if (widget(i)->objectName() == name)
            return i;
    }
    return -1;
}

QObject* NativeFrameWidget::GetToolBarElement(const QString& name, QRect* rect) const
{
    const int tab = FindTabBarButton(name);
    if (tab >= 0) {
        if (rect)
            *rect = tabBar()->tabRect(tab);
        return tabBar();
    }
    QWidget* corner = GetCornerWidget();
    const QList<QObject*> found = corner ? corner->findChildren<QObject*>(name) : QList<QObject*>();
    if (found.isEmpty())
        return nullptr;
    if (rect)
        *rect = QRect();
    return found.first();
}

void NativeFrameWidget::Save(CXMLWorkData& node)
{
    for (int i = 0; i < count(); ++i) {
        if (auto* page = dynamic_cast<Gui::ISerializableComponent*>(widget(i))) {
            page->Save(node);
            node.writeParameters();
        }
    }
}

void NativeFrameWidget::Load(CXMLWorkData& node)
{
    for (int i = 0; i < count(); ++i) {
        if (auto* page = dynamic_cast<Gui::ISerializableComponent*>(widget(i)))
            page->Load(node);
    }
}

} // namespace MainGui
