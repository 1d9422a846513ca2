/*
 * Builds a group box background from corners, edges and a centre sized from the option's
 * rectangle. The corners are drawn once at their own size, and Tile repeats the edges and centre
 * in the space between them. Other complex controls go to the base style.
 */
#include "gui/styles/groupboxstyle.h"

#include "gui/painters/threepartimage.h"
#include "gui/styles/basestyle.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace GuiStyles {

namespace {

// Skips missing pieces and strips without room, as when a box is narrower than its two corners
// together.
void Tile(QPainter* painter, int x, int y, int w, int h, const QPixmap& piece)
{
    if (!piece.isNull() && w > 0 && h > 0)
        painter->drawTiledPixmap(QRect(x, y, w, h), piece);
}

} // namespace

GroupBoxStyle::GroupBoxStyle(const QList<QPixmap>& pieces)
    : QProxyStyle(CreateBaseStyle())
    , m_pieces(pieces)
{
}

void GroupBoxStyle::drawComplexControl(
    ComplexControl control, const QStyleOptionComplex* option, QPainter* painter, const QWidget* widget) const
{
    if (control != CC_GroupBox) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (IsOption(option, QStyleOption::SO_GroupBox))
        SetBackground(painter, static_cast<const QStyleOptionGroupBox*>(option));
}

void GroupBoxStyle::SetBackground(QPainter* painter, const QStyleOptionGroupBox* option) const
{
    QPixmap p[9];
    for (int i = 0; i < 9; ++i)
        p[i] = PieceAt(m_pieces, i);
    // Only the size of the rectangle is used; painting starts at the painter's origin.
    const int W = option->rect.width();
    const int H = option->rect.height();
    painter->drawPixmap(0, 0, p[0]);
    painter->drawPixmap(W - p[2].width(), 0, p[2]);
    painter->drawPixmap(0, H - p[6].height(), p[6]);
    painter->drawPixmap(W - p[4].width(), H - p[4].height(), p[4]);
    // Each edge fills what its two corners leave: with W = 200 and corners 10 wide, the top strip
    // starts at 10 and is 180 wide.
    Tile(painter, p[0].width(), 0, W - p[0].width() - p[2].width(), p[1].height(), p[1]);
    Tile(painter, p[6].width(), H - p[5].height(), W - p[6].width() - p[4].width(), p[5].height(), p[5]);
    Tile(painter, 0, p[0].height(), p[7].width(), H - p[0].height() - p[6].height(), p[7]);
    Tile(painter, W - p[3].width(), p[2].height(), p[3].width(), H - p[2].height() - p[4].height(), p[3]);
    // The centre repeats down to the bottom edge, so a box taller than its centre piece has no gap.
    Tile(painter, p[0].width(), p[0].height(), W - 2 * p[7].width(), H - p[0].height() - p[5].height(), p[8]);
}

} // namespace GuiStyles
