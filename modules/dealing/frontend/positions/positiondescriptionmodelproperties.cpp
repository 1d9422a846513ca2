/*
 * Stores the description values and reports their changes, with one pattern throughout: an equal
 * value returns at once, a new one is stored and then announced. The early return lets
 * PositionDescriptionModel recompute as often as it likes without disturbing bound views, and it
 * ends chains of bindings that write back the same value. Storing comes before the signal because
 * a directly connected slot reads the new value through the getter.
 */
#include "modules/dealing/frontend/positions/positiondescriptionmodelproperties.h"

namespace Model {

PositionDescriptionModelProperties::PositionDescriptionModelProperties(QObject* parent)
    : QObject(parent)
{
}

// Receives finished text, so two results that format alike cause no signal.
void PositionDescriptionModelProperties::setDealResult(QString value)
{
    if (m_dealResult == value)
        return;
    m_dealResult = value;
    emit dealResultChanged();
}

void PositionDescriptionModelProperties::setPlValue(QString value)
{
    if (m_plValue == value)
        return;
    m_plValue = value;
    emit plValueChanged();
}

// An empty text stands for no label. QString treats null and empty as equal, so clearing it twice
// emits once at most.
void PositionDescriptionModelProperties::setPlLabel(QString value)
{
    if (m_plLabel == value)
        return;
    m_plLabel = value;
    emit plLabelChanged();
}

// PositionDescriptionModel listens to this signal and rebuilds the commission label from it, so
// the new text must already be stored when it fires.
void PositionDescriptionModelProperties::setReturnCommission(QString value)
{
    if (m_returnCommission == value)
        return;
    m_returnCommission = value;
    emit returnCommissionChanged();
}

void PositionDescriptionModelProperties::setReturnCommissionLabel(QString value)
{
    if (m_returnCommissionLabel == value)
        return;
    m_returnCommissionLabel = value;
    emit returnCommissionLabelChanged();
}

void PositionDescriptionModelProperties::setTotalCommission(QString value)
{
    if (m_totalCommission == value)
        return;
    m_totalCommission = value;
    emit totalCommissionChanged();
}

void PositionDescriptionModelProperties::setPrice(QString value)
{
    if (m_price == value)
        return;
    m_price = value;
    emit priceChanged();
}

// An input rather than a result: the derived model answers the signal by translating the phrase
// into plLabel.
void PositionDescriptionModelProperties::setPlLabelPhrase(QString value)
{
    if (m_plLabelPhrase == value)
        return;
    m_plLabelPhrase = value;
    emit plLabelPhraseChanged();
}

// Also an input; its signal leads to a new returnCommissionLabel.
void PositionDescriptionModelProperties::setReturnCommissionLabelPhrase(QString value)
{
    if (m_returnCommissionLabelPhrase == value)
        return;
    m_returnCommissionLabelPhrase = value;
    emit returnCommissionLabelPhraseChanged();
}

// An empty text arrives here when no form is attached, and the hint and the button title are
// cleared likewise.
void PositionDescriptionModelProperties::setResultDealDescription(QString value)
{
    if (m_resultDealDescription == value)
        return;
    m_resultDealDescription = value;
    emit resultDealDescriptionChanged();
}

void PositionDescriptionModelProperties::setResultDealHint(QString value)
{
    if (m_resultDealHint == value)
        return;
    m_resultDealHint = value;
    emit resultDealHintChanged();
}

void PositionDescriptionModelProperties::setIsDealWillBeClosed(bool value)
{
    if (m_isDealWillBeClosed == value)
        return;
    m_isDealWillBeClosed = value;
    emit isDealWillBeClosedChanged();
}

void PositionDescriptionModelProperties::setDealButtonTitle(QString value)
{
    if (m_dealButtonTitle == value)
        return;
    m_dealButtonTitle = value;
    emit dealButtonTitleChanged();
}

// The flag and its warning are separate properties with separate signals. The model sets the flag
// first, so a slot on this signal can still read the previous warning.
void PositionDescriptionModelProperties::setIsLotValueCorrect(bool value)
{
    if (m_isLotValueCorrect == value)
        return;
    m_isLotValueCorrect = value;
    emit isLotValueCorrectChanged();
}

void PositionDescriptionModelProperties::setIncorrectLotValueWarning(QString value)
{
    if (m_incorrectLotValueWarning == value)
        return;
    m_incorrectLotValueWarning = value;
    emit incorrectLotValueWarningChanged();
}

// Judged against the size of the position as well as the form's maximum, so it can differ from
// isLotValueCorrect for the same lot.
void PositionDescriptionModelProperties::setIsDecreaseLotValueCorrect(bool value)
{
    if (m_isDecreaseLotValueCorrect == value)
        return;
    m_isDecreaseLotValueCorrect = value;
    emit isDecreaseLotValueCorrectChanged();
}

void PositionDescriptionModelProperties::setIncorrectDecreaseLotValueWarning(QString value)
{
    if (m_incorrectDecreaseLotValueWarning == value)
        return;
    m_incorrectDecreaseLotValueWarning = value;
    emit incorrectDecreaseLotValueWarningChanged();
}

// Judged against the larger lower bound of a reversal, with the form's usual maximum.
void PositionDescriptionModelProperties::setIsFlipLotValueCorrect(bool value)
{
    if (m_isFlipLotValueCorrect == value)
        return;
    m_isFlipLotValueCorrect = value;
    emit isFlipLotValueCorrectChanged();
}

// Written last in a round of lot checks, so once this setter returns the three flags and three
// warnings belong to the same lot.
void PositionDescriptionModelProperties::setIncorrectFlipLotValueWarning(QString value)
{
    if (m_incorrectFlipLotValueWarning == value)
        return;
    m_incorrectFlipLotValueWarning = value;
    emit incorrectFlipLotValueWarningChanged();
}

} // namespace Model
