#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

namespace CommonData {

// A caption and a number editor; the number is kept whole, truncated toward zero.
class DoublePropertyWidget : public QWidget
{
public:
    DoublePropertyWidget(QWidget* parent, const QString& caption, double value);

    void SetValue(int value);
    // 0 for a text that is no number.
    int GetValue() const;
    void SetEditEnabled(bool enabled);
    void Reset(const QString& caption, double value);
    // Fits the widget to its contents and keeps that as its minimum size.
    void AdjustMinimumSize();

private:
    QLabel* m_caption;
    QLineEdit* m_edit;
};

} // namespace CommonData
