#include "gui/qml/baseqmlform.h"

#include "framework/module/cmodule.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "gui/quick/qmltypes.h"
#include "gui/quick/quickscene.h"

#include <QEvent>
#include <QQmlContext>
#include <QQuickItem>

namespace Gui {

namespace {

// The branding's product short name, with the game mode's name while it runs. A module not yet
// linked to the core has none to ask for: hosts keep the title they have.
QString ProductShortName()
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return QString();
    return CMainWindowModuleWrapper().GetProductShortName();
}

} // namespace

BaseQmlForm::BaseQmlForm(QWidget* parent)
    : QQuickWidget(parent)
    , m_context(rootContext())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setResizeMode(QQuickWidget::SizeViewToRootObject);
    installEventFilter(this);
    QmlTypes::RegisterComponents();
    // Moved into another window the view may build its document anew: the new root is followed.
    connect(this, &QQuickWidget::statusChanged, this, [this](QQuickWidget::Status status) {
        if (status == QQuickWidget::Ready)
            FollowRootSize();
    });
}

BaseQmlForm::~BaseQmlForm()
{
    QuickScene::Release(this);
}

void BaseQmlForm::Init(const QString& url, const QString& contextName)
{
    if (!contextName.isNull())
        m_context->setContextProperty(contextName, this);
    setSource(QUrl(url));
    FollowRootSize();
}

void BaseQmlForm::FollowRootSize()
{
    QQuickItem* root = rootObject();
    if (!root || root == m_followedRoot)
        return;
    const bool rebuilt = m_rootFollowed;
    m_followedRoot = root;
    m_rootFollowed = true;
    const auto report = [this, root] { emit sceneResized(QSize(int(root->width()), int(root->height()))); };
    connect(root, &QQuickItem::widthChanged, this, report);
    connect(root, &QQuickItem::heightChanged, this, report);
    // A rebuilt document may have another size than the one its host took.
    if (rebuilt)
        report();
}

QString BaseQmlForm::GetFormTitle() const
{
    if (QObject* root = rootObject()) {
        const QVariant title = root->property("formTitle");
        if (title.isValid())
            return title.toString();
    }
    return ProductShortName();
}

QSize BaseQmlForm::GetPreferredSize() const
{
    QSize size(width(), height());
    if (QObject* root = rootObject()) {
        const QVariant w = root->property("width");
        const QVariant h = root->property("height");
        if (w.isValid())
            size.setWidth(w.toInt());
        if (h.isValid())
            size.setHeight(h.toInt());
    }
    return size;
}

void BaseQmlForm::SetBackgroundColor(const QString& color)
{
    setStyleSheet(QStringLiteral("background: ") + color);
}

bool BaseQmlForm::IsCanBeClosed() const
{
    return true;
}

bool BaseQmlForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this
        && (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate))
        emit activeWindowChanged(isActiveWindow());
    return QQuickWidget::eventFilter(watched, event);
}

} // namespace Gui
