#pragma once

#include <QWidget>

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QSpinBox;
class QVBoxLayout;

// The autoscroll item of the chart's property page: a check box, and below it the number of
// free positions after the last candle, editable only while the box is checked.
class CZqAutoscrollProperty : public QWidget
{
    Q_OBJECT
public:
    CZqAutoscrollProperty(const QString& checkText, const QString& checkToolTip, const QString& labelText,
        const QString& labelToolTip, int minimum, int maximum, int value, QWidget* parent);

    bool IsChecked() const;
    void SetChecked(bool on);
    int Value() const;
    void SetValue(int value);
    QSpinBox* GetSpinBox() const { return m_spinBox; }

public slots:
    void OnStateChanged(int state);

private:
    QVBoxLayout* m_layout;
    QCheckBox* m_checkBox;
    QHBoxLayout* m_row;
    QLabel* m_label;
    QSpinBox* m_spinBox;
};
