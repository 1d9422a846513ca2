/*
 * Tests the line-study module from outside: it sends the messages a chart or the core would send,
 * with records as parameters, and checks the return value, the fields filled in, the module's
 * object list and what the recording core received. Fields are often filled with a known pattern
 * or zeros first, so that an untouched field can be told from a written one. Where a message opens
 * a modal window, a timer started beforehand closes it, since the send does not return until then.
 * One started fixture and one bar series serve all the tests, and cleanup removes whatever lines a
 * test leaves.
 */
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/foldermessages.h"
#include "api/mainwindowmessages.h"
#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "api/xmlrecords.h"
#include "modules/linestudies/module/eventdeletels.h"
#include "modules/linestudies/tests/drawingfixture.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest>

#include <cstring>

namespace {

// Four bytes of 0x5A, so an integer inside memory filled by memset with 0x5A compares equal to it.
// No row expects this number as a real answer.
constexpr int32_t kUntouched = 0x5A5A5A5A;

// The object a row names.
enum Target { Ours, Foreign, Null };

} // namespace

class tst_DrawingModule : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void describesItself();
    void registersItsTexts();
    void createsByKindName_data();
    void createsByKindName();
    void objectRows_data();
    void objectRows();
    void deleteInsideCalculation();
    void kindList();
    void kindPicture_data();
    void kindPicture();
    void propertyDialogOnlyForItsHandle();
    void pageOfALineBeingPlaced_data();
    void pageOfALineBeingPlaced();
    void defaultsFile_data();
    void defaultsFile();
    void deferredDeleteAsksTheCore();
    // Qt Test runs the slots in the order they are declared. This one stops the module that the
    // others need, so it has to stay last.
    void stopDestroysListedObjects();

private:
    DrawingFixture m_fixture;
    BarSeries m_series { 'I', 60, 4 };
};

void tst_DrawingModule::initTestCase()
{
    m_series.fill(50, 1700000000, 3600, 1.1000, 0.0001);
    QVERIFY(m_fixture.start());
}

void tst_DrawingModule::cleanup()
{
    // The copy keeps the loop valid while every delete shortens the module's list.
    for (CBaseClassLS* object : std::vector<CBaseClassLS*>(DrawingFixture::module()->objects()))
        DrawingFixture::send(LS_DELETE_OBJECT, P(object));
    m_fixture.core().clear();
}

void tst_DrawingModule::describesItself()
{
    MODULE_INFO info;
    QCOMPARE(::GetModuleInfo(&info), 0);
    QCOMPARE(QByteArray(info.name), QByteArray("Ovmar.LineStudies module"));
    QCOMPARE(QByteArray(info.description), QByteArray("LineStudy Vantor module"));
    QCOMPARE(QByteArray(info.translationZone), QByteArray("CTranslateLS"));
    // Folds the three parts into one number: 2, 4 and 2 give 200 + 40 + 2 = 242.
    QCOMPARE(info.majorVersion * 100 + info.middleVersion * 10 + info.minorVersion, 242);
    QCOMPARE(info.buildNumber, 85);
    // Checked for null first, because two null handles would pass the comparison that follows.
    QVERIFY(m_fixture.core().interfaceOf("LineStudies"));
    QCOMPARE(m_fixture.core().interfaceOf("LineStudies"), DrawingFixture::module()->interfaceHandle());
}

void tst_DrawingModule::registersItsTexts()
{
    const auto& texts = m_fixture.insertions;
    // The total and the first and last keys pin both the number and the order of the texts, so
    // adding a text to the module means changing this test too.
    QCOMPARE(texts.size(), size_t(142));
    for (const auto& text : texts)
        QCOMPARE(text.first, QByteArray("CTranslateLS"));
    QCOMPARE(texts.front().second, QByteArray("ls0001"));
    QCOMPARE(texts.back().second, QByteArray("IndR0023"));
    QCOMPARE(DrawingFixture::module()->tr("LS0066"), QStringLiteral("Control Point"));
}

void tst_DrawingModule::createsByKindName_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<bool>("created");
    QTest::addColumn<int>("points");
    QTest::newRow("Line") << QByteArray("Line") << true << 2;
    QTest::newRow("Horizontal Line") << QByteArray("Horizontal Line") << true << 1;
    // Names match exactly, including case. The refused rows expect 0 points because the record was
    // zeroed and must stay so.
    QTest::newRow("other case") << QByteArray("horizontal line") << false << 0;
    QTest::newRow("unknown") << QByteArray("Trend") << false << 0;
    QTest::newRow("empty") << QByteArray() << false << 0;
}

void tst_DrawingModule::createsByKindName()
{
    QFETCH(QByteArray, kind);
    QFETCH(bool, created);
    QFETCH(int, points);
    lsCreateRecord record;
    // Zeroing also ends the kind name, as the copy below brings no terminator, and it provides the
    // null object and zero counts that a refused creation must leave.
    std::memset(&record, 0, sizeof record);
    std::memcpy(record.kind, kind.constData(), size_t(kind.size()));
    record.array = m_series.array();
    // 0 means created and 1 means refused.
    QCOMPARE(DrawingFixture::send(LS_CREATE_OBJECT, P(&record)), created ? 0 : 1);
    QCOMPARE(record.object != nullptr, created);
    QCOMPARE(+(record.pointCount), points);
    QCOMPARE(+(record.shapeCount), created ? 1 : 0);
    QCOMPARE(DrawingFixture::module()->objects().size(), size_t(created ? 1 : 0));
    if (!created)
        return;
    // A second object shows that the list keeps the order of creation: the first stays in front,
    // and once it is deleted the second moves up.
    void* second = DrawingFixture::create("Line", &m_series);
    QCOMPARE(DrawingFixture::module()->objects().size(), size_t(2));
    QCOMPARE(static_cast<void*>(DrawingFixture::module()->objects().front()), +(record.object));
    QCOMPARE(DrawingFixture::send(LS_DELETE_OBJECT, P(record.object)), 0);
    QCOMPARE(DrawingFixture::module()->objects().size(), size_t(1));
    QCOMPARE(static_cast<void*>(DrawingFixture::module()->objects().front()), second);
    // Deleted objects are strangers from now on.
    QCOMPARE(DrawingFixture::send(LS_DELETE_OBJECT, P(record.object)), 0);
    // The repeated delete still answers 0 but must not take the second object with it.
    QCOMPARE(DrawingFixture::module()->objects().size(), size_t(1));
}

// Each row of the message table with this module's object, another pointer and null: only our
// object is touched, and the caller's fields stay as they were otherwise.
void tst_DrawingModule::objectRows_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("expected");
    // `ours` is the answer for a "Line": 2 control points, 1 shape, precision 4. For the name it
    // is just the first letter, 'L'.
    const struct
    {
        const char* name;
        unsigned message;
        int ours;
    } rows[] = {
        { "4502 points", LS_GET_COUNT_CONTROL_POINT, 2 },
        { "4504 shapes", LS_GET_COUNT_SHAPE, 1 },
        { "4505 out shapes", LS_GET_COUNT_OUT_SHAPE, 1 },
        { "4515 callback", LS_GET_CALC_FUNCTION, 1 },
        { "4518 precision", LS_GET_PRECISION, 4 },
        { "4516 name", LS_GET_NAME, 'L' },
    };
    // Six messages with three targets each make 18 cases. Only the first target expects an answer;
    // the other two expect the pattern back.
    for (const auto& row : rows) {
        QTest::addRow("%s ours", row.name) << row.message << int(Ours) << row.ours;
        QTest::addRow("%s foreign", row.name) << row.message << int(Foreign) << kUntouched;
        QTest::addRow("%s null", row.name) << row.message << int(Null) << kUntouched;
    }
}

void tst_DrawingModule::objectRows()
{
    QFETCH(unsigned, message);
    QFETCH(int, target);
    QFETCH(int, expected);
    void* line = DrawingFixture::create("Line", &m_series);
    // The address of a local is a valid pointer that the module never handed out.
    int stranger = 0;
    void* object = target == Ours ? line : target == Foreign ? static_cast<void*>(&stranger) : nullptr;

    // One buffer takes whichever answer the message gives. It is as large as its biggest member,
    // the name record, so every reply fits.
    union {
        int32_t value;
        lsCalcCallback callback;
        lsName name;
    } out;
    std::memset(&out, 0x5A, sizeof out);
    int32_t sizes[1] = { kUntouched };
    // The out-shape message needs its own record: a count and a pointer to an array of sizes, here
    // with room for the one shape a line has.
    lsSizeOutShape shapes { kUntouched, sizes };
    ZQ_LPARAM p2 = reinterpret_cast<ZQ_LPARAM>(&out);
    if (message == LS_GET_COUNT_OUT_SHAPE)
        p2 = reinterpret_cast<ZQ_LPARAM>(&shapes);
    // The answer is 0 for foreign and null pointers as well, so only the fields tell whether the
    // object was accepted.
    QCOMPARE(DrawingFixture::send(message, P(object), p2), 0);

    switch (message) {
    case LS_GET_COUNT_OUT_SHAPE:
        QCOMPARE(+(shapes.count), expected);
        // The size entry must be that of lsShapeLine for our line; otherwise the array stays as it
        // was, too.
        QCOMPARE(sizes[0], target == Ours ? int32_t(sizeof(lsShapeLine)) : kUntouched);
        break;
    case LS_GET_CALC_FUNCTION:
        // An untouched callback is compared through its first four bytes as an integer, which
        // avoids reading the pattern as a function pointer.
        if (target == Ours)
            QVERIFY(out.callback == &CDrawingModule::CalcFunction);
        else
            QCOMPARE(+(out.value), expected);
        break;
    case LS_GET_NAME:
        // One character holds one byte of the pattern, so the foreign and null cases compare with
        // 0x5A and not with the four-byte value in the row.
        QCOMPARE(int(out.name.name[0]), target == Ours ? expected : 0x5A);
        break;
    default:
        QCOMPARE(+(out.value), expected);
    }
}

// A delete inside the calculation callback takes the object off the list at once; the
// callback destroys it when the calculation returns.
void tst_DrawingModule::deleteInsideCalculation()
{
    void* line = DrawingFixture::create("Line", &m_series);
    // QPointer turns null when the object is destroyed, so the test can see its end without
    // touching the raw pointer.
    QPointer<QObject> alive(static_cast<CBaseClassLS*>(line));
    // 99 and false are values the checks below refuse, so the test fails if the calculation never
    // sends CORE_UPDATE_LS.
    size_t listedInside = 99;
    bool aliveInside = false;
    // The calculation sends CORE_UPDATE_LS while it runs, and answering it with a delete puts the
    // delete in the middle of the calculation.
    m_fixture.core().answer(CORE_UPDATE_LS, [&](ZQ_WPARAM, ZQ_LPARAM) {
        DrawingFixture::send(LS_DELETE_OBJECT, P(line));
        listedInside = DrawingFixture::module()->objects().size();
        aliveInside = !alive.isNull();
        return 0;
    });
    lsCalcCallback callback = nullptr;
    DrawingFixture::send(LS_GET_CALC_FUNCTION, P(line), reinterpret_cast<ZQ_LPARAM>(&callback));
    QVERIFY(callback);
    callback(line, 1);
    // The earlier answer refers to locals of this test, so it is replaced before they go out of
    // scope. The new one also keeps the next callback from deleting again.
    m_fixture.core().answer(CORE_UPDATE_LS, [](ZQ_WPARAM, ZQ_LPARAM) { return 0; });
    QCOMPARE(listedInside, size_t(0));
    QVERIFY(aliveInside);
    QVERIFY(alive.isNull());
    // The callback and every message now ignore the pointer.
    callback(line, 1);
    // The stale pointer is treated like a foreign one: the message leaves the count alone.
    int count = kUntouched;
    DrawingFixture::send(LS_GET_COUNT_CONTROL_POINT, P(line), reinterpret_cast<ZQ_LPARAM>(&count));
    QCOMPARE(count, kUntouched);
}

// Only the horizontal line is ever listed, and it is not built: the list offers nothing.
void tst_DrawingModule::kindList()
{
    lsName entries[2];
    std::memset(entries, 0, sizeof entries);
    lsKindList list { kUntouched, entries, 0 };
    QCOMPARE(DrawingFixture::send(LS_GET_COUNT_LINE_STUDIES, P(&list)), 0);
    QCOMPARE(+(list.count), 1);
    // Only the horizontal line is offered, however many entries the chart has room for.
    list.count = 2;
    // The room given limits the answer: 1 with room for two entries, 0 with room for none.
    QCOMPARE(DrawingFixture::send(LS_GET_LIST_LINE_STUDIES, P(&list)), 1);
    QCOMPARE(QByteArray(entries[0].name), QByteArray("Horizontal Line"));
    char16_t title[255];
    std::memcpy(title, entries[0].title, sizeof title);
    QCOMPARE(QString::fromUtf16(title), QStringLiteral("Horizontal line"));
    QVERIFY(entries[0].pictureSize > 0);
    // The second entry keeps the zeros it was filled with, so nothing is written past the one kind
    // listed.
    QCOMPARE(entries[1].name[0], '\0');
    list.count = 0;
    QCOMPARE(DrawingFixture::send(LS_GET_LIST_LINE_STUDIES, P(&list)), 0);
    list.count = 1;
    // With filter 1 the list call still answers 1 but leaves the entry empty, and the count call
    // further down leaves `count` as it was.
    list.filter = 1;
    std::memset(entries, 0, sizeof entries);
    QCOMPARE(DrawingFixture::send(LS_GET_LIST_LINE_STUDIES, P(&list)), 1);
    QCOMPARE(entries[0].name[0], '\0');
    list.count = kUntouched;
    QCOMPARE(DrawingFixture::send(LS_GET_COUNT_LINE_STUDIES, P(&list)), 0);
    QCOMPARE(+(list.count), kUntouched);
    // A null record is accepted by both messages and answered with 0.
    QCOMPARE(DrawingFixture::send(LS_GET_COUNT_LINE_STUDIES, 0), 0);
    QCOMPARE(DrawingFixture::send(LS_GET_LIST_LINE_STUDIES, 0), 0);
}

void tst_DrawingModule::kindPicture_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("title");
    QTest::newRow("Line") << QByteArray("Line") << QStringLiteral("Line");
    QTest::newRow("Horizontal Line") << QByteArray("Horizontal Line") << QStringLiteral("Horizontal line");
}

// A kind's picture is a valid PNG of at most 1000 bytes; a larger one is not handed out.
void tst_DrawingModule::kindPicture()
{
    QFETCH(QByteArray, kind);
    QFETCH(QString, title);
    void* line = DrawingFixture::create(kind.constData(), &m_series);
    lsName name;
    // Filling with 0x5A makes a field the module forgot show up: `flag` must be written as 0, and
    // the texts need their own terminators.
    std::memset(&name, 0x5A, sizeof name);
    DrawingFixture::send(LS_GET_NAME, P(line), reinterpret_cast<ZQ_LPARAM>(&name));
    QCOMPARE(QByteArray(name.name), kind);
    char16_t text[255];
    std::memcpy(text, name.title, sizeof text);
    QCOMPARE(QString::fromUtf16(text), title);
    QCOMPARE(+(name.flag), 0);
    QVERIFY(name.pictureSize > 0 && name.pictureSize <= 1000);
    QTemporaryFile png(QDir::tempPath() + QStringLiteral("/XXXXXX.png"));
    QVERIFY(png.open());
    // The checker is another program and reads a path, so the picture goes to a file, and close()
    // flushes it before the check starts. The test needs pngcheck installed; without it
    // waitForFinished fails.
    png.write(reinterpret_cast<const char*>(name.picture), name.pictureSize);
    png.close();
    QProcess check;
    check.start(QStringLiteral("pngcheck"), { png.fileName() });
    QVERIFY(check.waitForFinished());
    QCOMPARE(check.exitCode(), 0);

    // Filled again so that the zeros expected in the picture must come from the next call and not
    // from the first one.
    std::memset(&name, 0x5A, sizeof name);
    DrawingFixture::module()->getPictureLS(
        name, QStringLiteral("T"), QStringLiteral("Big"), QStringLiteral("big.png"), true);
    // For a picture over the limit the size is 0 and all 1000 bytes are cleared, while name and
    // flag are still filled in.
    QCOMPARE(+(name.pictureSize), 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(name.picture), 1000), QByteArray(1000, '\0'));
    QCOMPARE(+(name.flag), 1);
    QCOMPARE(QByteArray(name.name), QByteArray("Big"));
}

void tst_DrawingModule::propertyDialogOnlyForItsHandle()
{
    void* line = DrawingFixture::create("Line", &m_series);
    // Its address stands in for both a foreign interface handle and an unknown object, to show
    // that each alone is enough to be ignored.
    int other = 0;
    lsPropertyDialog foreign { &other, line, nullptr };
    lsPropertyDialog strangerObject { DrawingFixture::module()->interfaceHandle(), &other, nullptr };
    lsPropertyDialog ours { DrawingFixture::module()->interfaceHandle(), line, nullptr };
    // Each colour form that comes up is counted and closed.
    int opened = 0;
    // Has to run before the sends, as the last one waits inside the form until reject() ends it.
    QTimer closer;
    closer.setInterval(10);
    connect(&closer, &QTimer::timeout, this, [&opened] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            ++opened;
            dialog->reject();
        }
    });
    closer.start();
    QCOMPARE(DrawingFixture::send(CORE_SHOW_PROPERTY_DIALOG, 0), 0);
    QCOMPARE(DrawingFixture::send(CORE_SHOW_PROPERTY_DIALOG, P(&foreign)), 0);
    QCOMPARE(DrawingFixture::send(CORE_SHOW_PROPERTY_DIALOG, P(&strangerObject)), 0);
    // A form opened by one of the three refused requests would have run an event loop, and the
    // timer would have counted it.
    QCOMPARE(opened, 0);
    QCOMPARE(DrawingFixture::send(CORE_SHOW_PROPERTY_DIALOG, P(&ours)), 0);
    QCOMPARE(opened, 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_DrawingModule::pageOfALineBeingPlaced_data()
{
    QTest::addColumn<unsigned>("message");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("placed");
    QTest::addColumn<bool>("warned");
    // `action` matters only for the 10054 rows, where 1 applies the page and 0 closes it; closing
    // brings no warning even while placing. The 10032 rows send the line itself and leave the
    // column unused.
    QTest::newRow("10032 while placing") << RMGUI_APPLY_PROPERTY_PAGE << 0 << false << true;
    QTest::newRow("10054 applied while placing") << PROP_PROPERTY_CHANGE_DATA << 1 << false << true;
    QTest::newRow("10054 closed while placing") << PROP_PROPERTY_CHANGE_DATA << 0 << false << false;
    QTest::newRow("10032 placed") << RMGUI_APPLY_PROPERTY_PAGE << 0 << true << false;
    QTest::newRow("10054 applied placed") << PROP_PROPERTY_CHANGE_DATA << 1 << true << false;
}

void tst_DrawingModule::pageOfALineBeingPlaced()
{
    QFETCH(unsigned, message);
    QFETCH(int, action);
    QFETCH(bool, placed);
    QFETCH(bool, warned);
    void* line = DrawingFixture::create("Line", &m_series);
    // Two exchanged points end the placing of a line; without them IsReady() stays false and the
    // line counts as being created.
    if (placed) {
        LineExchange x;
        x.set(0, 1, m_series.time(10), 10, 1.1);
        x.set(1, 1, m_series.time(20), 20, 1.2);
        x.exchange(line);
    }
    QVERIFY(static_cast<CBaseClassLS*>(line)->IsReady() == placed);
    // Drops what creating and placing sent, so the seven changes counted at the end belong to the
    // refused apply.
    m_fixture.core().clear();

    QString title;
    QString text;
    QTimer closer;
    closer.setInterval(5);
    // Title and text are read before accept() closes the box. If no box appears both stay empty,
    // which is how the test knows there was no warning.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            title = box->windowTitle();
            text = box->text();
            box->accept();
        }
    });
    closer.start();
    PROPERTY_PAGE page {};
    PROPERTY_CHANGE change { &page, line, action };
    // The two messages differ in their first parameter: one takes the line, the other a record
    // with page, line and action.
    QCOMPARE(DrawingFixture::send(message, message == RMGUI_APPLY_PROPERTY_PAGE ? P(line) : P(&change)), 0);
    closer.stop();
    QCOMPARE(!text.isEmpty(), warned);
    if (warned) {
        QCOMPARE(title, QStringLiteral("Warning"));
        QCOMPARE(text, QStringLiteral("You can't change properties of Line Study in create mode"));
        // The page was refilled from the line's seven values.
        QCOMPARE(m_fixture.core().count(PROP_PROPERTY_CHANGED, m_fixture.window()), 7);
    }
}

void tst_DrawingModule::defaultsFile_data()
{
    QTest::addColumn<QString>("userDir");
    QTest::addColumn<bool>("withConfigFolder");
    QTest::addColumn<QString>("expected"); // under the test's root; empty: no file
    // The config folder is refused in this row, which shows that a usable user folder is enough.
    // The next row reverses this and expects the file in folder 50.
    QTest::newRow("user folder") << QStringLiteral("<root>/user") << false
                                 << QStringLiteral("/user/etc/LSModule.qvd");
    QTest::newRow("no user folder") << QString() << true << QStringLiteral("/50/LSModule.qvd");
    QTest::newRow("nothing known") << QString() << false << QString();
    // A relative or over-long user folder is refused, not shortened or completed, and with no
    // config folder to fall back on nothing is written.
    QTest::newRow("relative") << QStringLiteral("user") << false << QString();
    QTest::newRow("over-long") << QStringLiteral("<root>/") + QString(300, QLatin1Char('u')) << false
                               << QString();
}

// The defaults file lies in the user's folders only; the line keeps its node there.
void tst_DrawingModule::defaultsFile()
{
    QFETCH(QString, userDir);
    QFETCH(bool, withConfigFolder);
    QFETCH(QString, expected);
    const QString root = m_fixture.core().root();
    // The root is known only from the running core, so the rows carry a marker that is filled in
    // here.
    userDir.replace(QStringLiteral("<root>"), root);
    m_fixture.core().answer(m_fixture.window(), MWI_GET_USER_DIR, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        if (userDir.isEmpty())
            return 1;
        std::memcpy(reinterpret_cast<char16_t*>(p1), userDir.utf16(), size_t(userDir.size()) * 2);
        return 0;
    });
    // When the config folder is allowed, the core's usual answer stays in place.
    if (!withConfigFolder)
        m_fixture.core().answer(CORE_GET_TYPE_FOLDER, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
    // Both folders exist in every row, so a missing file is never due to a missing folder.
    QDir(root).mkpath(QStringLiteral("user/etc"));
    QDir(root).mkpath(QStringLiteral("50"));
    // Removes a file left by an earlier row, so the node counted below was written by this one.
    // With nothing expected the path is the root directory itself, which QFile::remove does not
    // delete.
    QFile::remove(root + expected);

    const QString path = DrawingFixture::module()->defaultsPath();
    // An empty user folder joined with "/etc" would give a path at the top of the file system;
    // this guards against it.
    QVERIFY(!path.startsWith(QLatin1String("/etc")));
    // Creating the line is what writes its defaults, so it must happen while the answers for this
    // row still hold.
    DrawingFixture::create("Line", &m_series);
    m_fixture.core().answer(m_fixture.window(), MWI_GET_USER_DIR, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
    m_fixture.core().answer(CORE_GET_TYPE_FOLDER, nullptr);
    if (expected.isEmpty()) {
        // No file expected means that no serialization may even have started.
        QCOMPARE(m_fixture.core().count(CORE_SZ_START), 0);
        return;
    }
    QCOMPARE(path, root + expected);
    QProcess xmllint;
    // The XPath count prints 1 when the line's node is there exactly once; 0 or 2 would mean it
    // was lost or written twice. This needs xmllint installed.
    xmllint.start(QStringLiteral("xmllint"),
        { QStringLiteral("--xpath"), QStringLiteral("count(/DefaultParameterLS/LSLINE)"), path });
    QVERIFY(xmllint.waitForFinished());
    QCOMPARE(xmllint.readAllStandardOutput().trimmed(), QByteArray("1"));
}

void tst_DrawingModule::deferredDeleteAsksTheCore()
{
    void* line = DrawingFixture::create("Line", &m_series);
    m_fixture.core().copyRecord(CORE_DEL_LS_FROM_MODULE, sizeof(coreDelLsFromModule));
    const coreDelLsFromModule request { 0, m_series.item(), DrawingFixture::module()->interfaceHandle(),
        line };
    // Both events carry the same request and differ only in their type, 2001 or 2000; exactly one
    // message to the core may result. postEvent takes ownership, so they are made on the heap.
    QCoreApplication::postEvent(
        &DrawingFixture::module()->deleteReceiver(), new events::EventDeleteLs(2001, request));
    QCoreApplication::postEvent(
        &DrawingFixture::module()->deleteReceiver(), new events::EventDeleteLs(2000, request));
    // Posting alone sends nothing; the core hears of it when the receiver's queue is delivered on
    // the next line.
    QCOMPARE(m_fixture.core().count(CORE_DEL_LS_FROM_MODULE), 0);
    QCoreApplication::sendPostedEvents(&DrawingFixture::module()->deleteReceiver());
    const auto sent = m_fixture.core().take(CORE_DEL_LS_FROM_MODULE);
    QCOMPARE(sent.size(), size_t(1));
    const auto got = sent.front().as<coreDelLsFromModule>();
    QCOMPARE(+(got.item), m_series.item());
    QCOMPARE(+(got.drawingInterface), DrawingFixture::module()->interfaceHandle());
    QCOMPARE(+(got.object), line);
    // The chart deletes it when the core relays the request.
    QCOMPARE(DrawingFixture::module()->objects().size(), size_t(1));
}

// Objects left at stop are destroyed, and so their pages are withdrawn from the main window.
void tst_DrawingModule::stopDestroysListedObjects()
{
    // Neither line is deleted by the test, so both pointers can only turn null through the stop
    // message.
    QPointer<QObject> first(static_cast<CBaseClassLS*>(DrawingFixture::create("Line", &m_series)));
    QPointer<QObject> second(static_cast<CBaseClassLS*>(DrawingFixture::create("Line", &m_series)));
    QCOMPARE(DrawingFixture::send(CORE_STOP_MODULE), 0);
    QVERIFY(first.isNull());
    QVERIFY(second.isNull());
    QVERIFY(DrawingFixture::module()->objects().empty());
    // One withdrawn page for each of the two lines.
    QCOMPARE(m_fixture.core().count(PROP_PAGE_CLOSED, m_fixture.window()), 2);
}

QTEST_MAIN(tst_DrawingModule)
#include "tst_drawingmodule.moc"
