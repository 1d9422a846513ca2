#pragma once

#include <QDateTimeEdit>

// A date editor of a property page's fixed row height.
class CZqPropertyDateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit CZqPropertyDateEdit(QWidget* parent = nullptr);
    CZqPropertyDateEdit(const QDate& date, QWidget* parent = nullptr);
};
