/*
 * Builds small trees of nested splitters with frames in them and checks what forking, replacing,
 * closing, maximizing, focusing and adding do to the tree, its sizes and the focus. One fake core
 * and one levels manager are set up once and shared by the tests, while the widgets are made anew
 * in each test. The level is carried from one test to the next, so init() puts it back before
 * every row. Closing and replacing delete frames with a delay, so tests run Flush() before they
 * look at guarded pointers or at the tree that is left.
 */
#include "framework/module/moduleexports.h"
#include "modules/shell/desks/emptymariganewidget.h"
#include "modules/shell/desks/iaddingcomponenthost.h"
#include "modules/shell/desks/mariganesplitter.h"
#include "modules/shell/desks/mariganetoolbar.h"
#include "modules/shell/desks/maximizedwidgetstub.h"
#include "modules/shell/tests/deskfixture.h"

#include <QFontDatabase>
#include <QPushButton>
#include <QtTest>

ZQ_DECLARE_MODULE(DeskTestModule)

using Marigane::EmptyMariganeWidget;
using Marigane::MariganeSplitter;
using Marigane::MariganeWidget;
using Marigane::RootMariganeSplitter;

namespace {

// Carries out pending deleteLater() calls for all objects, then handles the events those deletions
// cause. processEvents() alone is not enough, because Qt holds back DeferredDelete events posted
// at the current loop level, and a QPointer checked afterwards would still see the old frame.
void Flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The main window's part in the add-component mode.
class AddingWindow : public QWidget, public Marigane::IAddingComponentHost
{
public:
    // Null stands for the mode with no component chosen; addComponent() expects that to leave the
    // cell where it is.
    void* GetInterfaceAddingComponent() const override { return adding; }
    // Counts the calls as well as clearing the choice, so a test can tell a mode ended exactly
    // once from one ended twice or not at all.
    void ResetAddingComponentMode() override
    {
        adding = nullptr;
        ++resets;
    }
    void* adding = nullptr;
    int resets = 0;
};

} // namespace

// Qt Test runs the private slots in the order of declaration, once for each row that the matching
// _data() slot adds. The helpers further down are plain private methods, so they are not taken for
// tests.
class tst_Desks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void fork_data();
    void fork();
    void replace();
    void close_data();
    void close();
    void lastFrameOfRootLeavesEmptyCell();
    void onlyFrameOfInnerSplitterLeavesEmptyCell();
    void clickMovesFocus();
    void findByNameAndPoint();
    void maximizeAndRestore();
    void maximizeWithoutPage();
    void levelShowsToolBarsAndBorders();
    void emptyCellDescription_data();
    void emptyCellDescription();
    void emptyCellDepth();
    void toolBarWidgetOutlivesFrame();
    void addComponent_data();
    void addComponent();
    void hostOfSilentModule();

private:
    // The content is a bare label with no peer behind it, which is enough for tests of layout.
    // Passing the root does not place the frame in the tree; the caller must still add it to a
    // splitter.
    MariganeWidget* Frame(const QString& name, RootMariganeSplitter* root)
    {
        auto* content = new QLabel(name);
        return new MariganeWidget(content, root, name, true);
    }
    // The content is a module host for m_quotes, so initTestCase() must have run. The title then
    // comes from the peer and not from the name given here: close() expects "Peer
    // QuoteVantorTable" in its question for a frame named "A".
    MariganeWidget* HostFrame(const QString& name, RootMariganeSplitter* root)
    {
        return new MariganeWidget(new Gui::SimpleModuleWidget(m_quotes), root, name);
    }
    // Sizes, visibility and mouse clicks need a window that is really exposed. QVERIFY returns
    // from this helper only, so a timeout is recorded as a failure while the calling test runs on.
    void Show(TestPage& page)
    {
        page.resize(800, 600);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
    }

    ZqTest::FakeCore m_core;
    DeskTranslator m_translator;
    // Shared with the module as its levels provider, so a ChangeLevel() call made here reaches the
    // frames.
    std::shared_ptr<levels::LevelsManager> m_levels;
    // One peer serves all host frames and the add-component tests. Nothing in this class deletes
    // it.
    void* m_quotes = nullptr;
};

// The module has to be initialized on the fake core first, since GetModule() is used right after
// it. If the first check fails, the function returns and Qt Test runs none of the tests.
void tst_Desks::initTestCase()
{
    QCOMPARE(::Initialize(m_core.send(), m_core.handle(), nullptr), 0);
    m_levels = std::make_shared<levels::LevelsManager>(std::make_shared<DeskLevels>(), 1);
    GetModule()->SetProvider(CModule::LevelsManagerType, m_levels);
    m_quotes = AddComponentPeer(m_core, "QuoteVantorTable");
    InstallTranslations(m_translator);
}

// Some tests end at level 5. Level 1 hides the tool bars and takes the margins off the frames, so
// without this reset the geometry of a test would depend on the test before it.
void tst_Desks::init()
{
    m_levels->ChangeLevel(1);
}

// The index is the slot the new frame takes in the fork: 0 puts it before the old frame and 1
// after it. Vertical with 1 therefore means below.
void tst_Desks::fork_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("index");
    QTest::newRow("left") << Qt::Horizontal << 0;
    QTest::newRow("right") << Qt::Horizontal << 1;
    QTest::newRow("above") << Qt::Vertical << 0;
    QTest::newRow("below") << Qt::Vertical << 1;
}

// The frame and the new one share its place half and half; the parent keeps its sizes.
void tst_Desks::fork()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, index);
    TestPage page;
    MariganeWidget* a = Frame(QStringLiteral("A"), page.root);
    MariganeWidget* b = Frame(QStringLiteral("B"), page.root);
    MariganeWidget* c = Frame(QStringLiteral("C"), page.root);
    // An inner splitter holds A and B, so the fork happens one level below the root and the sizes
    // of the parent can be compared.
    page.root->addWidget(page.root->CreateMariganeSplitter(Qt::Horizontal));
    auto* outer = static_cast<MariganeSplitter*>(page.root->widget(0));
    outer->addWidget(a);
    outer->addWidget(b);
    Show(page);
    // Uneven sizes reveal a parent that goes back to equal shares. The splitter may adjust the
    // request to the room it has, so the sizes are read back below and not taken as 500 and 300.
    outer->setSizes({ 500, 300 });
    const QList<int> before = outer->sizes();
    // Taken while A still fills its whole cell; after the fork it has only half of it.
    const QList<int> halves = MariganeSplitter::GetSplitterHalfSizes(a, orientation);
    a->AddWidget(c, orientation, index);
    QCOMPARE(outer->count(), 2);
    QCOMPARE(outer->sizes(), before);
    auto* fork = qobject_cast<MariganeSplitter*>(outer->widget(0));
    QVERIFY(fork);
    QCOMPARE(fork->orientation(), orientation);
    QCOMPARE(fork->widget(index), c);
    // 1 - index is the other slot: with index 0 the old frame must stand at 1, with index 1 at 0.
    QCOMPARE(fork->widget(1 - index), a);
    QCOMPARE(fork->Root(), page.root);
    QCOMPARE(page.root->GetWidgetsCount(), 3);
    QCOMPARE(halves[0], halves[1]);
    QCoreApplication::processEvents();
    // An odd extent cannot be halved, so one pixel of difference is allowed: 301 pixels give 150
    // and 151.
    QVERIFY(qAbs(fork->sizes()[0] - fork->sizes()[1]) <= 1);

    // Neither an orientation nor a frame that is not a child forks anything.
    a->AddWidget(Frame(QStringLiteral("D"), page.root), Qt::Orientation(0), 0);
    // D was given the root but never placed, so the count stays at A, B and C.
    QCOMPARE(page.root->GetWidgetsCount(), 3);
    // C now sits in the new fork and is no longer a direct child of the outer splitter, so forking
    // it from there must fail.
    QVERIFY(!outer->Fork(c, Frame(QStringLiteral("E"), page.root), orientation, 0));
}

// ReplaceMarigane() returns the index the old frame held, here 0, or -1 when its first argument is
// not in this splitter, as with X. The new frame takes over the slot with its exact size, and the
// old one is deleted only in Flush().
void tst_Desks::replace()
{
    TestPage page;
    MariganeWidget* a = Frame(QStringLiteral("A"), page.root);
    MariganeWidget* b = Frame(QStringLiteral("B"), page.root);
    page.root->CreateCentralMariganeSplitter(a, b, Qt::Vertical);
    auto* splitter = static_cast<MariganeSplitter*>(page.root->widget(0));
    Show(page);
    const QList<int> before = splitter->sizes();
    QPointer<MariganeWidget> old(a);
    MariganeWidget* c = Frame(QStringLiteral("C"), page.root);
    QCOMPARE(splitter->ReplaceMarigane(a, c), 0);
    Flush();
    QVERIFY(old.isNull());
    QCOMPARE(splitter->widget(0), c);
    QCOMPARE(splitter->sizes(), before);
    QCOMPARE(splitter->ReplaceMarigane(
                 Frame(QStringLiteral("X"), page.root), Frame(QStringLiteral("Y"), page.root)),
        -1);
}

void tst_Desks::close_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("declined") << false;
}

// Closing one of two frames asks first; the sibling takes the splitter's place and the focus.
void tst_Desks::close()
{
    QFETCH(bool, accept);
    TestPage page;
    MariganeWidget* other = Frame(QStringLiteral("Other"), page.root);
    MariganeWidget* a = HostFrame(QStringLiteral("A"), page.root);
    MariganeWidget* b = Frame(QStringLiteral("B"), page.root);
    MariganeSplitter* outer = page.root->CreateCentralMariganeSplitter(other, a, Qt::Horizontal);
    // The tree becomes outer[Other, fork[A, B]]. Once A is gone the fork would hold a single
    // frame, so B must move up to index 1 of the outer splitter, which keeps its sizes.
    a->AddWidget(b, Qt::Vertical, 1);
    Show(page);
    outer->setSizes({ 300, 500 });
    const QList<int> before = outer->sizes();
    // A has to hold the focus before it closes, or the later check on B would not show that the
    // focus was handed on.
    a->RelocateFocus();
    QVERIFY(a->IsFocus());
    QPointer<MariganeWidget> closed(a);
    // Must exist before the click, because it answers the question that the click raises. It also
    // records how often it was asked and with which text.
    ConfirmAnswer answer(accept);
    // The level is 1, so the button is hidden. QAbstractButton::click() needs only an enabled
    // button, not a visible one.
    a->GetToolBar()->GetCloseButton()->click();
    Flush();
    QCOMPARE(answer.asked, 1);
    QCOMPARE(answer.message, QStringLiteral("Close \"Peer QuoteVantorTable\"?"));
    QCOMPARE(closed.isNull(), accept);
    if (accept) {
        QCOMPARE(outer->widget(1), b);
        QCOMPARE(outer->sizes(), before);
        QVERIFY(b->IsFocus());
        // Other and B are left; the declined case below still counts A as well.
        QCOMPARE(page.root->GetWidgetsCount(), 2);
    } else {
        QCOMPARE(page.root->GetWidgetsCount(), 3);
        QVERIFY(a->IsFocus());
    }
}

void tst_Desks::lastFrameOfRootLeavesEmptyCell()
{
    TestPage page;
    QPointer<MariganeWidget> a(Frame(QStringLiteral("A"), page.root));
    page.root->addWidget(a);
    Show(page);
    a->OnCloseWindow();
    Flush();
    QVERIFY(a.isNull());
    // The root is never left without a child: the closed frame's slot goes to an empty cell.
    QCOMPARE(page.root->count(), 1);
    QVERIFY(qobject_cast<EmptyMariganeWidget*>(page.root->widget(0)));
}

// A worksheet with one chart: the frame sits alone in an inner splitter.
void tst_Desks::onlyFrameOfInnerSplitterLeavesEmptyCell()
{
    TestPage page;
    auto* inner = MariganeSplitter::CreateMariganeSplitter(Qt::Horizontal);
    page.root->addWidget(inner);
    QPointer<MariganeWidget> a(HostFrame(QStringLiteral("A"), page.root));
    inner->addWidget(a);
    Show(page);
    {
        // Lives only in this block, so the declining answer is gone before the accepting one is
        // set up.
        ConfirmAnswer declined(false);
        a->OnCloseWindow();
        QCOMPARE(declined.asked, 1);
        QCOMPARE(page.root->widget(0), inner);
    }
    ConfirmAnswer accepted(true);
    a->OnCloseWindow();
    Flush();
    QCOMPARE(accepted.asked, 1);
    QVERIFY(a.isNull());
    // The inner splitter goes together with its only frame, so the empty cell stands directly in
    // the root.
    QCOMPARE(page.root->count(), 1);
    QVERIFY(qobject_cast<EmptyMariganeWidget*>(page.root->widget(0)));
}

void tst_Desks::clickMovesFocus()
{
    // Level 5 shows the tool bars, and the last click of the test lands on one.
    m_levels->ChangeLevel(5);
    TestPage page;
    MariganeWidget* a = HostFrame(QStringLiteral("A"), page.root);
    MariganeWidget* b = HostFrame(QStringLiteral("B"), page.root);
    page.root->CreateCentralMariganeSplitter(a, b, Qt::Horizontal);
    Show(page);
    b->RelocateFocus();
    QVERIFY(b->IsFocus());
    QVERIFY(!a->IsFocus());
    // The label lies deep in the frame's content. The click therefore hits a descendant and not
    // the frame itself, and the focus must move all the same.
    auto* inner = a->getCentralWidget()->findChild<QLabel*>(QStringLiteral("inner"));
    QVERIFY(inner);
    QTest::mouseClick(inner, Qt::LeftButton);
    QVERIFY(a->IsFocus());
    QVERIFY(!b->IsFocus());
    QVERIFY(a->GetToolBar()->IsCloseButtonFocused());
    QVERIFY(!b->GetToolBar()->IsCloseButtonFocused());
    QTest::mouseClick(b->GetToolBar(), Qt::LeftButton);
    QVERIFY(b->IsFocus());
    QVERIFY(!a->IsFocus());
}

void tst_Desks::findByNameAndPoint()
{
    TestPage page;
    MariganeWidget* a = Frame(QStringLiteral("EUR/USD"), page.root);
    MariganeWidget* b = Frame(QStringLiteral("NewsElement"), page.root);
    MariganeWidget* c = Frame(QStringLiteral("QuoteVantorTable"), page.root);
    page.root->CreateCentralMariganeSplitter(a, b, Qt::Horizontal);
    // The tree is now root[splitter[a, fork[b, c]]]. C lies one level deeper than A, so both
    // searches have to go down into nested splitters.
    b->AddWidget(c, Qt::Vertical, 1);
    Show(page);
    QCOMPARE(page.root->FindWidgetByName(QStringLiteral("QuoteVantorTable")), c);
    QCOMPARE(page.root->FindWidgetByName(QStringLiteral("EUR/USD")), a);
    QVERIFY(!page.root->FindWidgetByName(QStringLiteral("missing")));
    QCOMPARE(page.root->GetWidgetContainsPoint(c->mapToGlobal(c->rect().center())), c);
    QCOMPARE(page.root->GetWidgetContainsPoint(a->mapToGlobal(QPoint(3, 3))), a);
    // The point lies 50 pixels outside the page, so the search must give null and not the nearest
    // frame.
    QVERIFY(!page.root->GetWidgetContainsPoint(page.mapToGlobal(QPoint(-50, -50))));

    c->OnMaximizeWindow();
    // While C is maximized a stub holds index 1 in the fork. The search by name must return the
    // frame itself, not the stub and not null.
    QVERIFY(dynamic_cast<Marigane::MaximizedWidgetStub*>(b->ParentMariganeSplitter()->widget(1)));
    QCOMPARE(page.root->FindWidgetByName(QStringLiteral("QuoteVantorTable")), c);
    c->OnMinimizeWindow();
}

// The frame comes back at its index, and its splitter gets its sizes to the pixel.
void tst_Desks::maximizeAndRestore()
{
    m_levels->ChangeLevel(5);
    TestPage page;
    MariganeWidget* a = Frame(QStringLiteral("A"), page.root);
    MariganeWidget* b = Frame(QStringLiteral("B"), page.root);
    MariganeWidget* c = Frame(QStringLiteral("C"), page.root);
    MariganeSplitter* splitter = page.root->CreateCentralMariganeSplitter(a, b, Qt::Horizontal);
    splitter->addWidget(c);
    Show(page);
    // Three different sizes would expose a restore that shares the space evenly, and the middle
    // frame would expose one that only appends it at the end.
    splitter->setSizes({ 130, 410, 250 });
    const QList<int> before = splitter->sizes();
    b->GetToolBar()->GetMaximizeButton()->click();
    QVERIFY(b->IsMaximized());
    QVERIFY(page.root->isHidden());
    QCOMPARE(page.central, b);
    QCOMPARE(b->parentWidget(), &page);
    // The count stays 3 while B is away, since its slot remains taken; that is what lets the index
    // and the sizes come back exactly.
    QCOMPARE(splitter->count(), 3);
    // The same button switches back, so this second click restores the frame.
    b->GetToolBar()->GetMaximizeButton()->click();
    Flush();
    QVERIFY(!b->IsMaximized());
    QVERIFY(!page.root->isHidden());
    QCOMPARE(splitter->indexOf(b), 1);
    QCOMPARE(splitter->count(), 3);
    QCOMPARE(splitter->sizes(), before);
    QVERIFY(!page.central);
}

void tst_Desks::maximizeWithoutPage()
{
    QWidget holder;
    // The holder is a plain widget that cannot take a maximized frame. The request must then
    // change nothing, and the button must not stay checked.
    auto* root = new RootMariganeSplitter(&holder);
    MariganeWidget* a = Frame(QStringLiteral("A"), root);
    root->addWidget(a);
    a->OnMaximizeWindow();
    QVERIFY(!a->IsMaximized());
    QCOMPARE(root->widget(0), a);
    QVERIFY(!a->GetToolBar()->GetMaximizeButton()->isChecked());
}

void tst_Desks::levelShowsToolBarsAndBorders()
{
    TestPage page;
    MariganeWidget* a = Frame(QStringLiteral("A"), page.root);
    MariganeWidget* b = Frame(QStringLiteral("B"), page.root);
    page.root->CreateCentralMariganeSplitter(a, b, Qt::Horizontal);
    Show(page);
    // The sequence crosses the limit both ways: 4 is the level just below the one that shows the
    // bars, and the second 5 proves that they come back after being hidden.
    for (int level : { 5, 4, 5, 1 }) {
        m_levels->ChangeLevel(level);
        const bool shown = level == 5;
        for (MariganeWidget* frame : { a, b }) {
            QCOMPARE(frame->GetToolBar()->isVisible(), shown);
            QCOMPARE(frame->contentsMargins(), shown ? QMargins(1, 1, 1, 1) : QMargins());
        }
        QCOMPARE(MariganeWidget::IsComponentAddingAvailable(), shown);
    }
    m_levels->ChangeLevel(5);
    b->RelocateFocus();
    const QImage image = b->grab().toImage();
    // The leftmost pixel halfway down lies in the one-pixel margin, so it gives the border colour:
    // one colour with the focus and another without it.
    QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(QStringLiteral("#f88d0d")));
    const QImage other = a->grab().toImage();
    QCOMPARE(other.pixelColor(0, other.height() / 2), QColor(QStringLiteral("#a5a5a5")));
}

// dw and dh are offsets from the smallest cell that still shows the hint. The row 0, 0 is the
// exact limit, and one pixel less in either direction must hide the hint.
void tst_Desks::emptyCellDescription_data()
{
    QTest::addColumn<int>("dw");
    QTest::addColumn<int>("dh");
    QTest::addColumn<bool>("shown");
    QTest::newRow("just large enough") << 0 << 0 << true;
    QTest::newRow("larger") << 300 << 200 << true;
    QTest::newRow("one pixel too narrow") << -1 << 0 << false;
    QTest::newRow("one pixel too low") << 0 << -1 << false;
}

// The hint is wrapped to 230 pixels in the real font; the cell shows it only when it fits.
void tst_Desks::emptyCellDescription()
{
    QFETCH(int, dw);
    QFETCH(int, dh);
    QFETCH(bool, shown);
    // Line breaks depend on the font, so a fixed font file is loaded. The id is -1 when loading
    // fails, and the test stops before it measures anything.
    const int id = QFontDatabase::addApplicationFont(
        QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    QVERIFY(id >= 0);
    const QFont font(QStringLiteral("DejaVu Sans"), 11);
    QApplication::setFont(font);
    // The root is only the constructor argument; the cell is moved to a holder without a layout,
    // so that it keeps the size given by resize(). The holder is declared later and so destroyed
    // first, taking the cell with it while the root still exists.
    RootMariganeSplitter root;
    QWidget holder;
    holder.resize(600, 600);
    auto* cell = new EmptyMariganeWidget(&root);
    cell->setParent(&holder);
    // Only the width of the rectangle limits the text; the height of 0 does not cut it, and the
    // result grows with the number of lines.
    const int wrapped = QFontMetrics(font)
                            .boundingRect(QRect(0, 0, 230, 0), Qt::TextWordWrap | Qt::AlignHCenter,
                                GetModule()->tr("ma1251"))
                            .height();
    // Makes sure the text takes more than one line, since a single line would not test the
    // wrapping at all.
    QVERIFY(wrapped > QFontMetrics(font).height());
    QCOMPARE(cell->MinimumDescriptionWidth(), 230);
    QCOMPARE(cell->MinimumDescriptionHeight(),
        QPixmap(QStringLiteral(":/EmptyMariganeBulb.png")).height() + wrapped + 22);
    cell->resize(230 + dw, cell->MinimumDescriptionHeight() + dh);
    holder.show();
    QVERIFY(QTest::qWaitForWindowExposed(&holder));
    QCOMPARE(cell->width(), 230 + dw);
    QCOMPARE(cell->IsDescriptionShown(), shown);
    QVERIFY(cell->IsEmptyWidget());
    QCOMPARE(cell->objectName(), QStringLiteral("emptyMariganeWidget"));
    QVERIFY(!cell->GetToolBar());
    QApplication::setFont(QFont());
}

// Cells in the root and two splitter levels below show the hint; deeper ones never do.
void tst_Desks::emptyCellDepth()
{
    TestPage page;
    auto* one = MariganeSplitter::CreateMariganeSplitter(Qt::Horizontal);
    auto* two = MariganeSplitter::CreateMariganeSplitter(Qt::Vertical);
    auto* three = MariganeSplitter::CreateMariganeSplitter(Qt::Horizontal);
    // The tree built here is root[one[atOne, two[atTwo, three[atThree]]]].
    page.root->addWidget(one);
    auto* atOne = new EmptyMariganeWidget(page.root);
    auto* atTwo = new EmptyMariganeWidget(page.root);
    auto* atThree = new EmptyMariganeWidget(page.root);
    one->addWidget(atOne);
    one->addWidget(two);
    two->addWidget(atTwo);
    two->addWidget(three);
    three->addWidget(atThree);
    page.resize(2400, 1800);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    one->setSizes({ 1200, 1200 });
    two->setSizes({ 900, 900 });
    page.root->RecalculateVisibleDescEmptyWidget(0);
    // Proves that the deepest cell has room for the hint, so only its depth can be the reason why
    // it stays hidden.
    QVERIFY(atThree->width() >= 230 && atThree->height() >= atThree->MinimumDescriptionHeight());
    QVERIFY(atOne->IsDescriptionShown());
    QVERIFY(atTwo->IsDescriptionShown());
    QVERIFY(!atThree->IsDescriptionShown());
}

// The frame gives the component's tool bar back to its host when the host lives on.
void tst_Desks::toolBarWidgetOutlivesFrame()
{
    auto* host = new Gui::SimpleModuleWidget(m_quotes);
    QPointer<QWidget> bar(host->GetModuleToolBar());
    auto* frame = new MariganeWidget(host, nullptr, QStringLiteral("A"));
    QCOMPARE(frame->GetToolBar()->GetTitle(), QStringLiteral("Peer QuoteVantorTable"));
    QVERIFY(frame->GetToolBar()->isAncestorOf(bar));
    // Takes the host out of the frame first, because deleting a widget also deletes its children.
    host->setParent(nullptr);
    delete frame;
    QVERIFY(!bar.isNull());
    QCOMPARE(bar->parentWidget(), host);
    delete host;
    // The bar is a child of the host again, so it goes with the host.
    QVERIFY(bar.isNull());
}

void tst_Desks::addComponent_data()
{
    QTest::addColumn<bool>("external");
    // Held as int because 0 is a valid value here and no Qt orientation: it asks for the cell to
    // be replaced instead of forked.
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("withComponent");
    QTest::newRow("inner fork right") << false << int(Qt::Horizontal) << 1 << true;
    QTest::newRow("inner replace") << false << 0 << 0 << true;
    QTest::newRow("outer below") << true << int(Qt::Vertical) << 1 << true;
    QTest::newRow("outer left") << true << int(Qt::Horizontal) << 0 << true;
    QTest::newRow("nothing to add") << true << int(Qt::Horizontal) << 0 << false;
}

void tst_Desks::addComponent()
{
    QFETCH(bool, external);
    QFETCH(int, orientation);
    QFETCH(int, index);
    QFETCH(bool, withComponent);
    AddingWindow window;
    auto* layout = new QVBoxLayout(&window);
    auto* root = new RootMariganeSplitter;
    // The layout makes the window the parent of the root, which is the only link between the two
    // that this test sets up.
    layout->addWidget(root);
    auto* cell = new EmptyMariganeWidget(root);
    root->addWidget(cell);
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.adding = withComponent ? m_quotes : nullptr;
    if (external)
        root->AddExternalComponent(Qt::Orientation(orientation), index);
    else
        root->AddInnerComponent(Qt::Orientation(orientation), index, cell);
    // The mode must end exactly once, also when there was nothing to add.
    QCOMPARE(window.resets, 1);
    if (!withComponent) {
        QCOMPARE(root->widget(0), cell);
        return;
    }
    if (!orientation) {
        auto* frame = qobject_cast<MariganeWidget*>(root->widget(0));
        QVERIFY(frame && !frame->IsEmptyWidget());
        QVERIFY(qobject_cast<Gui::SimpleModuleWidget*>(frame->getCentralWidget()));
        return;
    }
    auto* splitter = qobject_cast<MariganeSplitter*>(root->widget(0));
    QVERIFY(splitter);
    QCOMPARE(splitter->orientation(), Qt::Orientation(orientation));
    QCOMPARE(splitter->count(), 2);
    QCOMPARE(splitter->widget(1 - index), cell);
    auto* added = qobject_cast<MariganeWidget*>(splitter->widget(index));
    QVERIFY(added && qobject_cast<Gui::SimpleModuleWidget*>(added->getCentralWidget()));
    QCOMPARE(added->GetToolBar()->GetTitle(), QStringLiteral("Peer QuoteVantorTable"));
    QCoreApplication::processEvents();
    QVERIFY(qAbs(splitter->sizes()[0] - splitter->sizes()[1]) <= 1);
}

// A module that builds nothing still gets the host's messages, with no component.
void tst_Desks::hostOfSilentModule()
{
    // Registered directly and without any answers set for it, so the host gets no component from
    // it.
    void* silent = m_core.addPeer("Windowcomponent", "QUORVEL", "Silent");
    m_core.clear();
    auto* host = new Gui::SimpleModuleWidget(silent);
    QVERIFY(!host->GetComponent());
    QVERIFY(host->layout());
    QVERIFY(host->GetModuleToolBar());
    QCOMPARE(host->windowTitle(), QString());
    host->resize(200, 100);
    host->show();
    QVERIFY(QTest::qWaitForWindowExposed(host));
    std::vector<ZqTest::FakeCore::Message> resizes = m_core.take(ZQ_WINDOW_COMPONENT_RESIZE);
    QCOMPARE(resizes.size(), size_t(1));
    // p1 is 0 because there is no component to name; the delete message below carries the same 0.
    QCOMPARE(resizes[0].p1, ZQ_WPARAM(0));
    // The destructor sends the delete message, so the host has to go before the messages are read.
    delete host;
    std::vector<ZqTest::FakeCore::Message> deletes = m_core.take(ZQ_WINDOW_COMPONENT_DELETE);
    QCOMPARE(deletes.size(), size_t(1));
    QCOMPARE(deletes[0].object, silent);
    QCOMPARE(deletes[0].p1, ZQ_WPARAM(0));
}

// Creates the QApplication and runs the slots. The moc file must be included below because the
// Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_Desks)
#include "tst_desks.moc"
