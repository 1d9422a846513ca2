#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QTableWidgetItem>

// A numeric cell of a level table, edited through a line edit laid over it. Numbers show in
// the user's locale.
class CZqPropDoubleTableItem : public QObject, public QTableWidgetItem
{
    Q_OBJECT
public:
    explicit CZqPropDoubleTableItem(Qt::ItemFlags flags);

    // Once the item is in its table.
    virtual void CreateLineEdit();
    virtual void CreateValidator();
    virtual void TuneupConnects();

    // The text in the user's locale, else in the C locale; 0 when neither reads it.
    double GetLevelValue() const;
    void SetLevelValue(double value, const QString& format);
    void SetLevelValue(double value, int precision);
    static QString FixStringToLocale(const QString& text);

    QLineEdit* lineEdit() const { return m_edit; }

protected:
    virtual void TextChangedImpl(const QString& text) = 0;
    virtual void LostFocusImpl() = 0;

private slots:
    void textChangedSlot(const QString& text) { TextChangedImpl(text); }
    void lostFocusSlot() { LostFocusImpl(); }

private:
    // The table may delete the edit with its row's widgets.
    QPointer<QLineEdit> m_edit;
};
