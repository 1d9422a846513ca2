/*
 * Drives the report viewer and the create-report form as a user would and checks what they show,
 * write, open and send. A test feeds binary server frames into a session, hands that session to a
 * window or form, then clicks items found by name in the QML scene and compares the outcome.
 * Dialogs are answered by a hook that logs them, file links land in a spy, and events to the core
 * are captured by a fake one. These fixtures belong to the test object and are renewed around each
 * test, so init() and cleanup() must stay paired.
 */
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dealingmessages.h"
#include "api/dealingrecords.h"
#include "common/settings/csettingsio.h"
#include "gui/qml/formaddressnotice.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/link/addressserver.h"
#include "modules/dealing/link/dealingsession.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/create/basedateedit.h"
#include "modules/dealing/statements/create/formcreatereport.h"
#include "modules/dealing/statements/document/statementbounds.h"
#include "modules/dealing/statements/document/statementdocument.h"
#include "modules/dealing/statements/tests/statementtestkit.h"
#include "modules/dealing/statements/viewer/formreport.h"
#include "modules/dealing/statements/viewer/reportwindows.h"
#include "modules/dealing/statements/viewer/statementview.h"
#include "modules/dealing/tests/peer/dealingpeer.h"
#include "testsupport/fakecore.h"
#include "testsupport/quickitems.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include <cmath>
#include <cstring>
#include <memory>

using namespace StatementTest;

namespace {

// The user information (XML sub-note 2) of an account of that kind.
void FeedUserInfo(CIdsObject& session, int kind)
{
    // The kind travels in the Virtuall attribute, so FeedUserInfo(session, 1) sends Virtuall="1";
    // headerRowsByAccountType() uses 0 for a real account and 1 for a practice one.
    const QByteArray xml
        = "<File LoginName=\"trader\" IsTemporary=\"0\" Virtuall=\"" + QByteArray::number(kind) + "\"/>";
    // A 15-byte chunk header precedes the XML: a 32-bit -1 at offset 0, four zero bytes, the
    // sub-note number 2 at offset 8, a one-byte flag at 12 and the 16-bit text length at 13. The
    // length field is unaligned, hence the writes through qToLittleEndian rather than a struct.
    QByteArray chunk(15, 0);
    qToLittleEndian<qint32>(-1, chunk.data());
    qToLittleEndian<qint32>(2, chunk.data() + 8);
    chunk[12] = 1;
    // The length is narrowed to 16 bits, so the XML has to stay below 65,536 bytes for the header
    // to match the text that follows.
    qToLittleEndian<quint16>(quint16(xml.size()), chunk.data() + 13);
    Feed(session, 216, chunk + xml);
}

// The login answer (192) of a link: user id, protocol version and the option bits.
void Login(CIdsObject& session, TypeConnect link, int version, quint32 options)
{
    // Ten bytes without padding: the user id takes 0 to 3, the version 4 and 5, the options 6 to
    // 9. Laid out as a plain struct, the options could be moved to offset 8 by alignment.
    QByteArray body(10, 0);
    qToLittleEndian<qint32>(70000, body.data());
    qToLittleEndian<quint16>(quint16(version), body.data() + 4);
    qToLittleEndian<quint32>(options, body.data() + 6);
    Feed(session, 192, body, link);
}

// Starts at the root of the form's QML scene and matches by name, so renaming an item in QML
// breaks the tests that look it up. Check the result before using it where the item may be absent.
QQuickItem* Find(Gui::BaseQmlForm* form, const char* name)
{
    return ZqTest::FindQuickItem(form->rootObject(), QLatin1String(name));
}

// Sends a real mouse event to the item's centre, so hit testing, overlap and the enabled state
// count as they do for a user. The item must exist and be laid out already; scene coordinates are
// used directly as the form's own.
void Click(Gui::BaseQmlForm* form, QQuickItem* item)
{
    const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, centre);
}

// Reads what the C++ side published to QML. A name that was not set yields an invalid QVariant,
// which turns into an empty string or 0.0, so a misspelt name shows up as a wrong value and not as
// an error.
QVariant Context(Gui::BaseQmlForm* form, const char* name)
{
    return form->rootContext()->contextProperty(QLatin1String(name));
}

// Records where the system browser would have gone.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    // The handler is called by its method name, so Open must remain a slot taking one QUrl.
    // Registration is process-wide and covers the file scheme alone; URLs of other schemes are not
    // diverted here.
    BrowserSpy() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    // Without this the process-wide registration would outlive the spy. noBrowserIsSaid() also
    // relies on it: destroying the spy brings back the normal search for a browser.
    ~BrowserSpy() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;

public slots:
    void Open(const QUrl& url) { opened << url; }
};

// What the dealing window would show.
class RecordingHost : public Gui::FormCreateReport::Host
{
public:
    // One entry per call, with the status turned into text so that the four values compare as a
    // single list, such as "0", "this week", "currency" and the period.
    void ShowReportMessage(int status, const QString& type, const QString& sort, const QString& time) override
    {
        messages << QStringList { QString::number(status), type, sort, time };
    }
    // Keeps the statement's HTML, so an empty list proves that no server statement was passed on.
    void ShowReportWindow(const CReportData& data) override { windows << data.Report(); }
    QList<QStringList> messages;
    QStringList windows;
};

// The deepest nesting of tables in a frame, and the cells of all of them.
int TableDepth(QTextFrame* frame)
{
    // Recurses into child frames, which for a table include the tables inside its cells. A frame
    // that is no table adds nothing: a table within a table under the root frame gives 1 + 1 + 0 =
    // 2.
    int deepest = 0;
    for (QTextFrame* child : frame->childFrames())
        deepest = qMax(deepest, TableDepth(child));
    return deepest + (qobject_cast<QTextTable*>(frame) ? 1 : 0);
}

// Counts grid positions, rows times columns, so a cell spanning two columns counts twice. Nested
// tables are added to the sum and not taken as part of their outer cell.
int Cells(QTextFrame* frame)
{
    int cells = 0;
    if (auto* table = qobject_cast<QTextTable*>(frame))
        cells += table->rows() * table->columns();
    for (QTextFrame* child : frame->childFrames())
        cells += Cells(child);
    return cells;
}

// Builds depth elements, one inside the other, with a numbered text in each: Nested("<b>", "</b>",
// 2) gives "<b>level 0 <b>level 1 </b></b>". An empty close string leaves them all open, which is
// how the never-closed rows are made.
QString Nested(const char* open, const char* close, int depth)
{
    QString html;
    for (int i = 0; i < depth; ++i)
        html += QLatin1String(open) + QStringLiteral("level %1 ").arg(i);
    for (int i = 0; i < depth; ++i)
        html += QLatin1String(close);
    return html;
}

// Cell texts carry zero-based positions, so the last cell of Rows(10, 12) is r9c11, and a table
// cut after 200 rows ends with r199c11 and has no r200c0.
QString Rows(int rows, int columns)
{
    QString html = QStringLiteral("<table>");
    for (int r = 0; r < rows; ++r) {
        html += QStringLiteral("<tr>");
        for (int c = 0; c < columns; ++c)
            html += QStringLiteral("<td>r%1c%2</td>").arg(r).arg(c);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// The report viewer and the create-report form offscreen, in the dealing module's process.
class tst_StatementForms : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots through the meta-object and runs the tests in the order declared
    // here. initTestCase() runs once; init() and cleanup() run around each test and around each
    // row of a _data() table. A test and its table are matched by name, so rename both together.
    void initTestCase();
    void init();
    void cleanup();
    void viewerShowsTheStatementItself();
    void noBrowserIsSaid();
    void viewerClosesWithItsSession();
    void headerRowsByAccountType_data();
    void headerRowsByAccountType();
    void saveAppliesTheHtmlRule_data();
    void saveAppliesTheHtmlRule();
    void exportWritesAndOpens_data();
    void exportWritesAndOpens();
    void reusedViewerActsOnItsStatement();
    void periodDates_data();
    void periodDates();
    void periodRefusal_data();
    void periodRefusal();
    void reversedPeriodIsRefused();
    void shownStatementIsBounded_data();
    void shownStatementIsBounded();
    void longStatementInTheWindow();
    void browserFileHasNoHeaderElements_data();
    void browserFileHasNoHeaderElements();
    void cellsKeepTheirLine_data();
    void cellsKeepTheirLine();
    void createWaitsAndDisablesTheTradeTable();
    void answersOfOtherRequestsChangeNothing();
    void rejectsAndLostLink();
    void cancelWhileProcessingKeepsTheForm();
    void calendarOpensBelowTheEditor();

private:
    // The dialogs the forms ran, by the class of their form; a file dialog takes m_choice.
    void Answer();
    // Takes the captured core events out of the fake core, so a second call returns just what was
    // sent since the first.
    QList<int> TradeTableKinds();

    ZqTest::FakeCore m_core;
    // Installed as a translator without passing ownership to the application, hence a member that
    // lives as long as the tests.
    BuiltInTexts m_texts;
    // Null while noBrowserIsSaid() runs, which needs the normal way of opening URLs.
    std::unique_ptr<BrowserSpy> m_browser;
    // One entry per dialog in the order they ran: "file", the text of a message form, or "other".
    // An empty list therefore proves that the user was not interrupted.
    QStringList m_dialogs;
    // Empty means that the file dialog is cancelled; init() empties it before each test.
    QString m_choice;
};

// Connects the fake core to the module: messages for the module go to its global ReceiveMessage().
// A failed check in here makes Qt Test skip the test functions, so they need not check the module
// again.
void tst_StatementForms::initTestCase()
{
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());
    QCoreApplication::installTranslator(&m_texts);
}

// Gives each test a fresh spy, an empty dialog log, the standard answers and no leftover report
// files.
void tst_StatementForms::init()
{
    // The previous spy must be gone by now, as cleanup() ensures. Here the new spy registers
    // itself before the assignment would destroy an old one, and the old destructor would then
    // unregister the handler for both.
    m_browser = std::make_unique<BrowserSpy>();
    m_dialogs.clear();
    m_choice.clear();
    Answer();
    // Folder 158 is where the viewer writes its reports. Clearing it lets exportWritesAndOpens()
    // expect exactly one rep_*.xls file, whichever tests ran earlier.
    QDir(m_core.folder(158)).removeRecursively();
}

// Runs after a failed test too. The hook has to go because it captures the test object, and in
// noBrowserIsSaid() also local variables by reference, which no longer exist here.
void tst_StatementForms::cleanup()
{
    Gui::DialogPresenter::SetHook({});
    m_browser.reset();
}

void tst_StatementForms::Answer()
{
    // Stands in for the user: the returned code becomes the dialog's result. Tests that need a
    // dialog really shown, such as noBrowserIsSaid(), replace the hook after init() has set it.
    Gui::DialogPresenter::SetHook([this](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            m_dialogs << QStringLiteral("file");
            if (m_choice.isEmpty())
                return int(QDialog::Rejected);
            files->selectFile(m_choice);
            return int(QDialog::Accepted);
        }
        auto* host = qobject_cast<Gui::BaseQmlFormDialog*>(&dialog);
        // Message text is read from the "message" context property of the hosted form. Checking
        // for a FormMessage first keeps other forms from being logged with an empty text; they
        // appear as "other".
        const auto* message = host ? qobject_cast<Gui::FormMessage*>(host->GetForm()) : nullptr;
        m_dialogs << (message ? Context(host->GetForm(), "message").toString() : QStringLiteral("other"));
        return int(QDialog::Rejected);
    });
}

// Returns the request types of the notify events, skipping events with another code. This works on
// records that hold the payload right behind the ZQEvent header, which
// createWaitsAndDisablesTheTradeTable() arranges with copyRecord() before it calls this.
QList<int> tst_StatementForms::TradeTableKinds()
{
    QList<int> kinds;
    for (const auto& emitted : m_core.take(CORE_EMIT_EVENT)) {
        const ZQEvent event = emitted.as<ZQEvent>();
        if (event.code != ZQDEALING_EVENT_NOTIFY)
            continue;
        // Copied out by memcpy because the payload sits at an arbitrary offset in a byte array and
        // may be misaligned for the struct. The record must hold at least sizeof request bytes
        // behind the header.
        CommonDealingRequest request;
        std::memcpy(
            static_cast<void*>(&request), emitted.record.constData() + sizeof(ZQEvent), sizeof request);
        kinds << request.type;
    }
    return kinds;
}

void tst_StatementForms::viewerShowsTheStatementItself()
{
    auto session = NewSession();
    // Frames go in the order a server sends them: head, name, data, end. Tests that leave out the
    // name or data frame do so because they don't look at those values.
    FeedFixtures(*session, { "head_198.bin", "name_202.bin", "data_203_time.bin", "end_199.bin" });
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportMessage(0, "today", "transaction time", "16.12.2026 to 16.12.2026");
    Gui::FormReport* viewer = windows.GetViewer();
    QVERIFY(viewer);
    QCOMPARE(windows.GetViewerDialog()->windowTitle(), QStringLiteral("Transaction report"));
    QCOMPARE(viewer->status(), Gui::BaseProcessForm::Wait);
    const QFileInfo file(viewer->GetReportFile());
    QCOMPARE(file.absolutePath(), QDir(m_core.folder(158)).absolutePath());
    // Day, month, year, then hours, minutes and seconds, all zero-padded:
    // rep_16.12.2026_09.05.07.html passes, rep_1.12.2026_9.5.7.html does not.
    QVERIFY2(QRegularExpression("^rep_\\d\\d\\.\\d\\d\\.\\d{4}_\\d\\d\\.\\d\\d\\.\\d\\d\\.html$")
                 .match(file.fileName())
                 .hasMatch(),
        qPrintable(file.fileName()));
    QFile written(file.filePath());
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The file is compared with a document made anew, so MakeReport() has to give the same bytes
    // when called again for an unchanged statement.
    QCOMPARE(written.readAll(), viewer->MakeReport(ReportShow).toUtf8());
    QCOMPARE(Context(viewer, "reportTypeTitle").toString(), QStringLiteral("today, transaction time"));
    QCOMPARE(Context(viewer, "beginDateDeposit").toDouble(), 5000.0);
    QCOMPARE(Context(viewer, "endDateDeposit").toDouble(), 5123.45);
    QCOMPARE(Context(viewer, "fullNameAccount").toString(), QStringLiteral("Ann <Lee>"));
    QCOMPARE(Context(viewer, "eMailAccount").toString(), QStringLiteral("trader@example.com"));
    QCOMPARE(Context(viewer, "accountDescription").toString(), QStringLiteral("*****"));

    // The deal lines are in the window's own view, with the texts the document escaped; the
    // browser is not started unasked.
    Gui::StatementView* view = viewer->GetStatementView();
    QVERIFY(view);
    // Plain text is taken after the view has parsed the HTML. "Open <EUR> & co" can be found here
    // if the document escaped it; written raw, <EUR> would have been read as a tag and lost.
    const QString text = view->toPlainText();
    for (const char* line : { "Open <EUR> & co", "BUY", "SELL", "1.23456", "Deposit", "$5,505.75" })
        QVERIFY2(text.contains(QLatin1String(line)), line);
    QVERIFY(m_browser->opened.isEmpty());

    // Shown, the view covers the page's statement area under the header.
    windows.GetViewerDialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.GetViewerDialog()));
    QVERIFY(windows.GetViewerDialog()->minimumSize() == QSize(1024, 683));
    QQuickItem* area = Find(viewer, "statementArea");
    QVERIFY(area);
    // The view is a widget laid over the QML scene, so its place has to follow the item's
    // rectangle mapped to scene coordinates. The layout settles in the event loop, hence a
    // retrying comparison.
    QTRY_COMPARE(
        view->geometry(), area->mapRectToScene(QRectF(0, 0, area->width(), area->height())).toRect());
    QVERIFY(view->isVisible() && view->height() > 200);
    QQuickItem* header = Find(viewer, "header");
    QVERIFY(view->y() >= header->mapRectToScene(QRectF(0, 0, header->width(), header->height())).bottom());
    windows.GetViewerDialog()->resize(1300, 900);
    QTRY_COMPARE(
        view->geometry(), area->mapRectToScene(QRectF(0, 0, area->width(), area->height())).toRect());
    // The statement area leaves 16 pixels of the window's width free, so a 1300 pixel window gives
    // a view of 1284.
    QCOMPARE(view->width(), 1300 - 16);

    // The tool bar's button and the file's link open the file in the browser.
    Click(viewer, Find(viewer, "openInBrowser"));
    QCOMPARE(m_browser->opened, QList<QUrl> { QUrl::fromLocalFile(file.filePath()) });
    QQuickItem* link = Find(viewer, "reportFile");
    QVERIFY(link && link->isVisible());
    Click(viewer, link);
    QCOMPARE(m_browser->opened.size(), 2);
    QCOMPARE(m_browser->opened.last(), m_browser->opened.first());
    // A working browser link must raise no message; the notice belongs to the case in
    // noBrowserIsSaid().
    QVERIFY(m_dialogs.isEmpty());

    // Closed, the report window goes; the next statement opens a new one.
    QVERIFY(windows.GetViewerDialog()->close());
    // The window is gone some time after close() returns, so its pointer is polled until it reads
    // null. ShowReportMessage() below then has to build a new viewer.
    QTRY_VERIFY(!windows.GetViewerDialog());
    windows.ShowReportMessage(0, "a", "b", "c");
    QVERIFY(windows.GetViewer());
}

// With no browser on the machine the button says so, with the file's address, which can be
// selected and copied by hand or put on the clipboard by Copy.
void tst_StatementForms::noBrowserIsSaid()
{
    // With the spy gone, opening a file URL takes the platform's own route again. An empty folder
    // as PATH and no browser variables leave that route no program to start.
    m_browser.reset();
    const QByteArray path = qgetenv("PATH");
    const QTemporaryDir empty;
    qputenv("PATH", QFile::encodeName(empty.path()));
    for (const char* name : { "BROWSER", "DEFAULT_BROWSER" })
        qunsetenv(name);
    auto session = NewSession();
    FeedFixtures(*session, { "head_198.bin", "name_202.bin", "data_203_time.bin", "end_199.bin" });
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportMessage(0, "today", "transaction time", "16.12.2026 to 16.12.2026");
    Gui::FormReport* viewer = windows.GetViewer();
    windows.GetViewerDialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(windows.GetViewerDialog()));

    // The notice is shown and driven as the user would.
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Filled inside the hook and checked after it. QVERIFY and QCOMPARE return without a value on
    // failure, which a lambda returning int cannot do, so the hook just collects.
    QString message, address, selected, copiedByKeys, copiedByButton;
    bool closeFocused = false;
    // Unlike the hook of Answer(), this one shows the dialog itself and works on it before
    // returning. A missing item or a window that does not become active ends it early, and the
    // checks below then fail on empty strings.
    Gui::DialogPresenter::SetHook([&](QDialog& dialog) {
        auto* host = qobject_cast<Gui::BaseQmlFormDialog*>(&dialog);
        auto* notice = host ? qobject_cast<Gui::FormAddressNotice*>(host->GetForm()) : nullptr;
        m_dialogs << (notice ? QStringLiteral("notice") : QStringLiteral("other"));
        if (!notice)
            return int(QDialog::Rejected);
        dialog.show();
        dialog.activateWindow();
        // Key events and focus need an active window; without this wait the focus check would
        // depend on timing.
        if (!QTest::qWaitForWindowActive(&dialog))
            return int(QDialog::Rejected);
        message = Context(notice, "message").toString();
        QQuickItem* close = Find(notice, "close");
        closeFocused = close && QTest::qWaitFor([close] { return close->hasActiveFocus(); });
        QQuickItem* field = Find(notice, "address");
        QQuickItem* copy = Find(notice, "copy");
        if (!field || !copy)
            return int(QDialog::Rejected);
        address = field->property("text").toString();
        // Emptied before each of the two ways of copying, so that the text found afterwards can
        // come from that way alone.
        clipboard->clear();
        Click(notice, field);
        QTest::keyClick(notice, Qt::Key_A, Qt::ControlModifier);
        selected = field->property("selectedText").toString();
        QTest::keyClick(notice, Qt::Key_C, Qt::ControlModifier);
        copiedByKeys = clipboard->text();
        clipboard->clear();
        Click(notice, copy);
        copiedByButton = clipboard->text();
        return int(QDialog::Rejected);
    });
    // The hook has finished by the time the click returns, which is why the collected values can
    // be read directly below.
    Click(viewer, Find(viewer, "openInBrowser"));
    // Put back ahead of the checks below, since a failing one returns from the test at once and
    // would leave the later tests with the empty folder as PATH.
    qputenv("PATH", path);
    QCOMPARE(m_dialogs, QStringList { QStringLiteral("notice") });
    QVERIFY2(message.contains(QLatin1String("No web browser could be started")), qPrintable(message));
    QVERIFY(closeFocused);
    const QString file = QUrl::fromLocalFile(viewer->GetReportFile()).toString();
    QCOMPARE(address, file);
    QCOMPARE(selected, file);
    QCOMPARE(copiedByKeys, file);
    QCOMPARE(copiedByButton, file);
}

// A stopped session takes its statement window with it.
void tst_StatementForms::viewerClosesWithItsSession()
{
    auto session = NewSession();
    FeedFixtures(*session, { "head_198.bin", "name_202.bin", "data_203_time.bin", "end_199.bin" });
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportMessage(0, "today", "transaction time", "16.12.2026 to 16.12.2026");
    // No show() is needed here: ShowReportMessage() has already put the window on screen.
    QVERIFY(QTest::qWaitForWindowExposed(windows.GetViewerDialog()));
    emit session->StopSession(CIdsObject::CloseBySession);
    // The signal starts the closing, and the window goes from the event loop, so the pointer is
    // polled.
    QTRY_VERIFY(!windows.GetViewerDialog());
}

// kind is the value FeedUserInfo() writes; named tells whether the full name and e-mail rows are
// to be seen.
void tst_StatementForms::headerRowsByAccountType_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("named");
    QTest::newRow("real account") << 0 << true;
    QTest::newRow("practice account") << 1 << false;
}

void tst_StatementForms::headerRowsByAccountType()
{
    QFETCH(int, kind);
    QFETCH(bool, named);
    auto session = NewSession();
    FeedUserInfo(*session, kind);
    // The name frame is fed for both kinds of account, so the rows hidden for a practice account
    // are hidden because of its kind and not for lack of a name.
    FeedFixtures(*session, { "head_198.bin", "name_202.bin", "end_199.bin" });
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportMessage(0, "a", "b", "c");
    Gui::FormReport* viewer = windows.GetViewer();
    // A Quick item reports itself visible when its parents are too, so the rows can be judged once
    // the window is up.
    QVERIFY(QTest::qWaitForWindowExposed(windows.GetViewerDialog()));
    for (const char* row : { "account", "reportType", "beginDeposit", "endDeposit" })
        QVERIFY2(Find(viewer, row)->isVisible(), row);
    QCOMPARE(Find(viewer, "fullName")->isVisible(), named);
    QCOMPARE(Find(viewer, "email")->isVisible(), named);
    // No incentive money for an account that cannot use it.
    QVERIFY(!Find(viewer, "incentives")->isVisible());
}

// chosen is what the user picks, with an empty text for cancelling; written is the file expected
// in the temporary folder, empty for none. Of message, the test looks at whether it is empty,
// which decides if a second dialog is expected.
void tst_StatementForms::saveAppliesTheHtmlRule_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("message");
    // A name without the suffix gets it: "mine" becomes "mine.html".
    QTest::newRow("no suffix") << "mine"
                               << "mine.html" << QString();
    // A name that has ".html" somewhere inside is left alone, so this does not become
    // "a.html.bak.html".
    QTest::newRow("suffix inside the name") << "a.html.bak"
                                            << "a.html.bak" << QString();
    QTest::newRow("cancelled") << ""
                               << "" << QString();
    // An absolute path is used as it stands. Under /proc no file can be created, even by root, so
    // the write fails wherever the test runs.
    QTest::newRow("commit fails") << "/proc/statement"
                                  << ""
                                  << "EX0487";
}

void tst_StatementForms::saveAppliesTheHtmlRule()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QString, message);
    QTemporaryDir dir;
    auto session = NewSession();
    FeedFixtures(*session, { "head_198.bin", "data_203_time.bin", "end_199.bin" });
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportMessage(0, "a", "b", "c");
    Gui::FormReport* viewer = windows.GetViewer();
    if (!chosen.isEmpty())
        m_choice = chosen.startsWith("/") ? chosen : dir.filePath(chosen);
    // The failed commit's form runs over a file that cannot be made.
    viewer->SaveHtmlReport();
    // value() returns an empty string for a missing entry, so an absent dialog fails the
    // comparison where operator[] would assert.
    QCOMPARE(m_dialogs.value(0), QStringLiteral("file"));
    if (!written.isEmpty()) {
        QFile file(dir.filePath(written));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), viewer->MakeReport(ReportSave).toUtf8());
    } else {
        // Nothing may be left behind after a cancelled or failed save, not even a partial file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
    }
    if (message.isEmpty())
        QCOMPARE(m_dialogs.size(), 1);
    else
        QVERIFY(m_dialogs.value(1).startsWith(QStringLiteral("Report can\u2019t be exported")));
}

// The unwritable row points the report folder at a path under /proc that cannot be made.
void tst_StatementForms::exportWritesAndOpens_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("written and opened") << true;
    QTest::newRow("folder cannot be written") << false;
}

void tst_StatementForms::exportWritesAndOpens()
{
    QFETCH(bool, writable);
    auto session = NewSession();
    FeedFixtures(*session, { "head_198.bin", "data_203_time.bin", "end_199.bin" });
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportMessage(0, "a", "b", "c");
    Gui::FormReport* viewer = windows.GetViewer();
    // Drops whatever was opened so far, so that the list holds what the export itself opens.
    m_browser->opened.clear();
    const QString folder = m_core.folder(158);
    // The folder is swapped after the viewer has written its own file and just for the export
    // call. It is put back before the checks, which return on failure and would otherwise leave
    // later tests with the wrong folder.
    if (!writable)
        m_core.setFolder(158, QStringLiteral("/proc/no-such-folder"));
    viewer->ExcelExportReport();
    m_core.setFolder(158, folder);
    if (!writable) {
        QVERIFY(m_browser->opened.isEmpty());
        QCOMPARE(m_dialogs.size(), 1);
        QVERIFY(m_dialogs[0].contains(QStringLiteral("M127")));
        return;
    }
    const QStringList files = QDir(folder).entryList({ "rep_*.xls" }, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile file(QDir(folder).filePath(files[0]));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), viewer->MakeReport(ReportExport).toUtf8());
    QCOMPARE(m_browser->opened, QList<QUrl> { QUrl::fromLocalFile(file.fileName()) });
    // Export ends within the call for a statement built from session data: the form is free again
    // at once, unlike the server request in reusedViewerActsOnItsStatement().
    QVERIFY(viewer->IsCanBeClosed());
}

// A reused viewer shows, saves and prints the server statement it was given last.
void tst_StatementForms::reusedViewerActsOnItsStatement()
{
    // A listening peer in place of the dealing server, so the request is checked as it arrives
    // over a real connection. Connecting and receiving take several turns of the event loop, hence
    // the ten-second limits.
    DealingPeer::Peer peer;
    QVERIFY(peer.isListening());
    auto session = NewSession();
    session->GetDealingSession().SetAddress(peer.address());
    session->GetDealingSession().TryConnect(DataConnect);
    QTRY_VERIFY_WITH_TIMEOUT(session->GetDealingSession().ServerIsConnect(DataConnect), 10000);
    // Both links are logged in, with different protocol versions: 2 for data and 1 for the dealer.
    // Together with the option bits these are the setup in which saving asks the server.
    Login(*session, DataConnect, 2, 512);
    Login(*session, DealerConnect, 1, 512);
    CReportData first;
    first.GetHtmlFromXmlPacket(*SessionTest::Message(Fixture("reply_26.xml")));
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportWindow(first);
    Gui::FormReport* viewer = windows.GetViewer();
    QFile shown(viewer->GetReportFile());
    QVERIFY(shown.open(QIODevice::ReadOnly));
    const QByteArray html = shown.readAll();
    // The server's statement opens in the browser without its script running there.
    QVERIFY(html.contains("Content-Security-Policy"));
    QVERIFY(html.contains("<table class=\"report-table\">"));

    CReportData second;
    second.GetHtmlFromXmlPacket(*SessionTest::Message(Fixture("reply_26_bare.xml")));
    windows.ShowReportWindow(second);
    // The same pointer proves that the second statement went into the existing window; anything
    // kept from the first would now be stale.
    QCOMPARE(windows.GetViewer(), viewer);
    viewer->SaveHtmlReport();
    // Saving a server statement sends a request and waits for the reply. Until the wait ends the
    // form stays in Process and refuses to close.
    QCOMPARE(viewer->status(), Gui::BaseProcessForm::Process);
    QVERIFY(!viewer->IsCanBeClosed());
    QTRY_VERIFY_WITH_TIMEOUT(!peer.xmlMessages(DealingPeer::Data).isEmpty(), 10000);
    const QString request = peer.xmlMessages(DealingPeer::Data).last();
    QVERIFY2(request.contains(QStringLiteral("TimeStamp=\"t\"")), qPrintable(request));
    QVERIFY(request.contains(QStringLiteral("ViewTypeReport=\"3\"")));
    // A lost link ends the wait with its message.
    emit session->GetDealingSession().DataDisconnect();
    QCOMPARE(viewer->status(), Gui::BaseProcessForm::Wait);
    QVERIFY(m_dialogs.value(0).contains(QStringLiteral("M124")));
}

// type is cast to ReportPeriodType, so the numbers 0 to 4 depend on the order of that enumeration.
// A fixed "today" keeps the results independent of the clock.
void tst_StatementForms::periodDates_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("stop");
    const QDate wednesday(2026, 12, 16);
    const QDate first(2026, 12, 1);
    QTest::newRow("today") << 0 << wednesday << wednesday << wednesday;
    QTest::newRow("last two days") << 1 << wednesday << QDate(2026, 12, 15) << wednesday;
    // 16.12.2026 is a Wednesday, two days after Monday, so the week starts on the 14th and ends
    // today, not on Sunday.
    QTest::newRow("this week from Monday") << 2 << wednesday << QDate(2026, 12, 14) << wednesday;
    QTest::newRow("this month") << 3 << wednesday << first << wednesday;
    QTest::newRow("this month on the first") << 3 << first << first << first;
    // The two dates come back as typed, neither swapped nor corrected. Refusing a reversed period
    // is left to PeriodRefusal().
    QTest::newRow("custom, start after stop") << 4 << wednesday << QDate(2026, 12, 20) << QDate(2026, 12, 2);
}

void tst_StatementForms::periodDates()
{
    QFETCH(int, type);
    QFETCH(QDate, today);
    QFETCH(QDate, start);
    QFETCH(QDate, stop);
    // The typed dates are passed for every row, so the rows with types 0 to 3 also prove that
    // typed dates are ignored there.
    const auto dates = Gui::FormCreateReport::PeriodDates(
        Gui::FormCreateReport::ReportPeriodType(type), today, "20.12.2026", "02.12.2026");
    QCOMPARE(dates.first, start);
    QCOMPARE(dates.second, stop);
}

// An empty refusal means that the period is accepted. Equal dates are a period of one day and
// pass.
void tst_StatementForms::periodRefusal_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("stop");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("one day") << QDate(2026, 12, 2) << QDate(2026, 12, 2) << QString();
    QTest::newRow("in order") << QDate(2026, 12, 2) << QDate(2026, 12, 20) << QString();
    QTest::newRow("start after stop")
        << QDate(2026, 12, 20) << QDate(2026, 12, 2)
        << "The period starts on 20.12.2026, after its last day 02.12.2026: choose a first day on or "
           "before the last.";
    // Crosses the year's end on purpose: compared as dd.mm.yyyy text, "01.01.2027" sorts before
    // "31.12.2026" and would pass, so the dates themselves must be compared.
    QTest::newRow("a day after") << QDate(2027, 1, 1) << QDate(2026, 12, 31)
                                 << "The period starts on 01.01.2027, after its last day 31.12.2026: "
                                    "choose a first day on or before the last.";
    // A null date stands for a field that could not be read and gets its own message instead of a
    // sentence with an empty date.
    QTest::newRow("no start") << QDate() << QDate(2026, 12, 2)
                              << "Enter the period's first and last day as dd.mm.yyyy.";
}

void tst_StatementForms::periodRefusal()
{
    QFETCH(QDate, start);
    QFETCH(QDate, stop);
    QFETCH(QString, refusal);
    QCOMPARE(Gui::FormCreateReport::PeriodRefusal(start, stop), refusal);
}

// Through the form: a first day after the last is refused with its reason, nothing is asked and
// the form stays open; dates put in order are then asked for.
void tst_StatementForms::reversedPeriodIsRefused()
{
    auto session = NewSession();
    RecordingHost host;
    auto* form = new Gui::FormCreateReport(session.get(), &host);
    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Reject is the signal by which the form asks its dialog to close, so its count tells whether
    // the form wanted to go.
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    Click(form, Find(form, "startingFrom"));
    auto* from = qobject_cast<Gui::BaseDateEdit*>(Find(form, "fromEditor"));
    auto* to = qobject_cast<Gui::BaseDateEdit*>(Find(form, "toEditor"));
    QVERIFY(from && to);
    // What a click on a day of each calendar sets.
    from->OnCurrentDateChanged(QDate(2026, 12, 20));
    to->OnCurrentDateChanged(QDate(2026, 12, 2));
    Click(form, Find(form, "create"));
    // The hook of Answer() logs the message's text, so this checks both that one dialog ran and
    // that it gave the exact reason.
    QCOMPARE(m_dialogs,
        QStringList { Gui::FormCreateReport::PeriodRefusal(QDate(2026, 12, 20), QDate(2026, 12, 2)) });
    QCOMPARE(form->status(), Gui::FormCreateReport::Wait);
    // -1 is the id of a form that has asked for nothing.
    QCOMPARE(form->GetRequestId(), -1);
    QString type, sort, time;
    QVERIFY(!session->GetReportInformation(type, sort, time) || time.isEmpty());
    QCOMPARE(closed.count(), 0);
    QVERIFY(Find(form, "create")->isVisible());
    // Moving the last day to the 24th gives 20.12 to 24.12, which is in order, so the same button
    // now starts the request without another dialog.
    to->OnCurrentDateChanged(QDate(2026, 12, 24));
    Click(form, Find(form, "create"));
    QCOMPARE(form->status(), Gui::FormCreateReport::Process);
    QCOMPARE(form->periodStartDate(), QStringLiteral("20.12.2026"));
    QCOMPARE(form->periodStopDate(), QStringLiteral("24.12.2026"));
    QCOMPARE(m_dialogs.size(), 1);
}

void tst_StatementForms::shownStatementIsBounded_data()
{
    // deep: elements were dropped for their nesting. cut: the statement was shortened for its
    // length. rows: the last row shown, compared when cut is true. tables: the nesting of tables
    // once laid out. shown and left: texts that must and must not be in the bounded HTML.
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("deep");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("tables");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("within the bounds")
        << Rows(10, 12) << false << false << 0 << 1 << QStringList { "r0c0", "r9c11" } << QStringList();
    // Six nested tables are kept, level 0 to level 5; the text of level 6 and deeper goes, and a
    // notice says so.
    QTest::newRow("tables 30 deep") << Nested("<table><tr><td>", "</td></tr></table>", 30) << true << false
                                    << 0 << 6 << QStringList { "level 0", "level 5", "nested too deeply" }
                                    << QStringList { "level 6", "level 29" };
    QTest::newRow("tables 30 deep, never closed")
        << Nested("<table><tr><td>", "", 30) << true << false << 0 << 6 << QStringList { "level 5" }
        << QStringList { "level 6" };
    // Elements other than tables have a wider limit: 32 levels, numbered 0 to 31. The bold row
    // shows that it holds for inline elements as well.
    QTest::newRow("divs 5,000 deep") << Nested("<div>", "</div>", 5000) << true << false << 0 << 0
                                     << QStringList { "level 31" } << QStringList { "level 32" };
    QTest::newRow("bold 5,000 deep, never closed")
        << Nested("<b>", "", 5000) << true << false << 0 << 0 << QStringList { "level 31" }
        << QStringList { "level 32" };
    // With 12 columns the cut falls after 200 rows. Numbering starts at 0, so r199c11 is the last
    // cell kept and r200c0 the first one dropped.
    QTest::newRow("100,000 rows") << Rows(100000, 12) << false << true << 200 << 1
                                  << QStringList { "r199c11",
                                         "too long to show here whole: shown up to its row 200" }
                                  << QStringList { "r200c0" };
    // The cut can fall inside a row, so that one endless row is bounded too. r0c2655 is the
    // 2,656th cell, and the row it belongs to still counts as shown.
    QTest::newRow("one row of 10,000 cells") << Rows(1, 10000) << false << true << 1 << 1
                                             << QStringList { "r0c2655" } << QStringList { "r0c2656" };
    QTest::newRow("text past the characters")
        << QString(500000, QLatin1Char('x')) + QStringLiteral("end") << false << true << 0 << 0
        << QStringList() << QStringList { "end" };
    // Missing end tags are written out, which makes the nesting explicit, so Qt's parser builds
    // the same table as the bounding code counted.
    QTest::newRow("cells and rows never closed")
        << "<table><tr><td>a<td>b<tr><td>c</table>after" << false << false << 0 << 1
        << QStringList { "<td>a</td><td>b</td></tr><tr><td>c</td></tr></table>after" } << QStringList();
    QTest::newRow("end tags with no start") << "</div></table>text<p>one<p>two" << false << false << 0 << 0
                                            << QStringList { "text<p>one</p><p>two</p>" } << QStringList();
    // Script, comment and declaration vanish with their content, so the "<table" texts inside them
    // do not count as tables. A style element is kept as written.
    QTest::newRow("script, comment and declaration")
        << "<!DOCTYPE html><script>hidden<table></script><!-- <table> -->shown<style>p{color:red}</style>"
        << false << false << 0 << 0 << QStringList { "shown", "<style>p{color:red}</style>" }
        << QStringList { "hidden", "DOCTYPE", "<table" };
    // Values are written in double quotes with > and " as entities, whichever quotes they came in;
    // the event attribute is dropped and a bare attribute stays bare.
    QTest::newRow("attributes written quoted")
        << "<table><tr><td title=\"a>b\" onclick=\"x()\" class='m\"n' nowrap>c</td></tr></table>" << false
        << false << 0 << 1 << QStringList { "<td title=\"a&gt;b\" class=\"m&quot;n\" nowrap>c</td>" }
        << QStringList { "onclick" };
}

// The statement the window lays out stays within its depth and size, says what it left out, and
// the view reads it as it was written.
void tst_StatementForms::shownStatementIsBounded()
{
    QFETCH(QString, html);
    QFETCH(bool, deep);
    QFETCH(bool, cut);
    QFETCH(int, rows);
    QFETCH(int, tables);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, left);
    const Report::BoundedStatement bounded = Report::BoundForView(html);
    QCOMPARE(bounded.deepLeftOut, deep);
    QCOMPARE(bounded.longCut, cut);
    if (cut)
        QCOMPARE(bounded.rows, rows);
    for (const QString& text : shown)
        QVERIFY2(bounded.html.contains(text), qPrintable(text));
    for (const QString& text : left)
        QVERIFY2(!bounded.html.contains(text), qPrintable(text));
    // The notice must appear exactly when something was left out, so a whole statement carries no
    // such line.
    QCOMPARE(
        bounded.html.contains(QLatin1String("The file opened in the browser holds it whole.")), deep || cut);
    // The result may pass the character bound by up to 1,024, and the cell bound below by up to
    // 256; the bounds apply to the statement and are not exact totals.
    QVERIFY(bounded.html.size() <= Report::ViewBounds().characters + 1024);
    // Measured on the document Qt builds and not on the HTML text, since the layout is what has to
    // stay small.
    QTextDocument document;
    document.setHtml(bounded.html);
    QCOMPARE(TableDepth(document.rootFrame()), tables);
    QVERIFY(Cells(document.rootFrame()) <= Report::ViewBounds().cells + 256);
}

// A server statement of 100,000 rows in the window: the view holds its first rows and the line
// saying so, the browser's file the whole statement.
void tst_StatementForms::longStatementInTheWindow()
{
    const QString html = QStringLiteral("<html><body>") + Rows(100000, 12) + QStringLiteral("</body></html>");
    CReportData data;
    // The statement is wrapped in the XML a server reply has. The comparison below makes sure it
    // came through unchanged, or the later checks would concern some other text.
    data.GetHtmlFromXmlPacket(Common::CSettingsIO(Common::CSettings::Create, QStringLiteral("File")),
        QStringLiteral("<File><Report>") + html + QStringLiteral("</Report></File>"));
    QCOMPARE(data.Report(), html);
    auto session = NewSession();
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    windows.ShowReportWindow(data);
    Gui::FormReport* viewer = windows.GetViewer();
    QVERIFY(viewer);
    const QString text = viewer->GetStatementView()->toPlainText();
    QVERIFY(text.startsWith(QLatin1String("This statement is too long to show here whole")));
    QVERIFY(text.contains(QLatin1String("r199c11")));
    QVERIFY(!text.contains(QLatin1String("r200c0")));
    QFile file(viewer->GetReportFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Compared by its end, because GuardServerStatement() puts its policy element in front of a
    // server statement.
    QVERIFY(file.readAll().endsWith(html.toUtf8()));
}

// Each removed element leaves one space. What decides is the http-equiv attribute and not its
// value, so the content-type row goes the same way as the refresh rows.
void tst_StatementForms::browserFileHasNoHeaderElements_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("kept");
    QTest::newRow("refresh")
        << "<head><meta http-equiv=\"refresh\" content=\"0;url=http://127.0.0.1:9/\"></head>x"
        << "<head> </head>x";
    QTest::newRow("upper case, unquoted") << "<HEAD><META HTTP-EQUIV=Refresh CONTENT=0;url=/a>x"
                                          << "<HEAD> x";
    QTest::newRow("slash for a space") << "<meta/http-equiv=refresh/content=0>x"
                                       << " x";
    // The '>' within quotes does not end the element; stopping there would leave the rest of it
    // behind as text.
    QTest::newRow("a '>' inside the content") << "<meta content=\"0;url=a>b\" http-equiv=\"refresh\">x"
                                              << " x";
    QTest::newRow("entities in the value") << "<meta http-equiv=\"&#114;efresh\" content=\"0\">x"
                                           << " x";
    // The text around a removed element would join into a refresh of its own.
    QTest::newRow("pieces that would join") << "<me<meta http-equiv=a>ta http-equiv=refresh content=0>x"
                                            << "<me ta http-equiv=refresh content=0>x";
    QTest::newRow("content type") << "<meta http-equiv=\"Content-Type\" content=\"text/html\">x"
                                  << " x";
    // Elements without http-equiv stay, even one named "refresh", and <metadata> is a different
    // element that merely starts with the same letters.
    QTest::newRow("other meta elements kept")
        << "<meta charset=\"utf-8\"><meta name=\"refresh\" content=\"0\"><metadata>x"
        << "<meta charset=\"utf-8\"><meta name=\"refresh\" content=\"0\"><metadata>x";
    QTest::newRow("no meta") << "<p>plain</p>"
                             << "<p>plain</p>";
}

void tst_StatementForms::browserFileHasNoHeaderElements()
{
    QFETCH(QString, html);
    QFETCH(QString, kept);
    QCOMPARE(Report::WithoutHeaderElements(html), kept);
    // What is kept holds no header element either.
    QCOMPARE(Report::WithoutHeaderElements(kept), kept);
    // The policy element carries http-equiv itself, so it has to be put in front after the
    // removal; stripping the finished file would take it out again.
    const QString file = Report::GuardServerStatement(html);
    QVERIFY(file.startsWith(QLatin1String("<meta http-equiv=\"Content-Security-Policy\"")));
    QVERIFY(file.endsWith(kept));
}

void tst_StatementForms::cellsKeepTheirLine_data()
{
    QTest::addColumn<bool>("server");
    QTest::addColumn<int>("width");
    QTest::newRow("by time, opening size") << false << 1024;
    QTest::newRow("server's, opening size") << true << 1024;
    QTest::newRow("by time, wide") << false << 1600;
}

// At the window's opening size no cell's text is broken across lines: a column is as wide as its
// content, and where the table is wider than the view, the view scrolls sideways.
void tst_StatementForms::cellsKeepTheirLine()
{
    QFETCH(bool, server);
    QFETCH(int, width);
    auto session = NewSession();
    FeedFixtures(*session, { "head_198.bin", "name_202.bin", "data_203_time.bin", "end_199.bin" });
    Gui::ReportWindows windows(nullptr);
    windows.SetSession(session.get());
    if (server) {
        // The server's statement: the terminal's own tables with the account header, as a server
        // writes it.
        CReportData data;
        // Report::MakeStatementDocument() output is wrapped as a server reply, so the same rows
        // pass through the path for server statements and can be held to the same rule.
        data.GetHtmlFromXmlPacket(Common::CSettingsIO(Common::CSettings::Create, QStringLiteral("File")),
            QStringLiteral("<File><Report>")
                + Report::MakeStatementDocument(*session, session->GetReportData(), ReportSave)
                + QStringLiteral("</Report></File>"));
        QVERIFY(data.Report().contains(QLatin1String("report-table")));
        windows.ShowReportWindow(data);
    } else {
        windows.ShowReportMessage(0, "today", "transaction time", "16.12.2026 to 16.12.2026");
    }
    QDialog* dialog = windows.GetViewerDialog();
    // Sized before it is shown, so the first layout already has the width under test.
    dialog->resize(width, 683);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(dialog->width(), width);
    Gui::StatementView* view = windows.GetViewer()->GetStatementView();
    QQuickItem* area = Find(windows.GetViewer(), "statementArea");
    QTRY_COMPARE(view->width(), int(area->width()));
    QTextDocument* document = view->document();
    QTRY_VERIFY(document->size().width() > 0);
    int cells = 0;
    // Goes through the document's text blocks and skips those outside a table and the empty ones.
    // A block laid out on a single line was not broken.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (!QTextCursor(block).currentTable() || block.text().isEmpty())
            continue;
        ++cells;
        QVERIFY2(block.layout() && block.layout()->lineCount() == 1,
            qPrintable(block.text() + QStringLiteral(": ") + QString::number(block.layout()->lineCount())));
    }
    // Without this the loop would pass on an empty document, having checked nothing.
    QVERIFY(cells > 40);
    // The table's width against the view's: a scroll bar exactly where it does not fit.
    const int wider = int(std::ceil(document->size().width())) - view->viewport()->width();
    if (wider > 1)
        QVERIFY(view->horizontalScrollBar()->maximum() > 0);
    if (wider <= 0)
        QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
}

void tst_StatementForms::createWaitsAndDisablesTheTradeTable()
{
    // The record is the event followed by its payload, copied at the moment of the call because
    // the event merely points to its data. TradeTableKinds() depends on this layout.
    m_core.copyRecord(CORE_EMIT_EVENT, [](ZQ_WPARAM, ZQ_LPARAM p2) {
        const auto* event = reinterpret_cast<const ZQEvent*>(p2);
        return QByteArray(reinterpret_cast<const char*>(event), sizeof *event)
            + QByteArray(static_cast<const char*>(event->data), event->length);
    });
    // Discards events captured earlier, so the lists compared below start from this form.
    m_core.take(CORE_EMIT_EVENT);
    auto session = NewSession();
    RecordingHost host;
    auto* form = new Gui::FormCreateReport(session.get(), &host);
    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Context(form, "currentUserAccount").toString(), QStringLiteral("*****"));
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    Click(form, Find(form, "byType"));
    Click(form, Find(form, "thisWeek"));
    Click(form, Find(form, "create"));
    QCOMPARE(form->status(), Gui::FormCreateReport::Process);
    QCOMPARE(form->transactionSortOrder(), Gui::FormCreateReport::SortByCurrency);
    QCOMPARE(form->reportPeriodType(), Gui::FormCreateReport::ReportForThisWeek);
    QVERIFY(!form->IsCanBeClosed());
    QVERIFY(!Find(form, "create")->isVisible());
    QVERIFY(Find(form, "waiting")->isVisible());
    // Type 10 goes out when the wait begins and type 9 when it ends. Each list holds one entry, so
    // a repeated notification fails the test as well.
    QCOMPARE(TradeTableKinds(), QList<int> { 10 });
    QString type, sort, time;
    // The session keeps the wording of the request, and the finished statement is reported to the
    // host with the same three texts.
    QVERIFY(session->GetReportInformation(type, sort, time));
    QCOMPARE(type, QStringLiteral("this week"));
    QCOMPARE(sort, QStringLiteral("currency"));
    QCOMPARE(time, form->periodStartDate() + " to " + form->periodStopDate());

    // The old server's frame 157 carries no id: its statement's end is the answer.
    FeedFixtures(*session, { "head_198_type.bin", "data_203_type.bin", "end_199.bin" });
    QCOMPARE(host.messages.size(), 1);
    QCOMPARE(host.messages[0], (QStringList { "0", "this week", "currency", time }));
    QCOMPARE(form->status(), Gui::FormCreateReport::Wait);
    QCOMPARE(TradeTableKinds(), QList<int> { 9 });
    // After a successful answer the form closes by itself, in contrast to a reject or a cancelled
    // wait.
    QCOMPARE(closed.count(), 1);
}

void tst_StatementForms::answersOfOtherRequestsChangeNothing()
{
    auto session = NewSession();
    Login(*session, DataConnect, 2, 0);
    RecordingHost host;
    // On the stack and without a dialog, since nothing is clicked here and the slots are called
    // directly.
    Gui::FormCreateReport form(session.get(), &host);
    // Nothing was asked yet.
    FeedFixtures(*session, { "head_198.bin", "end_199.bin" });
    QVERIFY(host.messages.isEmpty());
    form.CreateReportClicked();
    QCOMPARE(form.status(), Gui::FormCreateReport::Process);
    // The name record's frame 200 went out with an id the statement must carry.
    const int id = session->GetReportData().GetReportId() + 1;
    // The first four bytes of a head frame are its report id. Adding 5 makes it foreign, and the
    // end frame consists of that id alone, which is why the same four bytes serve for it.
    QByteArray head = Fixture("head_198.bin");
    qToLittleEndian<qint32>(id + 5, head.data());
    Feed(*session, 198, head);
    Feed(*session, 199, head.left(4));
    QVERIFY(host.messages.isEmpty());
    QCOMPARE(form.status(), Gui::FormCreateReport::Process);
    // A reply and a reject of the XML kind answer no request of this form.
    CReportData reply;
    reply.GetHtmlFromXmlPacket(*SessionTest::Message(Fixture("reply_26.xml")));
    // Invoked by name through the meta-object, so the slot need not be public. A changed name or
    // signature returns false and fails here.
    QVERIFY(QMetaObject::invokeMethod(&form, "OnHtmlReportReceived", Q_ARG(CReportData, reply)));
    // -1 equals the id of a form with no numbered request, so matching ids alone must not be
    // enough to end the wait.
    emit session->ServerRejectInstant(CReject(idsRejectEx { -1, 9 }));
    QVERIFY(host.windows.isEmpty());
    QVERIFY(m_dialogs.isEmpty());
    QCOMPARE(form.status(), Gui::FormCreateReport::Process);
}

void tst_StatementForms::rejectsAndLostLink()
{
    auto session = NewSession();
    // With version 1 on both links and these option bits the request gets a positive id, by which
    // replies and rejects are matched.
    Login(*session, DataConnect, 1, 512);
    Login(*session, DealerConnect, 1, 512);
    RecordingHost host;
    auto* form = new Gui::FormCreateReport(session.get(), &host);
    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    form->CreateReportClicked();
    const int processId = form->GetRequestId();
    QVERIFY(processId > 0);
    // The next id belongs to somebody else's request and has to leave the wait untouched; the same
    // reject with the own id ends it with one message.
    emit session->ServerRejectInstant(CReject(idsRejectEx { processId + 1, 9 }));
    QCOMPARE(form->status(), Gui::FormCreateReport::Process);
    emit session->ServerRejectInstant(CReject(idsRejectEx { processId, 9 }));
    QCOMPARE(form->status(), Gui::FormCreateReport::Wait);
    QCOMPARE(m_dialogs.size(), 1);

    // The server's own HTML statement for this request goes to the viewer.
    form->CreateReportClicked();
    CReportData reply;
    reply.GetHtmlFromXmlPacket(*SessionTest::Message(Fixture("reply_26.xml")));
    // The fixture's id differs from the one just asked for, so the reply is passed over: no window
    // is shown and the form goes on waiting.
    QVERIFY(reply.GetReportId() != form->GetRequestId());
    QVERIFY(QMetaObject::invokeMethod(form, "OnHtmlReportReceived", Q_ARG(CReportData, reply)));
    QVERIFY(host.windows.isEmpty());

    // A lost data link resets the status with the connection message.
    emit session->GetDealingSession().DataDisconnect();
    QCOMPARE(form->status(), Gui::FormCreateReport::Wait);
    QCOMPARE(m_dialogs.size(), 2);
    QVERIFY(m_dialogs[1].contains(QStringLiteral("M124")));
    // In Wait nothing more is shown.
    emit session->GetDealingSession().DataDisconnect();
    QCOMPARE(m_dialogs.size(), 2);
}

void tst_StatementForms::cancelWhileProcessingKeepsTheForm()
{
    auto session = NewSession();
    RecordingHost host;
    auto* form = new Gui::FormCreateReport(session.get(), &host);
    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy closed(form, &Gui::BaseQmlForm::Reject);
    form->CreateReportClicked();
    // The old server's reject names its frame.
    emit session->ServerReject(3, QStringLiteral("no"), 157);
    QCOMPARE(form->status(), Gui::FormCreateReport::Wait);
    QCOMPARE(m_dialogs.size(), 1);
    form->CreateReportClicked();
    // Cancel has two meanings: during a wait it ends the wait and keeps the form, and in Wait it
    // closes the form, as the second click shows.
    Click(form, Find(form, "cancel"));
    QCOMPARE(form->status(), Gui::FormCreateReport::Wait);
    QCOMPARE(closed.count(), 0);
    QVERIFY(Find(form, "create")->isVisible());
    Click(form, Find(form, "cancel"));
    QCOMPARE(closed.count(), 1);
}

void tst_StatementForms::calendarOpensBelowTheEditor()
{
    auto session = NewSession();
    RecordingHost host;
    auto* form = new Gui::FormCreateReport(session.get(), &host);
    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* editor = qobject_cast<Gui::BaseDateEdit*>(Find(form, "fromEditor"));
    QVERIFY(editor);
    QCOMPARE(editor->date(), form->periodStartDate());
    // The popup is no visual child of the scene items, so it is looked up by object name among the
    // editor's QObject children.
    QObject* calendar = editor->findChild<QObject*>(QStringLiteral("calendar"));
    QVERIFY(calendar);
    // Disabled until "starting from" is chosen.
    Click(form, Find(form, "fromEditor"));
    QVERIFY(!calendar->property("opened").toBool());
    Click(form, Find(form, "startingFrom"));
    Click(form, Find(form, "fromEditor"));
    QTRY_VERIFY(calendar->property("opened").toBool());
    auto* content = qvariant_cast<QQuickItem*>(calendar->property("contentItem"));
    QVERIFY(content);
    QTRY_VERIFY(content->isVisible());
    const QPointF below = editor->mapToScene(QPointF(0, editor->height()));
    // The background's top left corner is the popup's visible edge; the content item may be inset
    // by padding and would miss the editor's lower left corner.
    const QPointF popup
        = qvariant_cast<QQuickItem*>(calendar->property("background"))->mapToScene(QPointF(0, 0));
    QCOMPARE(popup, below);
    QCOMPARE(editor->MapToGlobal(QPoint(0, 10)), editor->mapToGlobal(QPointF(0, 10)).toPoint());
    // A click on a day sets the editor's date and closes the calendar.
    editor->OnCurrentDateChanged(QDate(2026, 11, 3));
    QCOMPARE(editor->date(), QStringLiteral("03.11.2026"));
    // An editor that is in no window has no place on screen and gives the point back unchanged.
    Gui::BaseDateEdit loose;
    QCOMPARE(loose.MapToGlobal(QPoint(3, 4)), QPoint(3, 4));
}

// The moc file has to come after the class definitions, because BrowserSpy and the test class are
// declared in a .cpp and their meta-object code needs to see them.
QTEST_MAIN(tst_StatementForms)
#include "tst_statementforms.moc"
