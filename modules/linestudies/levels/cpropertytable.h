#pragma once

#include "modules/linestudies/levels/czqtablewidget.h"

namespace LineStudies {

// A table of levels in percent: label, value, delete mark, and an empty last row that adds a
// level as soon as a value is typed into it.
class CPropertyTable : public CZqTableWidget
{
    Q_OBJECT
public:
    CPropertyTable(int count, const double* values, QWidget* parent, bool firstTwoFixed);

    void InitRows(int count, const double* values);
    // Writes nothing unless the table has count + 1 rows.
    void getLevel(int count, double* values) const;
    void ChangeTableRow(int row, const QString& text);
    void deleteTableRow(int row);
    void removeTableRow(int row) { detachCellWidgets(row); }

public slots:
    void itemClickedSlot(QTableWidgetItem* item);

private:
    void addRow(int row);

    bool m_filling = false;
    bool m_firstTwoFixed;
};

} // namespace LineStudies
