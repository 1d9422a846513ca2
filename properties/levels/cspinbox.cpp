/*
 * Parses the text of the spin box after each change and passes on the number, without waiting for
 * the value to be committed.
 */
#include "properties/levels/cspinbox.h"

#include <QLineEdit>

CSpinBox::CSpinBox(int minimum, int maximum, int step, QWidget* parent, const char* name)
    : QSpinBox(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setRange(minimum, maximum);
    setSingleStep(step);
    connect(lineEdit(), &QLineEdit::textChanged, this, &CSpinBox::textIsChanged);
}

void CSpinBox::textIsChanged(const QString&)
{
    bool ok = false;
    // The number is not checked against the range: with a minimum of 10, typing the 1 of 15
    // already reports 1. An empty text reports nothing.
    const int value = text().toInt(&ok, 10);
    if (ok)
        emit changeSpinText(value);
}
