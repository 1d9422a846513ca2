#include "gui/validators/double.h"

#include "common/numbers/moneysystemstring.h"
#include "common/numbers/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Validator {

namespace {

// Digits before the decimal point of the larger bound: a longer whole part can never come back
// into range by typing on.
int WholeDigits(double value)
{
    const double magnitude = std::floor(std::fabs(value));
    return magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
}

bool IsSeparator(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

} // namespace

Double::Double(QObject* parent)
    : QDoubleValidator(parent)
    , m_locale(QLocale::system())
    , m_pattern(QRegularExpression::anchoredPattern(QString()))
{
    setNotation(StandardNotation);
    m_inner.setNotation(StandardNotation);
    m_inner.setBottom(0);
    m_inner.setTop(0);
    // Practically no limit until a form sets its decimals; Qt 6 would start at -1.
    m_inner.setDecimals(1000);
    UpdateMaximumLength();
}

// Digits with at most one point or comma (either is taken for the decimal point, as typed on
// any keyboard) and no more decimals than set. Qt 6's own double validator reads the locale's
// group separator into the number instead.
QValidator::State Double::RangeVerdict(const QString& input) const
{
    if (input.isEmpty())
        return Intermediate;
    int separator = -1;
    for (int i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        if (IsSeparator(c)) {
            if (separator >= 0)
                return Invalid;
            separator = i;
        } else if (!c.isDigit() || c.unicode() > 127) {
            return Invalid;
        }
    }
    const QString whole = separator < 0 ? input : input.left(separator);
    if (separator >= 0 && input.size() - separator - 1 > decimals())
        return Invalid;
    QString c = input;
    if (separator >= 0)
        c[separator] = QLatin1Char('.');
    bool ok = false;
    const double value = c.toDouble(&ok);
    if (!ok)
        return Intermediate;
    if (value >= bottom() && value <= top())
        return Acceptable;
    int digits = 0;
    for (QChar d : whole) {
        if (digits > 0 || d != QLatin1Char('0'))
            ++digits;
    }
    if (digits > WholeDigits(std::max(std::fabs(bottom()), std::fabs(top()))))
        return Invalid;
    return Intermediate;
}

QValidator::State Double::validate(QString& input, int&) const
{
    State verdict = RangeVerdict(input);
    if (verdict == Invalid)
        return Invalid;
    if (input.isEmpty()) {
        SetVerdict(Intermediate);
        return Intermediate;
    }
    if (!m_pattern.match(input).hasMatch())
        return Invalid;
    if (input.size() > m_maxLength)
        return Invalid;
    // "05" still waits for its first real digit; "0.5" is a complete number.
    if (input.size() >= 2 && input.at(0) == QLatin1Char('0') && !IsSeparator(input.at(1))) {
        SetVerdict(Intermediate);
        return Intermediate;
    }

    const QString point = m_locale.decimalPoint();
    QString normalised = input;
    for (int i = 0; i < normalised.size(); ++i) {
        if (IsSeparator(normalised.at(i)))
            normalised.replace(i, 1, point);
    }
    QString c = normalised;
    c.replace(point, QStringLiteral("."));
    bool ok = false;
    const double value = c.toDouble(&ok);
    if (!ok)
        return Invalid;
    input = normalised;
    if (value < bottom()) {
        input = BoundText(bottom());
        verdict = Acceptable;
    } else if (value > top()) {
        input = BoundText(top());
        verdict = Acceptable;
    }
    SetVerdict(verdict);
    return verdict;
}

void Double::fixup(QString&) const
{
    // A text the user typed is never rewritten behind their back.
}

void Double::SetVerdict(QValidator::State verdict) const
{
    const auto state = ValidatorStates(verdict);
    if (state != m_state) {
        m_state = state;
        emit const_cast<Double*>(this)->stateChanged();
    }
}

QString Double::BoundText(double bound) const
{
    return Common::MoneySystemString(bound, decimals(), Common::MoneyString::WholeNumber).toUngroupedString();
}

int Double::BoundLength(double bound) const
{
    const int sign = bound < 0 ? 1 : 0;
    // Before a form sets its decimals they are Qt's 1000, more than a double can round to.
    if (decimals() > std::numeric_limits<double>::max_digits10)
        return sign + WholeDigits(bound) + int(m_locale.decimalPoint().size()) + decimals();
    return sign + int(BoundText(std::fabs(bound)).size());
}

void Double::UpdateMaximumLength()
{
    m_maxLength = 1 + std::max(BoundLength(bottom()), BoundLength(top()));
}

void Double::setTop(double value)
{
    if (Common::double_eq(top(), value, std::numeric_limits<double>::epsilon()))
        return;
    m_inner.setTop(value);
    UpdateMaximumLength();
    emit topChanged();
}

void Double::setBottom(double value)
{
    if (Common::double_eq(bottom(), value, std::numeric_limits<double>::epsilon()))
        return;
    m_inner.setBottom(value);
    UpdateMaximumLength();
    emit bottomChanged();
}

void Double::setDecimals(int decimals)
{
    if (decimals == this->decimals())
        return;
    m_inner.setDecimals(decimals);
    m_pattern.setPattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d*([,.]\\d{0,%1})?").arg(decimals)));
    emit decimalsChanged();
}

void Double::setState(ValidatorStates state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

} // namespace Validator
