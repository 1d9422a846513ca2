/*
 * Lays out a close button above a wrapped text, and places and paints the tip around them.
 * UpdatePosition settles size, place and visibility together from the pointed object, and runs
 * again whenever the tip is shown. SetPointerType picks the drawer that paintEvent uses for frame,
 * pointer, number and background.
 */
#include "modules/messages/windows/tooltipwidget.h"

#include "gui/models/fontmodel.h"
#include "modules/messages/windows/tooltipdrawer.h"
#include "modules/messages/windows/tooltipdrawersfactory.h"
#include "modules/messages/windows/wrapper.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPushButton>

namespace MsgGui {

TooltipWidget::TooltipWidget(Wrapper* pointed, QWidget* parent)
    : AbstractTooltipWidget(pointed, parent)
    , m_label(new QLabel(this))
{
    m_label->setFocusPolicy(Qt::NoFocus);
    m_label->setMouseTracking(false);
    m_label->setAcceptDrops(false);
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignBottom);
    m_label->setContentsMargins(7, 4, 8, 9);
    // Modules write their tips as plain text or as simple HTML.
    m_label->setTextFormat(Qt::AutoText);
    m_label->setFont(FontModel()->GetFont(Model::FontModel::FontMSHintLabel, false));
    SetCloseIcon(QPixmap(QStringLiteral(":/close.png")));
    QLayout* box = layout();
    box->setSpacing(14);
    box->setContentsMargins(18, 22, 12, 24);
    // The button is layout item 0 and the label item 1; paintEvent relies on that order to find
    // the label's area.
    box->addWidget(CloseButton());
    box->setAlignment(CloseButton(), Qt::AlignTop | Qt::AlignRight);
    box->addWidget(m_label);
    if (pointed)
        connect(pointed, &Wrapper::VisibleChanged, this, &AbstractTooltipWidget::UpdateVisibility);
}

void TooltipWidget::SetContent(const QString& text)
{
    m_label->setText(text.trimmed());
    m_label->adjustSize();
}

QString TooltipWidget::GetContent() const
{
    return m_label->text();
}

void TooltipWidget::SetPointerType(WindowPointerType type)
{
    // Exchanged before the base class gets the new side, so any repaint that call causes finds the
    // matching drawer.
    m_drawer = TooltipDrawersFactory::CreateDrawer(type);
    AbstractTooltipWidget::SetPointerType(type);
}

void TooltipWidget::UpdatePosition()
{
    int w = kWidth;
    int h = heightForWidth(w);
    QPoint p = ComputeNewPosition(QSize(w, h)) + m_shift;
    // Example: x = -38 gives a width of 288 - 38 = 250. The narrower text wraps into more lines,
    // so the height and then the position are worked out again.
    if (p.x() < 0) {
        // Narrowed by what stuck out on the left.
        w = kWidth + p.x();
        h = heightForWidth(w);
        p = ComputeNewPosition(QSize(w, h)) + m_shift;
    }
    // A tip that would start above y 0, or whose object is missing or hidden, is hidden itself.
    const bool visible = p.y() >= 0 && GetPointedWidget() && GetPointedWidget()->IsVisible();
    m_label->setVisible(visible);
    // Showing the tip leads to showEvent, which calls this method again. The nested call finds the
    // widget already in that state, so it goes no deeper.
    setVisible(visible);
    // If narrowing leaves no width, or there is no height for it, the earlier size stays.
    if (w > 0 && h > 0)
        setFixedSize(w, h);
    move(p);
    repaint();
}

void TooltipWidget::resizeEvent(QResizeEvent* event)
{
    AbstractTooltipWidget::resizeEvent(event);
    // The layout is redone at once, so that the label's geometry is up to date when paintEvent
    // reads it.
    layout()->invalidate();
    layout()->activate();
}

void TooltipWidget::showEvent(QShowEvent* event)
{
    AbstractTooltipWidget::showEvent(event);
    UpdatePosition();
}

void TooltipWidget::paintEvent(QPaintEvent*)
{
    if (!m_drawer)
        return; // no pointer side, no frame
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect r(QPoint(0, 0), size());
    m_drawer->DrawBorder(r, painter);
    m_drawer->DrawPointer(r, painter);
    m_drawer->DrawNumber(
        m_number, FontModel()->GetFont(Model::FontModel::FontMSTitleHintLabel, true), r, painter);
    // The label is a child widget and paints after its parent, so its text appears on top of this
    // background.
    if (QLayoutItem* label = layout()->itemAt(1))
        m_drawer->DrawBackground(label->geometry(), QColor(252, 244, 182), painter);
}

} // namespace MsgGui
