/*
 * Checks that the property editors stay 20 pixels high and start with the values given to them.
 * The height test lays each editor out in a shown page with an oversized font, and the others
 * construct editors directly and read them back.
 */
#include "modules/chart/properties/czqpropertycombobox.h"
#include "modules/chart/properties/czqpropertydateedit.h"
#include "modules/chart/properties/czqpropertyspinbox.h"
#include "modules/chart/properties/czqpropertytimeedit.h"
#include "modules/chart/timescale/czqautoscrollproperty.h"

#include <QSpinBox>
#include <QVBoxLayout>
#include <QtTest>

#include <functional>
#include <memory>

// The property pages' editors keep their row height of 20 pixels in a laid-out page, whatever
// their font asks for.
class tst_ChartPropertyEditors : public QObject
{
    Q_OBJECT
private slots:
    void rowHeight_data();
    void rowHeight();
    void initialValues();
    void autoscrollSpinBox();
};

using Make = std::function<QWidget*(QWidget*)>;
// Lets the factory functions pass through QTest's data table, so each row builds its own editor
// type.
Q_DECLARE_METATYPE(Make)

void tst_ChartPropertyEditors::rowHeight_data()
{
    QTest::addColumn<Make>("make");
    QTest::newRow("combo box") << Make([](QWidget* parent) { return new CZqPropertyComboBox(parent); });
    QTest::newRow("time") << Make([](QWidget* parent) { return new CZqPropertyTimeEdit(parent); });
    QTest::newRow("date") << Make([](QWidget* parent) { return new CZqPropertyDateEdit(parent); });
    QTest::newRow("spin box") << Make([](QWidget* parent) { return new CZqPropertySpinBox(parent); });
}

void tst_ChartPropertyEditors::rowHeight()
{
    QFETCH(Make, make);
    QWidget page;
    QFont large = page.font();
    // Makes the editors ask for more than 20 pixels; the size hint is checked below, so the fixed
    // height is really put to the test.
    large.setPointSize(28);
    page.setFont(large);
    auto* layout = new QVBoxLayout(&page);
    QWidget* editor = make(&page);
    layout->addWidget(editor);
    page.resize(200, 300);
    // The layout has to be applied in a shown window before the editor's height means anything.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QVERIFY(editor->sizeHint().height() > 20);
    QCOMPARE(editor->height(), 20);
}

void tst_ChartPropertyEditors::initialValues()
{
    const CZqPropertyTimeEdit time(QTime(13, 45));
    QCOMPARE(time.time(), QTime(13, 45));
    QCOMPARE(time.height(), 20);
    // A leap day, which only a valid leap year can hold.
    const CZqPropertyDateEdit date(QDate(2024, 2, 29));
    QCOMPARE(date.date(), QDate(2024, 2, 29));
    QCOMPARE(date.height(), 20);
}

void tst_ChartPropertyEditors::autoscrollSpinBox()
{
    CZqAutoscrollProperty property(
        QStringLiteral("Autoscroll"), QString(), QStringLiteral("Bars"), QString(), 1, 50, 7, nullptr);
    QSpinBox* spin = property.GetSpinBox();
    // The property must use the page's own spin box class, which keeps the row height, rather than
    // a plain QSpinBox.
    QVERIFY(qobject_cast<CZqPropertySpinBox*>(spin));
    QCOMPARE(spin->value(), 7);
    QCOMPARE(spin->height(), 20);
}

QTEST_MAIN(tst_ChartPropertyEditors)
#include "tst_chartpropertyeditors.moc"
