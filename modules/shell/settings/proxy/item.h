/*
 * Declares a row object whose three texts are Qt properties announced through a single signal.
 */
#pragma once

#include <QObject>
#include <QString>

class QWidget;

namespace ProxyConnectModel {

// One tested server of the proxy test: its name, address and "Ok" or "Wrong".
class Item : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString nameServer READ nameServer WRITE setNameServer NOTIFY dataChanged)
    Q_PROPERTY(QString address READ address WRITE setAddress NOTIFY dataChanged)
    Q_PROPERTY(QString result READ result WRITE setResult NOTIFY dataChanged)
public:
    // The widget becomes the QObject parent, so it deletes the row at its own end unless the row
    // is deleted earlier.
    Item(const QString& name, const QString& address, const QString& result, QWidget* parent);

    QString nameServer() const { return m_nameServer; }
    QString address() const { return m_address; }
    QString result() const { return m_result; }
    void setNameServer(const QString& name);
    void setAddress(const QString& address);
    void setResult(const QString& result);

signals:
    // Does not say which text changed, so a listener has to reread all three.
    void dataChanged();

private:
    QString m_nameServer;
    QString m_address;
    QString m_result;
};

} // namespace ProxyConnectModel
