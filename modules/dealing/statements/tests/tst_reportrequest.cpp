/*
 * Sends statement requests from a session to a local peer and checks the frames the peer receives.
 * Before every test init starts a Peer, connects a new CIdsObject to it and waits until both ends
 * see the data link; cleanup drops them again, session first. The tests build an
 * Ids::ReportRequest, send it and read the result back through Sent or xmlMessages, with xmllint
 * reading the XML and a Python script the binary bodies. Xerces and the module are started once
 * for the whole run.
 */
#include "common/time/dates.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/tests/sessiontestkit.h"
#include "modules/dealing/statements/request/reportconverters.h"
#include "modules/dealing/statements/request/reportrequest.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/fakecore.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

// Declared here so that initTestCase can call the module's entry point directly. The signature has
// to match the definition.
ZQ_MODULE_EXPORT int Initialize(ZQ_SEND_MESSAGE send, void* coreHandle, void* moduleHandle);

using DealingPeer::Peer;

namespace {

// The login answer (192) of a link: user id, protocol version and the option bits.
void Login(CIdsObject& session, TypeConnect link, int version, quint32 options)
{
    // The body has 10 bytes: the user id at 0, the version as 16 bits at 4 and the options as 32
    // bits at 6. The id 70000 needs more than 16 bits; cut to them it would read 4464.
    QByteArray body(10, 0);
    qToLittleEndian<qint32>(70000, body.data());
    qToLittleEndian<quint16>(quint16(version), body.data() + 4);
    qToLittleEndian<quint32>(options, body.data() + 6);
    CIdsStreamPacket packet = SessionTest::Received(192, body);
    // The answer is handed straight to the session, so the peer does not have to play the login.
    session.ReciveIDSMessage(packet, link);
}

// A tool that does not start, runs over 30 seconds or exits with an error gives a text beginning
// with "failed: ", so the comparison in the test shows the reason. Trimming removes the line end
// the tools print.
QString Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("failed: ") + QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

} // namespace

// The statement request on the data link, read back as a peer receives it.
class tst_ReportRequest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void formFollowsTheServer_data();
    void formFollowsTheServer();
    void xmlAttributes_data();
    void xmlAttributes();
    void binaryFrames_data();
    void binaryFrames();
    void converters();

private:
    // The request's frames of one type on the data link.
    std::vector<DealingPeer::Frame> Sent(int type) const;
    // The XML request's root attribute, through xmllint's XPath.
    QString Attribute(const QString& xml, const QString& name) const;

    ZqTest::FakeCore m_core;
    // Declared before the session that connects to it. Members are destroyed in reverse order, so
    // the session goes first here too, as in cleanup.
    std::unique_ptr<Peer> m_peer;
    std::unique_ptr<CIdsObject> m_session;
    QTemporaryDir m_dir;
};

void tst_ReportRequest::initTestCase()
{
    // Xerces has to be initialised before its other calls, and this call is paired with Terminate
    // in cleanupTestCase.
    xercesc::XMLPlatformUtils::Initialize();
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    QVERIFY(m_dir.isValid());
}

void tst_ReportRequest::cleanupTestCase()
{
    // Runs after the last cleanup, when the session is already gone, so nothing of it can use
    // Xerces after this.
    xercesc::XMLPlatformUtils::Terminate();
}

void tst_ReportRequest::init()
{
    m_peer = std::make_unique<Peer>();
    QVERIFY(m_peer->isListening());
    m_session = std::make_unique<CIdsObject>(nullptr, nullptr);
    // The address has to be known before TryConnect uses it.
    m_session->GetDealingSession().SetAddress(m_peer->address());
    m_session->GetDealingSession().TryConnect(DataConnect);
    QTRY_VERIFY_WITH_TIMEOUT(m_session->GetDealingSession().ServerIsConnect(DataConnect), 10000);
    // The session may see the link as open before the peer has taken it up, so both sides are
    // waited for. The waiting macros keep the event loop running.
    QTRY_VERIFY_WITH_TIMEOUT(m_peer->current(DealingPeer::Data), 10000);
}

void tst_ReportRequest::cleanup()
{
    // The session goes first, while its peer is still there. The other way round it would live on
    // with a broken link.
    m_session.reset();
    m_peer.reset();
}

// Returns copies in the order of arrival, or an empty vector. Frames may come in while the event
// loop runs, so two calls can differ in length, and front() is used only after a wait has found a
// frame.
std::vector<DealingPeer::Frame> tst_ReportRequest::Sent(int type) const
{
    std::vector<DealingPeer::Frame> out;
    for (const DealingPeer::Frame& frame : m_peer->frames(DealingPeer::Data))
        if (frame.type == type)
            out.push_back(frame);
    return out;
}

QString tst_ReportRequest::Attribute(const QString& xml, const QString& name) const
{
    const QString path = m_dir.filePath(QStringLiteral("request.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QStringLiteral("unwritable");
    file.write(xml.toUtf8());
    file.close();
    // Counted first because string() gives an empty text for a missing attribute too. An empty
    // TimeStamp, as in the first row of xmlAttributes, could not be told from an absent one.
    const QString count = Run(QStringLiteral("xmllint"), { "--xpath", "count(/P/@" + name + ")", path });
    if (count != QLatin1String("1"))
        return QStringLiteral("<absent>");
    return Run(QStringLiteral("xmllint"), { "--xpath", "string(/P/@" + name + ")", path });
}

// The XML option outweighs the version: with version 2 the request goes out as 216 when it is set
// and as 200 when it is not. Version 1 without it gives 157.
void tst_ReportRequest::formFollowsTheServer_data()
{
    QTest::addColumn<int>("dataVersion");
    QTest::addColumn<bool>("xml");
    QTest::addColumn<int>("frame");
    QTest::newRow("XML even with the name record") << 2 << true << 216;
    QTest::newRow("name record") << 2 << false << 200;
    QTest::newRow("old server") << 1 << false << 157;
}

void tst_ReportRequest::formFollowsTheServer()
{
    QFETCH(int, dataVersion);
    QFETCH(bool, xml);
    QFETCH(int, frame);
    const quint32 options = xml ? 512 : 0;
    Login(*m_session, DataConnect, dataVersion, options);
    // The dealer link reports version 1 in all rows, so the choice between 200 and 157 has to
    // follow the data link's version.
    Login(*m_session, DealerConnect, 1, options);
    Ids::ReportRequest request(m_session.get(), 46000.0, 46001.5, 1, 4, ReportShow);
    const int id = request.Request();
    // Request returns the id of an XML request and -1 for the binary forms.
    QCOMPARE(id == -1, !xml);
    QTRY_VERIFY_WITH_TIMEOUT(!Sent(frame).empty(), 10000);
    // Before a completed login the link sends its pending frame again on a new connection.
    for (const DealingPeer::Frame& sent : Sent(frame))
        QCOMPARE(sent.body, Sent(frame).front().body);
    // One request may go out in one form only, so the other two types must not appear on the link.
    for (int other : { 216, 200, 157 })
        if (other != frame)
            QCOMPARE(int(Sent(other).size()), 0);
    if (xml) {
        const QByteArray chunk = Sent(216).front().body;
        QCOMPARE(qFromLittleEndian<qint32>(chunk.constData()), id);
        // The message type stands at offset 8: 25 for this request, 26 for the reply that
        // xmlAttributes builds.
        QCOMPARE(qFromLittleEndian<qint32>(chunk.constData() + 8), 25);
    }
    QCOMPARE(request.GetSentFrame(), xml ? -1 : frame);
}

// Type 0 means a new request; the other values are the purpose for which a received statement is
// asked for again. Dates are expected only with period kind 4, and purpose 7 has to come out as
// view type -1.
void tst_ReportRequest::xmlAttributes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("periodKind");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("timeStamp");
    QTest::addColumn<QString>("viewType");
    QTest::newRow("preset period") << 0 << 2 << "<absent>"
                                   << "<absent>"
                                   << ""
                                   << "0";
    QTest::newRow("custom period in UTC") << 0 << 4 << "2025-12-09"
                                          << "2025-12-10"
                                          << ""
                                          << "0";
    QTest::newRow("repeat copies the texts") << 3 << 4 << "01.12.2026 x"
                                             << "16.12.2026 y"
                                             << "ts 1"
                                             << "3";
    QTest::newRow("repeat of a preset") << 1 << 1 << "<absent>"
                                        << "<absent>"
                                        << "ts 1"
                                        << "1";
    QTest::newRow("unknown purpose") << 7 << 1 << "<absent>"
                                     << "<absent>"
                                     << "ts 1"
                                     << "-1";
}

void tst_ReportRequest::xmlAttributes()
{
    QFETCH(int, type);
    QFETCH(int, periodKind);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, timeStamp);
    QFETCH(QString, viewType);
    // Without xmllint Run would fail and Attribute would answer as if the attributes were missing,
    // so the tool is looked for first.
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        QFAIL("xmllint is not installed (package libxml2-utils)");
    // 46000 is 9 December 2025; 23:59:59 of the next day stays on that day.
    const double first = 46000.0;
    // This is about 46001.99999. Rounding to whole days instead of cutting would give 46002, which
    // is 11 December.
    const double last = 46001.0 + 86399.0 / 86400.0;
    if (type == 0) {
        // GetHtmlReport is called directly, so the XML form goes out without a login that sets the
        // option bit.
        Ids::ReportRequest(m_session.get(), first, last, 1, periodKind, ReportShow).GetHtmlReport();
    } else {
        // The letters after the dates show that a repeated request copies the texts: a date that
        // was parsed and written anew would lose them.
        const QByteArray reply
            = "<File><RequestParameters StartDateRequest=\"01.12.2026 x\" "
              "EndDateRequest=\"16.12.2026 y\" TimeStamp=\"ts 1\" ReportType=\"1\" ReportPeriod=\""
            + QByteArray::number(periodKind) + "\" ViewTypeReport=\"0\"/></File>";
        QByteArray chunk(15, 0);
        qToLittleEndian<qint32>(5, chunk.data());
        qToLittleEndian<qint32>(26, chunk.data() + 8);
        chunk[12] = 1;
        // The length field has 16 bits, so a reply built this way must stay below 65536 bytes.
        qToLittleEndian<quint16>(quint16(reply.size()), chunk.data() + 13);
        CReportData data;
        data.GetHtmlFromXmlPacket(*SessionTest::Message(chunk + reply));
        Ids::ReportRequest(m_session.get(), data, static_cast<ReportType>(type)).GetHtmlReport();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!m_peer->xmlMessages(DealingPeer::Data).isEmpty(), 10000);
    const QString xml = m_peer->xmlMessages(DealingPeer::Data).front();
    QCOMPARE(Attribute(xml, "StartDateRequest"), start);
    QCOMPARE(Attribute(xml, "EndDateRequest"), end);
    QCOMPARE(Attribute(xml, "TimeStamp"), timeStamp);
    QCOMPARE(Attribute(xml, "ReportType"), QStringLiteral("1"));
    QCOMPARE(Attribute(xml, "ReportPeriod"), QString::number(periodKind));
    QCOMPARE(Attribute(xml, "ViewTypeReport"), viewType);
    QCOMPARE(Attribute(xml, "OS"), QStringLiteral("1"));
    QCOMPARE(Attribute(xml, "ShowLogin"), QStringLiteral("0"));
    // The expected separators and date format come from the locale the test runs under, so no
    // particular locale is needed.
    QCOMPARE(Attribute(xml, "DecimalPoint"), QString(QLocale().decimalPoint()));
    QCOMPARE(Attribute(xml, "GroupSeparator"), QString(QLocale().groupSeparator()));
    QCOMPARE(Attribute(xml, "DateTimeFormat"), QLocale().dateTimeFormat(QLocale::ShortFormat));
}

void tst_ReportRequest::binaryFrames_data()
{
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("sort");
    QTest::newRow("200 by type") << 200 << 1;
    QTest::newRow("200 by time") << 200 << 0;
    QTest::newRow("157 by type") << 157 << 1;
}

void tst_ReportRequest::binaryFrames()
{
    QFETCH(int, frame);
    QFETCH(int, sort);
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QFAIL("python3 is not installed");
    // The quarters of a day have an exact binary form, so the six decimals expected below show no
    // rounding.
    Ids::ReportRequest request(
        m_session.get(), 46000.25, 46001.75, static_cast<unsigned char>(sort), 4, ReportShow);
    // The two senders are called directly, which passes over the choice Request makes, so no login
    // is needed here.
    if (frame == 200)
        request.GetReportFIO();
    else
        request.GetReport();
    QTRY_VERIFY_WITH_TIMEOUT(!Sent(frame).empty(), 10000);
    const QString path = m_dir.filePath(QStringLiteral("frame.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Sent(frame).front().body);
    file.close();
    QStringList expected { "start 46000.250000", "end 46001.750000", "zero 0",
        "sort " + QString::number(sort) };
    // Only the 200 frame carries the request's id, and it comes before the other fields. The 157
    // body begins with the start date.
    if (frame == 200)
        expected.prepend("id " + QString::number(request.GetSentReportId()));
    QCOMPARE(
        Run(python, { QStringLiteral(ZQ_STATEMENT_TESTS "/read_request.py"), QString::number(frame), path }),
        expected.join(QLatin1Char('\n')));
}

// Values outside the known range must not slip through: a sort order other than 1 becomes 0, and
// the periods 5 and -1 become -1.
void tst_ReportRequest::converters()
{
    QCOMPARE(int(Report::ConvertTransactionSortOrder(1)), 1);
    QCOMPARE(int(Report::ConvertTransactionSortOrder(0)), 0);
    QCOMPARE(int(Report::ConvertTransactionSortOrder(2)), 0);
    QCOMPARE(Report::ConvertReportPeriodType(4), 4);
    QCOMPARE(Report::ConvertReportPeriodType(5), -1);
    QCOMPARE(Report::ConvertReportPeriodType(-1), -1);
    // An unknown number passes through this conversion unchanged, so ReportTypeToPacketFormat has
    // to cope with it: for 4 it gives -1.
    QCOMPARE(int(Report::ConvertIntToReportType(9)), 9);
    QCOMPARE(Private::ReportTypeToPacketFormat(ReportSave), 3);
    QCOMPARE(Private::ReportTypeToPacketFormat(static_cast<ReportType>(4)), -1);
}

QTEST_MAIN(tst_ReportRequest)
#include "tst_reportrequest.moc"
