#pragma once

#include <QSpinBox>

// A spin box of a property page's fixed row height.
class CZqPropertySpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit CZqPropertySpinBox(QWidget* parent = nullptr);
};
