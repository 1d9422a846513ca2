#pragma once

#include <QComboBox>

// A combo box of a property page's fixed row height.
class CZqPropertyComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CZqPropertyComboBox(QWidget* parent = nullptr);
};
