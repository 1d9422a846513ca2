#include "net/address/dnsresolver.h"
#include "net/address/iprandomizer.h"
#include "net/address/ipshuffler.h"
#include "net/address/remoteaddress.h"
#include "net/address/remoteaddresslist.h"
#include "net/address/remoteaddressmanager.h"
#include "net/address/remotesession.h"
#include "net/packet/textfunctions.h"

#include <QtTest>
#include <arpa/inet.h>
#include <deque>

using namespace Communication;

namespace {
// Answers a fixed list for any name and counts its calls.
class FakeResolver : public DNSResolver
{
public:
    explicit FakeResolver(std::vector<std::string> addresses)
        : m_addresses(std::move(addresses))
    {
    }
    int Resolve(const RemoteAddress& server, std::vector<RemoteAddress>& out) override
    {
        ++calls;
        for (const std::string& text : m_addresses)
            out.push_back(RemoteAddress(text.c_str(), static_cast<unsigned>(server.GetPort())));
        return static_cast<int>(m_addresses.size());
    }
    int calls = 0;

private:
    std::vector<std::string> m_addresses;
};

// Answers queued draws (0 once they run out) and records every n asked for.
class FakeRandomizer : public IpRandomizer
{
public:
    unsigned Random(unsigned n) const override
    {
        asked.push_back(n);
        if (draws.empty())
            return 0;
        const unsigned value = draws.front();
        draws.pop_front();
        return value;
    }
    mutable std::deque<unsigned> draws;
    mutable std::vector<unsigned> asked;
};

QStringList Walk(IpShuffler& shuffler, int steps)
{
    QStringList texts;
    for (int i = 0; i < steps; ++i)
        texts << QString::fromStdString(shuffler.getNextAddress().GetAddress());
    return texts;
}

QStringList Walk(RemoteSession& session, int steps)
{
    QStringList texts;
    for (int i = 0; i < steps; ++i) {
        const RemoteAddress next = session.NextAddress();
        texts << QString("%1:%2").arg(QString::fromStdString(next.GetAddress())).arg(next.GetPort());
    }
    return texts;
}
} // namespace

class tst_AddressWalk : public QObject
{
    Q_OBJECT

private slots:
    void remoteAddress()
    {
        RemoteAddress empty;
        QVERIFY(!empty.IsValid());
        QVERIFY(!empty);
        const RemoteAddress dotted("10.1.2.3", 443);
        QVERIFY(dotted.IsValid());
        QVERIFY(dotted.IsDotted());
        QCOMPARE(ntohs(dotted.GetAddressInformation().sin_port), uint16_t(443));
        const RemoteAddress name("quotes.example", 443);
        QVERIFY(name.IsValid());
        QVERIFY(!name.IsDotted());
        QVERIFY(!RemoteAddress("10.1.2.3", 0).IsValid());
        const RemoteAddress back(dotted.GetAddressInformation());
        QCOMPARE(back.GetAddress(), std::string("10.1.2.3"));
        QCOMPARE(back.GetPort(), 443);
        QVERIFY(back == dotted);
        QVERIFY(RemoteAddress("10.1.2.3", 444) != dotted);
    }

    void resolverAnswersLocalhost()
    {
        DNSResolver resolver;
        std::vector<RemoteAddress> out;
        QVERIFY(resolver.Resolve(RemoteAddress("localhost", 5000), out) >= 1);
        QCOMPARE(out.front().GetPort(), 5000);
        QVERIFY(out.front().IsDotted());
        std::vector<RemoteAddress> none;
        QCOMPARE(resolver.Resolve(RemoteAddress("no-such-host.invalid", 1), none), 0);
        QVERIFY(none.empty());
    }

    void randomizerStaysInRange()
    {
        IpRandomizer randomizer;
        QCOMPARE(randomizer.Random(1), 0u);
        for (int i = 0; i < 200; ++i)
            QVERIFY(randomizer.Random(3) < 3);
    }

    void dottedServerIsNeverResolved()
    {
        auto resolver = std::make_shared<FakeResolver>(std::vector<std::string> { "1.1.1.1" });
        IpShuffler shuffler(
            RemoteAddress("127.0.0.1", 7000), FirstUseCurrent, resolver, std::make_shared<FakeRandomizer>());
        QVERIFY(shuffler.IsEmpty());
        QCOMPARE(Walk(shuffler, 3), (QStringList { "127.0.0.1", "127.0.0.1", "127.0.0.1" }));
        QCOMPARE(resolver->calls, 0);
        QVERIFY(shuffler.IsLasIpInList());
        QVERIFY_THROWS_EXCEPTION(IpShufflerException, shuffler.GetCurrentIpAdress());
    }

    void unresolvedNameIsWalkedAsItself()
    {
        auto resolver = std::make_shared<FakeResolver>(std::vector<std::string> {});
        IpShuffler shuffler(RemoteAddress("quotes.example", 7000), FirstUseCurrent, resolver,
            std::make_shared<FakeRandomizer>());
        QCOMPARE(Walk(shuffler, 2), (QStringList { "quotes.example", "quotes.example" }));
        QCOMPARE(resolver->calls, 1);
    }

    // Two /24 networks with two addresses each: the walk alternates networks and starts at a
    // random place; the randomizer is asked with group and list sizes only, never 0.
    void shuffleKeepsNetworksApart()
    {
        auto resolver = std::make_shared<FakeResolver>(
            std::vector<std::string> { "10.0.1.1", "10.0.1.2", "10.0.2.1", "10.0.2.2" });
        auto randomizer = std::make_shared<FakeRandomizer>();
        // Group 10.0.1: draws 1 then 0 → .2, .1; group 10.0.2: draw 0, second draw 1 → .2, .1;
        // merged .1.2 .2.2 .1.1 .2.1, rotated by 3.
        randomizer->draws = { 1, 0, 0, 1, 0, 3 };
        IpShuffler shuffler(RemoteAddress("quotes.example", 7000), FirstUseCurrent, resolver, randomizer);
        QCOMPARE(
            Walk(shuffler, 5), (QStringList { "10.0.2.1", "10.0.1.2", "10.0.2.2", "10.0.1.1", "10.0.2.1" }));
        QCOMPARE(randomizer->asked, (std::vector<unsigned> { 2, 1, 2, 2, 1, 4 }));

        std::list<std::string> listed;
        shuffler.IistIps(listed);
        QCOMPARE(listed.size(), size_t(4));
        QCOMPARE(shuffler.GetCurrentIpAdress(), std::string("10.0.2.1"));
        QVERIFY(!shuffler.IsLasIpInList());

        // A copy starts at the first entry of the same order.
        IpShuffler copy(shuffler);
        QCOMPARE(Walk(copy, 2), (QStringList { "10.0.2.1", "10.0.1.2" }));
        QCOMPARE(Walk(shuffler, 1), (QStringList { "10.0.1.2" }));

        // A new server drops the entries: the next use resolves and starts at its first entry.
        shuffler.setServer(RemoteAddress("other.example", 7001));
        QVERIFY(shuffler.IsEmpty());
        randomizer->draws = { 0, 0, 0, 0, 0, 0 };
        const RemoteAddress first = shuffler.getNextAddress();
        QCOMPARE(first.GetPort(), 7001);
        QCOMPARE(resolver->calls, 2);
        QCOMPARE(shuffler.getAddressConst().GetAddress(), first.GetAddress());
        shuffler.Reset();
        QVERIFY(shuffler.IsEmpty());
        QVERIFY(!shuffler.GetServer().IsValid());
    }

    void singleServerSingleAddress()
    {
        RemoteSession session;
        QVERIFY(!session.NextAddress().IsValid());
        QVERIFY(session.IsLastServAndLastIp());
        session.AddServer(RemoteAddress("127.0.0.1", 7000));
        QCOMPARE(Walk(session, 3), (QStringList { "127.0.0.1:7000", "127.0.0.1:7000", "127.0.0.1:7000" }));
        QVERIFY(session.IsUsingFirstServer());
        QVERIFY(!session.IsLastServAndLastIp());
        QCOMPARE(session.GetCurrentServer().GetPort(), 7000);
    }

    void twoServersAlternate()
    {
        RemoteSession session;
        session.AddServer(RemoteAddress("127.0.0.1", 7000));
        session.AddServer(RemoteAddress("127.0.0.2", 7001));
        QCOMPARE(Walk(session, 1), (QStringList { "127.0.0.1:7000" }));
        QVERIFY(session.IsUsingFirstServer());
        QCOMPARE(Walk(session, 1), (QStringList { "127.0.0.2:7001" }));
        QVERIFY(!session.IsUsingFirstServer());
        QVERIFY(session.IsLastServAndLastIp());
        QCOMPARE(Walk(session, 3), (QStringList { "127.0.0.1:7000", "127.0.0.2:7001", "127.0.0.1:7000" }));
        QVERIFY(session.IsUsingFirstServer());

        // Back from the second server to the first.
        QCOMPARE(Walk(session, 1), (QStringList { "127.0.0.2:7001" }));
        session.ReturnToFirstServer();
        QCOMPARE(Walk(session, 1), (QStringList { "127.0.0.1:7000" }));

        // Adding a server puts the cursor back on the first: its walk is on its last address,
        // so the next server follows.
        session.AddServer(RemoteAddress("127.0.0.3", 7002));
        QCOMPARE(Walk(session, 3), (QStringList { "127.0.0.2:7001", "127.0.0.3:7002", "127.0.0.1:7000" }));

        session.ClearServers();
        QVERIFY(session.ServerListIsEmpty());
        QVERIFY(!session.NextAddress().IsValid());
        session.AddServer(RemoteAddress("127.0.0.9", 7009));
        QCOMPARE(Walk(session, 1), (QStringList { "127.0.0.9:7009" }));
    }

    void addressListWrapsAround()
    {
        auto resolver = std::make_shared<FakeResolver>(std::vector<std::string> { "10.0.0.1", "10.0.0.2" });
        RemoteAddressList list(RemoteAddress("quotes.example", 7000), true, resolver);
        QVERIFY(list.IsPrimary());
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.GetCurrentServer().GetAddress(), std::string("10.0.0.1"));
        QCOMPARE(list.GetCurrentServer().GetPort(), 7000);
        QVERIFY(!list.IsEnd());
        QCOMPARE(list.NextAddress().GetAddress(), std::string("10.0.0.2"));
        QVERIFY(list.IsEnd());
        QCOMPARE(list.NextAddress().GetAddress(), std::string("10.0.0.1"));
        list.NextAddress();
        list.ReturnToFirstServer();
        QCOMPARE(list.GetCurrentServer().GetAddress(), std::string("10.0.0.1"));

        // A dotted server is not resolved; an unresolvable one is its own address.
        RemoteAddressList dotted(RemoteAddress("127.0.0.1", 7001), false, resolver);
        QCOMPARE(resolver->calls, 1);
        QVERIFY(!dotted.IsPrimary());
        QVERIFY(dotted.IsEnd());
        QCOMPARE(dotted.NextAddress().GetAddress(), std::string("127.0.0.1"));
        RemoteAddressList unknown(RemoteAddress("none.example", 7002), false,
            std::make_shared<FakeResolver>(std::vector<std::string> {}));
        QCOMPARE(unknown.count(), 1);
        QCOMPARE(unknown.GetCurrentServer().GetAddress(), std::string("none.example"));
    }

    void addressManagerWalksServersInTurn()
    {
        auto resolver = std::make_shared<FakeResolver>(std::vector<std::string> { "10.0.0.1", "10.0.0.2" });
        RemoteAddressManager manager(resolver);
        QVERIFY(manager.IsEnd());
        QVERIFY(!manager.IsPrimary());
        QVERIFY(!manager.GetCurrentServer().IsValid());
        QVERIFY(!manager.NextAddress().IsValid());

        manager.AddServer(RemoteAddress("quotes.example", 7000), true);
        manager.AddServer(RemoteAddress("127.0.0.5", 7005), false);
        manager.AddServer(RemoteAddress("127.0.0.6", 0), false);
        QCOMPARE(manager.count(), 2);
        auto text = [](const RemoteAddress& a) {
            return QString("%1:%2").arg(QString::fromStdString(a.GetAddress())).arg(a.GetPort());
        };
        QCOMPARE(text(manager.GetCurrentServer()), QString("10.0.0.1:7000"));
        QVERIFY(manager.IsPrimary());
        QCOMPARE(text(manager.NextAddress()), QString("10.0.0.2:7000"));
        QVERIFY(!manager.IsEnd());
        QCOMPARE(text(manager.NextAddress()), QString("127.0.0.5:7005"));
        QVERIFY(!manager.IsPrimary());
        QVERIFY(manager.IsEnd());
        // After the last server the first starts again at its first address.
        QCOMPARE(text(manager.NextAddress()), QString("10.0.0.1:7000"));
        QVERIFY(manager.IsPrimary());
        manager.NextAddress();
        manager.NextAddress();
        manager.ReturnToFirstServer();
        QCOMPARE(text(manager.GetCurrentServer()), QString("10.0.0.1:7000"));
        QVERIFY(manager.IsPrimary());
    }
};

QTEST_GUILESS_MAIN(tst_AddressWalk)
#include "tst_addresswalk.moc"
