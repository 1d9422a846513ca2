// The quotes table view as the host makes it: its looks by level, pinned columns, menu,
// selection, desktop node, tool bar and instrument list window.
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/windowcomponentmessages.h"
#include "gui/combo/contextmenu.h"
#include "modules/quotes/delegates/basetabledelegate.h"
#include "modules/quotes/delegates/level5tabledelegate.h"
#include "modules/quotes/delegates/tablecomponentdelegate.h"
#include "modules/quotes/editors/quotestablecombobox.h"
#include "modules/quotes/listwindow/instrumentslistwindow.h"
#include "modules/quotes/listwindow/instrumentslistwindowmodel.h"
#include "modules/quotes/model/tablemodel.h"
#include "modules/quotes/rows/item.h"
#include "modules/quotes/tests/quotestablefixture.h"
#include "modules/quotes/toolbar/tabletoolbar.h"
#include "modules/quotes/view/table.h"
#include "services/instruments/storage/instrumentsstorage.h"
#include "testsupport/serializerfile.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMenu>
#include <QPaintEvent>
#include <QProcess>
#include <QPushButton>
#include <QQmlContext>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest>

using namespace QuotesTable;

namespace {
// Fill adds the first names of this list in this order, so after Fill(n) row i holds kNames[i].
// These are identifiers, not the aliases the menus show: "GBP" is offered as "GBP/USD" and
// "XAUUSD" as "Gold".
constexpr const char* kNames[] = { "EURUSD", "USDJPY", "XAUUSD", "GBP" };

// What a widget's paints covered.
class PaintedRegion : public QObject
{
public:
    // The union of the painted areas since the filter was installed, in the watched widget's own
    // coordinates, so it can be compared with the table's visualRect when the filter sits on the
    // viewport.
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        // Returning false lets the paint go on to the widget; true would swallow it and leave the
        // row undrawn.
        return false;
    }
};
} // namespace

// The fixture runs from initTestCase to cleanupTestCase, while init and cleanup make and delete a
// table around each test and each data row. A test thus starts with no instruments, at level 3,
// with the fixture's four flags off. The helpers at the end reach the table through m_table and
// hold no state of their own.
class tst_QuotesTableView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_fixture.Start(true); }

    void init()
    {
        // The level is not part of the table, so one set by the test before would carry over.
        // Level 3 gives the one-column look; tests that need the twelve columns go to level 5
        // themselves.
        Fixture::SetLevel(3);
        m_host = std::make_unique<QWidget>();
        m_host->resize(700, 300);
        m_toolbarHost = std::make_unique<QWidget>();
        // The handler writes the new component into this struct, so it is read back after the send
        // has returned 0.
        zqwcCreateComponent create { m_host.get(), m_toolbarHost.get(), nullptr, 0 };
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_CREATE, P(&create)), 0);
        m_component = create.component;
        // The component comes as a void pointer to its interface, so it must first be cast back to
        // that same type. The dynamic_cast then moves to the table and adjusts the address; a
        // static_cast straight from void to the table would skip that adjustment.
        m_table = dynamic_cast<components::Table*>(
            static_cast<QuotesModule::TableComponentInterface*>(m_component));
        QVERIFY(m_table);
        // qt_metacast must know the interface by its name and give the address of the interface
        // part of the object, which may differ from the address of the table itself.
        QCOMPARE(m_table->qt_metacast("QuotesModule::TableComponentInterface"),
            static_cast<void*>(static_cast<QuotesModule::TableComponentInterface*>(m_table)));
        m_host->show();
        // The fixture outlives the tests, so the flags that one test turned on are turned off here
        // for the next.
        m_fixture.position = m_fixture.busy = m_fixture.simpleDeal = m_fixture.simpleChange = false;
    }
    void cleanup()
    {
        // The component is deleted by message while both hosts it was created with still exist;
        // the hosts go after it.
        QCOMPARE(Send(ZQ_WINDOW_COMPONENT_DELETE, P(m_component)), 0);
        m_host.reset();
        m_toolbarHost.reset();
        // Objects given to deleteLater are destroyed here, for all receivers, so that none of them
        // lives on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Rows that come many at a time keep the input row's one chooser: the table's set-up stays
    // linear in its instruments, and every row still gets its delete button.
    void rowsAddedAtOnceKeepOneChooser()
    {
        Fixture::SetLevel(5);
        // Widgets that the change of level replaced may still wait for their deferred deletion;
        // findChildren would count them, so they are destroyed first.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_table->findChildren<Gui::QuotesTableComboBox*>().size(), 1);
        Fill(4);
        QCOMPARE(m_table->findChildren<Gui::QuotesTableComboBox*>().size(), 1);
        // The delete buttons may appear after Fill has returned, so each is waited for.
        for (int row = 0; row < 4; ++row)
            QTRY_VERIFY(m_table->indexWidget(m_table->model()->index(row, 11)));
        // Four instruments take rows 0 to 3; row 4 is the input row, with the chooser in its first
        // cell.
        QVERIFY(m_table->indexWidget(m_table->model()->index(4, 0)));
        // Flushed once more before the last count: a chooser that was only marked for deletion
        // would otherwise still be found, and a deleted one would make the count 0.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(m_table->findChildren<Gui::QuotesTableComboBox*>().size(), 1);
    }

    // The rows on screen hold their delete buttons, a row's made as it comes into view: a click
    // on the button of a row scrolled into view, down and then back up, deletes that row.
    void aRowScrolledIntoViewDeletesWithItsButton()
    {
        Fixture::SetLevel(5);
        Fill(4);
        m_host->resize(1000, 300);
        // Two rows and a part of a third under the header.
        m_table->resize(1000, m_table->header()->sizeHint().height() + 2 * m_table->frameWidth() + 45);
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        // Four instruments and the input row.
        QCOMPARE(m_table->model()->rowCount(), 5);
        QTRY_VERIFY(ButtonsOnScreen());
        // Row 4 is the input row. It takes part in this test like the others, as ButtonsOnScreen
        // asks for a widget in the last cell of every row that shows.
        const QModelIndex last = m_table->model()->index(4, 11);
        QVERIFY(!m_table->viewport()->rect().intersects(m_table->visualRect(last)));
        // A row that was not yet in view has no widget, so the one found after scrolling must have
        // been made on the way.
        QVERIFY(!m_table->indexWidget(last));

        WheelDown();
        QTRY_VERIFY(m_table->viewport()->rect().intersects(m_table->visualRect(last)));
        QTRY_VERIFY(ButtonsOnScreen());
        // Row 3 is "GBP", the last instrument. The click goes to the button lying in the viewport,
        // so a button left over another row would delete the wrong name.
        ClickDeleteButton(3);
        QCOMPARE(Identifiers(), QStringList({ "EURUSD", "USDJPY", "XAUUSD" }));
        QTRY_VERIFY(ButtonsOnScreen());

        // Home brings the first row back into view. Its button must still stand for row 0 after
        // the deletion and the scrolling, so the next click removes "EURUSD".
        QTest::keyClick(m_table, Qt::Key_Home);
        QTRY_VERIFY(ButtonsOnScreen());
        ClickDeleteButton(0);
        QCOMPARE(Identifiers(), QStringList({ "USDJPY", "XAUUSD" }));
        QTRY_VERIFY(ButtonsOnScreen());
    }

    // A delete button the keyboard reached keeps the focus and its row when the wheel scrolls the
    // row away: Space then deletes that row, not one whose button took the focus instead.
    void aFocusedDeleteButtonKeepsItsRowScrolledAway()
    {
        Fixture::SetLevel(5);
        Fill(4);
        m_host->resize(1000, 300);
        // This leaves a viewport 45 pixels high. With the 20-pixel rows of level 5 it shows rows 0
        // and 1 whole and 5 pixels of row 2.
        m_table->resize(1000, m_table->header()->sizeHint().height() + 2 * m_table->frameWidth() + 45);
        // Without an active window QApplication::focusWidget() is null and the key presses below
        // would have no target.
        QApplication::setActiveWindow(m_host.get());
        QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
        QTRY_VERIFY(ButtonsOnScreen());
        const QRect cell = m_table->visualRect(m_table->model()->index(0, 1));
        // The click gives the table the focus, so that the walk with Backtab starts from a known
        // widget.
        QTest::mouseClick(m_table->viewport(), Qt::LeftButton, {}, cell.center());
        QTRY_COMPARE(QApplication::focusWidget(), m_table);
        int row = -1;
        // Each key goes to whatever has the focus at that moment, until that widget lies in a
        // delete button's cell. Twelve steps bound the walk; if none is reached, row stays -1 and
        // the check after the loop fails.
        for (int tab = 0; tab < 12 && row < 0; ++tab) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            row = DeleteButtonRow(QApplication::focusWidget());
        }
        // Rows 0 to 2 are the ones the small viewport shows, and all three hold instruments.
        QVERIFY(row >= 0 && row < 3);
        QWidget* focused = QApplication::focusWidget();
        // The name is taken before the deletion, as the row number means another instrument
        // afterwards.
        const QString identifier = Identifiers().at(row);
        WheelDown();
        WheelDown();
        QTRY_VERIFY(
            !m_table->viewport()->rect().intersects(m_table->visualRect(m_table->model()->index(row, 11))));
        // The buttons of the rows that came into view are waited for before the focus is checked,
        // since making or moving them is what could take the focus away.
        QTRY_VERIFY(ButtonsOnScreen());
        QCOMPARE(QApplication::focusWidget(), focused);
        // The same widget must still be the index widget of the same row, although that row is out
        // of view.
        QCOMPARE(DeleteButtonRow(focused), row);
        QTest::keyClick(focused, Qt::Key_Space);
        QCOMPARE(Identifiers().size(), 3);
        QVERIFY(!Identifiers().contains(identifier));
    }

    // The input row's chooser offers every instrument once pressed, and a pick with the mouse
    // adds it to the table.
    void theInputRowsChooserAddsThePickedInstrument()
    {
        Fixture::SetLevel(5);
        Fill(2);
        m_host->resize(1000, 300);
        m_table->resize(m_host->size());
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        // With two instruments the input row is row 2.
        auto* chooser
            = qobject_cast<Gui::QuotesTableComboBox*>(m_table->indexWidget(m_table->model()->index(2, 0)));
        QVERIFY(chooser);
        QTest::mouseClick(chooser, Qt::LeftButton, {}, chooser->rect().center());
        // The menu is looked at after the press, and the mouse click returns while it is open, so
        // the test can go on to drive it.
        QMenu* menu = chooser->Menu();
        QTRY_VERIFY(menu->isVisible());
        QStringList offered;
        QAction* pick = nullptr;
        for (QAction* action : menu->actions()) {
            offered << action->text();
            // The menu shows aliases while the table keeps identifiers: the pick "GBP/USD" ends as
            // the row "GBP".
            if (action->text() == QLatin1String("GBP/USD"))
                pick = action;
        }
        // The comparison covers the order too: the menu lists the aliases as the store gives them.
        QCOMPARE(offered, Store()->GetInstrumentsAliases());
        QVERIFY(pick);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pick).center());
        QCOMPARE(Identifiers(), QStringList({ "EURUSD", "USDJPY", "GBP" }));
        QTRY_VERIFY(!menu->isVisible());
    }

    // One table is taken through levels 3, 5 and 2, so both the change to the twelve-column look
    // and the way back are checked on the same rows.
    void looksFollowTheLevel()
    {
        Fill(3);
        QVERIFY(m_table->isHeaderHidden());
        QVERIFY(dynamic_cast<QuotesModule::TableComponentDelegate*>(m_table->itemDelegate()));
        // In the one-column look column 0 carries the whole row and columns 1 to 11 are hidden.
        for (int column = 1; column < 12; ++column)
            QVERIFY(m_table->isColumnHidden(column));
        Fixture::SetLevel(5);
        QVERIFY(!m_table->isHeaderHidden());
        QVERIFY(dynamic_cast<QuotesModule::Level5TableDelegate*>(m_table->itemDelegate()));
        // Three instruments and the input row, which makes row 3 the one with the chooser below.
        QCOMPARE(m_table->model()->rowCount(), 4);
        for (int column = 1; column < 12; ++column)
            QVERIFY(!m_table->isColumnHidden(column));
        QVERIFY(m_table->indexWidget(m_table->model()->index(0, 11)));
        QVERIFY(m_table->indexWidget(m_table->model()->index(3, 0)));
        // An instrument's first cell is drawn by the delegate and holds no widget; the chooser
        // belongs to the input row alone.
        QVERIFY(!m_table->indexWidget(m_table->model()->index(0, 0)));
        QCOMPARE(m_table->header()->sectionResizeMode(11), QHeaderView::Fixed);
        // 23 pixels unless the header's minimum section size is larger.
        QCOMPARE(m_table->header()->sectionSize(11), std::max(23, m_table->header()->minimumSectionSize()));
        // The fake core hands back the translation key in place of a text.
        QCOMPARE(m_table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("ta0102"));
        QCOMPARE(m_table->selectedItem(), 0);
        Fixture::SetLevel(2);
        QVERIFY(m_table->isHeaderHidden());
        // Going back to one column must also take the delete buttons away, not just hide their
        // column.
        QVERIFY(!m_table->indexWidget(m_table->model()->index(0, 11)));
        // A later repaint keeps the one-column look.
        m_table->RepaintTable();
        for (int column = 1; column < 12; ++column)
            QVERIFY(m_table->isColumnHidden(column));
    }

    // A quote changes a row's texts and no row's height: the rows stay where they were and the
    // quoted row is repainted, in both looks.
    void aQuoteRepaintsItsRowInPlace_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("height");
        // The second number is the row height in pixels that the look must give: 22 in one column,
        // 20 at level 5.
        QTest::newRow("one column") << 3 << 22;
        QTest::newRow("level 5") << 5 << 20;
    }
    void aQuoteRepaintsItsRowInPlace()
    {
        QFETCH(int, level);
        QFETCH(int, height);
        Fill(3);
        Fixture::SetLevel(level);
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        // The places are noted before the quote and compared afterwards, so a layout that moved or
        // resized a row would show.
        std::vector<QRect> rows;
        for (int row = 0; row < 3; ++row)
            rows.push_back(m_table->visualRect(m_table->model()->index(row, 0)));
        QCOMPARE(rows[1].height(), height);
        PaintedRegion painted;
        // Installed after the window is exposed and the rows are measured, so the region starts
        // empty and gathers what is painted from here on.
        m_table->viewport()->installEventFilter(&painted);
        QSignalSpy changed(m_table->model(), &QAbstractItemModel::dataChanged);
        // The store gives out const instruments; the const is cast away here because the test
        // itself plays the sender of quotes. kNames[1] is "USDJPY", the instrument of row 1.
        auto* instrument = const_cast<Common::CommonInstrument*>(
            Store()->GetInstrumentByIdentifier(QString::fromLatin1(kNames[1])).get());
        zqtrUpdateQuote quote;
        // The fields that are not set below are zero, so the quote carries just a time, a close
        // price and its key.
        std::memset(static_cast<void*>(&quote), 0, sizeof quote);
        quote.candle.time = 5000;
        quote.candle.close = 123.456;
        quote.key = instrument->GetInstrumentName();
        instrument->SetQuote(&quote);
        // The change may reach the model through the event loop, so both the signal and the
        // repaint are waited for rather than read at once.
        QTRY_VERIFY(!changed.isEmpty());
        QTRY_VERIFY(painted.region.intersects(rows[1]));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(m_table->visualRect(m_table->model()->index(row, 0)), rows[row]);
        m_table->viewport()->removeEventFilter(&painted);
    }

    void emptyTableHasAn84PixelFirstColumn()
    {
        // Nothing is filled in before this, so the width is that of a table without instruments.
        Fixture::SetLevel(5);
        QCOMPARE(m_table->header()->sectionSize(0), 84);
    }

    void pinnedColumnsStay_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("undone");
        // Columns 0 and 11 are pinned. Moving 3 onto 0 would push column 0 to place 1, so it is
        // undone just as a move of 0 or 11 itself; 3 onto 5 stays between the two and is kept.
        QTest::newRow("3 onto 0") << 3 << 0 << true;
        QTest::newRow("0 anywhere") << 0 << 4 << true;
        QTest::newRow("11 anywhere") << 11 << 2 << true;
        QTest::newRow("3 onto 5") << 3 << 5 << false;
    }
    void pinnedColumnsStay()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, undone);
        Fixture::SetLevel(5);
        QHeaderView* header = m_table->header();
        header->moveSection(from, to);
        // The table does not undo the move inside moveSection but by an event posted to itself.
        // Delivering just that type runs the undo at once, without the event loop.
        QCoreApplication::sendPostedEvents(m_table, QEvent::Type(components::SectionMoveRevertEvent::kType));
        // The header starts in its natural order, so an undone move puts the column back at the
        // place numbered like itself, and a kept one leaves it at the target.
        QCOMPARE(header->visualIndex(from), undone ? from : to);
        QCOMPARE(header->logicalIndex(0), 0);
        QCOMPARE(header->logicalIndex(11), 11);
    }

    void menuEntries_data()
    {
        QTest::addColumn<bool>("busy");
        QTest::addColumn<bool>("position");
        QTest::addColumn<bool>("simpleDeal");
        QTest::addColumn<bool>("simpleChange");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<bool>("enabled");
        // The fake core translates nothing: the keys stand for "Trade", "Change Position" and
        // "Close Position".
        const QString trade = QStringLiteral("ta0006");
        const QString change = QStringLiteral("ta0009");
        const QString close = QStringLiteral("ta0007");
        // The four flags are busy, position, simpleDeal and simpleChange. Without a position the
        // trade entry stays even with simpleDeal on; with a position simpleDeal drops it, and
        // simpleChange drops the change entry as well.
        QTest::newRow("no position") << false << false << true << false << QStringList { trade } << true;
        QTest::newRow("position") << false << true << false << false << QStringList { trade, change, close }
                                  << true;
        QTest::newRow("position, one click")
            << false << true << true << false << QStringList { change, close } << true;
        QTest::newRow("position, one click, no change form")
            << false << true << true << true << QStringList { close } << true;
        // Being busy removes no entry: the same three stay and are disabled.
        QTest::newRow("busy") << true << true << false << false << QStringList { trade, change, close }
                              << false;
    }
    void menuEntries()
    {
        QFETCH(bool, busy);
        QFETCH(bool, position);
        QFETCH(bool, simpleDeal);
        QFETCH(bool, simpleChange);
        QFETCH(QStringList, entries);
        QFETCH(bool, enabled);
        Fill(2);
        // The flags are set before UpdateContextMenu, since it builds the entries from them.
        m_fixture.busy = busy;
        m_fixture.position = position;
        m_fixture.simpleDeal = simpleDeal;
        m_fixture.simpleChange = simpleChange;
        // Row 1 is "USDJPY", the name the message sent further down must carry. A menu built for
        // row 0 would send "EURUSD".
        m_table->UpdateContextMenu(1);
        QStringList texts;
        for (QAction* action : m_table->Menu()->Menu()->actions()) {
            texts << action->text();
            QCOMPARE(action->isEnabled(), enabled);
        }
        QCOMPARE(texts, entries);
        // The last entry acts on the row it was built for.
        m_fixture.Core().clear();
        m_table->Menu()->Menu()->actions().last()->trigger();
        const auto sent = m_fixture.Core().messages();
        // The last entry is the trade or the close entry depending on the data row, so either of
        // the two messages is accepted.
        const auto it = std::find_if(sent.begin(), sent.end(), [](const ZqTest::FakeCore::Message& m) {
            return m.message == ZQDEALING_SET_POSITION || m.message == ZQDEALING_SHOW_CHANGE_POSITION_WINDOW;
        });
        // A disabled entry sends nothing.
        QCOMPARE(it != sent.end(), enabled);
        if (enabled)
            QCOMPARE(QByteArray(it->as<zqdChangePos>().instrument), QByteArray("USDJPY"));
    }

    // The link tells an instrument's subscription its quotes stopped: the row's price is drawn
    // greyed and no deal is offered on it, by the menu or a double click; its limits can still be
    // changed. When the quotes run again the row is as before; the other rows never change.
    void rowOfALinkThatIsDownIsNotLive()
    {
        Fixture::SetLevel(5);
        Fill(2);
        QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
        auto* instrument = const_cast<Common::CommonInstrument*>(
            Store()->GetInstrumentByIdentifier(QString::fromLatin1(kNames[1])).get());
        zqtrUpdateQuote quote;
        std::memset(static_cast<void*>(&quote), 0, sizeof quote);
        quote.candle.time = 5000;
        // The quote gives the row a price to draw in column 1, the cell that Look measures.
        quote.candle.close = 151.5;
        quote.key = instrument->GetInstrumentName();
        instrument->SetQuote(&quote);
        m_fixture.position = true;
        // The selected row has a picture of its own under its texts.
        m_table->setSelectedItem(0);
        QTRY_COMPARE(Look(1), Live);
        const QStringList all { QStringLiteral("ta0006"), QStringLiteral("ta0009"),
            QStringLiteral("ta0007") };
        QCOMPARE(EnabledEntries(1), all);

        // State 1 reports the quotes as stopped and state 0 as running again. The instrument's
        // address says which row is meant, and the handler answers 0 when it took the notice.
        coreStateConnect state {};
        state.state = 1;
        QCOMPARE(Send(CORE_DPA_CHANGE_CONNECT, P(instrument), reinterpret_cast<ZQ_LPARAM>(&state)), 0);
        QTRY_COMPARE(Look(1), Greyed);
        // The other row must keep its live role, which shows that the notice reached one
        // instrument and not the whole table.
        QCOMPARE(m_table->model()->index(0, 1).data(model::TableModel::LiveRole).toBool(), true);
        QCOMPARE(m_table->model()->index(1, 1).data(model::TableModel::LiveRole).toBool(), false);
        QCOMPARE(EnabledEntries(0), all);
        QCOMPARE(EnabledEntries(1), QStringList { QStringLiteral("ta0009") });
        m_fixture.Core().clear();
        // Triggering a disabled action does nothing, so of the three entries just the change entry
        // sends its message.
        for (QAction* action : m_table->Menu()->Menu()->actions())
            action->trigger();
        m_table->Menu()->Menu()->hide();
        QCOMPARE(m_fixture.Core().count(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW), 1);
        const QRect cell = m_table->visualRect(m_table->model()->index(1, 1));
        QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, cell.center());
        // The messages were cleared before the entries were triggered, so this 0 covers both ways
        // to a deal: the menu and the double click.
        QCOMPARE(m_fixture.Core().count(ZQDEALING_SET_POSITION), 0);

        // A notice for an object that is no instrument of the table changes nothing.
        int stranger = 0;
        QCOMPARE(Send(CORE_DPA_CHANGE_CONNECT, P(&stranger), reinterpret_cast<ZQ_LPARAM>(&state)), 1);
        // A notice without its state gets the same answer, 1, as one for a stranger.
        QCOMPARE(Send(CORE_DPA_CHANGE_CONNECT, P(instrument), 0), 1);

        state.state = 0;
        QCOMPARE(Send(CORE_DPA_CHANGE_CONNECT, P(instrument), reinterpret_cast<ZQ_LPARAM>(&state)), 0);
        QTRY_COMPARE(Look(1), Live);
        QCOMPARE(EnabledEntries(1), all);
        m_fixture.Core().clear();
        // The same double click that sent nothing while the link was down now sends one deal
        // message.
        QTest::mouseDClick(m_table->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(m_fixture.Core().count(ZQDEALING_SET_POSITION), 1);
    }

    void rightClickOpensTheMenuExceptOnTheEmptyRow()
    {
        Fill(2);
        Fixture::SetLevel(5);
        // At level 5 two instruments are followed by the empty row, here row 2; its menu has no
        // entries.
        QCOMPARE(RightClick(2), 0);
        QCOMPARE(RightClick(1), 1);
        m_table->Menu()->Menu()->hide();
        // With the empty row hidden the last instrument's row opens it as every other.
        m_table->AppearanceSettings().setShowEmptyRow(false);
        // The setting alone is not enough for the check below: RepaintTable applies it, and the
        // row count goes from 3 to 2.
        m_table->RepaintTable();
        QCOMPARE(m_table->model()->rowCount(), 2);
        QCOMPARE(RightClick(1), 1);
        m_table->Menu()->Menu()->hide();
    }

    void selectionEmitsTheHighlightEvent()
    {
        Fill(2);
        m_fixture.Core().clear();
        m_table->setSelectedItem(1);
        QCOMPARE(m_fixture.Core().count(CORE_EMIT_EVENT), 1);
        m_table->SetCurrentInstrument(QStringLiteral("EURUSD"));
        QCOMPARE(m_table->selectedItem(), 0);
        // A name that is not in the table leaves the selection where it was, at row 0.
        m_table->SetCurrentInstrument(QStringLiteral("NOPE"));
        QCOMPARE(m_table->selectedItem(), 0);
    }

    void deskNodeIsWritten()
    {
        Fill(2);
        Fixture::SetLevel(5);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("desk.xml"));
        {
            // The block ends before the file is read back, so the document is closed by then. The
            // root node is declared after the document and so is destroyed before it.
            ZqTest::SerializerFile document(m_fixture.Core(), path);
            QVERIFY(document.isOpen());
            std::unique_ptr<CXMLWorkData> root = document.node("Component");
            m_table->Serialize(*root);
            root->writeParameters();
        }
        // Each identifier is followed by a semicolon, the last one too.
        QCOMPARE(XPath(path, "string(/Component/Table/@Instruments)"), QByteArray("EURUSD;USDJPY;"));
        QCOMPARE(XPath(path, "name(/Component/Table/*[1])"), QByteArray("Settings"));
        QCOMPARE(XPath(path, "name(/Component/Table/*[2])"), QByteArray("SignalizationSettings"));
        QCOMPARE(XPath(path, "count(/Component/Table/SignalizationSettings/*)"), QByteArray("11"));
        // The header state: hexadecimal text of a 4-byte big-endian length and a zlib stream.
        const QByteArray columns = XPath(path, "string(/Component/Table/@Columns)");
        QCOMPARE(columns, columns.toLower());
        QProcess python;
        // Python unpacks the text without Qt's help. When the stored length differs from the
        // unpacked size, the assert ends the process with a nonzero exit code, which is checked
        // below.
        python.start(QStringLiteral("python3"),
            { QStringLiteral("-c"),
                QStringLiteral("import sys,zlib,struct\n"
                               "b=bytes.fromhex(sys.argv[1])\n"
                               "n=struct.unpack('>I',b[:4])[0]\n"
                               "d=zlib.decompress(b[4:])\n"
                               "assert n==len(d)\n"
                               "print(d.hex())\n"),
                QString::fromLatin1(columns) });
        QVERIFY(python.waitForFinished(10000));
        QCOMPARE(python.exitCode(), 0);
        QCOMPARE(python.readAllStandardOutput().trimmed(), m_table->header()->saveState().toHex());
    }

    void deskNodeIsRead_data()
    {
        QTest::addColumn<QString>("instruments");
        QTest::addColumn<int>("prefilled");
        QTest::addColumn<QStringList>("rows");
        const QStringList both { "EURUSD", "USDJPY" };
        // Unknown names are skipped and a repeated name keeps its first place, so
        // "USDJPY;EURUSD;USDJPY;" gives two rows with USDJPY first.
        QTest::newRow("trailing ;") << "EURUSD;USDJPY;" << 0 << both;
        QTest::newRow("no trailing ;") << "EURUSD;USDJPY" << 0 << both;
        QTest::newRow("unknown between") << "EURUSD;NOPE;USDJPY;" << 0 << both;
        QTest::newRow("empty") << "" << 0 << QStringList {};
        QTest::newRow("each twice") << "EURUSD;USDJPY;EURUSD;USDJPY;" << 0 << both;
        QTest::newRow("repeats keep the first place")
            << "USDJPY;EURUSD;USDJPY;" << 0 << QStringList { "USDJPY", "EURUSD" };
        // The default instruments were put in first: the desk's list replaces them.
        QTest::newRow("over the defaults") << "USDJPY;" << 2 << QStringList { "USDJPY" };
        QTest::newRow("empty over the defaults") << "" << 2 << QStringList {};
    }
    void deskNodeIsRead()
    {
        QFETCH(QString, instruments);
        QFETCH(int, prefilled);
        QFETCH(QStringList, rows);
        Fill(prefilled);
        Fixture::SetLevel(5);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("desk.xml"));
        // Column 3 is moved to place 5 just to take a header state that differs from the natural
        // one. It is moved back before reading, so finding it at place 5 afterwards can come only
        // from the restored state.
        m_table->header()->moveSection(3, 5);
        // qCompress puts the 4-byte big-endian length before the zlib stream, which is the form
        // Serialize writes as lower-case hexadecimal text.
        const QByteArray state = qCompress(m_table->header()->saveState()).toHex();
        m_table->header()->moveSection(5, 3);
        WriteDesk(path, instruments, QString::fromLatin1(state));
        Read(path);
        QCOMPARE(Identifiers(), rows);
        QVERIFY(m_table->ColumnsRestored());
        QCOMPARE(m_table->header()->visualIndex(3), 5);
    }

    void damagedColumnsLeaveTheHeader_data()
    {
        // The three texts fail at different points: the first is no hexadecimal, the second does
        // not unpack, and the third unpacks to bytes that are no header state.
        QTest::addColumn<QString>("columns");
        QTest::newRow("not hexadecimal") << "zz";
        QTest::newRow("not a stream") << "0000000a0102030405";
        QTest::newRow("no state") << QString::fromLatin1(qCompress(QByteArray("nonsense")).toHex());
    }
    void damagedColumnsLeaveTheHeader()
    {
        QFETCH(QString, columns);
        Fixture::SetLevel(5);
        const QByteArray before = m_table->header()->saveState();
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("desk.xml"));
        WriteDesk(path, QStringLiteral("EURUSD;"), columns);
        Read(path);
        // Damaged columns do not stop the rest of the node: its instruments are still read.
        QCOMPARE(Identifiers(), QStringList({ "EURUSD" }));
        QVERIFY(!m_table->ColumnsRestored());
        QCOMPARE(m_table->header()->saveState(), before);
    }

    void toolbarMenuInOrder()
    {
        QPushButton* add = m_table->ToolBar()->AddButton();
        QVERIFY(add && add->menu());
        QStringList texts;
        // The separator has no text of its own to compare, so it is written as a dash and its
        // place in the order is checked too.
        for (QAction* action : add->menu()->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QCOMPARE(texts, QStringList({ "GBP/USD", "Gold", "-", "ta0051", "ta0052" }));
        QCOMPARE(m_table->ToolBar()->SettingsButton()->size(), QSize(14, 15));
        // Entry 1 is "Gold" and entry 3 the submenu of favorites; the separator counts as entry 2.
        add->menu()->actions().at(1)->trigger();
        QMenu* favorites = add->menu()->actions().at(3)->menu();
        QCOMPARE(favorites->actions().size(), 6);
        // Triggered after Gold, the first favorite must leave "XAUUSD" as the table's one row.
        favorites->actions().first()->trigger();
        QCOMPARE(Identifiers(), QStringList({ "XAUUSD" }));
        // A tool bar without a host builds nothing.
        components::TableToolBar bare(nullptr, nullptr);
        QVERIFY(!bare.AddButton());
    }

    void listWindowAddsTickedInStoreOrder()
    {
        // Ticked out of the store's order; one ticked and unticked.
        QStringList expected;
        // The trigger below opens a modal window and returns only when it closes. The timer is set
        // beforehand, so its function runs inside the window's event loop; that also keeps the
        // captured reference valid.
        QTimer::singleShot(0, this, [&expected] {
            Model::InstrumentsListWindowModel* model = OpenListModel();
            QVERIFY(model);
            const int gbp = RowOf(*model, "GBP/USD");
            const int eur = RowOf(*model, "EUR/USD");
            model->setChecked(gbp, true);
            model->setChecked(RowOf(*model, "Gold"), true);
            model->setChecked(eur, true);
            model->setChecked(RowOf(*model, "Gold"), false);
            // The order is that of the rows in the list, not of the ticks: GBP was ticked first,
            // yet EURUSD comes first when its row is the smaller one.
            expected = gbp < eur ? QStringList { "GBP", "EURUSD" } : QStringList { "EURUSD", "GBP" };
            ListForm()->Apply();
        });
        // The last entry of the add menu opens the list window.
        m_table->ToolBar()->AddButton()->menu()->actions().last()->trigger();
        QCOMPARE(Identifiers(), expected);
        QTimer::singleShot(0, this, [] {
            Model::InstrumentsListWindowModel* model = OpenListModel();
            QVERIFY(model);
            model->setChecked(RowOf(*model, "Gold"), true);
            // Closing the form without Apply drops the tick, so the table keeps its two rows.
            ListForm()->CloseForm();
        });
        m_table->ToolBar()->AddButton()->menu()->actions().last()->trigger();
        QCOMPARE(Identifiers().size(), 2);
    }

    void listWindowModelEdges()
    {
        Model::InstrumentsListWindowModel model;
        QCOMPARE(model.rowCount(), 5);
        QVERIFY(RowOf(model, "Gold") >= 0);
        QCOMPARE(model.roleNames().value(Model::InstrumentsListWindowModel::isCheckedInstrument),
            QByteArray("isCheckedInstrument"));
        // With five rows the valid ones are 0 to 4, so -1 and 5 are the nearest values outside on
        // both sides; both must be ignored.
        model.setChecked(-1, true);
        model.setChecked(5, true);
        QVERIFY(model.GetAddedInstrumentsList().isEmpty());
        QVERIFY(!model.data(model.index(5), Model::InstrumentsListWindowModel::aliasInstrument).isValid());
        QVERIFY(!model.data(model.index(0), Qt::DisplayRole).isValid());
        model.setChecked(RowOf(model, "Gold"), true);
        // The list of ticked rows gives identifiers, although the rows are found by alias.
        QCOMPARE(model.GetAddedInstrumentsList(), QStringList({ "XAUUSD" }));
        // The store's order is the list's.
        QStringList all;
        for (const auto& instrument : Store()->GetInstruments())
            all << instrument->GetIdentifier();
        // Gold is already ticked at this point and is ticked again; it must still come once in the
        // list.
        for (int row = 0; row < model.rowCount(); ++row)
            model.setChecked(row, true);
        QCOMPARE(model.GetAddedInstrumentsList(), all);
    }

    void settingsButtonOpensTheFormAndCancelChangesNothing()
    {
        bool opened = false;
        // The button's click returns when the modal form is closed, so the form is dismissed by a
        // timer set before it. If no dialog comes up, opened stays false and the check after the
        // click fails.
        QTimer::singleShot(0, this, [&opened] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            opened = dialog != nullptr;
            if (dialog)
                dialog->reject();
        });
        const QColor before = m_table->AppearanceSettings().backgroundColor();
        m_table->ToolBar()->SettingsButton()->click();
        QVERIFY(opened);
        QCOMPARE(m_table->AppearanceSettings().backgroundColor(), before);
    }

    void cleanupTestCase() { m_fixture.Stop(); }

private:
    // Adds the first count names of kNames, so count may be 0 to 4. The model is given the raw
    // pointer, while the store keeps the instrument.
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i)
            m_table->AppendToModelList(
                Store()->GetInstrumentByIdentifier(QString::fromLatin1(kNames[i])).get());
    }
    // Every row the viewport shows has its delete button shown over its last cell.
    bool ButtonsOnScreen() const
    {
        const QRect screen = m_table->viewport()->rect();
        bool any = false;
        for (int row = 0; row < m_table->model()->rowCount(); ++row) {
            const QModelIndex cell = m_table->model()->index(row, 11);
            // visualRect and the geometry of an index widget are both in viewport coordinates, so
            // they can be compared directly.
            const QRect rect = m_table->visualRect(cell);
            if (!screen.intersects(rect))
                continue;
            const QWidget* button = m_table->indexWidget(cell);
            if (!button || !button->isVisible() || button->geometry() != rect)
                return false;
            any = true;
        }
        // False when no row is on screen, so that a wait on this cannot succeed on an empty view.
        return any;
    }
    // The row whose delete button holds the widget, -1 for none.
    int DeleteButtonRow(const QWidget* widget) const
    {
        // A null widget, as when nothing has the focus, skips the loop and gives -1.
        for (int row = 0; widget && row < m_table->model()->rowCount(); ++row) {
            const QWidget* cell = m_table->indexWidget(m_table->model()->index(row, 11));
            // The cell's widget is a container around the button, and isAncestorOf does not count
            // a widget as its own ancestor: the inner button matches, the container does not.
            if (cell && cell->isAncestorOf(widget))
                return row;
        }
        return -1;
    }
    // One notch of the mouse wheel down over the rows.
    void WheelDown()
    {
        QWidget* rows = m_table->viewport();
        const QPoint at = rows->rect().center();
        // A negative vertical delta scrolls down. DefaultDeltasPerStep is 120, the delta of one
        // notch.
        QWheelEvent wheel(at, rows->mapToGlobal(at), QPoint(), QPoint(0, -QWheelEvent::DefaultDeltasPerStep),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(rows, &wheel);
    }
    // A mouse click on the delete button of a row, where the window shows it.
    void ClickDeleteButton(int row)
    {
        QWidget* cell = m_table->indexWidget(m_table->model()->index(row, 11));
        // A check that fails in this helper marks the test as failed but returns from the helper
        // alone; the calling test goes on.
        QVERIFY(cell);
        auto* button = cell->findChild<QPushButton*>();
        QVERIFY(button);
        const QPoint at = button->mapTo(m_table->viewport(), button->rect().center());
        QVERIFY(m_table->viewport()->rect().contains(at));
        // The topmost child at that point must be this very button, so one that is covered or
        // misplaced fails here, although a click sent straight to it would still work.
        QCOMPARE(m_table->viewport()->childAt(at), button);
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    // Finds a row by the alias shown in the list, -1 if there is none, so that the tests do not
    // depend on the store's order.
    static int RowOf(const Model::InstrumentsListWindowModel& model, const char* alias)
    {
        for (int row = 0; row < model.rowCount(); ++row)
            if (model.data(model.index(row), Model::InstrumentsListWindowModel::aliasInstrument).toString()
                == QLatin1String(alias))
                return row;
        return -1;
    }
    // Null when no modal dialog is open or when the open one holds no such form.
    static Gui::InstrumentsListWindow* ListForm()
    {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        return dialog ? dialog->findChild<Gui::InstrumentsListWindow*>() : nullptr;
    }
    static Model::InstrumentsListWindowModel* OpenListModel()
    {
        Gui::InstrumentsListWindow* form = ListForm();
        // Until the QML is loaded without errors the form is not Ready, and the caller gets null.
        if (!form || form->status() != QQuickWidget::Ready)
            return nullptr;
        // The model is taken from the property under which the form's QML sees it, so the ticks go
        // to the model the window itself uses.
        return qobject_cast<Model::InstrumentsListWindowModel*>(
            form->rootContext()->contextProperty(QStringLiteral("instrumentsListModel")).value<QObject*>());
    }
    static std::shared_ptr<Common::InstrumentsStorage> Store()
    {
        return Module()->GetProvider<Common::InstrumentsStorage>();
    }
    QStringList Identifiers() const
    {
        // Counted by the model's items and not by its rowCount, which at level 5 includes the
        // input row that has no instrument.
        QStringList names;
        for (int row = 0; row < m_table->Model()->ItemCount(); ++row)
            names << m_table->Model()->item(row)->Instrument()->GetIdentifier();
        return names;
    }
    enum RowLook { Live, Greyed, Unknown };
    // How the row's Mid price is drawn on the screen: in the table's dark font colour, or greyed
    // (its darkest pixels the not-live grey, the text's smoothing lighter; the grid lighter still).
    RowLook Look(int row) const
    {
        // Column 1 holds the Mid price. The cell must lie in view for its pixels to be grabbed.
        const QRect cell = m_table->visualRect(m_table->model()->index(row, 1));
        const QImage image = m_table->viewport()->grab(cell).toImage().convertToFormat(QImage::Format_RGB32);
        const int notLive = qRed(QuotesModule::BaseTableDelegate::NotLiveColor().rgb());
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Coloured pixels are left out, so just the greys of text, grid and background
                // decide.
                if (qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel))
                    darkest = std::min(darkest, qRed(pixel));
            }
        // The margins allow for text smoothing. If the not-live grey were 128, a darkest pixel
        // below 96 would be Live, 96 to 136 Greyed, and above 136 Unknown, as for a cell without
        // text.
        if (darkest < notLive - 0x20)
            return Live;
        return darkest <= notLive + 0x08 ? Greyed : Unknown;
    }
    // The entries a right click on the row offers enabled; the menu stays open.
    QStringList EnabledEntries(int row)
    {
        // A menu left open by an earlier call is closed before the right click builds it anew for
        // this row.
        m_table->Menu()->Menu()->hide();
        RightClick(row);
        QStringList texts;
        for (QAction* action : m_table->Menu()->Menu()->actions())
            if (action->isEnabled())
                texts << action->text();
        return texts;
    }
    // The number of entries of the menu a right click on the row shows.
    int RightClick(int row)
    {
        // Row -1 empties the menu first, so entries counted afterwards come from this click.
        // Otherwise a click on the empty row would report those of the row before.
        m_table->UpdateContextMenu(-1);
        const QRect cell = m_table->visualRect(m_table->model()->index(row, 0));
        // The release of the right button is what opens the menu, so no press is sent.
        QTest::mouseRelease(m_table->viewport(), Qt::RightButton, {}, cell.center());
        return int(m_table->Menu()->Menu()->actions().size());
    }
    static QByteArray XPath(const QString& path, const char* expression)
    {
        QProcess xmllint;
        xmllint.start(
            QStringLiteral("xmllint"), { QStringLiteral("--xpath"), QLatin1String(expression), path });
        // Waits up to 10 seconds. If xmllint does not run, the output is empty and the caller's
        // comparison fails.
        xmllint.waitForFinished(10000);
        return xmllint.readAllStandardOutput().trimmed();
    }
    static void WriteDesk(const QString& path, const QString& instruments, const QString& columns)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Both values go in with one arg call, so a percent sign in the first is not taken for a
        // place marker. The file is flushed and closed when it goes out of scope, before Read
        // opens it.
        file.write(
            QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Component><Table Instruments=\"%1\" "
                           "Columns=\"%2\"/></Component>\n")
                .arg(instruments, columns)
                .toUtf8());
    }
    void Read(const QString& path)
    {
        ZqTest::SerializerFile document(m_fixture.Core(), path);
        QVERIFY(document.isOpen());
        // Declared after the document, so the node is released before the document it belongs to.
        std::unique_ptr<CXMLWorkData> root = document.node("Component");
        m_table->Deserialize(*root);
    }

    Fixture m_fixture;
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<QWidget> m_toolbarHost;
    // The component as the create message returned it; the delete message needs this same pointer
    // back.
    void* m_component = nullptr;
    // The same object as m_component under its own type. It is not owned here and dangles after
    // cleanup until the next init.
    components::Table* m_table = nullptr;
};

QTEST_MAIN(tst_QuotesTableView)
#include "tst_quotestableview.moc"
