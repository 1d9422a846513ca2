/*
 * Tests that a desk of nested splitters, frames and empty cells survives the way into
 * userdesktop.xml and back, with a fake core and peers in place of real modules. Trees are
 * compared as text through Describe, sizes as one list per splitter, and the file itself through
 * xmllint. QtTest runs the slots in the order of their declaration, and this matters:
 * savedDocument reads the file that saveAndReload leaves, and editedIndexOrder then overwrites it.
 * The later tests write their own input first.
 */
#include "framework/module/moduleexports.h"
#include "modules/shell/desks/emptymariganewidget.h"
#include "modules/shell/desks/mariganesplitter.h"
#include "modules/shell/desks/maximizedwidgetstub.h"
#include "modules/shell/desks/serialize.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/tests/deskfixture.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

ZQ_DECLARE_MODULE(DeskTestModule)

using Marigane::EmptyMariganeWidget;
using Marigane::MariganeSplitter;
using Marigane::MariganeWidget;
using Marigane::RootMariganeSplitter;
using serialize_user_data::Serialize;

namespace {

// The tree below a splitter as text: S(orientation)[...], F(component name, maximized), E.
QString Describe(QWidget* widget)
{
    // Checked first, because a maximized frame leaves this stub in its pane. The stub is described
    // by the frame it holds plus "*", so the frame still shows at its place in the tree.
    if (auto* stub = dynamic_cast<Marigane::MaximizedWidgetStub*>(widget))
        return Describe(stub->widget()) + QStringLiteral("*");
    if (qobject_cast<EmptyMariganeWidget*>(widget))
        return QStringLiteral("E");
    if (auto* frame = qobject_cast<MariganeWidget*>(widget)) {
        // A frame around a module host goes by the host's title, such as "Peer QuoteVantorTable";
        // any other frame goes by its object name, such as "DealingVantor".
        auto* host = qobject_cast<Gui::SimpleModuleWidget*>(frame->getCentralWidget());
        return QStringLiteral("F(%1)").arg(host ? host->windowTitle() : frame->objectName());
    }
    auto* splitter = qobject_cast<MariganeSplitter*>(widget);
    // Any other widget gives "?", and so does null, since both kinds of cast pass null through.
    if (!splitter)
        return QStringLiteral("?");
    QStringList children;
    // Children appear in pane order, so a vertical splitter with a frame above an empty cell reads
    // S(v)[F(Peer QuoteVantorTable),E].
    for (int i = 0; i < splitter->count(); ++i)
        children << Describe(splitter->widget(i));
    return QStringLiteral("S(%1)[%2]")
        .arg(splitter->orientation() == Qt::Horizontal ? QStringLiteral("h") : QStringLiteral("v"),
            children.join(QLatin1Char(',')));
}

// Every splitter's sizes waiting for the next show, in tree order.
QList<QList<int>> PendingSizes(MariganeSplitter* splitter)
{
    // The splitter's own sizes come first, then those of each nested splitter in pane order. A
    // splitter with nothing pending still adds its empty list, so positions stay comparable.
    QList<QList<int>> all { splitter->PendingSizes() };
    for (int i = 0; i < splitter->count(); ++i) {
        if (auto* inner = qobject_cast<MariganeSplitter*>(splitter->widget(i)))
            all += PendingSizes(inner);
    }
    return all;
}

// The same walk as PendingSizes over the sizes in effect, so equal positions in the two results
// mean the same splitter.
QList<QList<int>> Sizes(MariganeSplitter* splitter)
{
    QList<QList<int>> all { splitter->sizes() };
    for (int i = 0; i < splitter->count(); ++i) {
        if (auto* inner = qobject_cast<MariganeSplitter*>(splitter->widget(i)))
            all += Sizes(inner);
    }
    return all;
}

// The marker text keeps a file that cannot be opened from passing as an empty one.
QByteArray Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// False when the file cannot be opened or was not written whole. The file is closed on return, so
// the next reader sees all of it.
bool Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Needs xmllint on the path. If it cannot run or finds nothing, the result is an empty string,
// which matches none of the values the tests expect.
QString XPath(const QString& path, const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, path });
    lint.waitForFinished();
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

// A desk as a hand edit could leave it: the children are out of order, index 0 and index 1 are
// used more than once, one frame has no index, one has no component and one element is unknown.
// The four sizes fit the four panes that editedIndexOrder expects.
const char kEdited[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<MainWindow><ComponentsPage><RootMarigane orientation="horizontal" TabName="Desk">
<MariganeSplitter orientation="vertical" Index="0" sizes="100 200 300 400">
<EmptyMariganeWidget Index="2"/>
<MariganeWidget Index="0"><Component FInterface="Windowcomponent" FProvider="QUORVEL" FName="QuoteVantorTable" Text="q"/></MariganeWidget>
<MariganeWidget Index="1"><Component FInterface="Windowcomponent" FProvider="QUORVEL" FName="DealingVantor"/></MariganeWidget>
<MariganeWidget Index="1"><Component FInterface="Windowcomponent" FProvider="QUORVEL" FName="Mystery"/></MariganeWidget>
<MariganeWidget Index="0"><Component FInterface="Windowcomponent" FProvider="QUORVEL" FName="Graphics Vantor" Instrument="EUR/USD"/></MariganeWidget>
<MariganeWidget><Component FInterface="Windowcomponent" FProvider="QUORVEL" FName="zqNewsVantor"/></MariganeWidget>
<MariganeWidget Index="0"/>
<Unknown Index="0"/>
</MariganeSplitter></RootMarigane></ComponentsPage></MainWindow>
)";

} // namespace

class tst_DeskDocument : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void saveAndReload();
    void savedDocument_data();
    void savedDocument();
    void editedIndexOrder();
    void sizesWhereThePanesMatch_data();
    void sizesWhereThePanesMatch();
    void readOnlyIsNotWritten();
    void unreadableFileIsKeptAside_data();
    void unreadableFileIsKeptAside();
    void findNodesStopsAtTheName();

private:
    // The folder that the desk tests share; initTestCase creates it. unreadableFileIsKeptAside and
    // findNodesStopsAtTheName work elsewhere, directly below the core's root.
    QString Folder() const { return m_core.folder(161) + QStringLiteral("/demo1"); }
    QString File() const { return Folder() + QStringLiteral("/userdesktop.xml"); }
    // The document stays with the caller and has to be open while the node is in use. Callers use
    // the result unchecked, so their file needs a "ComponentsPage".
    std::shared_ptr<CXMLWorkData> Desk(Serialize& document)
    {
        return XmlUtility::GetNodeForLoad(*document.getRoot(), "ComponentsPage");
    }

    ZqTest::FakeCore m_core;
    void* m_quotes = nullptr;
    void* m_news = nullptr;
    // Both are taken from the first page of saveAndReload, which is destroyed before the file is
    // read back.
    QString m_savedTree;
    QList<QList<int>> m_savedSizes;
};

void tst_DeskDocument::initTestCase()
{
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    // Set before any page or frame is built, so that they find the levels manager from the start.
    GetModule()->SetProvider(CModule::LevelsManagerType,
        std::make_shared<levels::LevelsManager>(std::make_shared<DeskLevels>(), 5));
    m_quotes = AddComponentPeer(m_core, "QuoteVantorTable");
    m_news = AddComponentPeer(m_core, "zqNewsVantor");
    // Its handle is not kept, since only the name in kEdited refers to it. "DealingVantor" and
    // "Mystery" get no peer at all, which editedIndexOrder relies on.
    AddComponentPeer(m_core, "Graphics Vantor");
    QVERIFY(QDir().mkpath(Folder()));
}

// Two splitters side by side, frames, empty cells and a maximized frame, saved and read back.
void tst_DeskDocument::saveAndReload()
{
    {
        // The page and the document live in this block, so nothing of them is left when the second
        // page is built from the file alone.
        TestPage page;
        page.root->setWindowTitle(QStringLiteral("MainDesk"));
        auto* left = MariganeSplitter::CreateMariganeSplitter(Qt::Vertical);
        auto* right = MariganeSplitter::CreateMariganeSplitter(Qt::Vertical);
        // The new splitter holds left and right and becomes the single pane of the root, hence the
        // two nested S(h) in the expected tree.
        MariganeSplitter* top = page.root->CreateCentralMariganeSplitter(left, right, Qt::Horizontal);
        left->addWidget(new MariganeWidget(new Gui::SimpleModuleWidget(m_quotes), page.root, QString()));
        left->addWidget(new EmptyMariganeWidget(page.root));
        auto* news = new MariganeWidget(new Gui::SimpleModuleWidget(m_news), page.root, QString());
        right->addWidget(new EmptyMariganeWidget(page.root));
        right->addWidget(news);
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Set once the page is exposed, so the splitters have their real extent. The pairs add up
        // to 795 and 595, five short of the page's 800 by 600; what the splitters made of them is
        // read back with Sizes instead of assumed.
        top->setSizes({ 300, 495 });
        left->setSizes({ 200, 395 });
        right->setSizes({ 150, 445 });
        // Taken before the frame is maximized, so these are the ordinary sizes that minimizing has
        // to bring back later.
        m_savedSizes = Sizes(page.root);
        news->OnMaximizeWindow();
        QVERIFY(news->IsMaximized());
        m_savedTree = Describe(page.root);
        QCOMPARE(m_savedTree,
            QStringLiteral("S(h)[S(h)[S(v)[F(Peer QuoteVantorTable),E],S(v)[E,F(Peer zqNewsVantor)*]]]"));

        Serialize document;
        QVERIFY(document.OpenUserDesktop(Folder()));
        std::shared_ptr<CXMLWorkData> desk
            = XmlUtility::GetNodeForSave(*document.getRoot(), "ComponentsPage");
        // Saved while the frame is maximized, so the file has to hold both that state and the
        // frame's place in the tree.
        page.root->Save(*desk);
        document.Close();
        QVERIFY(!document.IsValid());
    }
    QProcess lint;
    // With --noout xmllint prints no document, and its exit code 0 says that the file is
    // well-formed.
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--noout"), File() });
    QVERIFY(lint.waitForFinished());
    QCOMPARE(lint.exitCode(), 0);

    TestPage page;
    Serialize document;
    QVERIFY(document.OpenUserDesktop(Folder(), Serialize::ReadOnly));
    std::shared_ptr<CXMLWorkData> root = XmlUtility::GetNodeForLoad(*Desk(document), "RootMarigane");
    QVERIFY(root);
    page.root->Load(*root);
    // Closed before the page is shown, so the loaded widgets must not need the document any more.
    document.Close();
    QCOMPARE(page.root->windowTitle(), QStringLiteral("MainDesk"));
    // Before the first show the loaded sizes are only pending. The first entry, that of the root
    // itself, is dropped on both sides, so only the nested splitters are compared.
    QList<QList<int>> pending = PendingSizes(page.root);
    pending.removeFirst();
    QList<QList<int>> saved = m_savedSizes;
    saved.removeFirst();
    QCOMPARE(pending, saved);
    page.resize(800, 600);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(page.root->GetMaximizedWidget());
    // Load only notes which frame was maximized; this call carries it out. After it the tree has
    // the "*" again and page.central is set.
    page.root->ApplyMaximizedWidget();
    QCOMPARE(Describe(page.root), m_savedTree);
    QVERIFY(page.central);
    // Back to the ordinary layout, where the sizes in effect must equal those taken before the
    // first maximize, again without the root's entry.
    page.central->OnMinimizeWindow();
    QCOMPARE(Sizes(page.root).mid(1), m_savedSizes.mid(1));
    auto* quotes = page.root->findChild<Gui::SimpleModuleWidget*>();
    QVERIFY(quotes);
    auto* label = static_cast<QLabel*>(quotes->GetComponent());
    // The peer saves its label text as "Text" and puts what it loads into the "loaded" property,
    // so equal values mean that the state went through the file.
    QCOMPARE(label->property("loaded").toString(), label->text());

    // A file the core wrote is its own: opened again for writing, it stays in place.
    Serialize again;
    QVERIFY(again.OpenUserDesktop(Folder()));
    QCOMPARE(again.SetAsidePath(), QString());
    QVERIFY(XmlUtility::GetNodeForLoad(*again.getRoot(), "ComponentsPage"));
}

// XPath counts elements from 1 and the saved "Index" from 0, so MariganeSplitter[1] is the one
// with Index 0. Attributes that must be absent are checked with count(), where "0" differs from
// the empty output of a failed run.
void tst_DeskDocument::savedDocument_data()
{
    QTest::addColumn<QString>("xpath");
    QTest::addColumn<QString>("value");
    const QString root = QStringLiteral("/MainWindow/ComponentsPage/RootMarigane");
    const QString top = root + QStringLiteral("/MariganeSplitter");
    const QString left = top + QStringLiteral("/MariganeSplitter[1]");
    const QString right = top + QStringLiteral("/MariganeSplitter[2]");
    QTest::newRow("one desk node in the root")
        << QStringLiteral("count(%1/*)").arg(root) << QStringLiteral("1");
    QTest::newRow("root orientation")
        << QStringLiteral("string(%1/@orientation)").arg(root) << QStringLiteral("horizontal");
    QTest::newRow("tab name") << QStringLiteral("string(%1/@TabName)").arg(root)
                              << QStringLiteral("MainDesk");
    QTest::newRow("root has no index") << QStringLiteral("count(%1/@Index)").arg(root) << QStringLiteral("0");
    QTest::newRow("two splitters side by side")
        << QStringLiteral("count(%1/MariganeSplitter)").arg(top) << QStringLiteral("2");
    QTest::newRow("left index") << QStringLiteral("string(%1/@Index)").arg(left) << QStringLiteral("0");
    QTest::newRow("right index") << QStringLiteral("string(%1/@Index)").arg(right) << QStringLiteral("1");
    QTest::newRow("left orientation")
        << QStringLiteral("string(%1/@orientation)").arg(left) << QStringLiteral("vertical");
    QTest::newRow("frame index") << QStringLiteral("string(%1/MariganeWidget/@Index)").arg(left)
                                 << QStringLiteral("0");
    // "Maximized" is written only for the maximized frame, and the others do not carry it at all.
    QTest::newRow("frame not maximized")
        << QStringLiteral("count(%1/MariganeWidget/@Maximized)").arg(left) << QStringLiteral("0");
    QTest::newRow("component kind")
        << QStringLiteral("string(%1/MariganeWidget/Component/@FInterface)").arg(left)
        << QStringLiteral("Windowcomponent");
    QTest::newRow("component provider")
        << QStringLiteral("string(%1/MariganeWidget/Component/@FProvider)").arg(left)
        << QStringLiteral("QUORVEL");
    QTest::newRow("component name") << QStringLiteral("string(%1/MariganeWidget/Component/@FName)").arg(left)
                                    << QStringLiteral("QuoteVantorTable");
    QTest::newRow("component state") << QStringLiteral("string(%1/MariganeWidget/Component/@Text)").arg(left)
                                     << QStringLiteral("QuoteVantorTable");
    QTest::newRow("empty cell index")
        << QStringLiteral("string(%1/EmptyMariganeWidget/@Index)").arg(left) << QStringLiteral("1");
    QTest::newRow("maximized frame") << QStringLiteral("string(%1/MariganeWidget/@Maximized)").arg(right)
                                     << QStringLiteral("1");
    // The maximized frame is saved under its own splitter with the index of its pane, below the
    // empty cell at 0.
    QTest::newRow("maximized index") << QStringLiteral("string(%1/MariganeWidget/@Index)").arg(right)
                                     << QStringLiteral("1");
}

void tst_DeskDocument::savedDocument()
{
    QFETCH(QString, xpath);
    QFETCH(QString, value);
    QCOMPARE(XPath(File(), xpath), value);
}

// Each child goes to its saved index whatever the file order; what cannot be made is skipped.
void tst_DeskDocument::editedIndexOrder()
{
    QVERIFY(Write(File(), kEdited));
    TestPage page;
    {
        Serialize document;
        QVERIFY(document.OpenUserDesktop(Folder(), Serialize::ReadOnly));
        page.root->Load(*XmlUtility::GetNodeForLoad(*Desk(document), "RootMarigane"));
    }
    QCOMPARE(page.root->windowTitle(), QStringLiteral("Desk"));
    // Of the frames that share an index the first in the file stays: QuoteVantorTable at 0 and
    // DealingVantor at 1, while Mystery and Graphics Vantor are dropped. The empty cell takes 2,
    // and the news frame without an index ends up last, at 3.
    QCOMPARE(Describe(page.root),
        QStringLiteral("S(h)[S(v)[F(Peer QuoteVantorTable),F(DealingVantor),E,F(Peer zqNewsVantor)]]"));
    auto* splitter = static_cast<MariganeSplitter*>(page.root->widget(0));
    QCOMPARE(splitter->PendingSizes(), QList<int>({ 100, 200, 300, 400 }));
    auto* dealing = qobject_cast<MariganeWidget*>(splitter->widget(1));
    QVERIFY(dealing->GetToolBar());
    // DealingVantor has no peer, yet its frame is made, with a toolbar and a central widget that
    // is no module host. It can still be found by its name.
    QVERIFY(!qobject_cast<Gui::SimpleModuleWidget*>(dealing->getCentralWidget()));
    QCOMPARE(page.root->FindWidgetByName(QStringLiteral("DealingVantor")), dealing);
    auto* quotes = qobject_cast<Gui::SimpleModuleWidget*>(
        qobject_cast<MariganeWidget*>(splitter->widget(0))->getCentralWidget());
    QCOMPARE(
        static_cast<QLabel*>(quotes->GetComponent())->property("loaded").toString(), QStringLiteral("q"));
}

void tst_DeskDocument::sizesWhereThePanesMatch_data()
{
    QTest::addColumn<QString>("central");
    QTest::addColumn<QString>("extra");
    QTest::addColumn<QList<QList<int>>>("pending");
    // The lists are those of the root, the central splitter and the upper one. Here all three
    // match their saved counterparts, so each takes its sizes.
    QTest::newRow("same panes") << QStringLiteral("vertical") << QString()
                                << QList<QList<int>>({ { 1022 }, { 287, 245 }, { 313, 706 } });
    // The central splitter differs in orientation and takes nothing. The upper one below it takes
    // nothing either, although its own panes match, while the root still gets its 1022.
    QTest::newRow("other orientation")
        << QStringLiteral("horizontal") << QString() << QList<QList<int>>({ { 1022 }, {}, {} });
    // Three saved panes against two real ones have the same effect as a different orientation.
    QTest::newRow("a pane more") << QStringLiteral("vertical")
                                 << QStringLiteral("<EmptyMariganeWidget Index=\"2\"/>")
                                 << QList<QList<int>>({ { 1022 }, {}, {} });
}

// A desk of the same panes as the saved one takes only the saved sizes, splitter by splitter,
// where the saved splitter has the same orientation and as many panes.
void tst_DeskDocument::sizesWhereThePanesMatch()
{
    QFETCH(QString, central);
    QFETCH(QString, extra);
    QFETCH(QList<QList<int>>, pending);
    // The first placeholder is the orientation of the central splitter, the second an optional
    // extra pane at its end.
    const QString desk = QStringLiteral(R"(<?xml version="1.0" encoding="UTF-8"?>
<MainWindow><ComponentsPage><RootMarigane orientation="horizontal" sizes="1022">
<MariganeSplitter orientation="%1" Index="0" sizes="287 245">
<MariganeSplitter orientation="horizontal" Index="0" sizes="313 706">
<MariganeWidget Index="0"><Component FName="QuoteVantorTable"/></MariganeWidget>
<MariganeWidget Index="1"><Component FName="DealingVantor"/></MariganeWidget>
</MariganeSplitter>
<MariganeWidget Index="1"><Component FName="bottom"/></MariganeWidget>%2
</MariganeSplitter></RootMarigane></ComponentsPage></MainWindow>
)")
                             .arg(central, extra);
    QVERIFY(Write(File(), desk.toUtf8()));
    TestPage page;
    auto* upper = MariganeSplitter::CreateMariganeSplitter(Qt::Horizontal);
    // Plain widgets do as content, since LoadSizes is to touch sizes only. The object names repeat
    // the "FName" values of the file.
    upper->addWidget(new MariganeWidget(new QWidget, page.root, QStringLiteral("QuoteVantorTable"), true));
    upper->addWidget(new MariganeWidget(new QWidget, page.root, QStringLiteral("DealingVantor"), true));
    page.root->CreateCentralMariganeSplitter(
        upper, new MariganeWidget(new QWidget, page.root, QStringLiteral("bottom"), true), Qt::Vertical);
    // Taken before LoadSizes, to show that it neither adds, removes nor moves a pane.
    const QString tree = Describe(page.root);
    {
        Serialize document;
        QVERIFY(document.OpenUserDesktop(Folder(), Serialize::ReadOnly));
        page.root->LoadSizes(*XmlUtility::GetNodeForLoad(*Desk(document), "RootMarigane"));
    }
    QCOMPARE(Describe(page.root), tree);
    // The page is never shown, so the sizes taken from the file are still pending and can be read
    // as they were saved.
    QCOMPARE(PendingSizes(page.root), pending);
}

// Reading a desk never writes its file.
void tst_DeskDocument::readOnlyIsNotWritten()
{
    QVERIFY(Write(File(), kEdited));
    {
        Serialize document;
        QVERIFY(document.OpenUserDesktop(Folder(), Serialize::ReadOnly));
        std::shared_ptr<CXMLWorkData> desk = Desk(document);
        // The node accepts the change in memory. The document is then destroyed without Close(),
        // and the file must still be the same byte for byte.
        desk->writeString("Touched", "1");
        desk->writeParameters();
    }
    QCOMPARE(Read(File()), QByteArray(kEdited));
}

void tst_DeskDocument::unreadableFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("setAside");
    // Well-formed XML with another root counts as unreadable just like a cut-off file; only the
    // last row has the expected root and stays in place.
    QTest::newRow("foreign root") << QByteArray("<Other><Desk/></Other>\n") << true;
    QTest::newRow("broken") << QByteArray("<MainWindow><ComponentsPage") << true;
    QTest::newRow("our own") << QByteArray("<MainWindow><ComponentsPage/></MainWindow>\n") << false;
}

// A file the desk cannot read is kept under a new name before a new one is written.
void tst_DeskDocument::unreadableFileIsKeptAside()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, setAside);
    // A folder for each row, "our own" giving "aside-our-own", so that counting the files below
    // sees only what this row made.
    const QString folder = m_core.root() + QStringLiteral("/aside-")
        + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(Write(folder + QStringLiteral("/userdesktop.xml"), bytes));
    Serialize document;
    QVERIFY(document.OpenUserDesktop(folder));
    QCOMPARE(!document.SetAsidePath().isEmpty(), setAside);
    // Called for its effect on the document, as the returned node is not used: a new document gets
    // its page here, and the row that already has one must not get a second.
    XmlUtility::GetNodeForSave(*document.getRoot(), "ComponentsPage");
    document.Close();
    const QStringList names = QDir(folder).entryList(QDir::Files);
    // Two files when the old one was set aside, namely the copy and the new desk, otherwise just
    // the desk. The copy must hold the old bytes unchanged.
    QCOMPARE(names.size(), setAside ? 2 : 1);
    if (setAside)
        QCOMPARE(Read(document.SetAsidePath()), bytes);
    QCOMPARE(XPath(folder + QStringLiteral("/userdesktop.xml"),
                 QStringLiteral("count(/MainWindow/ComponentsPage)")),
        QStringLiteral("1"));
}

void tst_DeskDocument::findNodesStopsAtTheName()
{
    const QString path = m_core.root() + QStringLiteral("/nodes.xml");
    // Four elements have the searched name, at different depths, but "inner" lies within another
    // match.
    QVERIFY(Write(path,
        "<MainWindow><A><Component n=\"1\"><Component n=\"inner\"/></Component></A>"
        "<Component n=\"2\"/><B><C><Component n=\"3\"/></C></B></MainWindow>"));
    Serialize document;
    QVERIFY(document.Open(
        m_core.root(), QStringLiteral("MainWindow"), QStringLiteral("nodes.xml"), Serialize::ReadOnly));
    // The search does not go on below a node that matches, so "inner" is not found, while 3 is
    // found two levels down in a branch without a match above it.
    std::vector<XmlUtility::XMLWorkNodeInfo> found
        = XmlUtility::FindNodes(*document.getRoot(), QStringLiteral("Component"));
    QStringList numbers;
    for (const XmlUtility::XMLWorkNodeInfo& info : found)
        numbers << info.first->readString("n", QString());
    // Sorted because the test asks only which nodes are found, not in what order.
    numbers.sort();
    QCOMPARE(numbers, QStringList({ "1", "2", "3" }));
    QVERIFY(XmlUtility::IsNodeExist(*document.getRoot(), "B"));
    QVERIFY(!XmlUtility::IsNodeExist(*document.getRoot(), "Z"));
}

QTEST_MAIN(tst_DeskDocument)
#include "tst_deskdocument.moc"
