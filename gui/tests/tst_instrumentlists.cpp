/*
 * Checks the row numbering, text lookup and updating of InstrumentsListModel, with and without the
 * extra first row that its second argument adds. The model is used directly, with no view
 * attached.
 */
#include "gui/instruments/instrumentslistmodel.h"
#include "guitestmodule.h"

#include <QSignalSpy>
#include <QtTest>

using Model::InstrumentsListModel;

class tst_InstrumentLists : public QObject
{
    Q_OBJECT

private slots:
    void rowsAreNumberedInOrder_data();
    void rowsAreNumberedInOrder();
    void unknownRowGivesEmptyText();
    void updateReplacesRows();
};

void tst_InstrumentLists::rowsAreNumberedInOrder_data()
{
    QTest::addColumn<bool>("withAll");
    QTest::addColumn<int>("firstName");
    QTest::newRow("names only") << false << 0;
    QTest::newRow("with all") << true << 1;
}

void tst_InstrumentLists::rowsAreNumberedInOrder()
{
    QFETCH(bool, withAll);
    QFETCH(int, firstName);
    InstrumentsListModel model({ "X", "Y" }, withAll);
    // With the extra row, X and Y move to rows 1 and 2 and the count is 3; without it they are
    // rows 0 and 1. The id equals the row in both cases.
    QCOMPARE(model.rowCount(), firstName + 2);
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(model.data(model.index(row), Model::ZQComboBoxModel::IdRole).toInt(), row);
    QCOMPARE(model.GetInstrument(firstName + 1), QStringLiteral("Y"));
    QCOMPARE(model.GetItem(firstName), QStringLiteral("X"));
    if (withAll)
        QCOMPARE(model.GetInstrument(0), QStringLiteral("ne0013"));
}

void tst_InstrumentLists::unknownRowGivesEmptyText()
{
    InstrumentsListModel model({ "X" }, true);
    // The valid rows are 0 and 1, so 2 is the first one past the end. ignoreMessage covers one
    // warning and must precede the call; the test fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Incorrect index of instrument"));
    QVERIFY(model.GetInstrument(2).isEmpty());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Incorrect index of instrument"));
    QVERIFY(model.GetInstrument(-1).isEmpty());
}

void tst_InstrumentLists::updateReplacesRows()
{
    InstrumentsListModel model({ "A", "B", "C" }, false);
    QSignalSpy updated(&model, &InstrumentsListModel::Updated);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    model.Update({ "D" });
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.GetInstrument(0), QStringLiteral("D"));
    // One signal for three old rows means that they are removed as a single range.
    QCOMPARE(removed.count(), 1);
    model.Update({});
    QCOMPARE(model.rowCount(), 0);
    // Updating to an empty list is reported too.
    QCOMPARE(updated.count(), 2);
}

QTEST_GUILESS_MAIN(tst_InstrumentLists)
#include "tst_instrumentlists.moc"
