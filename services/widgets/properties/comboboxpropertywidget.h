#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QLabel;

namespace CommonData {

// A labelled choice.
class ComboBoxPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    ComboBoxPropertyWidget(QWidget* parent, const QString& label, const QString& toolTip);

    void Reset(const QString& label);
    void AddItem(const QString& text);
    void AddItems(const QStringList& texts);
    int GetIndex() const;
    void SetIndex(int index);
    QString GetValue() const;
    // Selects the entry of exactly this text (letter case counts), else entry 0.
    void SetValue(const QString& text);
    void SetEditEnabled(bool enabled);
    void AdjustMinimumSize();

private:
    QLabel* m_label;
    QComboBox* m_combo;
};

} // namespace CommonData
