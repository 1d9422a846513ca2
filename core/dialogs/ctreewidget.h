#pragma once

#include <QTreeWidget>

// The configurations list: paints the selected configuration's row in its own colours.
class CTreeWidget : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CTreeWidget(QWidget* parent = nullptr);

    // The options the row of index is painted with.
    QStyleOptionViewItem rowOptions(const QStyleOptionViewItem& options, const QModelIndex& index) const;

protected:
    void drawRow(
        QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const override;
};
