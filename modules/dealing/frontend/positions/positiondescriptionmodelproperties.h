/*
 * Gives QML the texts and flags that describe a position and the deal being entered.
 * PositionDescriptionModel derives from this class and computes the values; the base keeps them
 * and signals their changes. Data runs from the derived model through a setter slot into a field,
 * and from there through the change signal and the getter to the view. The two label phrases run
 * the other way: the derived model reads them and builds the labels from them.
 */
#pragma once

#include <QObject>
#include <QString>

namespace Model {

// The nineteen QML properties of a position's description; only setters, no logic.

class PositionDescriptionModelProperties : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dealResult READ dealResult WRITE setDealResult NOTIFY dealResultChanged)
    Q_PROPERTY(QString plValue READ plValue WRITE setPlValue NOTIFY plValueChanged)
    Q_PROPERTY(QString plLabel READ plLabel WRITE setPlLabel NOTIFY plLabelChanged)
    Q_PROPERTY(QString returnCommission READ returnCommission WRITE setReturnCommission NOTIFY
            returnCommissionChanged)
    Q_PROPERTY(QString returnCommissionLabel READ returnCommissionLabel WRITE setReturnCommissionLabel NOTIFY
            returnCommissionLabelChanged)
    Q_PROPERTY(
        QString totalCommission READ totalCommission WRITE setTotalCommission NOTIFY totalCommissionChanged)
    Q_PROPERTY(QString price READ price WRITE setPrice NOTIFY priceChanged)
    Q_PROPERTY(QString plLabelPhrase READ plLabelPhrase WRITE setPlLabelPhrase NOTIFY plLabelPhraseChanged)
    Q_PROPERTY(QString returnCommissionLabelPhrase READ returnCommissionLabelPhrase WRITE
            setReturnCommissionLabelPhrase NOTIFY returnCommissionLabelPhraseChanged)
    Q_PROPERTY(QString resultDealDescription READ resultDealDescription WRITE setResultDealDescription NOTIFY
            resultDealDescriptionChanged)
    Q_PROPERTY(
        QString resultDealHint READ resultDealHint WRITE setResultDealHint NOTIFY resultDealHintChanged)
    Q_PROPERTY(bool isDealWillBeClosed READ isDealWillBeClosed WRITE setIsDealWillBeClosed NOTIFY
            isDealWillBeClosedChanged FINAL)
    Q_PROPERTY(
        QString dealButtonTitle READ dealButtonTitle WRITE setDealButtonTitle NOTIFY dealButtonTitleChanged)
    Q_PROPERTY(bool isLotValueCorrect READ isLotValueCorrect WRITE setIsLotValueCorrect NOTIFY
            isLotValueCorrectChanged FINAL)
    Q_PROPERTY(QString incorrectLotValueWarning READ incorrectLotValueWarning WRITE
            setIncorrectLotValueWarning NOTIFY incorrectLotValueWarningChanged)
    Q_PROPERTY(bool isDecreaseLotValueCorrect READ isDecreaseLotValueCorrect WRITE
            setIsDecreaseLotValueCorrect NOTIFY isDecreaseLotValueCorrectChanged FINAL)
    Q_PROPERTY(QString incorrectDecreaseLotValueWarning READ incorrectDecreaseLotValueWarning WRITE
            setIncorrectDecreaseLotValueWarning NOTIFY incorrectDecreaseLotValueWarningChanged)
    Q_PROPERTY(bool isFlipLotValueCorrect READ isFlipLotValueCorrect WRITE setIsFlipLotValueCorrect NOTIFY
            isFlipLotValueCorrectChanged FINAL)
    Q_PROPERTY(QString incorrectFlipLotValueWarning READ incorrectFlipLotValueWarning WRITE
            setIncorrectFlipLotValueWarning NOTIFY incorrectFlipLotValueWarningChanged)
public:
    // The parent follows the usual Qt ownership; PositionDescriptionModel passes null, so its
    // creator has to see to its lifetime.
    explicit PositionDescriptionModelProperties(QObject* parent = nullptr);

    // Texts come ready for display, with the number already formatted, so they are not meant for
    // calculation.
    QString dealResult() const { return m_dealResult; }
    // Empty while there is no position, which differs from a result of zero.
    QString plValue() const { return m_plValue; }
    // The translated phrase with a colon, or empty without a position.
    QString plLabel() const { return m_plLabel; }
    QString returnCommission() const { return m_returnCommission; }
    // Ends in a colon and a space, and is empty whenever returnCommission is empty.
    QString returnCommissionLabel() const { return m_returnCommissionLabel; }
    // Shown as a cost: the derived model makes the amount negative before formatting it.
    QString totalCommission() const { return m_totalCommission; }
    // Formatted without digit grouping, using the precision of the position model.
    QString price() const { return m_price; }
    // The untranslated key for plLabel, which the derived model looks up in the module's
    // translations.
    QString plLabelPhrase() const { return m_plLabelPhrase; }
    QString returnCommissionLabelPhrase() const { return m_returnCommissionLabelPhrase; }
    QString resultDealDescription() const { return m_resultDealDescription; }
    QString resultDealHint() const { return m_resultDealHint; }
    // Decided by the attached form from the starting position and the entered lot; false without a
    // form.
    bool isDealWillBeClosed() const { return m_isDealWillBeClosed; }
    QString dealButtonTitle() const { return m_dealButtonTitle; }
    // Tells whether the entered lot lies within the form's limits and trading is possible.
    bool isLotValueCorrect() const { return m_isLotValueCorrect; }
    // Explains a failed check and is empty when the lot is accepted.
    QString incorrectLotValueWarning() const { return m_incorrectLotValueWarning; }
    // The same check for reducing the position, where the lot may not exceed the position's size.
    bool isDecreaseLotValueCorrect() const { return m_isDecreaseLotValueCorrect; }
    QString incorrectDecreaseLotValueWarning() const { return m_incorrectDecreaseLotValueWarning; }
    // The same check for reversing the position, where the lot must cover the position plus the
    // instrument's minimum lot.
    bool isFlipLotValueCorrect() const { return m_isFlipLotValueCorrect; }
    QString incorrectFlipLotValueWarning() const { return m_incorrectFlipLotValueWarning; }

signals:
    // The signals carry no value; a receiver reads the new one through the getter.
    void dealResultChanged();
    void plValueChanged();
    void plLabelChanged();
    // Also used inside the derived model, which rebuilds the commission label on it.
    void returnCommissionChanged();
    void returnCommissionLabelChanged();
    void totalCommissionChanged();
    void priceChanged();
    // Starts the rebuilding of plLabel in the derived model.
    void plLabelPhraseChanged();
    void returnCommissionLabelPhraseChanged();
    void resultDealDescriptionChanged();
    void resultDealHintChanged();
    void isDealWillBeClosedChanged();
    void dealButtonTitleChanged();
    void isLotValueCorrectChanged();
    void incorrectLotValueWarningChanged();
    void isDecreaseLotValueCorrectChanged();
    void incorrectDecreaseLotValueWarningChanged();
    void isFlipLotValueCorrectChanged();
    void incorrectFlipLotValueWarningChanged();

public slots:
    // Being public slots, the setters can also be called from QML. A computed property written
    // that way keeps the value only until the derived model sets another.
    void setDealResult(QString value);
    void setPlValue(QString value);
    void setPlLabel(QString value);
    void setReturnCommission(QString value);
    void setReturnCommissionLabel(QString value);
    void setTotalCommission(QString value);
    void setPrice(QString value);
    // Takes a translation key, not finished text; the colon is added later.
    void setPlLabelPhrase(QString value);
    void setReturnCommissionLabelPhrase(QString value);
    void setResultDealDescription(QString value);
    void setResultDealHint(QString value);
    void setIsDealWillBeClosed(bool value);
    void setDealButtonTitle(QString value);
    void setIsLotValueCorrect(bool value);
    void setIncorrectLotValueWarning(QString value);
    void setIsDecreaseLotValueCorrect(bool value);
    void setIncorrectDecreaseLotValueWarning(QString value);
    void setIsFlipLotValueCorrect(bool value);
    void setIncorrectFlipLotValueWarning(QString value);

protected:
private:
    // The fields are private, so even the derived model must go through the setters and no change
    // can pass without its signal.
    QString m_dealResult;
    QString m_plValue;
    QString m_plLabel;
    QString m_returnCommission;
    QString m_returnCommissionLabel;
    QString m_totalCommission;
    QString m_price;
    // Starts empty, so plLabel has no wording until a phrase is set.
    QString m_plLabelPhrase;
    QString m_returnCommissionLabelPhrase;
    QString m_resultDealDescription;
    QString m_resultDealHint;
    bool m_isDealWillBeClosed = false;
    QString m_dealButtonTitle;
    // The three lot flags start as true and their warnings start empty, so no error shows before
    // the first check has run.
    bool m_isLotValueCorrect = true;
    QString m_incorrectLotValueWarning;
    bool m_isDecreaseLotValueCorrect = true;
    QString m_incorrectDecreaseLotValueWarning;
    bool m_isFlipLotValueCorrect = true;
    QString m_incorrectFlipLotValueWarning;
};

} // namespace Model
