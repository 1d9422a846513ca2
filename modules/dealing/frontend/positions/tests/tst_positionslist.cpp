/*
 * Feeds XML position records and quotes into a CIdsObject session and checks what ViewModel::List
 * makes of them: rows, role values, order and selection. Positions are fed to the session first
 * and the list is then told by a call, while quotes reach the rows through the session alone. The
 * module and its settings live for the whole run, but session, list and model tester are built
 * anew for each test. A test that changes a module setting therefore has to put it back.
 */
#include "api/coremessages.h"
#include "framework/levels/propertymanager.h"
#include "framework/module/cmodule.h"
#include "modules/dealing/forms/models/conversionmodel.h"
#include "modules/dealing/forms/models/positionfunctions.h"
#include "modules/dealing/frontend/positions/item.h"
#include "modules/dealing/frontend/positions/list.h"
#include "modules/dealing/frontend/positions/tests/positionstestkit.h"
#include "modules/dealing/session/settings/component.h"
#include "testsupport/fakecore.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

#include <memory>
#include <xercesc/util/PlatformUtils.hpp>

using Model::ConversionModel;
using namespace PositionsTest;

namespace {

// Looks the key up through the loaded module, so it works once initTestCase has loaded CModule and
// installed the texts.
QString Text(const char* key)
{
    return GetModule()->tr(key);
}

// Builds one position record as XML. The price is a whole number scaled by NumDigits: 12345 with 4
// digits is 1.2345, and instrument 2 has 2 digits, so 11050 is 110.50. A negative lot means sold.
// The extra attributes go in unchanged, for limits or commission.
QByteArray Item(int id, long long lot, int price, const char* date, const char* extra = "")
{
    return QByteArray("<PositionsItem InstrId=\"") + QByteArray::number(id) + "\" Lot=\""
        + QByteArray::number(lot) + "\" Price=\"" + QByteArray::number(price) + "\" NumDigits=\""
        + (id == 2 ? "2" : "4") + "\" DateLastChange=\"" + date + "\" " + extra + "/>";
}

// Takes the expected text from PositionFunctions instead of spelling it out, so a compare checks
// the value, precision and colours the row chose. Zero counts as positive.
QString Signed(double value, int precision, bool colored, bool grey)
{
    return PositionFunctions::GetSystemDecimalValueWithSign(
        false, value >= 0, value, precision, colored, grey, true);
}

} // namespace

// The rows of the positions table over a session fed like the server feeds it, checked by Qt's
// model tester: adds, updates, deletes and re-sorts, the role table, the row texts and the
// selection that stays on its position.
class tst_PositionsList : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void init();
    void cleanup();
    void roleTable_data();
    void roleTable();
    void rowTexts_data();
    void rowTexts();
    void addUpdateDelete();
    void reSortKeepsTheSelection();
    void removingTheSelectedRowClearsTheSelection();
    void hiddenFiguresHideOnlyMoney();
    void quotesRewriteTheResult();

private:
    // The session's copy of the position in that instrument.
    CPositionNlf Session(int id) const
    {
        CPositionNlf position;
        m_session->GetPosition(id, position);
        return position;
    }

    ZqTest::FakeCore m_core;
    DealingTranslator m_texts;
    std::unique_ptr<Property::Component> m_block;
    std::unique_ptr<CIdsObject> m_session;
    std::unique_ptr<QWidget> m_owner;
    // Not owned here: the list is made with m_owner as its parent and goes with it in cleanup.
    ViewModel::List* m_list = nullptr;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

void tst_PositionsList::initTestCase()
{
    xercesc::XMLPlatformUtils::Initialize();
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());
    InstallTexts(m_texts);
    m_block = std::make_unique<Property::Component>();
}

// Account and instruments come before any position, because a position record names its instrument
// by number and the row texts need the pair's name.
void tst_PositionsList::init()
{
    m_session = std::make_unique<CIdsObject>(nullptr, nullptr);
    m_session->SetComponentProperties(m_block.get());
    Account(*m_session, "Virtuall=\"0\" Deposit=\"10000\" Margin=\"100\"");
    Instruments(*m_session);
    m_owner = std::make_unique<QWidget>();
    m_list = new ViewModel::List(m_session.get(), m_owner.get());
    // In QtTest mode a broken model rule, such as a row count that changes without the matching
    // signals, fails the running test.
    m_tester = std::make_unique<QAbstractItemModelTester>(
        m_list, QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void tst_PositionsList::cleanup()
{
    // The order matters: the tester watches the list, the list goes with its owner, and it was
    // built on the session's pointer, so the session goes last.
    m_tester.reset();
    m_owner.reset();
    m_session.reset();
}

void tst_PositionsList::roleTable_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QByteArray>("name");
    // The order of the names fixes the numbers: description is role 33, transaction 34, and so on
    // to sortDate at 42.
    const char* names[] = { "description", "transaction", "tradeSize", "currencyPair", "price", "takeProfit",
        "stopLoss", "commissionPayback", "currentPL", "sortDate" };
    for (int i = 0; i < 10; ++i)
        QTest::newRow(names[i]) << 33 + i << QByteArray(names[i]);
}

void tst_PositionsList::roleTable()
{
    QFETCH(int, role);
    QFETCH(QByteArray, name);
    QCOMPARE(m_list->roleNames().value(role), name);
    QCOMPARE(m_list->roleNames().size(), 10);
    Positions(*m_session, Item(1, 10000, 12345, "2013-12-17 10:00:00.000"));
    m_list->UpdatePositions();
    QCOMPARE(m_list->count(), 1);
    const QModelIndex index = m_list->index(0, 0);
    const QVariant value = m_list->data(index, role);
    QVERIFY(value.isValid());
    // sortDate (42) comes as a number, the other nine roles as texts ready to show.
    QCOMPARE(value.typeId(), role == 42 ? QMetaType::Double : QMetaType::QString);
    // No other role, not even the display role, and no row outside the list.
    QVERIFY(!m_list->data(index, Qt::DisplayRole).isValid());
    QVERIFY(!m_list->data(index, 43).isValid());
    QVERIFY(!m_list->data(m_list->index(1, 0), role).isValid());
    QVERIFY(!m_list->item(1) && !m_list->GetPosition(-1));
}

void tst_PositionsList::rowTexts_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("transaction");
    QTest::addColumn<QString>("tradeSize");
    QTest::addColumn<QString>("currencyPair");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("takeProfit");
    QTest::addColumn<QString>("stopLoss");
    const QString usd = QStringLiteral("<font color=\"#325683\">USD</font>");
    QTest::newRow("bought without limits")
        << Item(1, 10000, 12345, "2013-12-17 10:00:00.000") << "id1015" << ConversionModel::ToString(10000LL)
        << "EUR/" + usd << Signed(1.2345, 4, false, false) + " "
        << "id1017"
        << "id1018";
    // The sign of the lot moves into the transaction text: -25000 shows as id1016 and 25000.
    // Limits come in hundredths, so 12550 reads 125.50 and -4000 reads -40.00, in place of the
    // texts id1017 and id1018.
    QTest::newRow("sold with limits")
        << Item(3, -25000, 15012, "2013-12-17 10:00:00.000", "LimitTP=\"12550\" LimitSL=\"-4000\"")
        << "id1016" << ConversionModel::ToString(25000LL) << "GBP/" + usd
        << Signed(1.5012, 4, false, false) + " " << Signed(125.5, 2, false, true)
        << Signed(-40, 2, false, true);
    QTest::newRow("USD first") << Item(2, 1000, 11050, "2013-12-17 10:00:00.000") << "id1015"
                               << ConversionModel::ToString(1000LL) << usd + "/JPY"
                               << Signed(110.5, 2, false, false) + " "
                               << "id1017"
                               << "id1018";
}

void tst_PositionsList::rowTexts()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, transaction);
    QFETCH(QString, tradeSize);
    QFETCH(QString, currencyPair);
    QFETCH(QString, price);
    QFETCH(QString, takeProfit);
    QFETCH(QString, stopLoss);
    Positions(*m_session, record);
    m_list->UpdatePositions();
    QCOMPARE(m_list->count(), 1);
    const QModelIndex row = m_list->index(0, 0);
    // No number or pair fed here starts with id1, so the prefix is enough to tell a text key from
    // a finished text.
    const auto text = [](const QString& value) {
        return value.startsWith(QLatin1String("id1")) ? Text(value.toLatin1().constData()) : value;
    };
    QCOMPARE(m_list->data(row, 34).toString(), text(transaction));
    QCOMPARE(m_list->data(row, 35).toString(), tradeSize);
    QCOMPARE(m_list->data(row, 36).toString(), currencyPair);
    QCOMPARE(m_list->data(row, 37).toString(), price);
    QCOMPARE(m_list->data(row, 38).toString(), text(takeProfit));
    QCOMPARE(m_list->data(row, 39).toString(), text(stopLoss));
    QVERIFY(m_list->data(row, 33).toString().isEmpty());
    QVERIFY(m_list->data(row, 42).toDouble() > 0);
}

void tst_PositionsList::addUpdateDelete()
{
    Positions(*m_session,
        Item(1, 10000, 12345, "2013-12-17 10:00:00.000") + Item(3, 5000, 15012, "2013-12-17 11:00:00.000"));
    m_list->UpdatePositions();
    QCOMPARE(m_list->count(), 2);
    // A second add of the same instrument is ignored, its figures too.
    CPositionNlf again = Session(1);
    // The change is made to the copy; had the list taken it, row 0 would show 30000.
    again.setFxIntLot(30000);
    m_list->OnPositionAdded(again);
    QCOMPARE(m_list->count(), 2);
    QCOMPARE(m_list->data(m_list->index(0, 0), 35).toString(), ConversionModel::ToString(10000LL));
    // An update rewrites the row and tells the views.
    Positions(*m_session,
        Item(1, 20000, 12345, "2013-12-17 10:00:00.000") + Item(3, 5000, 15012, "2013-12-17 11:00:00.000"));
    QSignalSpy changed(m_list, &QAbstractItemModel::dataChanged);
    m_list->OnPositionUpdated(Session(1));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
    QCOMPARE(m_list->data(m_list->index(0, 0), 35).toString(), ConversionModel::ToString(20000LL));
    // An update of an instrument without a row adds it.
    Positions(*m_session,
        Item(1, 20000, 12345, "2013-12-17 10:00:00.000") + Item(3, 5000, 15012, "2013-12-17 11:00:00.000")
            + Item(2, 1000, 11050, "2013-12-17 09:00:00.000"));
    // Instrument 2 opened first, at 09:00, yet its row goes to the end and is not sorted in: the
    // delete below still finds GBP in row 1, where sorting by date would have put EUR.
    m_list->OnPositionUpdated(Session(2));
    QCOMPARE(m_list->count(), 3);
    // A delete removes the row; the item goes on the next turn of the event loop.
    QPointer<ViewModel::Item> gone = m_list->item(1);
    // Copied, because the list's own position goes with the row and the same record is needed for
    // a second delete, which must be ignored.
    const CPositionNlf closed = *m_list->GetPosition(1);
    m_list->OnPositionDeleted(closed);
    QCOMPARE(m_list->count(), 2);
    QCOMPARE(m_list->GetItemByInstrument(3), nullptr);
    QTRY_VERIFY(gone.isNull());
    m_list->OnPositionDeleted(closed);
    QCOMPARE(m_list->count(), 2);
}

// Adds the rows against their dates, EUR of 12:00 before GBP of 11:00, and then lets the list sort
// itself around a live selection.
void tst_PositionsList::reSortKeepsTheSelection()
{
    Positions(*m_session,
        Item(1, 10000, 12345, "2013-12-17 12:00:00.000") + Item(3, 5000, 15012, "2013-12-17 11:00:00.000"));
    // The rows as they came, EUR first.
    m_list->OnPositionAdded(Session(1));
    m_list->OnPositionAdded(Session(3));
    m_list->setSelectedItem(0);
    QCOMPARE(m_list->SelectedPosition()->getInstrId(), 1);
    // Views may hold rows by such indexes, so the sort has to carry them along: this one must end
    // at row 1 with EUR.
    QPersistentModelIndex eur(m_list->index(0, 0));
    QSignalSpy layout(m_list, &QAbstractItemModel::layoutChanged);
    QSignalSpy selected(m_list, &ViewModel::List::selectedItemChanged);
    // A later opening sorts EUR after GBP: a layout change, and the selection goes with EUR.
    m_list->UpdateChangedData();
    QCOMPARE(layout.count(), 1);
    QCOMPARE(m_list->GetPosition(0)->getInstrId(), 3);
    QCOMPARE(m_list->selectedItem(), 1);
    QCOMPARE(m_list->SelectedPosition()->getInstrId(), 1);
    QCOMPARE(eur.row(), 1);
    // The selected position is the same, but its row number went from 0 to 1, and that has to
    // signal once.
    QCOMPARE(selected.count(), 1);
    // Already in order: no layout change.
    m_list->UpdateChangedData();
    QCOMPARE(layout.count(), 1);
    // Selection by instrument.
    m_list->SetActivePosition(QStringLiteral("GBP"));
    QCOMPARE(m_list->selectedItem(), 0);
    m_list->SetActivePosition(QStringLiteral("XYZ"));
    QCOMPARE(m_list->selectedItem(), 0);
}

// By date the rows are EUR, GBP and USD/JPY, so row 2 is instrument 2. Losing row 0 moves the
// selection from 2 to 1 on the same position.
void tst_PositionsList::removingTheSelectedRowClearsTheSelection()
{
    Positions(*m_session,
        Item(1, 10000, 12345, "2013-12-17 10:00:00.000") + Item(3, 5000, 15012, "2013-12-17 11:00:00.000")
            + Item(2, 1000, 11050, "2013-12-17 12:00:00.000"));
    m_list->UpdatePositions();
    m_list->setSelectedItem(2);
    // A row above the selection goes: the selection moves with its row.
    m_list->OnPositionDeleted(Session(1));
    QCOMPARE(m_list->selectedItem(), 1);
    QCOMPARE(m_list->SelectedPosition()->getInstrId(), 2);
    // The selected row goes: nothing is selected, so no form acts on another position.
    m_list->OnPositionDeleted(Session(2));
    QCOMPARE(m_list->selectedItem(), -1);
    QCOMPARE(m_list->SelectedPosition(), nullptr);
    m_list->HighlightActiveInstrument();
}

void tst_PositionsList::hiddenFiguresHideOnlyMoney()
{
    Positions(*m_session, Item(1, 10000, 12345, "2013-12-17 10:00:00.000"));
    Quote(*m_session, 1, 1.2445);
    m_list->UpdatePositions();
    const QModelIndex row = m_list->index(0, 0);
    QCOMPARE(m_list->data(row, 41).toString(), Signed(100, 2, true, true));
    auto manager = GetModule()->GetProvider<levels::PropertyManager>();
    QVERIFY(manager);
    // Property 0, 0 set to false hides the money; the rows take it over when Update rewrites them.
    manager->SetProperty(levels::Property(0, 0, std::any(false)));
    m_list->Update();
    // Put back before the checks, because a failing QCOMPARE leaves the function at once and later
    // tests would start with hidden figures. The row keeps its asterisks, since nothing rewrites
    // it in between.
    manager->SetProperty(levels::Property(0, 0, std::any(true)));
    QCOMPARE(m_list->data(row, 40).toString(), QStringLiteral("*****"));
    QCOMPARE(m_list->data(row, 41).toString(), QStringLiteral("*****"));
    QCOMPARE(m_list->data(row, 35).toString(), ConversionModel::ToString(10000LL));
    QCOMPARE(m_list->data(row, 34).toString(), Text("id1015"));
}

void tst_PositionsList::quotesRewriteTheResult()
{
    Positions(*m_session, Item(1, 10000, 12345, "2013-12-17 10:00:00.000", "Comission=\"3\""));
    m_list->UpdatePositions();
    const QModelIndex row = m_list->index(0, 0);
    QSignalSpy changed(m_list, &QAbstractItemModel::dataChanged);
    // 10,000 bought at 1.2345: 1.2445 gains 100, 1.2245 loses 100.
    Quote(*m_session, 1, 1.2445);
    QCOMPARE(m_list->data(row, 41).toString(), Signed(100, 2, true, true));
    QVERIFY(!changed.isEmpty());
    Quote(*m_session, 1, 1.2245);
    QCOMPARE(m_list->data(row, 41).toString(), Signed(-100, 2, true, true));
    // Payback needs the account's option; without it the payback reads 0.
    QCOMPARE(m_list->data(row, 40).toString(), Signed(0, 2, false, true));
    // Message 208 with the byte 8 switches that option on. A quote follows before the row is read
    // again, and the payback then shows the record's commission of 3.
    Feed(*m_session, 208, QByteArray(1, char(8)));
    Quote(*m_session, 1, 1.2345);
    QCOMPARE(m_list->data(row, 40).toString(), Signed(3, 2, false, true));
    // A quote of an instrument no row depends on changes nothing.
    changed.clear();
    Quote(*m_session, 2, 110.5);
    QCOMPARE(changed.count(), 0);
    // The direction of the last quote: up, down, unchanged, none before any quote.
    const ViewModel::Item* item = m_list->item(0);
    // The last quote fed was 1.2345: 1.3 lies above it and gives 1, 1.2 lies below it and gives 2,
    // and 1.2345 itself gives 0. The call does not store its quote; if it did, 1.2345 after 1.2
    // would count as a rise.
    coreCalcDpa quote {};
    quote.time = 1;
    quote.close = 1.3;
    QCOMPARE(item->UpdateModulesDealParameters(quote), 1);
    quote.close = 1.2;
    QCOMPARE(item->UpdateModulesDealParameters(quote), 2);
    quote.close = 1.2345;
    QCOMPARE(item->UpdateModulesDealParameters(quote), 0);
}

// QTEST_MAIN sets up a QApplication, which the QWidget that owns the list needs.
QTEST_MAIN(tst_PositionsList)
#include "tst_positionslist.moc"
