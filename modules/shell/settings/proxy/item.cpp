/*
 * Stores the three texts of a row; each setter emits the one shared signal even when the new text
 * equals the old, and the list model turns that into a refresh.
 */
#include "modules/shell/settings/proxy/item.h"

#include <QWidget>

namespace ProxyConnectModel {

Item::Item(const QString& name, const QString& address, const QString& result, QWidget* parent)
    : QObject(parent)
    , m_nameServer(name)
    , m_address(address)
    , m_result(result)
{
}

void Item::setNameServer(const QString& name)
{
    m_nameServer = name;
    emit dataChanged();
}

void Item::setAddress(const QString& address)
{
    m_address = address;
    emit dataChanged();
}

void Item::setResult(const QString& result)
{
    m_result = result;
    emit dataChanged();
}

} // namespace ProxyConnectModel
