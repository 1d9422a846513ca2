/*
 * Plays the dealing worker for the engine tests: it feeds quotes, returns fixed texts and records
 * replies as short strings for comparison. The constructor makes it the current worker and the
 * destructor clears that again, so a test creates it before its accounts and keeps one at a time.
 * Free helpers build deals and accounts and check XML.
 */
#include "modules/gamedealing/engine/tests/testworker.h"

#include "common/settings/csettingsio.h"
#include "framework/module/moduleexports.h"

#include <QFile>
#include <QMutexLocker>
#include <QProcess>
#include <QTemporaryDir>

#include <xercesc/util/PlatformUtils.hpp>

#include <map>
#include <string>

ZQ_DECLARE_MODULE(EngineTestModule)

TestWorker::TestWorker()
    : instruments(ArenaDealing::CreateInstruments())
{
    // The settings trees are Xerces documents.
    xercesc::XMLPlatformUtils::Initialize();
    for (const auto& instrument : instruments)
        m_subscriptions.AddSubscribe(instrument);
    // Comes last, so that whoever asks for the current worker finds the subscriptions filled.
    SetCurrent(this);
}

TestWorker::~TestWorker()
{
    SetCurrent(nullptr);
}

QString TestWorker::Text(const char* key) const
{
    static const std::map<std::string, const char*> texts = {
        { "DDM001", "New trade" },
        { "DDM002", "Total trade" },
        { "DDM003", "Close position" },
        { "DDM004", "Commission payback" },
        { "DDM005", "Limits change" },
        { "DDM006", "Change balance" },
        { "DDM007", "Increasing position amount" },
        { "DDM008", "Decreasing position amount" },
        { "DDM009", "Reverse position" },
        { "DDM010", "Position change" },
        { "DDM011", "Total losses have exceeded the size of the account" },
        { "DDM012", "Profit limit reached" },
        { "DDM013", "Loss limit reached" },
        { "DDM020", "Unable to set deposit size more than 50000" },
    };
    const auto found = texts.find(key);
    // An unknown key comes back as the text itself and so shows up in a comparison.
    return QString::fromLatin1(found != texts.end() ? found->second : key);
}

void TestWorker::Record(const QString& reply)
{
    QMutexLocker lock(&m_lock);
    m_replies << reply;
}

QStringList TestWorker::Replies() const
{
    QMutexLocker lock(&m_lock);
    return m_replies;
}

void TestWorker::SendDepositChanged(main_client::CMainClient& account)
{
    Record("163+214 " + account.Login());
}

void TestWorker::SendDeposit(main_client::CMainClient& account)
{
    Record("214 " + account.Login());
}

void TestWorker::SendReject(
    main_client::CMainClient& account, Link link, int source, const QString& text, int code)
{
    // Gives, for example, 160 trader data 162 "text" 102: login, link, source, text and code.
    Record(QStringLiteral("160 %1 %2 %3 \"%4\" %5")
               .arg(account.Login())
               .arg(link == DataLink ? "data" : "dealer")
               .arg(source)
               .arg(text)
               .arg(code));
}

void TestWorker::SendPositionList(main_client::CMainClient& account)
{
    Record("positions " + account.Login());
}

void TestWorker::SendUserInfo(main_client::CMainClient& account)
{
    Record("userinfo " + account.Login());
}

subs::CSubscriberItem* TestWorker::Quote(const QString& identifier, double close)
{
    subs::CSubscriberItem* item = m_subscriptions.GetInstrumentForIdentifier(identifier);
    // The same price fills four fields of the bar, close among them. ChangeQuote does not look at
    // the subscribing state, so quotes work without Subscribe(). For an unknown identifier the
    // item is null: nothing is stored and null is returned.
    const coreCalcDpa bar { 1700000000, close, close, close, close, 1 };
    m_subscriptions.ChangeQuote(item, &bar);
    return item;
}

void TestWorker::Feed(main_client::CListMainclient& accounts, const QString& identifier, double close)
{
    // The argument is evaluated first, so the quote is stored before the accounts are revalued.
    accounts.CheckForQuote(Quote(identifier, close));
}

PositionMDAddEx Deal(int instrumentId, float hundredths, float rate, double takeProfit, double stopLoss)
{
    PositionMDAddEx r;
    // Narrowed to one byte: an id above 255 would wrap.
    r.instrumentId = uint8_t(instrumentId);
    r.lot = hundredths;
    r.rate = rate;
    r.takeProfit = takeProfit;
    r.stopLoss = stopLoss;
    return r;
}

main_client::CMainClient* NewAccount(
    main_client::CListMainclient& accounts, const TestWorker& worker, const QString& login)
{
    auto* account = new main_client::CMainClient(login, QStringLiteral("secret"), worker.instruments);
    accounts.addClient(account);
    return account;
}

QString Serialized(Common::CSettingsIO& tree)
{
    QString text;
    tree.Serialize(text);
    return text;
}

QString Lint(const QString& xml)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tree.xml");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QStringLiteral("cannot write");
    file.write(xml.toLatin1());
    // Closed before xmllint starts, so that the whole text is on disk.
    file.close();
    QProcess lint;
    // xmllint complains on the error channel; merging brings that into the returned text.
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start("xmllint", { "--noout", "--nonet", path });
    // Also false when the program cannot be started, so a machine without xmllint fails the check
    // instead of passing it.
    if (!lint.waitForFinished(30000))
        return QStringLiteral("xmllint did not finish");
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAll());
}
