#pragma once

#include <QSpinBox>

// An integer spin box that also reports each text the user types that is a whole number.
class CSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    CSpinBox(int minimum, int maximum, int step, QWidget* parent = nullptr, const char* name = nullptr);

signals:
    void changeSpinText(int value);

public slots:
    void textIsChanged(const QString& text);
};
