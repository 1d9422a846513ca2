/*
 * Records the number and the flag first, then has the owning row rewrite the text, with "n/a"
 * standing for a value not received.
 */
#include "modules/quotes/rows/modelquote.h"

#include "modules/quotes/rows/item.h"

namespace Table {

ModelQuote::ModelQuote(model::Item* owner)
    : m_owner(owner)
    , m_text(QStringLiteral("n/a"))
{
}

void ModelQuote::SetQuote(double value)
{
    m_received = true;
    m_value = value;
    m_owner->setQuote(value, m_text);
}

void ModelQuote::SetQuoteReceived(bool received)
{
    // The number is kept when the flag drops, so raising the flag again shows it once more.
    m_received = received;
    if (received)
        m_owner->setQuote(m_value, m_text);
    else
        m_owner->setQuote(QStringLiteral("n/a"), m_text);
}

void ModelQuote::Reset()
{
    m_value = 0;
    m_received = false;
    m_owner->setQuote(QStringLiteral("n/a"), m_text);
}

} // namespace Table
