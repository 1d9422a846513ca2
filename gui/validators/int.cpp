#include "gui/validators/int.h"

#include <algorithm>

namespace Validator {

Int::Int(QObject* parent)
    : QIntValidator(parent)
    , m_pattern(QRegularExpression::anchoredPattern(QStringLiteral("\\d+")))
{
    UpdateMaximumLength();
}

// A value within the bounds is complete; one above the top that more digits cannot bring back
// is refused; anything else may still become valid. Qt 6's own integer validator also lets
// such values through while they have no more digits than the top.
QValidator::State Int::RangeVerdict(const QString& input) const
{
    if (input.isEmpty())
        return Intermediate;
    bool ok = false;
    const qlonglong value = input.toLongLong(&ok);
    if (!ok)
        return Invalid;
    if (value >= bottom() && value <= top())
        return Acceptable;
    if (value > top() && -value < bottom())
        return Invalid;
    return Intermediate;
}

QValidator::State Int::validate(QString& input, int&) const
{
    State verdict = RangeVerdict(input);
    if (verdict == Invalid)
        return Invalid;
    if (input.isEmpty()) {
        verdict = Intermediate;
    } else {
        if (!m_pattern.match(input).hasMatch())
            return Invalid;
        if (input.size() > m_maxLength)
            return Invalid;
        if (input.size() >= 2 && input.at(0) == QLatin1Char('0'))
            verdict = Intermediate;
    }
    const auto state = ValidatorStates(verdict);
    if (state != m_state) {
        m_state = state;
        emit const_cast<Int*>(this)->stateChanged();
    }
    return verdict;
}

void Int::setTop(int value)
{
    if (value == top())
        return;
    m_inner.setTop(value);
    UpdateMaximumLength();
    emit topChanged();
}

void Int::setBottom(int value)
{
    if (value == bottom())
        return;
    m_inner.setBottom(value);
    UpdateMaximumLength();
    emit bottomChanged();
}

void Int::setState(ValidatorStates state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged();
}

void Int::UpdateMaximumLength()
{
    const auto length = [](int v) { return int(QString::number(v).size()); };
    m_maxLength = 1 + std::max(length(bottom()), length(top()));
}

} // namespace Validator
