#pragma once

#include <QObject>
#include <QString>

namespace Model {

// One lot the user may pick with a click: a share of the largest tradable lot. It greys out while
// its lot lies outside the form's lot range, which the form announces with
// UpdateMinMaxLotValues(long long, long long).
class LotQuickSelectionItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY dataChanged)
    Q_PROPERTY(QString multiplier READ multiplier WRITE setMultiplier NOTIFY dataChanged)
    Q_PROPERTY(bool enabledSelector READ enabledSelector WRITE setEnabledSelector NOTIFY dataChanged)
public:
    // `pattern` takes the percentage for %1, as "(%1%)".
    LotQuickSelectionItem(long long lot, int percentage, const QString& pattern, QObject* form);

    long long GetLotValue() const { return m_lot; }
    void SetLotValue(long long lot);
    int GetLotMultiplier() const { return m_percentage; }
    QString name() const { return m_name; }
    QString multiplier() const { return m_multiplier; }
    bool enabledSelector() const { return m_enabledSelector; }

public slots:
    void setName(const QString& name);
    void setMultiplier(const QString& multiplier);
    void setEnabledSelector(bool enabled);
    void MinMaxLotValuesUpdated(long long minLotValue, long long maxLotValue);

signals:
    void dataChanged(const Model::LotQuickSelectionItem* item);

private:
    long long m_lot;
    int m_percentage;
    QString m_name;
    QString m_multiplier;
    bool m_enabledSelector = false;
};

} // namespace Model
