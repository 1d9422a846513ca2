/*
 * Stores the two commission values and signals a change only when a value differs, so a QML
 * binding that writes the same value back does not start a loop.
 */
#include "modules/dealing/forms/models/dealcommissionmodel.h"

namespace Model {

DealCommissionModel::DealCommissionModel(QObject* parent)
    : QObject(parent)
{
}

void DealCommissionModel::SetCommissionInfo(bool isNeedShowCommission, const QString& commissionDescription)
{
    // The flag goes first: a handler of its signal still reads the old description.
    setIsNeedShowCommission(isNeedShowCommission);
    setCommissionDescription(commissionDescription);
}

void DealCommissionModel::setIsNeedShowCommission(bool value)
{
    if (m_isNeedShowCommission == value)
        return;
    m_isNeedShowCommission = value;
    emit isNeedShowCommissionChanged();
}

void DealCommissionModel::setCommissionDescription(QString value)
{
    if (m_commissionDescription == value)
        return;
    m_commissionDescription = value;
    emit commissionDescriptionChanged();
}

} // namespace Model
