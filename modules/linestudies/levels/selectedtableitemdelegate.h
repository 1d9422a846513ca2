#pragma once

#include <QStyledItemDelegate>

// Paints a selected cell with a black frame instead of the highlight colours.
class SelectedTableItemDelegate : public QStyledItemDelegate
{
public:
    SelectedTableItemDelegate(int frameWidth, QObject* parent);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int m_frameWidth;
};
