/*
 * Feeds statement frames and XML notes to a dealing session and checks the data it reads and the
 * HTML made from that data. Most tests take a new session from NewSession, push fixtures through
 * it in wire order (head 198, name record 202, data 203, end 199) and then read GetReportData;
 * others call the CReportData readers directly. The rendering tests pass the same data to
 * MakeStatementDocument and look at the page. The tests share the fake core and the translator
 * that initTestCase sets up, and Qt Test runs nothing further if that step fails.
 */
#include "api/coremessages.h"
#include "common/numbers/moneyformat.h"
#include "common/text/encodings.h"
#include "gui/models/fontmodel.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/data/creportdata.h"
#include "modules/dealing/statements/data/idsreportexception.h"
#include "modules/dealing/statements/document/reportstyles.h"
#include "modules/dealing/statements/document/statementdocument.h"
#include "modules/dealing/statements/tests/statementtestkit.h"
#include "testsupport/fakecore.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include <climits>

using namespace StatementTest;

namespace {

// Reduces a list to its comments in list order, so one comparison covers which operations were
// kept, how many and in what order. An operation without a comment still gives an entry, an empty
// string.
QStringList Comments(const CListOperationReport& list)
{
    QStringList out;
    for (const COperationReport& operation : list.Operations())
        out << operation.GetComment();
    return out;
}

// The result is empty when the program is not on PATH, so callers have to test it before starting
// a process.
QString Tool(const char* name)
{
    return QStandardPaths::findExecutable(QLatin1String(name));
}

} // namespace

// The statement's data read from the report answers and the statement's HTML.
class tst_ReportData : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once per row,
    // so both names have to change together.
    void startFrames_data();
    void startFrames();
    void nameRecordAndTimeList();
    void typeGroupsAndTotals();
    void refusedFramesKeepTheStatement_data();
    void refusedFramesKeepTheStatement();
    void xmlNotes();
    void sessionTakesTheXmlStatement();
    void headerShowsTheStatementsFigures();
    void reportCounter();
    void copiesAreIndependent();
    void statementGolden_data();
    void statementGolden();
    void emptyStatements_data();
    void emptyStatements();
    void serverStatementGetsAPolicy();
    void styleSheets();

private:
    ZqTest::FakeCore m_core;
    // Installed by pointer and not owned by the application, so it has to live as long as texts
    // are looked up. As a member it lasts for the whole run.
    BuiltInTexts m_texts;
};

void tst_ReportData::initTestCase()
{
    // Set before the module is loaded, so a message sent during the load already finds its
    // handler.
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());
    QCoreApplication::installTranslator(&m_texts);
}

// The refused row lists what a session holds before it has read a head: table choice 2 and both
// balances 0. The third row shows that the sort flag is not copied as it stands: 5 comes out as
// table choice 1.
void tst_ReportData::startFrames_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("tableChoice");
    QTest::addColumn<double>("begin");
    QTest::addColumn<double>("end");
    QTest::newRow("by time") << "head_198.bin" << true << 0 << 5000.0 << 5123.45;
    QTest::newRow("by type") << "head_198_type.bin" << true << 1 << 5000.0 << 5123.45;
    QTest::newRow("sort flag 5 is by type") << "head_198_sort5.bin" << true << 1 << 1.0 << 2.0;
    QTest::newRow("short head refused") << "head_198_short.bin" << false << 2 << 0.0 << 0.0;
}

void tst_ReportData::startFrames()
{
    QFETCH(QString, fixture);
    QFETCH(bool, accepted);
    QFETCH(int, tableChoice);
    QFETCH(double, begin);
    QFETCH(double, end);
    auto session = NewSession();
    // A spy records only what is emitted after it was made, so it has to exist before the frames
    // are fed.
    QSignalSpy caught(session.get(), &CIdsObject::ReportCatch);
    FeedFixtures(*session, { fixture, "end_199.bin" });
    const CReportData& data = session->GetReportData();
    QCOMPARE(data.GetTableChoice(), tableChoice);
    QCOMPARE(data.GetBeginDateDeposit(), begin);
    QCOMPARE(data.GetEndDateDeposit(), end);
    QCOMPARE(data.GetReportId(), accepted ? 7 : 0);
    // The end frame of statement 7 is refused unless its head was read.
    QCOMPARE(caught.count(), accepted ? 1 : 0);
}

// Checks the name record and a statement sorted by time. The name record is fed between head and
// data, as part of the same statement.
void tst_ReportData::nameRecordAndTimeList()
{
    auto session = NewSession();
    FeedFixtures(*session, { "head_198.bin", "name_202.bin", "data_203_time.bin", "end_199.bin" });
    const CReportData& data = session->GetReportData();
    QCOMPARE(data.GetFio().GetFirst(), QStringLiteral("A1"));
    QCOMPARE(data.GetFio().GetEMail(), QStringLiteral("trader@example.com"));
    QCOMPARE(data.GetFio().GetFullName(), QStringLiteral("Ann <Lee>"));
    QCOMPARE(data.GetFio().GetFourth(), QStringLiteral("X"));
    // By time every operation stays in the main list, whatever its instrument.
    QCOMPARE(Comments(data.GetMainList()),
        (QStringList { "Open <EUR> & co", "", "Deposit", QStringLiteral("Swap \u0441\u0447\u0451\u0442"),
            "Sum", "Repayment", "Lost", "Fixed" }));
    // front() needs a list that is not empty. The comparison above guarantees that, since QCOMPARE
    // leaves the test when it fails.
    const COperationReport& first = data.GetMainList().Operations().front();
    QCOMPARE(first.GetFirstCurrency(), QStringLiteral("EUR"));
    QCOMPARE(first.GetSecondCurrency(), QStringLiteral("USD"));
    QCOMPARE(first.GetRateString(), QStringLiteral("1.23456"));
    // Groups by instrument belong to the statement by type, so sorting by time has to leave them
    // empty.
    QCOMPARE(data.GetInstrumentLists().Size(), 0);
}

// Checks how a statement by type spreads its operations: trades go into groups by instrument,
// money movements into the finance list, and the rollover stays in the main list.
void tst_ReportData::typeGroupsAndTotals()
{
    auto session = NewSession();
    FeedFixtures(*session, { "head_198_type.bin", "data_203_type.bin", "end_199.bin" });
    const CReportData& data = session->GetReportData();
    const CArrayListsOperation& lists = data.GetInstrumentLists();
    // A run of another instrument starts a group; the GBP/CHF trade matches none and is dropped.
    QCOMPARE(lists.Size(), 3);
    QCOMPARE(Comments(lists.at(0)), (QStringList { "e1", "e2" }));
    QCOMPARE(Comments(lists.at(1)), QStringList { "x1" });
    QCOMPARE(Comments(lists.at(2)), QStringList { "e3" });
    QCOMPARE(lists.at(0).GetCommission(), 3.0);
    // Code 6 adds its commission but not its result.
    QCOMPARE(lists.at(0).GetCompletedResult(), 5.0);
    // The totals reach beyond the first group: 6.5 against its commission of 3.0, and 9.0 against
    // its result of 5.0.
    QCOMPARE(data.GetCommissionTotal(), 6.5);
    QCOMPARE(data.GetCompletedResultTotal(), 9.0);
    QCOMPARE(Comments(data.GetFinanceList()), (QStringList { "in", "out", "zero" }));
    QCOMPARE(data.GetFinanceList().GetDeposits(), 500.0);
    // Withdrawals are kept as a positive sum: 100.0 here, beside deposits of 500.0.
    QCOMPARE(data.GetFinanceList().GetWithdrawals(), 100.0);
    QCOMPARE(Comments(data.GetMainList()), QStringList { "Rollover" });

    // A later statement by type without data frames has no groups and zero totals.
    FeedFixtures(*session, { "head_198_type.bin", "end_199.bin" });
    // The session is the one that just held three groups, so a new head has to clear them.
    // Otherwise the old groups and sums would show up in the next statement.
    QCOMPARE(session->GetReportData().GetInstrumentLists().Size(), 0);
    // QCOMPARE allows doubles a relative tolerance, but against 0.0 that tolerance shrinks to
    // nothing, so the total must be exactly zero.
    QCOMPARE(session->GetReportData().GetCommissionTotal(), 0.0);
    QCOMPARE(session->GetReportData().GetCompletedResultTotal(), 0.0);
}

// The groups column holds the comments of the instrument groups joined into one flat list. What
// was read before the fault in a frame stays: with an unknown kind or a cut record, e1 is still
// there. A frame with another statement's id adds nothing.
void tst_ReportData::refusedFramesKeepTheStatement_data()
{
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QStringList>("groups");
    QTest::addColumn<QString>("lastComment");
    QTest::newRow("data of another id") << "data_203_other_id.bin" << QStringList() << QString();
    QTest::newRow("unknown kind stops the frame") << "data_203_bad_kind.bin" << QStringList { "e1" } << "e1";
    QTest::newRow("comments read within the body")
        << "data_203_cut.bin" << QStringList { "e1", "ab", "cd" } << "cd";
    QTest::newRow("a cut record is left out") << "data_203_short.bin" << QStringList { "e1" } << "e1";
}

// Feeds a head and one faulty data frame, and no end frame, so the checks see what the session
// holds at that point.
void tst_ReportData::refusedFramesKeepTheStatement()
{
    QFETCH(QString, frame);
    QFETCH(QStringList, groups);
    QFETCH(QString, lastComment);
    auto session = NewSession();
    FeedFixtures(*session, { "head_198_type.bin", frame });
    const CArrayListsOperation& lists = session->GetReportData().GetInstrumentLists();
    QStringList comments;
    for (int i = 0; i < lists.Size(); ++i)
        comments += Comments(lists.at(i));
    QCOMPARE(comments, groups);
    // last() must not be called on an empty list, and the row with another id leaves the list
    // empty. Its lastComment is empty too, which skips the check.
    if (!lastComment.isEmpty())
        QCOMPARE(comments.last(), lastComment);

    // The readers refuse the same frames when called directly.
    CReportData data;
    // The body has 5 bytes, while the head that reportCounter passes has 22. A direct call lets
    // the exception reach the test.
    QVERIFY_THROWS_EXCEPTION(
        IdsReportException, data.InitHeadPacket_TW(CIdsPacket(198, "short", 5), nullptr));
    QVERIFY_THROWS_EXCEPTION(IdsReportException, data.InitEndPacket_TW(CIdsPacket(199, nullptr, 0)));
    const QByteArray other = Fixture("end_199_other.bin");
    // The length given is 4, whatever the size of the fixture, so the reader gets four bytes in
    // place of a name record.
    QVERIFY_THROWS_EXCEPTION(IdsReportException, data.InitFio_TW(CIdsPacket(202, other.constData(), 4)));
}

// Covers the two XML readers: InitReportHeader takes the figures of the header note,
// GetHtmlFromXmlPacket the request's parameters and the finished page. Separate objects are used
// so that no value can be left over from an earlier note.
void tst_ReportData::xmlNotes()
{
    CReportData header;
    header.InitReportHeader(*SessionTest::Message(Fixture("header_21.xml")));
    QCOMPARE(header.GetReportId(), 33);
    QCOMPARE(header.GetOperationFlag(), (unsigned char)1);
    QCOMPARE(header.GetTableChoice(), 1);
    QCOMPARE(header.GetBeginDateDeposit(), 100.5);
    QCOMPARE(header.GetEndDateDeposit(), 200.25);
    QCOMPARE(header.GetBeginDateIncentivesMoney(), 3.0);
    QCOMPARE(header.GetEndDateIncentivesMoney(), 4.5);

    CReportData reply;
    reply.GetHtmlFromXmlPacket(*SessionTest::Message(Fixture("reply_26.xml")));
    QCOMPARE(reply.BeginDateRequest(), QStringLiteral("2026-12-01"));
    QCOMPARE(reply.EndDateRequest(), QStringLiteral("2026-12-16"));
    QCOMPARE(reply.TimeStamp(), QStringLiteral("ts 1"));
    QCOMPARE(reply.ReportType(), 1);
    QCOMPARE(reply.ReportPeriod(), 4);
    QCOMPARE(reply.ViewReportType(), 2);
    QCOMPARE(reply.GetReportId(), 34);
    QVERIFY(reply.Report().startsWith(QStringLiteral("<html><head><title>S</title>")));
    QVERIFY(reply.Report().endsWith(QStringLiteral("</html>")));

    // A reply without a page is still accepted: its time stamp is read, the report text stays
    // empty and the view type is 0.
    CReportData bare;
    bare.GetHtmlFromXmlPacket(*SessionTest::Message(Fixture("reply_26_bare.xml")));
    QCOMPARE(bare.ViewReportType(), 0);
    QCOMPARE(bare.TimeStamp(), QStringLiteral("t"));
    QVERIFY(bare.Report().isEmpty());
}

// The header note fills the session's statement; the reply comes as a statement of its own.
void tst_ReportData::sessionTakesTheXmlStatement()
{
    auto session = NewSession();
    QSignalSpy html(session.get(), &CIdsObject::HtmlReportReceived);
    // Both notes come in frames of type 216, so the session has to tell them apart by their
    // content.
    Feed(*session, 216, Fixture("header_21.xml"));
    QCOMPARE(session->GetReportData().GetEndDateDeposit(), 200.25);
    QCOMPARE(session->GetReportData().GetEndDateIncentivesMoney(), 4.5);
    // The header note changes the session's data without announcing a page. The signal is kept for
    // the reply.
    QCOMPARE(html.count(), 0);
    Feed(*session, 216, Fixture("reply_26.xml"));
    QCOMPARE(html.count(), 1);
    // value() gives a default object when the signal's argument is of another type, and the id
    // check below would then fail.
    const auto report = html.at(0).at(0).value<CReportData>();
    QCOMPARE(report.GetReportId(), 34);
    QVERIFY(report.Report().startsWith(QStringLiteral("<html><head><title>S</title>")));
    // The session's own statement stays the header's.
    QCOMPARE(session->GetReportData().GetReportId(), 33);
}

// The client's name, e-mail and the period's balances come from the statement that was read.
void tst_ReportData::headerShowsTheStatementsFigures()
{
    auto session = NewSession();
    // A registered account of user type 0: its header shows the name rows.
    const QByteArray user("<File Virtuall=\"0\"/>");
    // The 15 bytes before the text are a 32-bit number at 0 (here -1), the message type at 8 (here
    // 2), a byte of 1 at 12 and the text's length as 16 bits at 13. All numbers are little-endian.
    // The text here has 20 bytes, so the frame is 35 bytes long.
    QByteArray chunk(15, 0);
    qToLittleEndian<qint32>(-1, chunk.data());
    qToLittleEndian<qint32>(2, chunk.data() + 8);
    chunk[12] = 1;
    qToLittleEndian<quint16>(quint16(user.size()), chunk.data() + 13);
    Feed(*session, 216, chunk + user);
    FeedFixtures(*session, { "head_198.bin", "name_202.bin", "data_203_time.bin", "end_199.bin" });
    const CReportData& data = session->GetReportData();
    QString html;
    session->CreateHeadInfo(html, 0);
    // Texts are written as character references.
    const auto cell = [](const QString& text) {
        // The expected cell goes through the same converter as the page, so this checks which text
        // is shown and in what cell. The encoding itself is pinned down by the stored pages of
        // statementGolden.
        return QStringLiteral("<td>") + Common::ConverStringToHtmlString(text) + QStringLiteral("</td>");
    };
    QVERIFY2(html.contains(cell(QStringLiteral("Ann <Lee>"))), qPrintable(html));
    QVERIFY2(html.contains(cell(QStringLiteral("trader@example.com"))), qPrintable(html));
    const QString begin
        = Common::GetDecimalValueMoney(data.GetBeginDateDeposit(), 2, Common::MoneyBefore, "$");
    const QString end = Common::GetDecimalValueMoney(data.GetEndDateDeposit(), 2, Common::MoneyBefore, "$");
    // With both balances zero, the two checks below could pass on a statement whose head was not
    // read. This fixture gives 5000 and 5123.45.
    QVERIFY(data.GetBeginDateDeposit() != 0 || data.GetEndDateDeposit() != 0);
    // The opening balance is looked for in the cell that has a width and the closing one in a
    // plain cell, so swapping the two would fail.
    QVERIFY2(html.contains(QStringLiteral("<td width=\"67%\">") + begin + QStringLiteral("</td>")),
        qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("<td>") + end + QStringLiteral("</td>")), qPrintable(html));
}

// Checks how the two counters step and wrap. CReportData goes from INT_MAX back to 1, the
// session's binary id from 255 back to 0.
void tst_ReportData::reportCounter()
{
    CReportData data;
    QCOMPARE(data.getNewReportId(VersionReportNext), 1);
    // Asking for the first version resets the counter, so the 1 handed out just before is
    // forgotten.
    QCOMPARE(data.getNewReportId(VersionReportFirst), 0);
    QByteArray head(22, 0);
    // The id is the first field of the head. From 2147483647 a plain increment would overflow a
    // signed int, so the counter has to restart at 1.
    qToLittleEndian<qint32>(INT_MAX, head.data());
    data.InitHeadPacket_TW(CIdsPacket(198, head.constData(), 22), nullptr);
    QCOMPARE(data.getNewReportId(VersionReportNext), 1);

    // The session's binary request id stays below 256.
    auto session = NewSession();
    qToLittleEndian<qint32>(255, head.data());
    Feed(*session, 198, head);
    // GetReportId of the session hands out a new id with every call and is no plain getter: after
    // 255 come 0 and then 1. An extra call would use up an id.
    QCOMPARE(session->GetReportId(), 0);
    QCOMPARE(session->GetReportId(), 1);
}

// A copy has to own its groups. If it shared them with the session, the next head, which empties
// the session's groups, would empty the copy as well.
void tst_ReportData::copiesAreIndependent()
{
    auto session = NewSession();
    FeedFixtures(*session, { "head_198_type.bin", "data_203_type.bin", "end_199.bin" });
    const CReportData copy = session->GetReportData();
    FeedFixtures(*session, { "head_198.bin", "end_199.bin" });
    QCOMPARE(copy.GetInstrumentLists().Size(), 3);
    QCOMPARE(Comments(copy.GetInstrumentLists().at(0)), (QStringList { "e1", "e2" }));
    QCOMPARE(session->GetReportData().GetInstrumentLists().Size(), 0);
}

// The rows cover the two layouts, one table by time and separate sections by type, each with its
// own stored page.
void tst_ReportData::statementGolden_data()
{
    QTest::addColumn<QStringList>("frames");
    QTest::addColumn<bool>("fixedResult");
    QTest::addColumn<QString>("golden");
    QTest::newRow("by time") << QStringList { "head_198.bin", "data_203_time.bin", "end_199.bin" } << false
                             << "statement_time.html";
    QTest::newRow("by type") << QStringList { "head_198_type.bin", "data_203_type.bin", "end_199.bin" }
                             << false << "statement_type.html";
}

// The statement as the viewer writes it, byte for byte; ZQ_WRITE_GOLDEN=1 writes the files again.
void tst_ReportData::statementGolden()
{
    QFETCH(QStringList, frames);
    QFETCH(QString, golden);
    auto session = NewSession();
    FeedFixtures(*session, frames);
    const QString html = Report::MakeStatementDocument(*session, session->GetReportData(), ReportShow);
    // The macro has to expand to a string literal, since it is joined with the slash at compile
    // time.
    const QString path = QStringLiteral(ZQ_STATEMENT_FIXTURES "/") + golden;
    // An unset variable or a text that is no number reads as 0 and leaves the files alone. The
    // file closes at the end of this block, so the comparison below reads a complete page.
    if (qEnvironmentVariableIntValue("ZQ_WRITE_GOLDEN")) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(html.toUtf8());
    }
    QCOMPARE(html, QString::fromUtf8(Fixture(golden)));

    // The setup installs xmllint: a machine without it fails here rather than passing unchecked.
    const QString xmllint = Tool("xmllint");
    QVERIFY2(!xmllint.isEmpty(), "xmllint is not installed (package libxml2-utils)");
    QProcess lint;
    // The linter reads the stored file, not the string in memory. That is enough because the
    // comparison above has just shown them to be equal.
    lint.start(xmllint, { "--html", "--noout", path });
    QVERIFY(lint.waitForFinished(30000));
    // With --noout the tree is not printed and complaints go to standard error, so that stream has
    // to be empty in addition to the exit code being 0.
    QCOMPARE(lint.readAllStandardError(), QByteArray());
    QCOMPARE(lint.exitCode(), 0);
    // The texts and comments come back from the character references.
    const QString python = Tool("python3");
    if (python.isEmpty())
        QFAIL("python3 is not installed");
    QProcess unescape;
    // Writes bytes to stdout.buffer rather than using print, so the Cyrillic text does not depend
    // on the encoding of the console's locale.
    unescape.start(python,
        { "-c",
            "import html,sys; sys.stdout.buffer.write(html.unescape(open(sys.argv[1], "
            "encoding='utf-8').read())"
            ".encode('utf-8'))",
            path });
    QVERIFY(unescape.waitForFinished(30000));
    const QString text = QString::fromUtf8(unescape.readAllStandardOutput());
    // The pieces are plain text and are found only after unescaping, since the page holds them as
    // character references.
    const QStringList expected = golden == "statement_time.html"
        ? QStringList { "Time and Date (GMT)", "Balance Statement", "Open <EUR> & co", "BUY", "SELL",
              QStringLiteral("Swap \u0441\u0447\u0451\u0442"), "unlimited", "limited by the account size",
              "Repayment" }
        : QStringList { "Trades:", "Financial transactions:", "Other transactions:",
              "Total on the currency pair:", "Total on all currency pairs:", "Total for the period:",
              "Account deposits", "Rollover" };
    for (const QString& piece : expected)
        QVERIFY2(text.contains(piece), qPrintable(piece));
    // The operation with this comment is in the main list by time, as nameRecordAndTimeList shows,
    // yet the page has to leave it out.
    QVERIFY(!text.contains(QStringLiteral("Lost")));
}

// The tags in the first piece stand as they are while the text after them is encoded, just as in
// the page. The piece stops before the closing tag, so it fixes only the start of the row.
void tst_ReportData::emptyStatements_data()
{
    QTest::addColumn<QString>("head");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("by time: no data")
        << "head_198.bin"
        << QStringList { "<tr><td colspan=12>" + Common::ConverStringToHtmlString("No data") };
    QTest::newRow("by type: three sections")
        << "head_198_type.bin"
        << QStringList { Common::ConverStringToHtmlString("Trades"),
               Common::ConverStringToHtmlString("Financial transactions"),
               Common::ConverStringToHtmlString("Other transactions"),
               Common::ConverStringToHtmlString("Total on all currency pairs") };
}

// Head and end alone make a complete statement. By time it has to show one row across 12 columns;
// by type the section titles and the overall total stay even with nothing to list.
void tst_ReportData::emptyStatements()
{
    QFETCH(QString, head);
    QFETCH(QStringList, pieces);
    auto session = NewSession();
    FeedFixtures(*session, { head, "end_199.bin" });
    const QString html = Report::MakeStatementDocument(*session, session->GetReportData(), ReportShow);
    for (const QString& piece : pieces)
        QVERIFY2(html.contains(piece), qPrintable(piece));
}

// A policy in a meta element does not cover what stands before it, so it has to come before the
// whole page. The three pages have a head in capitals with an attribute, one named first inside a
// comment, and none.
void tst_ReportData::serverStatementGetsAPolicy()
{
    // The policy comes first and the server's text follows unchanged, wherever its head is.
    for (const QString& page : { QStringLiteral("<html><HEAD lang=\"x\"><title>t</title></HEAD></html>"),
             QStringLiteral("<!-- <head> --><html><head></head></html>"), QStringLiteral("<p>bare</p>") }) {
        const QString guarded = Report::GuardServerStatement(page);
        QVERIFY(guarded.startsWith(QStringLiteral("<meta http-equiv=\"Content-Security-Policy\"")));
        QVERIFY(guarded.contains(QStringLiteral("default-src 'none'")));
        // The quote and bracket that close the meta element are followed at once by the untouched
        // page, so nothing else may be added in between or behind.
        QVERIFY(guarded.endsWith(QStringLiteral("\">") + page));
    }
}

// Compares both style sheets character for character, so a changed blank in either one fails. Font
// sizes and families are asked from FontModel because they may differ between machines.
void tst_ReportData::styleSheets()
{
    Model::FontModel fonts;
    const QFont table = fonts.GetFont(Model::FontModel::FontIdsReportTableLabel, true);
    const QString screen = QStringLiteral("<style>.report-table { font:") + QString::number(table.pixelSize())
        + "px " + table.family()
        + ", Tahoma; border-collapse:collapse; padding:0; }.report-table thead { padding:0; }.report-table "
          "tbody { "
          "border-left:1px solid #e1e1e1; border-top:1px solid #9e9e9e; }.report-table th { "
          "border-bottom:1px solid "
          "#a6a6a6; border-right:1px solid #a6a6a6; padding:4px 10px; }.report-table th { font-weight:bold; "
          "color:#000000; background:#677e9c; background:-webkit-gradient(linear, 0% 0%, 0% 100%, "
          "from(#e5e5e5), "
          "to(#fefefe)); }.report-table td { border-bottom:1px solid #e2e2e2; border-right:1px solid "
          "#e2e2e2; "
          "padding:2px 10px; }.report-table td { color:#000; }.report-table td.text { text-align:left; "
          "}.report-table td.money { text-align: right; }.report-table b.selection { color:#46678f; "
          "}.report-table "
          "tr.summary { background:#EBEFF5 }</style>";
    QCOMPARE(Private::GetReportStyles(), screen);
    // The printed sheet takes its font from another entry of the model than the screen sheet, read
    // through GetSize and GetFamily.
    const QString print = QStringLiteral("<style media=\"print\">.report-table { font:")
        + QString::number(fonts.GetSize(Model::FontModel::FontIdsStandartLabel)) + "px "
        + fonts.GetFamily(Model::FontModel::FontIdsStandartLabel)
        + ", Tahoma; border-collapse:collapse; padding:0; border-width: 1px; border-spacing: 0px; "
          "border-style: "
          "outset; border-color: gray; background-color: white; }.report-table thead { border:1px solid "
          "#000; "
          "padding:0; }.report-table tbody { border:1px solid #000; }.report-table th { border-width: 1px; "
          "padding:4px 10px; border-style: inset; border-color: black; }.report-table th { "
          "font-weight:normal; "
          "color:#000; background:#677e9c; background:-webkit-gradient(linear, 0% 0%, 0% 100%, "
          "from(#4e637f), "
          "to(#4e637f)); }.report-table td { border-width: 1px; border-style: inset; border-color: black; "
          "padding:2px 10px; }.report-table td { color:#000; }.report-table td.text { text-align:left; "
          "}.report-table td.money { text-align: right; }.report-table b.selection { color:#46678f; "
          "}.report-table "
          "tr.summary { background:#fff }</style>";
    QCOMPARE(Private::GetPrintReportStyles(), print);
    QVERIFY(!screen.contains(QLatin1Char('\n')) && !print.contains(QLatin1Char('\n')));
    // The print sheet goes into the printed statement, the screen sheet into the others.
    auto session = NewSession();
    // No frame was fed to this session, so the sheets have to be written for a statement without
    // data too.
    QVERIFY(Report::MakeStatementDocument(*session, session->GetReportData(), ReportPrint).contains(print));
    QVERIFY(Report::MakeStatementDocument(*session, session->GetReportData(), ReportExport).contains(screen));
}

// The fonts used in styleSheets need a GUI application object, which a guiless main would not
// create. The moc file is included below because the class is declared in this source file.
QTEST_MAIN(tst_ReportData)
#include "tst_reportdata.moc"
