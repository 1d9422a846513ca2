/*
 * Lays a nearly clear widget over the current desk page and turns clicks on its arrows into
 * requests to that desk to add a component. Mouse events pass a global point to
 * RecalculatePositionInnerButtonGroup, which finds the frame there, remembers it as the target and
 * centres the inner group on it. Outer arrows act on the root, inner buttons on the target. The
 * root has to be set before the overlay is shown, since both its position and the frame search
 * come from it.
 */
#include "modules/shell/navigator/mariganenavigator.h"

#include "modules/shell/desks/mariganewidget.h"
#include "modules/shell/desks/rootmariganesplitter.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/mainwindow/widgets/tabwidget.h"
#include "modules/shell/navigator/mariganeinnerbuttongroup.h"
#include "modules/shell/navigator/mariganenavigatorbutton.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

namespace Marigane {

MariganeNavigator::MariganeNavigator(Gui::TabWidget* tabs, Gui::MainWindow* window)
    // A child of the window, not a window of its own: the window manager never sees it.
    : QWidget(window)
    , m_tabs(tabs)
    , m_window(window)
{
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_NoSystemBackground);
    m_inner = new MariganeInnerButtonGroup(this);
    connect(m_inner, &MariganeInnerButtonGroup::InnerButtonClicked, this,
        &MariganeNavigator::OnInnerButtonClicked);
    CreateExternalButtonGroup();
    hide();
    if (m_tabs) {
        connect(m_tabs, &QTabWidget::currentChanged, this, &MariganeNavigator::OnTabWidgetCurrentChanged);
        connect(m_tabs, &Gui::TabWidget::SizeChanged, this, &MariganeNavigator::OnTabWidgetSizeChanged);
    }
}

RootMariganeSplitter* MariganeNavigator::Root() const
{
    return m_root;
}

MariganeWidget* MariganeNavigator::Target() const
{
    return m_target;
}

void MariganeNavigator::CreateExternalButtonGroup()
{
    QList<QString> icons;
    for (const char* state : { "Normal", "Hover", "Pressed" })
        icons << QStringLiteral(":/ExternalButton%1Icon.png").arg(QLatin1String(state));
    m_left = CreateExternalButton(Qt::Horizontal, 0, icons, 0);
    m_top = CreateExternalButton(Qt::Vertical, 0, icons, 90);
    m_right = CreateExternalButton(Qt::Horizontal, 1, icons, 180);
    m_bottom = CreateExternalButton(Qt::Vertical, 1, icons, 270);
    ResizeExternalButtonGroup();
}

MariganeNavigatorButton* MariganeNavigator::CreateExternalButton(
    Qt::Orientation orientation, int insert, const QList<QString>& icons, int angle)
{
    auto* button = new MariganeNavigatorButton(qMakePair(orientation, insert), icons, angle, this);
    connect(button, &MariganeNavigatorButton::NavigatorButtonClicked, this,
        &MariganeNavigator::OnExternalButtonClicked);
    return button;
}

void MariganeNavigator::ResizeExternalButtonGroup()
{
    // The four outer buttons are made together, so a null m_left means that none of them can be
    // placed yet.
    if (!m_left)
        return;
    const auto centre = [](int container, int extent) { return container / 2 - extent / 2; };
    m_left->move(0, centre(height(), m_left->height()));
    m_top->move(centre(width(), m_top->width()), 0);
    m_right->move(width() - m_right->width(), centre(height(), m_right->height()));
    m_bottom->move(centre(width(), m_bottom->width()), height() - m_bottom->height());
}

void MariganeNavigator::SetVisibleNavigator(bool visible)
{
    // Forgetting the target makes the recalculation below search again; with an old target still
    // under the cursor it would return early and leave the inner group as it was.
    m_target = nullptr;
    setMouseTracking(visible);
    setVisible(visible);
    if (!visible)
        return;
    // The overlay has to stand over the desk before the inner group is placed, because the group's
    // position is worked out relative to the overlay's own global origin.
    UpdatePosition();
    UpdateSize();
    raise();
    RecalculatePositionInnerButtonGroup(QCursor::pos());
}

void MariganeNavigator::ChangeRootMariganeSplitter(RootMariganeSplitter* root)
{
    m_root = root;
    m_target = nullptr;
    RecalculatePositionInnerButtonGroup(QCursor::pos());
}

void MariganeNavigator::UpdateSize()
{
    if (m_tabs)
        setFixedSize(m_tabs->GetTabWidgetSize());
}

void MariganeNavigator::UpdatePosition()
{
    if (m_root && parentWidget())
        move(m_root->mapTo(parentWidget(), QPoint(0, 0)));
}

void MariganeNavigator::RecalculatePositionInnerButtonGroup(const QPoint& globalPos)
{
    // While the cursor stays inside the target the group keeps its place and its central button's
    // state. Code that changes the desk must clear m_target to get a fresh placement.
    if (m_target && m_target->IsContentsPoint(globalPos))
        return;
    m_target = nullptr;
    MariganeWidget* frame = m_root ? m_root->GetWidgetContainsPoint(globalPos) : nullptr;
    if (!frame) {
        m_inner->hide();
        return;
    }
    m_target = frame;
    // The frame's corner in the overlay's coordinates. For a frame at (200, 100) sized 400 by 300
    // the 107 wide group goes to x = 200 + 200 - 53 = 347 and y = 100 + 150 - 53 = 197.
    const QPoint origin = frame->mapToGlobal(QPoint(0, 0)) - mapToGlobal(QPoint(0, 0));
    m_inner->move(origin.x() + frame->width() / 2 - m_inner->width() / 2,
        origin.y() + frame->height() / 2 - m_inner->height() / 2);
    m_inner->show();
    m_inner->showCentralButton(frame->IsEmptyWidget());
}

void MariganeNavigator::OnExternalButtonClicked(Qt::Orientation orientation, int insert)
{
    if (m_root)
        m_root->AddExternalComponent(orientation, insert);
}

void MariganeNavigator::OnInnerButtonClicked(Qt::Orientation orientation, int insert)
{
    if (!m_target)
        return;
    // The target is taken and cleared before the desk is changed, so the next mouse move looks up
    // the frame afresh in the new arrangement.
    MariganeWidget* frame = m_target;
    m_target = nullptr;
    if (m_root)
        m_root->AddInnerComponent(orientation, insert, frame);
}

void MariganeNavigator::OnTabWidgetCurrentChanged(int index)
{
    // A tab can hold a maximized frame in place of its desk; the cast then gives null and the
    // previous root stays.
    auto* root = m_tabs ? qobject_cast<RootMariganeSplitter*>(m_tabs->widget(index)) : nullptr;
    if (root)
        ChangeRootMariganeSplitter(root);
}

void MariganeNavigator::OnTabWidgetSizeChanged()
{
    // A hidden overlay needs no resizing here, as SetVisibleNavigator takes the current size when
    // it is shown.
    if (isVisible())
        UpdateSize();
}

void MariganeNavigator::paintEvent(QPaintEvent*)
{
    // Nearly clear, yet it takes the mouse.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(0.01);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), Qt::white);
}

void MariganeNavigator::enterEvent(QEnterEvent* event)
{
    RecalculatePositionInnerButtonGroup(event->globalPosition().toPoint());
    if (m_target)
        m_inner->show();
}

void MariganeNavigator::leaveEvent(QEvent*)
{
    m_inner->hide();
    m_target = nullptr;
}

void MariganeNavigator::mouseMoveEvent(QMouseEvent* event)
{
    RecalculatePositionInnerButtonGroup(event->globalPosition().toPoint());
}

void MariganeNavigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ResizeExternalButtonGroup();
}

} // namespace Marigane
