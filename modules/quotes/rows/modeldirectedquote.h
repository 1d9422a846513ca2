#pragma once

#include "services/instruments/storage/commoninstrument.h"

#include <QString>

namespace model {
class Item;
}

namespace Table {

// A value with the direction of its last change, drawn as an arrow and, until the row's
// highlight timer fires, as a background mark.
template <class Base> class ModelDirectedQuote : public Base
{
public:
    explicit ModelDirectedQuote(model::Item* owner)
        : Base(owner)
    {
    }

    // Takes another cell's value and received flag, marking the change against this value.
    template <class T> void SetQuote(const T& other)
    {
        TakeValue(other.GetQuoteValue());
        Base::SetQuoteReceived(other.IsQuoteReceived());
    }
    using Base::SetQuote;

    void Reset()
    {
        Base::Reset();
        this->m_owner->setDirection(QStringLiteral("NoDirection"), m_arrowDirection, m_backgroundDirection);
    }
    void ResetBackgroundDirection()
    {
        this->m_owner->setData(QStringLiteral("NoDirection"), m_backgroundDirection);
    }

    const QString& GetArrowDirection() const { return m_arrowDirection; }
    const QString& GetBackgroundDirection() const { return m_backgroundDirection; }

protected:
    void TakeValue(double value)
    {
        Common::QuoteDirection direction = Common::QuoteUnchanged;
        if (this->m_received && value > this->m_value)
            direction = Common::QuoteUp;
        else if (this->m_received && this->m_value > value)
            direction = Common::QuoteDown;
        Base::SetQuote(value);
        this->m_owner->setDirection(direction, m_arrowDirection, m_backgroundDirection);
    }

    QString m_arrowDirection;
    QString m_backgroundDirection;
};

} // namespace Table
