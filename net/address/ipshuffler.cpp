/*
 * Resolves a server name on demand, shuffles the result and hands the addresses out one by one. An
 * empty m_entries means that resolution is due: getNextAddress and getAddressConst then call
 * Initialize, which fills the list and restarts m_cursor, while setServer empties it again.
 * RandomizeServersList groups the resolved addresses by network, shuffles each group, interleaves
 * the groups and rotates the outcome. m_mutex guards the server, the list and the cursor; nested
 * calls lock it again, so it has to be recursive.
 */
#include "net/address/ipshuffler.h"

#include "net/address/dnsresolver.h"
#include "net/address/iprandomizer.h"
#include "net/packet/textfunctions.h"
#include "net/thread/mutexlocker.h"

namespace Communication {

IpShuffler::IpShuffler(StateFirstUse firstUse)
    : IpShuffler(RemoteAddress(), firstUse)
{
}

IpShuffler::IpShuffler(const RemoteAddress& server, StateFirstUse firstUse)
    : IpShuffler(server, firstUse, std::make_shared<DNSResolver>(), std::make_shared<IpRandomizer>())
{
}

IpShuffler::IpShuffler(const RemoteAddress& server, StateFirstUse firstUse,
    std::shared_ptr<DNSResolver> resolver, std::shared_ptr<IpRandomizer> randomizer)
    : m_server(server)
    , m_cursor(&m_entries, firstUse)
    , m_resolver(std::move(resolver))
    , m_randomizer(std::move(randomizer))
{
}

// The new cursor points at this object's own m_entries and starts at the front; only the
// assignment operator carries the source's position over.
IpShuffler::IpShuffler(const IpShuffler& other)
    : m_cursor(&m_entries, other.m_cursor.GetFirstUse())
    , m_resolver(other.m_resolver)
    , m_randomizer(other.m_randomizer)
{
    MutexLocker lock(other.m_mutex);
    m_server = other.m_server;
    m_entries = other.m_entries;
}

IpShuffler& IpShuffler::operator=(const IpShuffler& other)
{
    if (this == &other)
        return *this;
    MutexLocker lockOther(other.m_mutex);
    MutexLocker lock(m_mutex);
    m_server = other.m_server;
    m_entries = other.m_entries;
    m_cursor.SetFirstUse(other.m_cursor.GetFirstUse());
    m_cursor.SetIndex(other.m_cursor.GetIndex());
    m_cursor.SetAdvanced(other.m_cursor.IsAdvanced());
    m_resolver = other.m_resolver;
    m_randomizer = other.m_randomizer;
    return *this;
}

IpShuffler::~IpShuffler() = default;

// On the last entry the reset makes the next step a first use again: with FirstUseCurrent and
// three entries the answers run 0, 1, 2, 0.
RemoteAddress IpShuffler::getNextAddress()
{
    MutexLocker lock(m_mutex);
    if (m_entries.empty())
        return Initialize();
    if (m_cursor.IsOnLast())
        m_cursor.Reset();
    return m_cursor.getNextAddressIn();
}

RemoteAddress IpShuffler::getAddressConst()
{
    MutexLocker lock(m_mutex);
    if (m_entries.empty())
        return Initialize();
    if (m_cursor.IsOnLast()) {
        m_cursor.Reset();
        return m_entries.front();
    }
    return m_cursor.getAddressIn();
}

// Does not resolve: while the list is empty the cursor throws IpShufflerException.
RemoteAddress IpShuffler::getCurrentServer()
{
    MutexLocker lock(m_mutex);
    return m_cursor.getAddressIn();
}

bool IpShuffler::IsEmpty() const
{
    MutexLocker lock(m_mutex);
    return m_entries.empty();
}

bool IpShuffler::IsLasIpInList()
{
    MutexLocker lock(m_mutex);
    return m_entries.empty() || m_cursor.IsOnLast();
}

void IpShuffler::setServer(const RemoteAddress& server)
{
    MutexLocker lock(m_mutex);
    m_server = server;
    m_entries.clear();
    m_cursor.Reset();
}

void IpShuffler::Reset()
{
    setServer(RemoteAddress());
}

void IpShuffler::IistIps(std::list<std::string>& out) const
{
    MutexLocker lock(m_mutex);
    for (const RemoteAddress& entry : m_entries)
        out.push_back(entry.GetAddress());
}

std::string IpShuffler::GetCurrentIpAdress() const
{
    MutexLocker lock(m_mutex);
    if (m_entries.empty() || m_cursor.IsOnLast())
        throw IpShufflerException("GetCurrentIpAdress()");
    return m_cursor.getAddressIn().GetAddress();
}

RemoteAddress IpShuffler::Initialize()
{
    // getNextAddress and getAddressConst already hold this mutex when they call. The lookup runs
    // under it, so other callers wait until it ends.
    MutexLocker lock(m_mutex);
    List list;
    if (m_server.IsValid() && !m_server.IsDotted()) {
        if (FillServersList(list) > 0)
            RandomizeServersList(list);
    }
    // A dotted address, an invalid server or a name that does not resolve is walked as a
    // list of one: the server itself.
    if (list.empty())
        list.push_back(m_server);
    m_entries = list;
    m_cursor.Reset();
    return m_cursor.getNextAddressIn();
}

void IpShuffler::RandomizeServersList(List& list) const
{
    if (list.size() < 2)
        return;
    std::vector<List> groups = SplitListByColocations(list);
    for (List& group : groups)
        group = OldRandomizeCollocation(group);
    // Take one entry of every network in turn, so consecutive addresses differ in network.
    List merged;
    std::vector<size_t> next(groups.size(), 0);
    bool left = true;
    while (left) {
        left = false;
        // Groups {A1, A2, A3} and {B1} merge to A1, B1, A2, A3: a used-up group is skipped, and
        // the round that leaves no group with entries is the last.
        for (size_t g = 0; g < groups.size(); ++g) {
            if (next[g] < groups[g].size()) {
                merged.push_back(groups[g][next[g]++]);
                left = left || next[g] < groups[g].size();
            }
        }
    }
    // Without the rotation an entry of the first group would always lead. One turn makes A1, B1,
    // A2, A3 into B1, A2, A3, A1.
    const unsigned turns = GetRandomTo(static_cast<unsigned>(merged.size()));
    for (unsigned i = 0; i < turns; ++i) {
        merged.push_back(merged.front());
        merged.erase(merged.begin());
    }
    list = merged;
}

std::vector<IpShuffler::List> IpShuffler::SplitListByColocations(const List& list) const
{
    std::vector<List> groups;
    for (const RemoteAddress& entry : list) {
        const std::string key = Section(entry.GetAddress(), ".", 0, 2);
        bool placed = false;
        for (List& group : groups) {
            // Comparing with the first entry is enough, since all entries of a group share one
            // key.
            if (Section(group.front().GetAddress(), ".", 0, 2) == key) {
                group.push_back(entry);
                placed = true;
                break;
            }
        }
        if (!placed)
            groups.push_back(List(1, entry));
    }
    return groups;
}

// Draws entries from its own copy of the group until none is left. With even draws the first of
// four entries stays first with a chance of 1/16 instead of 1/4, since both draws must give 0.
IpShuffler::List IpShuffler::OldRandomizeCollocation(List group) const
{
    List result;
    while (!group.empty()) {
        unsigned k = GetRandomTo(static_cast<unsigned>(group.size()));
        // A second draw makes it less likely that the group's first entry stays first.
        if (k == 0 && result.empty() && group.size() >= 2)
            k = GetRandomTo(static_cast<unsigned>(group.size()));
        result.push_back(group[k]);
        group.erase(group.begin() + k);
    }
    return result;
}

// The 0 answered without a resolver makes Initialize fall back to the server itself.
int IpShuffler::FillServersList(List& out) const
{
    return m_resolver ? m_resolver->Resolve(m_server, out) : 0;
}

// n must not be 0, because of the division. The remainder keeps the index in range whatever the
// randomizer answers: 7 with n = 3 gives 1. Without a randomizer each group keeps its order.
unsigned IpShuffler::GetRandomTo(unsigned n) const
{
    return m_randomizer ? m_randomizer->Random(n) % n : 0;
}

} // namespace Communication
