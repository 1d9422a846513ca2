#pragma once

#include <QDateTimeEdit>

// A time editor of a property page's fixed row height.
class CZqPropertyTimeEdit : public QTimeEdit
{
    Q_OBJECT
public:
    explicit CZqPropertyTimeEdit(QWidget* parent = nullptr);
    CZqPropertyTimeEdit(const QTime& time, QWidget* parent = nullptr);
};
