/*
 * Paints either a picture or a text above an anchor point. The picture ends the painting early.
 * For a text the font is built from the record, put on the painter, measured and used, and the
 * painter's previous font is then put back.
 */
#include "modules/chart/linestudy/shapes/clstextshape.h"

#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/linestudy/shapes/lsshapedata.h"
#include "modules/chart/skin/czqgraphfont.h"

#include <QFontMetrics>
#include <QPainter>

#include <cstring>

namespace {
// Left, top and word wrap.
constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

template <class Char, size_t N> int Length(const Char (&text)[N])
{
    // The bound lets a text fill its array without a terminator; the result is then N.
    size_t n = 0;
    while (n < N && text[n])
        ++n;
    return int(n);
}
} // namespace

const QPixmap& CLsTextShape::Picture()
{
    static const QPixmap picture(QStringLiteral(":/LSTextPicture.png"));
    return picture;
}

void CLsTextShape::DrawLineStudy(QPainter& painter)
{
    const CRGraphLayer* layer = m_study->GetPrimitive()->GetLayer();
    const auto* data = static_cast<const lsShapeText*>(m_shape->data);
    if (!layer || !data || data->anchor.index < 0)
        return;
    const QPoint at = m_study->ScreenPoint(data->anchor);
    if (data->showPicture) {
        const QPixmap& picture = Picture();
        painter.drawPixmap(at.x() - picture.width() / 2, at.y() - picture.height(), picture);
        return;
    }
    const QString family = QString::fromLocal8Bit(data->family, Length(data->family));
    // The Qt 6 weights of the bold and normal weights the record means.
    CZqGraphFont chartFont(family, m_study->Context(), data->pointSize,
        data->bold ? QFont::Bold : QFont::Normal, data->italic != 0);
    QFont font = chartFont.font();
    // Underline and strike-out are set on the copy, since the constructor call above passes
    // neither.
    font.setUnderline(data->underline != 0);
    font.setStrikeOut(data->strikeOut != 0);
    const QString text = QString::fromUtf16(data->text, Length(data->text));

    const QFont previous = painter.font();
    painter.setFont(font);
    const QRect room(0, 0, layer->GetRect().width(), layer->GetRect().height());
    // Taken after setFont, so that the measure belongs to the font that will draw.
    const QFontMetrics metrics = painter.fontMetrics();
    // The room is as wide as the layer, so a longer text wraps there and grows in height.
    const QRect measured = metrics.boundingRect(room, kTextFlags, text);
    // A symbol font draws one picture per character: the first one stands on the anchor.
    const int width = family.contains(QLatin1String("tavrinSymbols")) && !text.isEmpty()
        ? metrics.boundingRect(room, kTextFlags, text.left(1)).width()
        : measured.width();
    // The bottom edge rests on the anchor: (300, 200) and a measure of 80 by 20 give a rectangle
    // at (260, 180).
    painter.drawText(
        QRect(at.x() - width / 2, at.y() - measured.height(), width, measured.height()), kTextFlags, text);
    painter.setFont(previous);
}
