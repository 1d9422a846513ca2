/*
 * Holds the two values a deal form binds to for its commission line. C++ code sets both through
 * SetCommissionInfo, while QML can write either property; both ways run through the same setters,
 * which notify the bindings.
 */
#pragma once

#include <QObject>
#include <QString>

namespace Model {

// Whether a deal form shows its commission line, and what the line says.
class DealCommissionModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isNeedShowCommission READ isNeedShowCommission WRITE setIsNeedShowCommission NOTIFY
            isNeedShowCommissionChanged FINAL)
    Q_PROPERTY(QString commissionDescription READ commissionDescription WRITE setCommissionDescription NOTIFY
            commissionDescriptionChanged)
public:
    explicit DealCommissionModel(QObject* parent = nullptr);

    bool isNeedShowCommission() const { return m_isNeedShowCommission; }
    QString commissionDescription() const { return m_commissionDescription; }
    // Sets both values but sends a separate signal for each that changed, so setting the same pair
    // again is silent.
    void SetCommissionInfo(bool isNeedShowCommission, const QString& commissionDescription);

public slots:
    void setIsNeedShowCommission(bool value);
    void setCommissionDescription(QString value);

signals:
    void isNeedShowCommissionChanged();
    void commissionDescriptionChanged();

private:
    // Starts as false, so the line stays off until someone sets it.
    bool m_isNeedShowCommission = false;
    QString m_commissionDescription;
};

} // namespace Model
