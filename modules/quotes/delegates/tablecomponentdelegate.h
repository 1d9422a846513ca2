/*
 * Declares a delegate that splits painting into small const steps, each taking the painter and
 * what it needs from the cell. The rectangles are set once at construction and only read while
 * painting, so one delegate can serve all the rows of a view.
 */
#pragma once

#include "modules/quotes/delegates/basetabledelegate.h"

namespace QuotesModule {

// The one-column look below level 5: currency pictures, description and the mid quote with
// its marks in one wide cell.
class TableComponentDelegate : public BaseTableDelegate
{
public:
    explicit TableComponentDelegate(Gui::FormSettingsTableModel& settings, QObject* parent = nullptr);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void DrawInstrumentImages(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Here dx and dy are pixels from the cell's top left corner, and role selects which picture
    // name to read.
    void DrawInstrumentImage(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
        int dx, int dy, int role) const;
    void DrawWholeQuote(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    void DrawQuoteBackground(QPainter* painter, const QVariant& direction, const QRect& rect) const;
    static QColor GetDirectionColor(const QString& direction);

private:
    QRect InCell(const QRect& cell, const QRect& part) const;

    // Horizontal offsets from the cell's left edge; the y values are not used.
    QRect m_quoteBackgroundRect;
    QRect m_quoteArrowRect;
    QRect m_quoteTextRect;
};

} // namespace QuotesModule
