#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Paints menu rows without a focus frame, in the menu's own highlight colours (grey ones
// for disabled rows).
class NoFocusDelegate : public QStyledItemDelegate
{
public:
    NoFocusDelegate(const QColor& highlight, const QColor& highlightedText, QObject* parent = nullptr);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static QColor Grey(const QColor& colour);

private:
    QColor m_highlight;
    QColor m_highlightedText;
    QColor m_disabledHighlight;
    QColor m_disabledHighlightedText;
};
