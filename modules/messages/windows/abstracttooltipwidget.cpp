/*
 * Keeps a pop-up placed beside the object its adapter points at. Events from the parent widget
 * trigger the subclass's UpdatePosition, which can use ComputeNewPosition for the place. Replacing
 * the adapter, or the pointed object's destruction, is handled here too.
 */
#include "modules/messages/windows/abstracttooltipwidget.h"

#include "framework/module/cmodule.h"
#include "gui/models/fontmodel.h"
#include "modules/messages/windows/wrapper.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace MsgGui {

AbstractTooltipWidget::AbstractTooltipWidget(Wrapper* pointed, QWidget* parent)
    : QWidget(parent)
    , m_pointed(pointed)
    , m_closeButton(new QPushButton)
{
    // Without a module, or when it provides no font model, the pop-up makes its own, so the
    // pointer is never null after this.
    if (CModule* module = GetModule())
        m_fontModel = module->GetProvider<Model::FontModel>();
    if (!m_fontModel)
        m_fontModel = std::make_shared<Model::FontModel>();
    // The base constructor has set the parent without going through the setParent overloads here,
    // so the filter is installed explicitly.
    SetupEventFilter();
    setAcceptDrops(false);
    setAutoFillBackground(false);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);
    ConfigureCloseButton();
    setLayout(new QVBoxLayout);
    WatchPointed();
}

AbstractTooltipWidget::~AbstractTooltipWidget() = default;

// Takes ownership of the adapter through Qt parenting. The close waits for the event loop, so it
// does not run inside the destruction signal.
void AbstractTooltipWidget::WatchPointed()
{
    if (!m_pointed)
        return;
    m_pointed->setParent(this);
    // A pop-up whose object is gone has nothing to point at.
    connect(m_pointed, &Wrapper::PointedDestroyed, this,
        [this] { QTimer::singleShot(0, this, &QWidget::close); });
}

// The adapter can outlive the object it points at, so a non-null adapter alone is not enough.
bool AbstractTooltipWidget::PointedAlive() const
{
    return m_pointed && m_pointed->IsAlive();
}

void AbstractTooltipWidget::ConfigureCloseButton()
{
    m_closeButton->setParent(this);
    m_closeButton->setAcceptDrops(false);
    m_closeButton->setContentsMargins(0, 0, 0, 0);
    m_closeButton->setFlat(true);
    m_closeButton->setAutoFillBackground(false);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setMouseTracking(false);
    connect(m_closeButton, &QPushButton::clicked, this, &QWidget::close);
}

void AbstractTooltipWidget::SetPointedWidget(Wrapper* pointed)
{
    // Passing the current adapter again must not reach the delete, which would destroy the one in
    // use. The new adapter is stored and watched before the old one goes.
    if (pointed != m_pointed) {
        Wrapper* old = m_pointed;
        m_pointed = pointed;
        WatchPointed();
        delete old;
    }
    UpdatePosition();
}

void AbstractTooltipWidget::SetPointerType(WindowPointerType type)
{
    if (type == m_pointerType)
        return;
    // Stored before the signal, so a slot that asks for the type gets the new one.
    m_pointerType = type;
    emit PointerTypeWasChanged(type);
}

void AbstractTooltipWidget::SetCloseIcon(const QPixmap& icon)
{
    m_closeButton->setIcon(QIcon(icon));
    m_closeButton->setIconSize(icon.size());
    m_closeButton->setMaximumSize(icon.size());
}

// The type names where the pointer sits on the pop-up, so Top types place it below the object and
// Bottom types above. For an object at global (100, 200) sized 40 by 20 and a pop-up 200 by 80,
// BottomLeft gives x = 100 + 20 - 31 = 89 and y = 200 + 5 - 80 = 125.
QPoint AbstractTooltipWidget::ComputeNewPosition(const QSize& size) const
{
    if (!m_pointed)
        return QPoint(0, 0);
    const QPoint g = m_pointed->mapToGlobal(QPoint(0, 0));
    const QSize f = m_pointed->frameSize();
    QPoint p;
    switch (m_pointerType) {
    case TopLeft:
        p = QPoint(g.x() + f.width() / 2 - 31, g.y() + f.height() - 5);
        break;
    case TopRight:
        p = QPoint(g.x() + f.width() / 2 + 22 - size.width(), g.y() + f.height() - 5);
        break;
    case BottomLeft:
        p = QPoint(g.x() + f.width() / 2 - 31, g.y() + 5 - size.height());
        break;
    case BottomRight:
        p = QPoint(g.x() + f.width() / 2 + 30 - size.width(), g.y() + 5 - size.height());
        break;
    case Left:
        p = QPoint(g.x() + f.width() + 6, g.y() + f.height() / 2 - size.height() / 2);
        break;
    case Right:
        p = QPoint(g.x() - size.width(), g.y() + f.height() / 2 - size.height() / 2);
        break;
    default:
        return QPoint(0, 0);
    }
    // A child widget's position is relative to its parent, so the global point is converted;
    // without a parent it stays global.
    if (QWidget* parent = parentWidget())
        return parent->mapFromGlobal(p);
    return p;
}

void AbstractTooltipWidget::UpdateVisibility()
{
    setVisible(m_pointed && m_pointed->IsVisible());
}

void AbstractTooltipWidget::SetupEventFilter()
{
    if (QWidget* parent = parentWidget())
        parent->installEventFilter(this);
}

// Reparenting through this type moves the watch to the new parent, whose resizes then reposition
// the pop-up.
void AbstractTooltipWidget::setParent(QWidget* parent)
{
    QWidget::setParent(parent);
    SetupEventFilter();
}

void AbstractTooltipWidget::setParent(QWidget* parent, Qt::WindowFlags flags)
{
    QWidget::setParent(parent, flags);
    SetupEventFilter();
}

bool AbstractTooltipWidget::eventFilter(QObject* object, QEvent* event)
{
    if (object == parentWidget()) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::LayoutRequest:
            UpdatePosition();
            break;
        default:
            break;
        }
    }
    // The parent's events are only observed; the base result lets them continue to the parent.
    return QWidget::eventFilter(object, event);
}

void AbstractTooltipWidget::closeEvent(QCloseEvent* event)
{
    // Listeners are told while the widget still exists; it is deleted on close, so they must not
    // keep the pointer.
    emit closed(this);
    emit closed();
    QWidget::closeEvent(event);
}

} // namespace MsgGui
