/*
 * Drives the chart module by sending it window messages through the fixture, then checks the
 * answer code, the state of the chart widgets and the messages the module sent in return. The
 * fixture's core records those messages, and initTestCase tells it how many bytes of some records
 * to copy, since the tests read them after the sending call has ended. The module is started once
 * for all tests; after each row cleanup sends it a stop, leaves game mode and empties the recorded
 * messages. In these tests a handled message answers 0, while a null record or a chart that is
 * gone answers 1.
 */
#include "api/undorecords.h"
#include "api/xmlrecords.h"
#include "modules/chart/tests/chartfixture.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/widget/formmessage.h"
#include "testsupport/serializerfile.h"

#include <QApplication>
#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning false lets the event go on to the widget, so counting does not stop the
        // painting it measures.
        return false;
    }
};

// Encodes the logo resource as PNG in memory, to be compared byte for byte with what the module
// delivers. If the resource is not found, the image is null, nothing is written and the result is
// empty; nameAndIcon checks for that first.
QByteArray LogoPng()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(QStringLiteral(":/graphlogo.png")).save(&buffer, "PNG");
    return png;
}

// The title a 5033 carried.
QString Caption(const ZqTest::FakeCore::Message& m)
{
    // The text starts right after the object pair, the layout that the copy function in
    // initTestCase puts together. No length is passed, so reading ends at the first null unit.
    return QString::fromUtf16(
        reinterpret_cast<const char16_t*>(m.record.constData() + sizeof(CORE_OBJECT_SYSTEM)));
}

} // namespace

class tst_ChartWindow : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this by its name, so it has to be a slot. It stands apart from the
    // private slots because Qt Test runs those as tests.
    void OpenedUrl(const QUrl& url) { m_opened << url; }

private slots:
    void initTestCase();
    // Qt Test calls this after each data row, not just once per test function.
    void cleanup();
    void createAndDelete_data();
    void createAndDelete();
    void chartGoesWithItsHost();
    void repaintsEverySecond();
    void resizeFitsTheHost();
    void focusLeavesOneActiveChart();
    void showClearsTheHiddenFlag();
    void nameAndIcon_data();
    void nameAndIcon();
    void title();
    void milestoneIsCut();
    void captionKeepsToItsBuffer_data();
    void captionKeepsToItsBuffer();
    void errorBoxes_data();
    void errorBoxes();
    void formLinks_data();
    void formLinks();

private:
    void Load(CRGraphWidget* chart);
    void SetGameMode(int code);

    ChartFixture m_chart;
    // The shared parent of most charts, 400 by 300 between tests. Members are destroyed in reverse
    // order, so charts still parented here go before the fixture does.
    QWidget m_host;
    QList<QUrl> m_opened;
};

void tst_ChartWindow::initTestCase()
{
    // This message spreads its content over two pointers, the object pair in p1 and the caption in
    // p2, so a plain size is not enough. The length counts UTF-16 units, hence the factor of 2 for
    // bytes.
    m_chart.core().copyRecord(ZQ_WINDOW_COMPONENT_SET_CAPTION, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return QByteArray(reinterpret_cast<const char*>(p1), sizeof(CORE_OBJECT_SYSTEM))
            + QByteArray(reinterpret_cast<const char*>(p2), kZqwcCaptionLength * 2);
    });
    m_chart.core().copyRecord(ZQ_WINDOW_COMPONENT_CHANGE_SHOW, sizeof(zqwcChangeShow));
    m_chart.core().copyRecord(CORE_ERASE_UNDO_FOR_ROOT, sizeof(CORE_OBJECT_SYSTEM));
    QVERIFY(m_chart.start());
    m_host.resize(400, 300);
    m_host.show();
}

void tst_ChartWindow::cleanup()
{
    // The module must hold no chart of an earlier row when the next one starts: createAndDelete
    // expects a widget list with just its own chart.
    ChartFixture::send(CORE_STOP_MODULE);
    SetGameMode(1002);
    m_chart.core().clear();
}

// Puts the chart into the loading state by handing it a desktop node. Nothing here ends that
// state, so after this call the chart stays loading, which is what the focus, show and error box
// tests need.
void tst_ChartWindow::Load(CRGraphWidget* chart)
{
    // The file and the root node stay in scope until the send has returned, so the node data
    // filled from them is valid while the module reads it.
    ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/desk.xml"));
    std::unique_ptr<CXMLWorkData> root = file.node("Desk");
    coreSzNode node {};
    root->fillNodeData(node);
    QCOMPARE(ChartFixture::send(CORE_LOAD_DESKTOP, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
    QVERIFY(chart->IsLoading());
}

// Delivers a core event addressed to the module itself. errorBoxes sends 1001 to enter game mode
// and cleanup sends 1002 to leave it, so one row's mode does not reach the next.
void tst_ChartWindow::SetGameMode(int code)
{
    ZQEvent event;
    // Clears the fields that are not set below, so the module does not read leftover stack bytes.
    std::memset(&event, 0, sizeof event);
    event.receiverInterface = ChartFixture::module()->GetModuleInterface();
    event.receiverObject = ChartFixture::module();
    event.code = code;
    QCOMPARE(ChartFixture::send(CORE_RECIVE_EVENT, P(&event)), 0);
}

void tst_ChartWindow::createAndDelete_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("report");
    QTest::newRow("normal chart") << 0 << false;
    QTest::newRow("report chart") << 1 << true;
    // Mode 1 alone makes a report chart here; 2 is treated like 0.
    QTest::newRow("any other mode") << 2 << false;
}

// 5004 erases the chart's undo entries, then the chart's page closes once.
void tst_ChartWindow::createAndDelete()
{
    QFETCH(int, mode);
    QFETCH(bool, report);
    CRGraphWidget* chart = m_chart.create(&m_host, mode);
    QVERIFY(chart);
    QCOMPARE(chart->parentWidget(), &m_host);
    QVERIFY(chart->isVisible());
    QVERIFY(!chart->testAttribute(Qt::WA_NativeWindow));
    QCOMPARE(chart->IsReportChart(), report);
    // Auto scroll is the opposite of the report flag: a normal chart starts with it on, a report
    // chart with it off.
    QCOMPARE(chart->IsAutoScroll(), !report);
    QVERIFY(chart->IsActiveChart());
    QCOMPARE(chart->size(), m_host.size());
    QCOMPARE(ChartFixture::module()->GetWidgets(), std::vector<CRGraphWidget*>({ chart }));
    QCOMPARE(ChartFixture::module()->GetMainWindowInterface(), m_chart.window());

    // Drops the messages caused by creating the chart, so that the order checked below belongs to
    // the deletion.
    m_chart.core().clear();
    // A QPointer turns null when its object is destroyed. No event loop runs before the check, so
    // the widget has to be deleted within the send and not later.
    QPointer<CRGraphWidget> watch(chart);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart)), 0);
    QVERIFY(!watch);
    QVERIFY(ChartFixture::module()->GetWidgets().empty());
    const auto sent = m_chart.core().messages();
    std::vector<unsigned> order;
    for (const auto& m : sent) {
        if (m.message == CORE_ERASE_UNDO_FOR_ROOT || m.message == PROP_PAGE_CLOSED)
            order.push_back(m.message);
    }
    // The trade settings page closes first, then the chart's own.
    QCOMPARE(order, std::vector<unsigned>({ CORE_ERASE_UNDO_FOR_ROOT, PROP_PAGE_CLOSED, PROP_PAGE_CLOSED }));
    const auto erased = m_chart.core().take(CORE_ERASE_UNDO_FOR_ROOT).front().as<CORE_OBJECT_SYSTEM>();
    QCOMPARE(erased.m_if, ChartFixture::module()->GetModuleInterface());
    // The chart no longer exists here; its pointer is compared as an address and never followed.
    QCOMPARE(erased.m_object, static_cast<void*>(chart));
    QCOMPARE(m_chart.core().count(PROP_PAGE_CLOSED, m_chart.window()), 2);
    // The old address serves as a key that the module no longer finds, so the answer is 1.
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_SHOW, P(chart)), 1);
}

// Deleting a parent widget deletes its children without any delete message. The module has to
// notice this itself and drop that chart from its list while keeping the other one.
void tst_ChartWindow::chartGoesWithItsHost()
{
    auto* host = new QWidget(&m_host);
    CRGraphWidget* chart = m_chart.create(host);
    CRGraphWidget* other = m_chart.create(&m_host);
    QVERIFY(chart && other);
    delete host;
    QCOMPARE(ChartFixture::module()->GetWidgets(), std::vector<CRGraphWidget*>({ other }));
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_SHOW, P(chart)), 1);
}

void tst_ChartWindow::repaintsEverySecond()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    QCOMPARE(chart->GetRepaintInterval(), 1000);
    // Lets the paints caused by creating and showing the chart pass before counting starts.
    QTest::qWait(50);
    PaintCounter paints;
    chart->installEventFilter(&paints);
    // At one repaint per 1000 ms, two paints take about two seconds; the 5000 ms limit leaves room
    // for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(paints.count >= 2, 5000);
}

void tst_ChartWindow::resizeFitsTheHost()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    m_host.resize(520, 310);
    // Moves the chart away from the host's size, so that the match below must come from the
    // message.
    chart->resize(10, 10);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_RESIZE, P(chart)), 0);
    QCOMPARE(chart->size(), QSize(520, 310));
    // The host is shared, so its usual size is put back for later tests.
    m_host.resize(400, 300);
}

void tst_ChartWindow::focusLeavesOneActiveChart()
{
    CRGraphWidget* first = m_chart.create(&m_host);
    CRGraphWidget* second = m_chart.create(&m_host);
    CRGraphWidget* third = m_chart.create(&m_host);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(second)), 0);
    QVERIFY(!first->IsActiveChart() && second->IsActiveChart() && !third->IsActiveChart());
    Load(third);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_TAKE_FOCUS, P(third)), 0);
    // Focus on a loading chart is answered with 0 but changes nothing: the second chart stays the
    // active one.
    QVERIFY(second->IsActiveChart() && !third->IsActiveChart());
}

void tst_ChartWindow::showClearsTheHiddenFlag()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    chart->hide();
    QVERIFY(chart->IsHidden());
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_SHOW, P(chart)), 0);
    QVERIFY(!chart->IsHidden());
    // Shows the widget first, so that the following hide is a real change whatever the message
    // above did to it.
    chart->show();
    chart->hide();
    QVERIFY(chart->IsHidden());
    Load(chart);
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_SHOW, P(chart)), 0);
    // While the chart loads, the show message still answers 0 but leaves the hidden flag set.
    QVERIFY(chart->IsHidden());
}

void tst_ChartWindow::nameAndIcon_data()
{
    const int png = int(LogoPng().size());
    QTest::addColumn<bool>("buffer");
    QTest::addColumn<int>("capacity");
    QTest::addColumn<bool>("copied");
    QTest::newRow("no buffer") << false << 4096 << false;
    // One byte short of the image: the module must copy nothing rather than a cut image.
    QTest::newRow("too small") << true << png - 1 << false;
    QTest::newRow("exact") << true << png << true;
    QTest::newRow("larger") << true << 4096 << true;
}

void tst_ChartWindow::nameAndIcon()
{
    QFETCH(bool, buffer);
    QFETCH(int, capacity);
    QFETCH(bool, copied);
    const QByteArray png = LogoPng();
    QVERIFY(!png.isEmpty());
    QByteArray bytes(4096, char(0x5a));
    auto record = std::make_unique<zqwcNameCompUnicode>();
    // Fills the record with a non-zero pattern, so the zero expected in reserved must be written
    // by the module.
    std::memset(record.get(), 0x11, sizeof(zqwcNameCompUnicode));
    record->buffer = buffer ? reinterpret_cast<uint8_t*>(bytes.data()) : nullptr;
    record->size = capacity;
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_GET_UNAME, P(record.get())), 0);
    QCOMPARE(Common::FixedUtf16Text(record->name), QStringLiteral("Chart window"));
    QCOMPARE(record->reserved, 0);
    // The size field works both ways: it brings the capacity in and returns the image length, or
    // stays as it was when nothing was copied.
    QCOMPARE(record->size, copied ? int(png.size()) : capacity);
    if (copied)
        QCOMPARE(bytes.left(png.size()), png);
    // Bytes after the image, or the whole buffer when nothing was copied, must still hold the 0x5a
    // pattern.
    QCOMPARE(bytes.mid(copied ? png.size() : 0), QByteArray(4096 - (copied ? png.size() : 0), char(0x5a)));
    QCOMPARE(ChartFixture::send(ZQ_WINDOW_COMPONENT_GET_UNAME, 0), 1);
}

// The product name is asked again while it is empty, and kept once known.
void tst_ChartWindow::title()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    m_chart.core().clear();
    QCOMPARE(chart->UpdateTitle(), QStringLiteral(", Chart window"));
    auto sent = m_chart.core().take(ZQ_WINDOW_COMPONENT_SET_CAPTION);
    QCOMPARE(sent.size(), size_t(1));
    QCOMPARE(sent.front().object, m_chart.window());
    const auto pair = sent.front().as<CORE_OBJECT_SYSTEM>();
    QCOMPARE(pair.m_if, ChartFixture::module()->GetModuleInterface());
    QCOMPARE(pair.m_object, static_cast<void*>(chart));
    QCOMPARE(Caption(sent.front()), QStringLiteral(", Chart window"));

    m_chart.productName = QString(245, QLatin1Char('S'));
    // The full title would have 245 + 14 = 259 units. It is cut to 251, which is the name and \",
    // Char\", and three dots bring it to the limit of 254.
    const QString cut = QString(245, QLatin1Char('S')) + QStringLiteral(", Char...");
    QCOMPARE(cut.size(), 254);
    QCOMPARE(chart->UpdateTitle(), cut);
    QCOMPARE(Caption(m_chart.core().take(ZQ_WINDOW_COMPONENT_SET_CAPTION).front()), cut);
    m_chart.productName = QStringLiteral("Other");
    // A name once known is not asked for again, so the new one does not show.
    QCOMPARE(chart->UpdateTitle(), cut);
}

void tst_ChartWindow::milestoneIsCut()
{
    CRGraphWidget* chart = m_chart.create(&m_host);
    m_chart.core().clear();
    chart->UndoMilestone(QString(300, QLatin1Char('m')));
    chart->UndoMilestone(QStringLiteral("Create area"));
    chart->ChangeDesktop();
    const auto sent = m_chart.core().take(ZQ_WINDOW_COMPONENT_CHANGE_SHOW);
    QCOMPARE(sent.size(), size_t(3));
    for (const auto& m : sent)
        QCOMPARE(m.object, m_chart.window());
    // Of 300 characters 258 remain. The text is read up to its null byte, so the terminator must
    // fit in the field as well.
    QCOMPARE(QByteArray(sent[0].as<zqwcChangeShow>().text), QByteArray(258, 'm'));
    QCOMPARE(QByteArray(sent[1].as<zqwcChangeShow>().text), QByteArray("Create area"));
    // ChangeDesktop sends the same message as a milestone, but with an empty text.
    QCOMPARE(QByteArray(sent[2].as<zqwcChangeShow>().text), QByteArray());
}

void tst_ChartWindow::captionKeepsToItsBuffer_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<int>("units");
    // With no capacity not even a terminator may be written; -1 skips the text checks.
    QTest::newRow("none") << 0 << -1;
    QTest::newRow("one") << 1 << 0;
    QTest::newRow("short") << 10 << 9;
    // This row needs a title of 254 units, although the capacity is 300. The test named title,
    // which runs earlier, is the one that sets so long a product name, so keep that order.
    QTest::newRow("whole") << 300 << 254;
}

void tst_ChartWindow::captionKeepsToItsBuffer()
{
    QFETCH(int, capacity);
    QFETCH(int, units);
    CRGraphWidget* chart = m_chart.create(&m_host);
    const QString title = chart->UpdateTitle();
    std::vector<char16_t> buffer(400, char16_t(0x7777));
    zqwcGetCaption record { ChartFixture::module()->GetModuleInterface(), chart, capacity };
    QCOMPARE(ChartFixture::send(
                 ZQ_WINDOW_COMPONENT_GET_CAPTION, P(&record), reinterpret_cast<ZQ_LPARAM>(buffer.data())),
        0);
    if (units >= 0) {
        QCOMPARE(QString::fromUtf16(buffer.data(), units), title.left(units));
        QCOMPARE(buffer[size_t(units)], char16_t(0));
    }
    // Units from the capacity on must be untouched. With capacity 10, units 0 to 8 hold text, unit
    // 9 the null, and checking starts at unit 10.
    for (size_t i = size_t(std::max(capacity, 0)); i < buffer.size(); ++i)
        QCOMPARE(buffer[i], char16_t(0x7777));
    QCOMPARE(
        ChartFixture::send(ZQ_WINDOW_COMPONENT_GET_CAPTION, 0, reinterpret_cast<ZQ_LPARAM>(buffer.data())),
        1);
}

void tst_ChartWindow::errorBoxes_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("gameMode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::newRow("shown") << "shown" << false << "gr0051"
                           << "gr0052";
    QTest::newRow("game mode") << "shown" << true << "gr0059"
                               << "gr0060";
    QTest::newRow("hidden") << "hidden" << false << ""
                            << "";
    QTest::newRow("loading") << "loading" << false << ""
                             << "";
}

// The candle error from the tool bar model shows the form of its texts, or none.
void tst_ChartWindow::errorBoxes()
{
    QFETCH(QString, state);
    QFETCH(bool, gameMode);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    CRGraphWidget* chart = m_chart.create(&m_host);
    if (gameMode)
        SetGameMode(1001);
    if (state == QLatin1String("hidden"))
        chart->hide();
    else if (state == QLatin1String("loading"))
        Load(chart);
    // Stays \"none\" if no form ever appears, which tells a missing form from one with an empty
    // text.
    QString shownText = QStringLiteral("none");
    QString shownTitle;
    QTimer closer;
    closer.setInterval(20);
    // A modal form keeps the emit below from returning, so the timer reads and closes it from
    // inside the form's own event loop. Ticks that find no modal widget do nothing.
    connect(&closer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* form = modal->findChild<GraphGui::FormMessage*>()) {
            shownText = form->GetText();
            shownTitle = form->GetTitle();
            QVERIFY(form->rootObject());
            form->CloseForm();
        }
    });
    closer.start();
    emit chart->GetToolbarModel()->ShowGraphTypeError();
    closer.stop();
    CRGraphModule* module = ChartFixture::module();
    QCOMPARE(shownText, text.isEmpty() ? QStringLiteral("none") : module->tr(text));
    QCOMPARE(shownTitle, caption.isEmpty() ? QString() : module->tr(caption));
}

void tst_ChartWindow::formLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://support.example/chat" << true;
    QTest::newRow("http") << "http://support.example/" << true;
    QTest::newRow("mail") << "mailto:help@support.example" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    // A bare path has no scheme at all, so it must be refused as well.
    QTest::newRow("local path") << "/etc/passwd" << false;
    QTest::newRow("script") << "javascript:alert(1)" << false;
    QTest::newRow("other scheme") << "ftp://support.example/" << false;
    QTest::newRow("empty") << "" << false;
}

// The support link and the message's own links open in the browser for web and mail addresses
// only; the form stays open.
void tst_ChartWindow::formLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    GraphGui::FormMessage form(0, QStringLiteral("<a href=\"%1\">here</a>").arg(link),
        QStringLiteral("Error"), QStringLiteral("Client support service"), link, QStringLiteral("Close"));
    QSignalSpy closed(&form, &Gui::BaseQmlForm::Accept);
    // Handlers for the refused schemes are set too: a link opened by mistake then lands in
    // m_opened instead of starting a program.
    const QStringList schemes { "http", "https", "mailto", "file", "javascript", "ftp" };
    for (const QString& scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, this, "OpenedUrl");
    m_opened.clear();
    QCOMPARE(form.OpenLink(link), opened);
    // URL handlers apply to the whole application, so they are removed before the next row.
    for (const QString& scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    QCOMPARE(m_opened, opened ? QList<QUrl> { QUrl(link) } : QList<QUrl>());
    QCOMPARE(closed.count(), 0);
}

// Creates the QApplication the widgets need and runs the private slots in the order they are
// declared. The class has Q_OBJECT inside a .cpp, so its moc output is included below.
QTEST_MAIN(tst_ChartWindow)
#include "tst_chartwindow.moc"
