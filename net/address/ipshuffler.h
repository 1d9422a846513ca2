/*
 * Declares a lock-guarded walk over the addresses of one server. getNextAddress fills m_entries
 * through Initialize when it is empty and then steps m_cursor; setServer and Reset empty the list,
 * so the next step builds it anew. The const list-building methods leave m_entries alone and work
 * on lists passed in or returned. The resolver and the random source can be supplied through the
 * longest constructor, and copies share them.
 */
#pragma once

#include "net/address/cipaddress.h"
#include "net/address/remoteaddress.h"
#include "net/thread/mutex.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

namespace Communication {

class DNSResolver;
class IpRandomizer;

// The resolved addresses of one server in a shuffled order that keeps addresses of the same
// /24 network apart, walked with wrap-around. Resolution happens on first use.
class IpShuffler
{
public:
    typedef std::vector<RemoteAddress> List;

    explicit IpShuffler(StateFirstUse firstUse = FirstUseCurrent);
    IpShuffler(const RemoteAddress& server, StateFirstUse firstUse);
    IpShuffler(const RemoteAddress& server, StateFirstUse firstUse, std::shared_ptr<DNSResolver> resolver,
        std::shared_ptr<IpRandomizer> randomizer);
    IpShuffler(const IpShuffler& other);
    IpShuffler& operator=(const IpShuffler& other);
    ~IpShuffler();

    RemoteAddress getNextAddress();
    RemoteAddress getAddressConst();
    RemoteAddress getCurrentServer();
    bool IsEmpty() const;
    bool IsLasIpInList();
    void setServer(const RemoteAddress& server);
    void Reset();
    void IistIps(std::list<std::string>& out) const;
    std::string GetCurrentIpAdress() const;
    const RemoteAddress& GetServer() const { return m_server; }

    RemoteAddress Initialize();
    void RandomizeServersList(List& list) const;
    std::vector<List> SplitListByColocations(const List& list) const;
    List OldRandomizeCollocation(List group) const;
    int FillServersList(List& out) const;
    unsigned GetRandomTo(unsigned n) const;

private:
    RemoteAddress m_server;
    List m_entries;
    // Mutable so that const methods, and the source of a copy, can be locked.
    mutable Mutex m_mutex;
    // Holds a pointer to m_entries of the same object. A memberwise copy would walk the source's
    // list, so the copy constructor and the assignment are written by hand.
    CIpAddress<List, RemoteAddress> m_cursor;
    std::shared_ptr<DNSResolver> m_resolver;
    std::shared_ptr<IpRandomizer> m_randomizer;
};

} // namespace Communication
