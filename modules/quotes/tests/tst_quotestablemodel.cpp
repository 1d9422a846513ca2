// The quotes table model over the module's instrument store and the row actions it sends to
// the dealing interface.
#include "modules/quotes/model/tablemodel.h"
#include "modules/quotes/rows/item.h"
#include "modules/quotes/settings/formsettingstablemodel.h"
#include "modules/quotes/tests/quotestablefixture.h"
#include "services/instruments/storage/instrumentsstorage.h"

#include <QAbstractItemModelTester>
#include <QMessageBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace QuotesTable;

namespace {
// Drives a real table model through level changes, edits, look-ups, quotes and row actions, and
// checks its rows, its signals and the messages that reach the recording core. One fixture with
// its module serves the whole run, while the model, its view and its settings are built anew for
// each case. Levels and the account therefore outlast a case: init sets the level back, but
// nothing here logs the account out. The cases that need an account rely on an earlier one having
// logged in, so the order of the slots matters.
constexpr const char* kNames[] = { "EURUSD", "USDJPY", "XAUUSD" };
}

class tst_QuotesTableModel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { m_fixture.Start(false); }

    void init()
    {
        // The level comes first because the extra empty row exists only at level 5. At level 3 the
        // model ends init with just the three rows of kNames, at rows 0 to 2, and the cases count
        // on those numbers.
        Fixture::SetLevel(3);
        m_view = std::make_unique<QWidget>();
        m_settings = std::make_unique<Gui::FormSettingsTableModel>();
        m_model = new model::TableModel(*m_settings, m_view.get());
        for (int column = 0; column < 12; ++column)
            m_model->AddColumnHeader(QString::number(column), Qt::AlignLeft);
        for (int i = 0; i < 3; ++i)
            m_model->AppendItem(i, Instrument(kNames[i]));
        // Drops what the setup itself may have sent, so a case counts only its own messages.
        m_fixture.Core().clear();
    }
    void cleanup()
    {
        // The settings, which the model was given by reference, stay until the next init replaces
        // them. The view goes first, and the deferred deletions are flushed at once so that no
        // object waiting for deletion reaches the next case.
        m_view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The tester checks the model's signals against its contents at each change. Going to 5
    // inserts the empty row, the flag off removes it, the flag on inserts it again and level 3
    // removes it: two insertions and two removals.
    void testerIsCleanOverLevelsAndEmptyRow()
    {
        QAbstractItemModelTester tester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);
        Fixture::SetLevel(5);
        QCOMPARE(m_model->rowCount(), 4);
        m_model->SetShowEmptyRow(false);
        QCOMPARE(m_model->rowCount(), 3);
        m_model->SetShowEmptyRow(true);
        QCOMPARE(m_model->rowCount(), 4);
        Fixture::SetLevel(3);
        QCOMPARE(m_model->rowCount(), 3);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(removed.count(), 2);
        // Below level 5 the flag moves no row.
        m_model->SetShowEmptyRow(false);
        // With the flag off, entering level 5 and leaving it for 4 also moves no row, so both
        // counts stay at 2.
        Fixture::SetLevel(5);
        Fixture::SetLevel(4);
        QCOMPARE(inserted.count(), 2);
        QCOMPARE(removed.count(), 2);
        QCOMPARE(m_model->rowCount(), 3);
    }

    void levelChangesMoveOneRow_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("showEmpty");
        QTest::addColumn<int>("rows");
        // The number of row signals expected from the step between the two levels, insertions and
        // removals together.
        QTest::addColumn<int>("announced");
        QTest::newRow("into 5") << 3 << 5 << true << 4 << 1;
        QTest::newRow("into 5 without the row") << 3 << 5 << false << 3 << 0;
        QTest::newRow("out of 5") << 5 << 2 << true << 3 << 1;
        QTest::newRow("between others") << 2 << 4 << true << 3 << 0;
    }
    void levelChangesMoveOneRow()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, showEmpty);
        QFETCH(int, rows);
        QFETCH(int, announced);
        // The starting level and the flag are set before the spies exist, so the row they may add
        // or remove is not counted. For "out of 5" the empty row is already there and only its
        // removal is seen.
        Fixture::SetLevel(from);
        m_model->SetShowEmptyRow(showEmpty);
        QSignalSpy inserted(m_model, &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy removed(m_model, &QAbstractItemModel::rowsAboutToBeRemoved);
        Fixture::SetLevel(to);
        QCOMPARE(m_model->rowCount(), rows);
        QCOMPARE(inserted.count() + removed.count(), announced);
        // Argument 1 of either signal is the first row concerned. The empty row stands after the
        // three items, so it must be 3 both when it comes and when it goes.
        if (announced)
            QCOMPARE((inserted.isEmpty() ? removed : inserted).first().at(1).toInt(), 3);
    }

    void emptyRowHasNoData()
    {
        Fixture::SetLevel(5);
        QCOMPARE(m_model->rowCount(), 4);
        QVERIFY(m_model->IsEmptyRow(m_model->index(3, 0)));
        QVERIFY(!m_model->IsEmptyRow(m_model->index(2, 0)));
        // Each role from 0 up to HighBackgroundRole must be invalid in each of the 12 columns, so
        // the empty row gives nothing to draw.
        for (int column = 0; column < 12; ++column)
            for (int role = 0; role <= model::TableModel::HighBackgroundRole; ++role)
                QVERIFY(!m_model->index(3, column).data(role).isValid());
        QCOMPARE(m_model->index(0, 0).data().toString(), QStringLiteral("EUR/USD"));
        // The last column has no text even in a filled row; a commit there deletes the row.
        QVERIFY(!m_model->index(0, 11).data().isValid());
        // The description is asked for in column 5 to show that it belongs to the row and not to
        // the name column.
        QCOMPARE(m_model->index(0, 5).data(model::TableModel::DescriptionRole).toString(),
            QStringLiteral("EUR/USD"));
        QCOMPARE(m_model->index(0, 0).data(model::TableModel::LeftImageRole).toString(),
            QStringLiteral("qrc:/EUR.png"));
    }

    void flagsEditableOnlyInColumn0AtLevel5_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("editable");
        QTest::newRow("level 5, column 0") << 5 << 0 << true;
        QTest::newRow("level 5, column 1") << 5 << 1 << false;
        QTest::newRow("level 5, column 11") << 5 << 11 << false;
        QTest::newRow("level 4, column 0") << 4 << 0 << false;
    }
    void flagsEditableOnlyInColumn0AtLevel5()
    {
        QFETCH(int, level);
        QFETCH(int, column);
        QFETCH(bool, editable);
        Fixture::SetLevel(level);
        // Makes sure the level reached the module's own manager, so a wrong flag below is the
        // model's doing.
        QCOMPARE(Module()->GetProvider<levels::LevelsManager>()->CurrentLevel(), level);
        QCOMPARE(bool(m_model->flags(m_model->index(0, column)) & Qt::ItemIsEditable), editable);
        // The root has no flags, as item views expect.
        QCOMPARE(m_model->flags(QModelIndex()), Qt::NoItemFlags);
    }

    // A value committed in column 0 is an alias, not an identifier: "GBP/USD" finds the instrument
    // GBP. In column 11 the value is empty and the row alone says what to delete. The last field
    // counts EmptyRowRemoved signals.
    void chooserAndDeleteButtonCommits_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<int>("emptyRowRemoved");
        const QStringList start { "EURUSD", "USDJPY", "XAUUSD" };
        // The pick turns into a fourth item, and a new empty row follows it at row 4.
        QTest::newRow("pick in the empty row")
            << 3 << 0 << "GBP/USD" << QStringList { "EURUSD", "USDJPY", "XAUUSD", "GBP" } << 0;
        QTest::newRow("pick in a filled row")
            << 1 << 0 << "GBP/USD" << QStringList { "EURUSD", "GBP", "XAUUSD" } << 0;
        QTest::newRow("unknown alias") << 3 << 0 << "NOPE" << start << 0;
        // The model only emits the signal here. Its items are unchanged and its empty row is still
        // last, as the end of the test checks.
        QTest::newRow("delete the empty row") << 3 << 11 << "" << start << 1;
        QTest::newRow("delete a row") << 0 << 11 << "" << QStringList { "USDJPY", "XAUUSD" } << 0;
    }
    void chooserAndDeleteButtonCommits()
    {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, value);
        QFETCH(QStringList, rows);
        QFETCH(int, emptyRowRemoved);
        Fixture::SetLevel(5);
        QAbstractItemModelTester tester(m_model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy removedSignal(m_model, &model::TableModel::EmptyRowRemoved);
        m_model->setData(m_model->index(row, column), value, Qt::EditRole);
        QCOMPARE(Identifiers(), rows);
        QCOMPARE(removedSignal.count(), emptyRowRemoved);
        QVERIFY(m_model->IsEmptyRow(m_model->GetLastIndex()));
    }

    void appendPastTheEndAndLookUps()
    {
        QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
        // Position 99 lies past the end and is brought back to it: with three items the new one
        // lands at row 3.
        m_model->AppendItem(99, Instrument("GBP"));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 3);
        QCOMPARE(m_model->GetItemIndex(QStringLiteral("GBP")).row(), 3);
        QVERIFY(!m_model->GetItemIndex(QStringLiteral("NOPE")).isValid());
        // A missing item is no row, not row 0.
        model::Item stranger(Instrument("EURUSD"), nullptr);
        // The stranger carries the same instrument as row 0 but is not the stored item, so the
        // search must go by the item itself. A search by instrument would answer 0.
        QCOMPARE(m_model->GetItemIndex(&stranger), -1);
        QCOMPARE(m_model->GetItemByInstrument(Instrument("USDJPY")), m_model->item(1));
        // A null instrument is ignored and the count stays at 4.
        m_model->AppendItem(0, nullptr);
        QCOMPARE(m_model->ItemCount(), 4);
        QSignalSpy removed(m_model, &QAbstractItemModel::rowsRemoved);
        m_model->RemoveItem(Instrument("USDJPY"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(Identifiers(), QStringList({ "EURUSD", "XAUUSD", "GBP" }));
    }

    void aQuoteRepaintsItsOwnRowOnly()
    {
        QSignalSpy changed(m_model, &QAbstractItemModel::dataChanged);
        auto* instrument = Instrument("USDJPY");
        zqtrUpdateQuote quote;
        // Zeroed whole, so the fields not set below hold no stray values.
        std::memset(static_cast<void*>(&quote), 0, sizeof quote);
        quote.candle.time = 1000;
        quote.candle.close = 101.5;
        quote.key = instrument->GetInstrumentName();
        // The store hands out const instruments, but feeding a quote changes one, hence the cast.
        // The model is not called directly: it has to learn of the quote from the instrument.
        const_cast<Common::CommonInstrument*>(instrument)->SetQuote(&quote);
        QVERIFY(!changed.isEmpty());
        // One quote may give several notices, but each must cover exactly row 1 from column 0 to
        // column 11.
        for (const QList<QVariant>& notice : changed) {
            QCOMPARE(notice.at(0).toModelIndex(), m_model->index(1, 0));
            QCOMPARE(notice.at(1).toModelIndex(), m_model->index(1, 11));
        }
    }

    // Runs first of the account cases: the module starts without an account.
    void doubleClickWithoutAccountWarnsAndSendsNothing()
    {
        QVERIFY(!m_model->index(0, 0).data(model::TableModel::LoginedRole).toBool());
        QString shown;
        // The warning is modal and holds up ItemDoubleClick, so the timer is set beforehand and
        // fires inside the box's own event loop, where it reads the text and closes the box. With
        // no box the text stays empty and the comparison fails.
        QTimer::singleShot(0, this, [&shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            shown = box->text();
            box->accept();
        });
        m_model->ItemDoubleClick(0);
        QCOMPARE(shown, QStringLiteral("ta0008"));
        m_model->MakeDealItem(0);
        QCOMPARE(m_fixture.Core().count(ZQDEALING_SET_POSITION), 0);
        // The login stays with the module after this case, and rowActionsSendTheirRecord depends
        // on it. Qt Test runs the slots in the order they are declared.
        Login();
        QVERIFY(m_model->index(2, 0).data(model::TableModel::LoginedRole).toBool());
    }

    // The position column sets whether the fixture reports an open position. A double click then
    // closes it, operation 1, or without one opens a trade, operation 0.
    void rowActionsSendTheirRecord_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("position");
        QTest::addColumn<int>("message");
        QTest::addColumn<int>("operation");
        QTest::addColumn<QByteArray>("instrument");
        QTest::newRow("trade") << "make" << 0 << false << int(ZQDEALING_SET_POSITION) << 0
                               << QByteArray("EURUSD");
        QTest::newRow("change") << "change" << 0 << true << int(ZQDEALING_SHOW_CHANGE_POSITION_WINDOW) << 0
                                << QByteArray("EURUSD");
        QTest::newRow("close") << "close" << 1 << true << int(ZQDEALING_SET_POSITION) << 1
                               << QByteArray("USDJPY");
        QTest::newRow("double click, position")
            << "double" << 0 << true << int(ZQDEALING_SET_POSITION) << 1 << QByteArray("EURUSD");
        QTest::newRow("double click, none")
            << "double" << 0 << false << int(ZQDEALING_SET_POSITION) << 0 << QByteArray("EURUSD");
        // The identifier has 25 letters and its field in the record 20 bytes, so A to T are sent
        // and no terminating zero fits.
        QTest::newRow("identifier cut to 20")
            << "make" << 3 << false << int(ZQDEALING_SET_POSITION) << 0 << QByteArray("ABCDEFGHIJKLMNOPQRST");
    }
    void rowActionsSendTheirRecord()
    {
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(bool, position);
        QFETCH(int, message);
        QFETCH(int, operation);
        QFETCH(QByteArray, instrument);
        // Added for every data row to keep the setup the same, though only the last one uses row
        // 3.
        m_model->AppendItem(3, Instrument("ABCDEFGHIJKLMNOPQRSTUVWXY"));
        auto* target = const_cast<Common::CommonInstrument*>(m_model->item(row)->Instrument());
        zqtrUpdateQuote quote;
        std::memset(static_cast<void*>(&quote), 0, sizeof quote);
        quote.candle.time = 1000;
        quote.candle.close = 1.25;
        quote.key = target->GetInstrumentName();
        // The close of this quote, 1.25, is the price expected at the end of the record.
        target->SetQuote(&quote);
        m_fixture.position = position;
        // Cleared after the quote and just before the action, so only messages of the action and
        // of the two calls without an item are left.
        m_fixture.Core().clear();
        if (action == QLatin1String("make"))
            m_model->MakeDealItem(row);
        else if (action == QLatin1String("change"))
            m_model->ChangeDealItem(row);
        else if (action == QLatin1String("close"))
            m_model->CloseDealItem(row);
        else
            m_model->ItemDoubleClick(row);
        // Nothing for rows without an item.
        m_model->MakeDealItem(-1);
        // Level 3 has no empty row, so with four items this asks for row 4, one past the end.
        m_model->CloseDealItem(m_model->rowCount());
        // Taking removes the messages, so the second take below must find nothing more of this
        // kind.
        const auto sent = m_fixture.Core().take(unsigned(message));
        QCOMPARE(int(sent.size()), 1);
        QCOMPARE(sent.front().object, m_fixture.Dealing());
        // Two 8-byte integers, 20 bytes of name, a 4-byte integer and an 8-byte double make 48.
        // The double starts at offset 40, so the record needs no padding.
        QCOMPARE(sent.front().record.size(), 48);
        QVERIFY(m_fixture.Core().take(unsigned(message)).empty());
        // Decoded apart from our own declaration of the record.
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("record.bin")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(sent.front().record);
        // Closed before Python starts, so that the buffered bytes are on disk when it reads them.
        file.close();
        // The "<" asks for little-endian fields without padding, and unpack raises an error unless
        // the file has exactly 48 bytes. A failed decode thus shows as a non-zero exit code.
        const QString script
            = QStringLiteral("import struct,sys\n"
                             "d=open(sys.argv[1],'rb').read()\n"
                             "iface,session,name,op,price=struct.unpack('<QQ20sid',d)\n"
                             "print(iface,session,name.rstrip(b'\\0').decode(),op,repr(price))\n");
        QProcess python;
        python.start(QStringLiteral("python3"), { QStringLiteral("-c"), script, file.fileName() });
        QVERIFY(python.waitForFinished(10000));
        QCOMPARE(python.exitCode(), 0);
        // The interface field must be 0 and the session is compared as a decimal address. 1.25 is
        // exact in binary, so repr prints it without rounding.
        const QByteArray expected = QByteArray("0 ") + QByteArray::number(quintptr(m_fixture.Session())) + ' '
            + instrument + ' ' + QByteArray::number(operation) + " 1.25\n";
        QCOMPARE(python.readAllStandardOutput(), expected);
    }

    void cleanupTestCase() { m_fixture.Stop(); }

private:
    // The returned pointer owns nothing and is good only while the store keeps the instrument.
    static const Common::CommonInstrument* Instrument(const char* identifier)
    {
        return Store()->GetInstrumentByIdentifier(QString::fromLatin1(identifier)).get();
    }
    static std::shared_ptr<Common::InstrumentsStorage> Store()
    {
        return Module()->GetProvider<Common::InstrumentsStorage>();
    }
    QStringList Identifiers() const
    {
        QStringList names;
        // Counts items and not rows: at level 5 rowCount is one higher, and the empty row has no
        // instrument to name.
        for (int row = 0; row < m_model->ItemCount(); ++row)
            names << m_model->item(row)->Instrument()->GetIdentifier();
        return names;
    }
    // Plays the dealing side's part by sending the module an event that adds an account. A failed
    // check in here leaves only this helper, so the caller tests the logged-in role afterwards.
    void Login()
    {
        zqdDealAccount account;
        std::memset(static_cast<void*>(&account), 0, sizeof account);
        account.dealingInterface = m_fixture.Dealing();
        account.account = m_fixture.Session();
        ZQEvent record;
        std::memset(static_cast<void*>(&record), 0, sizeof record);
        record.receiverInterface = m_fixture.Core().interfaceOf("Windowcomponent");
        record.receiverObject = GetModule();
        record.code = ZqDealingAddAccount;
        record.length = sizeof account;
        // The event points at a local variable, so the account must be read before Send returns.
        record.data = &account;
        // One byte less than the field is copied; the last stays zero from the memset and ends
        // even a name that fills it.
        std::strncpy(record.text, ZQ_DEALING_EVENT_NAME, sizeof record.text - 1);
        QCOMPARE(Send(CORE_RECIVE_EVENT, P(&record)), 0);
    }

    Fixture m_fixture;
    std::unique_ptr<QWidget> m_view;
    std::unique_ptr<Gui::FormSettingsTableModel> m_settings;
    // Replaced by each init, so no index or item taken from it may be kept for another case.
    model::TableModel* m_model = nullptr;
};

QTEST_MAIN(tst_QuotesTableModel)
#include "tst_quotestablemodel.moc"
