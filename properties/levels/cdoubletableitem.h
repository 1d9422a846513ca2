#pragma once

#include <QObject>
#include <QTableWidgetItem>

class QLineEdit;
class QTableWidget;

// A level cell of the level table: a frameless number editor placed in the cell.
class CDoubleTableItem : public QObject, public QTableWidgetItem
{
    Q_OBJECT

public:
    CDoubleTableItem(QTableWidget* table, bool editable);

    void createEditor();
    QLineEdit* editor() const { return m_editor; }

public slots:
    void textChanged(const QString& text);
    void lostFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QTableWidget* m_table;
    QLineEdit* m_editor = nullptr;
};
