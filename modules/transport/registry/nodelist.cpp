/*
 * Holds the identity, full name and quote figures of one node. The constructor and setAllias both
 * go through getFullName, which asks a process-wide callback for two names and derives the sort
 * position from them. That callback is shared by all nodes and has its own mutex, while a node's
 * own fields are not locked here. Day statistics stay idle until setElstData supplies a first set;
 * after that a quote either extends the held day or starts a new one.
 */
#include "modules/transport/registry/nodelist.h"

#include "common/series/bartime.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <cstring>
#include <strings.h>

namespace {

QMutex g_namesMutex;
nodeList::ExternalNames g_names;

// Position of a full name in the fixed order of the instrument lists; -1 when absent.
int orderWeightOf(const QString& fullName)
{
    // The weight is the list position, found case-sensitively: "EUR/USD" gives 0 and "EUR/JPY"
    // gives 14. Inserting an entry shifts the weights of those behind it.
    static const QStringList order
        = { "EUR/USD", "GBP/USD", "USD/JPY", "USD/CHF", "XAU/USD", "XAUUSD/USD", "XAG/USD", "XAGUSD/USD",
              "AUD/USD", "NZD/USD", "USD/CAD", "CAD/JPY", "CHF/JPY", "EUR/CHF", "EUR/JPY" };
    return order.indexOf(fullName);
}

} // namespace

void nodeList::SetExternalNames(ExternalNames names)
{
    QMutexLocker lock(&g_namesMutex);
    g_names = std::move(names);
}

nodeList::nodeList(const char* name, const char* side, const char* text, int precision, StateCreateNode state)
    : m_state(state)
    , m_name(name ? name : "")
    , m_side(side ? side : "")
    , m_text(text ? text : "")
    , m_precision(precision)
{
    getFullName();
}

void nodeList::getFullName()
{
    QString first, second;
    {
        // The callback runs with the mutex held, so it must not create a node or call
        // SetExternalNames: the mutex is not recursive and the thread would block itself.
        QMutexLocker lock(&g_namesMutex);
        if (g_names)
            g_names(m_name, first, second);
    }
    // With no callback, or one that fills in nothing, the full name is "/" and the weight -1.
    m_fullName = first + QLatin1Char('/') + second;
    m_orderWeight = orderWeightOf(m_fullName);
}

bool nodeList::isIdenticalName(const char* name) const
{
    return name && strcasecmp(m_name.c_str(), name) == 0;
}

// The name ignores case, the side does not. A node with an empty side matches "" and not "B",
// although getType answers 'B' for it.
bool nodeList::isIdenticalSymbol(const char* name, const char* side) const
{
    return isIdenticalName(name) && side && m_side == side;
}

char nodeList::getNameNode(char* buffer, int size, char& side) const
{
    // A size of 4 turns "EURUSD" into "EUR" plus the zero; without a buffer the side is still
    // delivered.
    if (buffer && size > 0) {
        const size_t n = std::min(m_name.size(), static_cast<size_t>(size - 1));
        std::memcpy(buffer, m_name.data(), n);
        buffer[n] = 0;
    }
    side = getType();
    return side;
}

char nodeList::getType() const
{
    return m_side.empty() ? 'B' : m_side[0];
}

void nodeList::setAllias(const char* name, const char16_t* alias)
{
    if (!name || !alias || !isIdenticalName(name))
        return;
    m_alias = alias;
    // A node made before the dealing login learns its full name with its alias.
    getFullName();
}

QString nodeList::CreateDebugInfo() const
{
    return QString::fromLocal8Bit(m_name.c_str()) + QLatin1Char(' ') + QString::fromLocal8Bit(m_side.c_str())
        + QLatin1Char(' ') + QString::number(static_cast<int>(m_subscription));
}

void nodeList::updateElstTickData(double price, double volume, int64_t time)
{
    if (!m_elstValid)
        return;
    time_period day('D', 0, 0);
    // A dayTime of 0 means no day is held yet, so the quote goes straight to starting one.
    if (m_elst.dayTime != 0) {
        long long quoteDay = 0, heldDay = 0;
        if (!Common::DataArray::isBorderTime(time, day, &quoteDay)
            || !Common::DataArray::isBorderTime(m_elst.dayTime, day, &heldDay))
            return;
        if (quoteDay == heldDay) {
            m_elst.close = price;
            // Equality counts, so a repeated extreme moves its time to the latest quote that
            // reached it.
            if (price <= m_elst.low) {
                m_elst.low = price;
                m_elst.lowTime = time;
            }
            if (price >= m_elst.high) {
                m_elst.high = price;
                m_elst.highTime = time;
            }
            m_elst.volume += volume;
            return;
        }
    }
    m_elst.dayTime = time;
    m_elst.open = m_elst.high = m_elst.low = m_elst.close = price;
    m_elst.volume = volume;
    m_elst.highTime = m_elst.lowTime = time;
}

void nodeList::setElstData(const zqtrElstData& data)
{
    m_elst = data;
    m_elstValid = true;
}

void nodeList::setLastQuote(int64_t time, double price)
{
    m_lastQuoteTime = time;
    m_lastQuotePrice = price;
    m_lastQuoteValid = true;
}

void nodeList::clearQuoteState()
{
    // Only the flags are dropped; the old figures stay readable but updateElstTickData ignores
    // quotes until setElstData is called again.
    m_elstValid = false;
    m_lastQuoteValid = false;
}
