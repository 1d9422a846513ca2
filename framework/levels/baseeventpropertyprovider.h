#pragma once

#include "framework/levels/basepropertyprovider.h"

#include <QObject>

namespace levels {

// A provider that reports every change as a Qt signal.
class BaseEventPropertyProvider : public QObject, public BasePropertyProvider
{
    Q_OBJECT
public:
    using QObject::QObject;
    void OnPropertyChanged(int group, int id) override;

signals:
    void PropertyChanged(int group, int id);
};

} // namespace levels
