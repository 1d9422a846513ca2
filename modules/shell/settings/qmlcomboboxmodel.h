#pragma once

#include <QObject>
#include <QString>

namespace Model {

// What QML asks of a combo box model that offers texts rather than rows.
class QmlComboBoxModel : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    Q_INVOKABLE virtual int GetItemsCount() = 0;
    Q_INVOKABLE virtual QString GetItem(int index) = 0;
    Q_INVOKABLE virtual QString GetInitialItem() = 0;
    Q_INVOKABLE virtual QString GetCurrentItem() = 0;
    Q_INVOKABLE virtual void SetCurrentItem(QString item) = 0;

signals:
    void CurrentItemChanged(QString item);
};

} // namespace Model
