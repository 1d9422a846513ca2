#pragma once

#include <QWidget>

class QLabel;
class QSpinBox;

namespace CommonData {

// A labelled integer editor.
class IntPropertyWidget : public QWidget
{
    Q_OBJECT
public:
    IntPropertyWidget(
        QWidget* parent, const QString& label, const QString& toolTip, int value, int minimum, int maximum);

    void Reset(const QString& label, int value, int minimum, int maximum);
    void SetValue(int value);
    int GetValue() const;
    void SetEditEnabled(bool enabled);
    // Fits the widget to its contents and keeps that as its minimum size.
    void AdjustMinimumSize();

private:
    QLabel* m_label;
    QSpinBox* m_spin;
};

} // namespace CommonData
