#pragma once

#include <QColor>
#include <QObject>
#include <QTableWidgetItem>

class QPainter;

// The colour cell of a level, painted by its table.
class CPropertyTableColorItem : public QObject, public QTableWidgetItem
{
public:
    // Edit kind 3 makes the cell read-only for the table.
    CPropertyTableColorItem(QTableWidget* table, int editKind, const QColor& color);

    QColor color() const { return m_color; }
    void changeColor(const QColor& color) { m_color = color; }
    void paint(QPainter* painter) const;

private:
    QColor m_color;
};
