#pragma once

#include "modules/linestudies/levels/czqtablewidget.h"

#include <QColor>

// A table of coloured levels: label, value, colour, delete mark, and an empty last row that adds
// a level as soon as a value is typed into it.
class CPropertyTableColor : public CZqTableWidget
{
    Q_OBJECT
public:
    CPropertyTableColor(int count, const double* values, const QColor* colors, const QColor& defaultColor,
        int precision, QWidget* parent, const char* name, bool keepOne, bool nonNegative);

    void InitRows(int count, const double* values, const QColor* colors);
    // Write nothing unless the table has count + 1 rows.
    void getLevel(int count, double* values) const;
    void getLevelColor(int count, QColor* colors) const;
    void changeValue(int, const double* values);
    // New levels take the colour too; the empty row stays white.
    void setColorToAllLevels(const QColor& color);
    void ChangeTableRow(int row, const QString& text);
    void deleteTableRow(int row);
    void removeTableRow(int row) { detachCellWidgets(row); }

public slots:
    void itemDoubleClickedSlot(QTableWidgetItem* item);
    void itemClickedSlot(QTableWidgetItem* item);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void addRow(int row, const QColor& color);

    bool m_keepOne;
    bool m_nonNegative;
    QColor m_defaultColor;
    bool m_filling = false;
    int m_precision;
};
