/*
 * Answers each of the three text queries with a null QString, whatever the direction and amounts,
 * so a caller sees empty text.
 */
#include "modules/dealing/frontend/positions/dummyprocessingform.h"

namespace Model {

QString DummyProcessingForm::GetResultDealDescription(DealDirections, long long, long long) const
{
    return QString();
}

QString DummyProcessingForm::GetResultDealHint(DealDirections, long long, long long) const
{
    return QString();
}

QString DummyProcessingForm::GetDealButtonTitle(DealDirections, long long, long long) const
{
    return QString();
}

} // namespace Model
