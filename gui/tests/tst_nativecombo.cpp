/*
 * Drives a QmlNativeComboBox, a QML item backed by a widget combo box, inside a real QQuickView
 * with simulated mouse clicks. The QML type is registered once, and then init() builds a fresh
 * model, form and window before each test or data row, and cleanup() deletes them. The tests reach
 * the item through Combo() and its widget through Box(), and check both sides to see that index,
 * model and size stay in step.
 */
#include "gui/combo/nativecombobox.h"
#include "gui/combo/qmlnativecombobox.h"
#include "gui/models/zqcomboboxmodel.h"
#include "gui/quick/qmltypes.h"
#include "guitestmodule.h"

#include <QAbstractItemView>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QtTest>

using Gui::QmlNativeComboBox;

namespace {

// The item's corner is at (40, 30), so the clicks at (60, 40) land 20 pixels right of it and 10
// below. No height is set, so tests that need it read it from the item. The picks array records
// what the QML handler receives.
const char* const kForm = R"(
import QtQuick
import ZqComponent 1.0
Item {
    width: 320; height: 200
    property var picks: []
    QmlNativeComboBox {
        objectName: "combo"; x: 40; y: 30; width: 140
        model: names
        onIsIndexSelectedChanged: picks.push(id)
    }
}
)";

} // namespace

class tst_NativeCombo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void clickOpensTheListOverTheItem();
    void choosingWithTheMouseReportsEveryTime();
    void writtenIndexIsNotReported_data();
    void writtenIndexIsNotReported();
    void onlyListModelsAreTaken();
    void sizeFollowsTheItem();

private:
    // Usable once init() has loaded the form. The name has to match the objectName in kForm.
    QmlNativeComboBox* Combo() const { return m_view->rootObject()->findChild<QmlNativeComboBox*>("combo"); }
    void ChooseRow(int row);

    QTemporaryDir m_dir;
    QStringListModel* m_names = nullptr;
    QQuickView* m_view = nullptr;
};

void tst_NativeCombo::initTestCase()
{
    // Has to happen before a form is loaded, or the import cannot supply the type.
    Gui::QmlTypes::Register<QmlNativeComboBox>("ZqComponent", 1, 0, "QmlNativeComboBox");
}

void tst_NativeCombo::init()
{
    m_names = new QStringListModel(
        { QStringLiteral("EURUSD"), QStringLiteral("GBPUSD"), QStringLiteral("USDJPY") });
    m_view = new QQuickView;
    QFile form(m_dir.filePath(QStringLiteral("form.qml")));
    QVERIFY(form.open(QIODevice::WriteOnly));
    form.write(kForm);
    // Closing flushes the text to disk before the view reads the file by its path.
    form.close();
    // Set ahead of setSource because the form binds its model to this name while loading.
    m_view->rootContext()->setContextProperty(QStringLiteral("names"), m_names);
    m_view->setSource(QUrl::fromLocalFile(form.fileName()));
    // The message is evaluated with care for an empty error list, on which first() must not be
    // called.
    QVERIFY2(m_view->status() == QQuickView::Ready,
        qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
    m_view->setPosition(60, 40);
    m_view->show();
    // The window has to be on screen before clicks are sent and a popup is placed against it.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
}

void tst_NativeCombo::cleanup()
{
    // The view goes first, since its combo still refers to the names.
    delete m_view;
    delete m_names;
}

// Opens the list and picks a row as a user would. The row's position is looked up with an index of
// m_names, so this works while that is the combo's model.
void tst_NativeCombo::ChooseRow(int row)
{
    QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(60, 40));
    QAbstractItemView* list = Combo()->Box()->view();
    QVERIFY(list->isVisible());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(m_names->index(row)).center());
    QVERIFY(!list->isVisible());
}

void tst_NativeCombo::clickOpensTheListOverTheItem()
{
    QTest::mouseClick(m_view, Qt::LeftButton, {}, QPoint(60, 40));
    QWidget* popup = Combo()->Box()->view()->window();
    QVERIFY(popup->isVisible());
    // The platform list stands over or under the face, never somewhere else on the screen.
    const QRect face(m_view->mapToGlobal(QPoint(40, 30)), QSize(140, qRound(Combo()->height())));
    // QRect::bottom() is the last row inside the rectangle. A face with top 70 and height 20 ends
    // at 89, so a list directly below it starts at 90.
    QVERIFY2(popup->geometry().intersects(face) || popup->geometry().top() == face.bottom() + 1,
        qPrintable(QStringLiteral("popup at %1,%2").arg(popup->x()).arg(popup->y())));
    QCOMPARE(popup->x(), face.x());
    popup->hide();
}

void tst_NativeCombo::choosingWithTheMouseReportsEveryTime()
{
    QmlNativeComboBox* combo = Combo();
    QSignalSpy changed(combo, &QmlNativeComboBox::isIndexSelectedChanged);
    ChooseRow(2);
    // The second pick leaves the index at 2, yet it must be reported again; a signal sent just on
    // change would give a count of 1.
    ChooseRow(2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).first().toInt(), 2);
    QCOMPARE(combo->property("indexSelected").toInt(), 2);
    QCOMPARE(m_view->rootObject()->property("picks").toList(), QVariantList({ 2, 2 }));
}

void tst_NativeCombo::writtenIndexIsNotReported_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::newRow("a row") << 1 << QStringLiteral("GBPUSD");
    // An index of -1 clears the selection, which leaves the box with an empty text.
    QTest::newRow("none") << -1 << QString();
}

void tst_NativeCombo::writtenIndexIsNotReported()
{
    QFETCH(int, row);
    QFETCH(QString, text);
    QmlNativeComboBox* combo = Combo();
    QSignalSpy changed(combo, &QmlNativeComboBox::isIndexSelectedChanged);
    // Writes through the property system, as QML does. The index reaches the widget, but the
    // signal is kept for the user's own choices.
    QVERIFY(combo->setProperty("indexSelected", row));
    QCOMPARE(combo->indexSelected(), row);
    QCOMPARE(combo->Box()->currentText(), text);
    QCOMPARE(changed.count(), 0);
}

void tst_NativeCombo::onlyListModelsAreTaken()
{
    QmlNativeComboBox* combo = Combo();
    QCOMPARE(combo->model().value<QObject*>(), m_names);
    QObject other;
    // A plain QObject is not a list model, so the call is ignored and the previous model stays.
    combo->setModel(QVariant::fromValue(&other));
    QCOMPARE(combo->model().value<QObject*>(), m_names);
    QStringListModel periods({ QStringLiteral("M1"), QStringLiteral("H1") });
    // The cast makes the variant hold a QObject*, the same type as in the refused case, so the two
    // calls differ in the object alone.
    combo->setModel(QVariant::fromValue(static_cast<QObject*>(&periods)));
    QCOMPARE(combo->Box()->count(), 2);
    QCOMPARE(combo->Box()->itemText(1), QStringLiteral("H1"));
}

void tst_NativeCombo::sizeFollowsTheItem()
{
    QmlNativeComboBox* combo = Combo();
    QCOMPARE(combo->Box()->width(), 140);
    combo->setWidth(180);
    combo->setHeight(30);
    QCOMPARE(combo->Box()->size(), QSize(180, 30));
    // Read back from the item to show that the widget has not pushed a size of its own onto it.
    // Item sizes are floating point, hence the rounding.
    QCOMPARE(qRound(combo->width()), 180);
    QCOMPARE(qRound(combo->height()), 30);
}

QTEST_MAIN(tst_NativeCombo)
#include "tst_nativecombo.moc"
