#pragma once

#include <QObject>

class QAction;

// What a menu shows for one of its QML children: an item's action or a submenu's.
class QtMenuBase : public QObject
{
    Q_OBJECT
public:
    explicit QtMenuBase(QObject* parent = nullptr);

    virtual QAction* action() const = 0;
};
