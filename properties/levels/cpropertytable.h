#pragma once

#include "properties/levels/ccontrolline.h"

#include <QTableWidget>

class CControlLineProperty;

// The levels of a control line, one per row, with an empty row at the end for a new level and
// a delete icon beside every level.
class CPropertyTable : public QTableWidget
{
    Q_OBJECT

public:
    CPropertyTable(CControlLineProperty* owner, CControlLine& line, QWidget* parent = nullptr,
        const char* name = nullptr);
    ~CPropertyTable() override;

    void InicData(CControlLine& line);
    CControlLine* getData();
    void clearAllCol(int row);
    void clearTable();
    void deleteTableRow(int row);
    void ChangeTableRow(int row, QString text);
    // The owner row is gone: the table no longer tells it anything.
    void setOwner(CControlLineProperty* owner) { m_owner = owner; }

    // The value of a level cell's text in the current locale, or as C text; 0 when neither.
    static double LevelOf(const QString& text);

public slots:
    void textChanged(const QString& text);
    void itemPressedSlot(QTableWidgetItem* item);

private:
    void InitRows();
    void changeRow(int row, const QString& text, bool withEditor);
    void appendLevelCells(int row, bool withEditor);

    CControlLine m_line;
    bool m_initialising = false;
    CControlLineProperty* m_owner;
    int m_columnBasis = -1;
};
