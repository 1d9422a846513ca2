/*
 * Paints a quotes row as one wide cell in layers: background, instrument pictures, description and
 * the middle quote on its coloured patch. The painting code reads its values from the index
 * through TableModel roles and keeps nothing between cells. The quote's parts have fixed
 * horizontal offsets, which InCell moves into the cell being drawn.
 */
#include "modules/quotes/delegates/tablecomponentdelegate.h"

#include "gui/models/getfontfromfontmodel.h"
#include "modules/quotes/model/tablemodel.h"

#include <QPainter>

namespace QuotesModule {

// Only the x values of these rectangles count, because InCell takes the vertical extent from the
// cell. Both corners are inclusive: 113 to 182 is a patch 70 pixels wide, with the arrow and the
// text lying inside it.
TableComponentDelegate::TableComponentDelegate(Gui::FormSettingsTableModel& settings, QObject* parent)
    : BaseTableDelegate(settings, parent)
    , m_quoteBackgroundRect(QPoint(113, 0), QPoint(182, 0))
    , m_quoteArrowRect(QPoint(120, 0), QPoint(124, 0))
    , m_quoteTextRect(QPoint(126, 0), QPoint(177, 0))
{
    SetFonts(Common::GetFontFromFontModel(Model::FontModel::FontTableQuoteLabel),
        Common::GetFontFromFontModel(Model::FontModel::FontTableDescLabel));
    SetBackground(QColor(QStringLiteral("#e3e8ed")), Qt::white);
}

QSize TableComponentDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QSize(BaseTableDelegate::sizeHint(option, index).width(), 22);
}

void TableComponentDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // Later calls paint over earlier ones, so the background has to come first, and the quote's
    // patch covers any description text that reaches under it.
    DrawBackground(painter, option, index);
    DrawInstrumentImages(painter, option, index);
    DrawDescription(painter, option, index, option.rect.adjusted(57, 0, -57, 0));
    DrawWholeQuote(painter, option, index);
}

void TableComponentDelegate::DrawInstrumentImages(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString description = index.data(model::TableModel::DescriptionRole).toString();
    // These two get a single picture, placed between the offsets used for the left and right
    // pictures of a pair.
    if (description == QLatin1String("Gold") || description == QLatin1String("Silver")) {
        DrawInstrumentImage(painter, option, index, 20, 3, model::TableModel::LeftImageRole);
        return;
    }
    DrawInstrumentImage(painter, option, index, 11, 4, model::TableModel::LeftImageRole);
    DrawInstrumentImage(painter, option, index, 33, 4, model::TableModel::RightImageRole);
}

void TableComponentDelegate::DrawInstrumentImage(QPainter* painter, const QStyleOptionViewItem& option,
    const QModelIndex& index, int dx, int dy, int role) const
{
    const QString name = index.data(role).toString();
    if (name.isEmpty())
        return;
    const QPixmap picture = Picture(CorrectPixmapName(name));
    // A picture that could not be found is skipped, and the rest of the cell is still drawn.
    if (!picture.isNull())
        painter->drawPixmap(option.rect.left() + dx, option.rect.top() + dy, picture);
}

// The rectangles are cell coordinates spanning the cell's height.
QRect TableComponentDelegate::InCell(const QRect& cell, const QRect& part) const
{
    // For a cell whose left edge is at 10, the part 113 to 182 becomes 123 to 192. The width is
    // kept because right() is inclusive, as is the corner passed here.
    return QRect(
        QPoint(cell.left() + part.left(), cell.top()), QPoint(cell.left() + part.right(), cell.bottom()));
}

void TableComponentDelegate::DrawWholeQuote(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    DrawQuoteBackground(painter, index.data(model::TableModel::MiddleBackgroundDirectionRole),
        InCell(option.rect, m_quoteBackgroundRect));
    DrawQuoteDirection(
        painter, index.data(model::TableModel::MiddleDirectionRole), InCell(option.rect, m_quoteArrowRect));
    DrawQuote(painter, option, index.data(model::TableModel::MiddleRole),
        InCell(option.rect, m_quoteTextRect), QVariant(), IsLive(index));
}

void TableComponentDelegate::DrawQuoteBackground(
    QPainter* painter, const QVariant& direction, const QRect& rect) const
{
    painter->fillRect(rect, GetDirectionColor(direction.toString()));
}

QColor TableComponentDelegate::GetDirectionColor(const QString& direction)
{
    if (direction == QLatin1String("UpDirection"))
        return QColor(QStringLiteral("#A3D269"));
    if (direction == QLatin1String("DownDirection"))
        return QColor(QStringLiteral("#F89473"));
    // Any other text, including an empty one, gives a transparent fill that leaves the row
    // background visible.
    return QColor(Qt::transparent);
}

} // namespace QuotesModule
