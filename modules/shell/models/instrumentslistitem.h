/*
 * Declares the row object of an instruments list, with a name and a direction that QML can read,
 * write and watch. Both properties share one signal, so a listener learns which item changed but
 * not which property.
 */
#pragma once

#include <QObject>
#include <QString>

namespace Model {

// One instrument button of a chart frame: the name shown and the direction of the last P/L change.
class InstrumentsListItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(MainModulePriceDirection priceDirection READ priceDirection WRITE setPriceDirection NOTIFY
            dataChanged)
public:
    enum MainModulePriceDirection { NoDirection = 0, UpDirection = 1, DownDirection = 2 };
    Q_ENUM(MainModulePriceDirection)

    InstrumentsListItem(const QString& name, const QString& identifier, QObject* parent = nullptr);

    QString GetInstrumentId() const { return m_identifier; }
    QString name() const { return m_name; }
    MainModulePriceDirection priceDirection() const { return m_direction; }

public slots:
    void setName(const QString& name);
    void setPriceDirection(Model::InstrumentsListItem::MainModulePriceDirection direction);

signals:
    // The item passes itself, which lets the list find the row to refresh.
    void dataChanged(const Model::InstrumentsListItem* item);

private:
    // Set by the constructor and has no setter, so lookups by identifier stay valid while the name
    // may change.
    QString m_identifier;
    QString m_name;
    MainModulePriceDirection m_direction = NoDirection;
};

} // namespace Model
