/*
 * Paints a button as a price face and shrinks the price while it flashes. Each tick of the timer
 * flips the flash phase, counts itself and repaints at once; the paint then turns three counted
 * ticks into one font step before it draws. State 0 hands painting to QPushButton.
 */
#include "modules/dealing/frontend/flashing/cwexoframe.h"

#include "common/fonts/czqfont.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <algorithm>

CWexoFrame::CWexoFrame(FlashStatus status, QWidget* parent)
    : QPushButton(parent)
    , m_flash(status)
    , m_timer(new QTimer)
{
    connect(m_timer, &QTimer::timeout, this, &CWexoFrame::OnTimerTick);
}

CWexoFrame::~CWexoFrame()
{
    delete m_timer;
}

void CWexoFrame::setStateShow(StateShowButton state)
{
    m_state = state;
    if (m_state == 1)
        m_timer->start(TimerInterval);
    else
        m_timer->stop();
}

bool CWexoFrame::isTimerRunning() const
{
    return m_timer->isActive();
}

QPair<QString, QString> CWexoFrame::SplitPrice(const QString& text)
{
    // The clamp keeps short texts whole in the tail: "1.08485" has 7 characters and splits at 5,
    // while "5" splits at 0.
    const int head = std::max(0, int(text.size()) - 2);
    return { text.left(head), text.mid(head) };
}

void CWexoFrame::OnTimerTick()
{
    // A steady button leaves before the count, so its price never shrinks.
    if (m_flash == 2)
        return;
    m_flash = m_flash == 1 ? 0 : 1;
    // A plain button still changes phase, but its ticks neither count towards a font step nor
    // repaint.
    if (m_state == 0)
        return;
    ++m_ticks;
    repaint();
}

QFont CWexoFrame::Font(int pointSize) const
{
    const CZqFont<const CWexoFrame> corrected(font().family(), this, pointSize);
    return corrected.font();
}

void CWexoFrame::StepPriceFont()
{
    // One call takes one step however many ticks have gathered, then counts again from 0.
    if (m_ticks < TicksPerFontStep)
        return;
    m_priceFontSize = std::max(SmallestPriceFontSize, m_priceFontSize - 1);
    m_ticks = 0;
}

void CWexoFrame::DrawPrice(QPainter& painter)
{
    const int w = width();
    const int h = height();
    const int d = isDown() ? 2 : 0;
    const auto [head, tail] = SplitPrice(text());
    const QFont headFont = Font(m_priceFontSize);
    const QFont tailFont = Font(m_priceFontSize + 6);
    const int w1 = QFontMetrics(headFont).horizontalAdvance(head);
    const int w2 = QFontMetrics(tailFont).horizontalAdvance(tail);
    const int h1 = QFontMetrics(headFont).height();
    // Head and tail are centred as one run, and both share the baseline y. A pressed button moves
    // them 2 pixels right and 2 down.
    const int x0 = (w - w1 - w2) / 2;
    const int y = h1 + (h - h1) / 2 + (isDown() ? 7 : 5);
    painter.setFont(headFont);
    painter.drawText(x0 + d, y, head);
    painter.setFont(tailFont);
    painter.drawText(x0 + w1 + d, y, tail);
}

void CWexoFrame::paintEvent(QPaintEvent* event)
{
    if (m_state == 0) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().brush(QPalette::Current, QPalette::Window).color());
    painter.drawPixmap(QRect(0, 0, width(), height()), QPixmap(QStringLiteral(":/dealButton.png")));
    painter.setPen(Qt::black);
    StepPriceFont();
    if (text().isEmpty())
        return;
    if (text().startsWith(QLatin1Char('*'))) {
        painter.setFont(Font(15));
        painter.drawText(rect(), Qt::AlignCenter, text());
        return;
    }
    DrawPrice(painter);
}

void CWexoFrame::drawButtonLabel(QPainter& painter, QPaintEvent* event)
{
    painter.setPen(Qt::black);
    StepPriceFont();
    if (text().isEmpty())
        return;
    if (text().startsWith(QLatin1Char('*'))) {
        setFont(Font(15));
        QPushButton::paintEvent(event);
        return;
    }
    DrawPrice(painter);
}
