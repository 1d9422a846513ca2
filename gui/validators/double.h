#pragma once

#include <QDoubleValidator>
#include <QLocale>
#include <QRegularExpression>

namespace Validator {

// "QmlDoubleValidator": unsigned decimal numbers with a set number of decimals; a complete
// number outside the bounds is replaced by the nearest bound.
class Double : public QDoubleValidator
{
    Q_OBJECT
    Q_PROPERTY(double bottom READ bottom WRITE setBottom NOTIFY bottomChanged)
    Q_PROPERTY(double top READ top WRITE setTop NOTIFY topChanged)
    Q_PROPERTY(int decimals READ decimals WRITE setDecimals NOTIFY decimalsChanged)
    Q_PROPERTY(ValidatorStates state READ state WRITE setState NOTIFY stateChanged)
public:
    enum ValidatorStates { State_Invalid = 0, State_Intermediate = 1, State_Acceptable = 2 };
    Q_ENUM(ValidatorStates)

    explicit Double(QObject* parent = nullptr);

    int MaximumLength() const { return m_maxLength; }
    void fixup(QString& input) const override;

signals:
    void topChanged();
    void bottomChanged();
    void decimalsChanged();
    void stateChanged();

public slots:
    double top() const { return m_inner.top(); }
    double bottom() const { return m_inner.bottom(); }
    int decimals() const { return m_inner.decimals(); }
    ValidatorStates state() const { return m_state; }
    void setTop(double value);
    void setBottom(double value);
    void setDecimals(int decimals);
    void setState(ValidatorStates state);
    QValidator::State validate(QString& input, int& pos) const override;

private:
    QValidator::State RangeVerdict(const QString& input) const;
    QString BoundText(double bound) const;
    int BoundLength(double bound) const;
    void UpdateMaximumLength();
    void SetVerdict(QValidator::State verdict) const;

    // Holds the bounds and decimals; the verdict on them is our own (see RangeVerdict).
    QDoubleValidator m_inner;
    QLocale m_locale;
    QRegularExpression m_pattern;
    int m_maxLength = 0;
    mutable ValidatorStates m_state = State_Invalid;
};

} // namespace Validator
