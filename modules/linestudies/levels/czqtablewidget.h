#pragma once

#include <QTableWidget>

namespace LineStudies {
class CDoubleTableItem;
}

// The base of the level tables: selected cells keep their colours and show a frame instead; the
// rows' shared cells.
class CZqTableWidget : public QTableWidget
{
public:
    CZqTableWidget(QWidget* parent, bool keepDefaults, int frameWidth);
    CZqTableWidget(int rows, int columns, QWidget* parent, bool keepDefaults, int frameWidth);
    ~CZqTableWidget() override;

protected:
    static constexpr int kRowHeight = 20;

    // "Level n", not editable.
    void setLabel(int row, int number);
    // A value cell with its line edit, validator and reactions.
    LineStudies::CDoubleTableItem* addValueCell(int row, int column, int precision, bool nonNegative);
    // The last column's item, with or without the delete mark.
    void setMark(int row, int column, bool marked);
    bool hasMark(int row, int column) const;
    void detachCellWidgets(int row);
    void relabelFrom(int row);

private:
    void Initialize(bool keepDefaults, int frameWidth);
};
