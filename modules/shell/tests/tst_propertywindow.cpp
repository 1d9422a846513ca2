// The main window's property window on the kit's fake core: a page with every kind of item and
// a widget item, its editors, the container that goes into the widget item before the owner's
// rows make their widgets, the page handed back with Apply, OK, Cancel and the close key, and
// which page it says is open.

#include "api/propertymessages.h"
#include "api/propertyrecords.h"
#include "api/windowcomponentmessages.h"
#include "modules/shell/propertywindow/propertywindow.h"
#include "properties/host/cpropertypageview.h"
#include "properties/levels/ccontrolline.h"
#include "properties/levels/cpropertytable.h"
#include "properties/work/ccheckintproperty.h"
#include "properties/work/ccolorproperty.h"
#include "properties/work/ccontrollineproperty.h"
#include "properties/work/cdoubleproperty.h"
#include "properties/work/cintlistproperty.h"
#include "properties/work/cintproperty.h"
#include "properties/work/clistonepropery.h"
#include "properties/work/cpropertywork.h"
#include "testsupport/fakecore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

namespace {

// An owner's page as the chart or an indicator builds it: bound rows of every kind, with a
// widget row for its levels.
struct Owner
{
    explicit Owner(void* handle)
        : work(nullptr, nullptr, this, nullptr)
        , rows(&work)
    {
        levels.addValue(30);
        levels.addValue(70);
        CORE_OBJECT_SYSTEM system { handle, this };
        work.ReInicDatePage(QStringLiteral("Oscillator"), QString(), QStringLiteral("Oscillator"), system);
        const int group = work.CreatePropertyGroup(QStringLiteral("Parameters"));
        rows.addProperty(new CIntProperty(&work, 1, group, true, 1, 500, &period, "Period", "Bars"));
        rows.addProperty(new CDoubleProperty(&work, 2, group, true, &factor, "Factor", "Factor"));
        work.AddPropertyTextItem(group, u"Comment", u"Comment", u"close");
        rows.addProperty(new CColorProperty(&work, 3, group, true, &colour, "Colour", "Line colour"));
        work.AddPropertyFontItem(
            group, QStringLiteral("Font"), QStringLiteral("Font"), QFont("DejaVu Sans", 9));
        QStringList averages { "SMA", "EMA", "WMA" };
        rows.addProperty(
            new CIntListProperty(&work, 4, group, true, averages, &average, "Average", "Average", {}));
        work.AddPropertyDateTimeItem(group, QStringLiteral("From"), QStringLiteral("From"),
            QDateTime(QDate(2020, 1, 2), QTime(3, 4), Qt::UTC));
        rows.addProperty(new CCheckIntProperty(&work, 5, group, true, &shown, 1, 0, "Shown", "Shown"));
        levelRow = new CControlLineProperty(&work, 6, group, levels, "Levels", "Levels");
        rows.addProperty(levelRow);
    }

    PROPERTY_PAGE* page() { return &work.page(); }
    PROPERTY_WIDGET_VALUE* widgetBlock()
    {
        PROPERTY* item = work.getPropertyItem(0, levelRow->index());
        return item ? static_cast<PROPERTY_WIDGET_VALUE*>(item->value) : nullptr;
    }

    int period = 14;
    double factor = 2.5;
    int32_t colour = int32_t(qRgb(200, 40, 40));
    int average = 1;
    int shown = 1;
    CControlLine levels;
    CPropertyWork work;
    CListOnePropery rows;
    CControlLineProperty* levelRow = nullptr;
};

// One page handed back (10054) as the owner saw it.
struct HandedBack
{
    void* object = nullptr;
    int action = -1;
    int period = 0;
};

} // namespace

class tst_PropertyWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsEveryItemAndHostsTheWidgetRow();
    void handsThePageBack_data();
    void handsThePageBack();
    void openAnswerFollowsTheShownPage();
    void pageSentWhileClosedWaitsForTheRequest();
    void anotherPageTakesThePlace();
    void droppedPageLeavesTheWindow();

private:
    QPushButton* Button(QDialogButtonBox::StandardButton which) const
    {
        auto* box = m_window->findChild<QDialogButtonBox*>();
        return box ? box->button(which) : nullptr;
    }
    // The window open on the owner's page, asked as the chart asks it: 10041, then 10051.
    bool Open(Owner& owner)
    {
        m_window->ShowProperties();
        m_window->ShowPage(owner.page());
        owner.rows.inicWidget();
        owner.rows.setParameters();
        return QTest::qWaitForWindowExposed(m_window);
    }

    std::unique_ptr<ZqTest::FakeCore> m_core;
    std::unique_ptr<QMainWindow> m_main;
    MainGui::PropertyWindow* m_window = nullptr;
    void* m_ownerHandle = nullptr;
    std::vector<HandedBack> m_handed;
};

void tst_PropertyWindow::init()
{
    m_core = std::make_unique<ZqTest::FakeCore>();
    m_ownerHandle = m_core->addPeer("Windowcomponent", "QUORVEL", "Owner");
    m_handed.clear();
    m_core->answer(m_ownerHandle, PROP_PROPERTY_CHANGE_DATA, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
        const auto* change = reinterpret_cast<const PROPERTY_CHANGE*>(p1);
        HandedBack handed { change->object, change->action, 0 };
        CPropertyHead copy(*change->page);
        handed.period = copy.GetPropertyItem(0, 0).toInt();
        m_handed.push_back(handed);
        return 0;
    });
    m_main = std::make_unique<QMainWindow>();
    m_main->resize(400, 300);
    m_main->show();
    m_window = new MainGui::PropertyWindow(&ZqTest::FakeCore::Send, m_main.get());
}

void tst_PropertyWindow::cleanup()
{
    m_main.reset();
    m_window = nullptr;
    m_core.reset();
}

void tst_PropertyWindow::showsEveryItemAndHostsTheWidgetRow()
{
    Owner owner(m_ownerHandle);
    m_window->ShowProperties();
    m_window->ShowPage(owner.page());
    // The container is in the owner's widget item when the request returns, before the rows
    // make their widgets.
    PROPERTY_WIDGET_VALUE* block = owner.widgetBlock();
    QVERIFY(block && block->window);
    QVERIFY(m_window->isAncestorOf(block->window));
    QVERIFY(!owner.levelRow->table());
    owner.rows.inicWidget();
    owner.rows.setParameters();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    QVERIFY(owner.levelRow->table());
    QVERIFY(block->window->isAncestorOf(owner.levelRow->table()));
    QVERIFY(owner.levelRow->table()->isVisible());

    // One editor a kind, each showing the owner's value.
    CPropertyPageView* view = m_window->View();
    QVERIFY(view);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Oscillator"));
    auto* period = view->findChild<QSpinBox*>(QStringLiteral("Period"));
    QVERIFY(period && period->isVisible());
    QCOMPARE(period->value(), 14);
    QCOMPARE(period->maximum(), 500);
    auto* factor = view->findChild<QDoubleSpinBox*>(QStringLiteral("Factor"));
    QVERIFY(factor);
    QCOMPARE(factor->value(), 2.5);
    auto* comment = view->findChild<QLineEdit*>(QStringLiteral("Comment"));
    QVERIFY(comment);
    QCOMPARE(comment->text(), QStringLiteral("close"));
    auto* colour = view->findChild<QPushButton*>(QStringLiteral("Colour"));
    QVERIFY(colour);
    QCOMPARE(colour->text(), QColor(200, 40, 40).name());
    QVERIFY(view->findChild<QWidget*>(QStringLiteral("Font")));
    auto* average = view->findChild<QComboBox*>(QStringLiteral("Average"));
    QVERIFY(average);
    QCOMPARE(average->count(), 3);
    QCOMPARE(average->currentText(), QStringLiteral("SMA"));
    auto* from = view->findChild<QDateTimeEdit*>(QStringLiteral("From"));
    QVERIFY(from);
    QCOMPARE(from->dateTime(), QDateTime(QDate(2020, 1, 2), QTime(3, 4), Qt::UTC));
    auto* shown = view->findChild<QCheckBox*>(QStringLiteral("Shown"));
    QVERIFY(shown && shown->isChecked());
}

void tst_PropertyWindow::handsThePageBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("stays");
    QTest::newRow("Apply") << "apply" << 1 << true;
    QTest::newRow("OK") << "ok" << 1 << false;
    QTest::newRow("Cancel") << "cancel" << 0 << false;
    QTest::newRow("Escape") << "escape" << 0 << false;
}

void tst_PropertyWindow::handsThePageBack()
{
    QFETCH(QString, how);
    QFETCH(int, action);
    QFETCH(bool, stays);
    Owner owner(m_ownerHandle);
    QVERIFY(Open(owner));
    // The user types a new period; the owner's page keeps its own until it is handed back.
    auto* period = m_window->View()->findChild<QSpinBox*>(QStringLiteral("Period"));
    QVERIFY(period);
    period->setFocus();
    period->selectAll();
    QTest::keyClicks(period, QStringLiteral("42"));
    QCOMPARE(period->value(), 42);
    QCOMPARE(owner.work.GetPropertyItem(0, 0).toInt(), 14);
    QVERIFY(m_handed.empty());

    if (how == QLatin1String("apply"))
        QTest::mouseClick(Button(QDialogButtonBox::Apply), Qt::LeftButton);
    else if (how == QLatin1String("ok"))
        QTest::mouseClick(Button(QDialogButtonBox::Ok), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(Button(QDialogButtonBox::Cancel), Qt::LeftButton);
    else
        QTest::keyClick(m_window, Qt::Key_Escape);

    QCOMPARE(int(m_handed.size()), 1);
    QCOMPARE(m_handed[0].action, action);
    QCOMPARE(m_handed[0].object, static_cast<void*>(&owner));
    QCOMPARE(m_handed[0].period, 42);
    QCOMPARE(m_window->isVisible(), stays);
    QCOMPARE(m_window->IsShown(owner.page()), stays);
}

void tst_PropertyWindow::openAnswerFollowsTheShownPage()
{
    Owner shown(m_ownerHandle);
    Owner other(m_ownerHandle);
    QVERIFY(!m_window->IsShown(shown.page()));
    QVERIFY(Open(shown));
    QVERIFY(m_window->IsShown(shown.page()));
    QVERIFY(!m_window->IsShown(other.page()));
    QVERIFY(!m_window->IsShown(nullptr));
    // Shown again, as a chart taking focus does: the page stays, the container is written again.
    shown.widgetBlock()->window = nullptr;
    m_window->ShowPage(shown.page());
    QVERIFY(shown.widgetBlock()->window);
    QVERIFY(m_handed.empty());
    m_window->close();
    QVERIFY(!m_window->IsShown(shown.page()));
}

void tst_PropertyWindow::pageSentWhileClosedWaitsForTheRequest()
{
    Owner owner(m_ownerHandle);
    int focused = 0;
    m_core->answer(m_ownerHandle, ZQ_WINDOW_COMPONENT_TAKE_FOCUS, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        // The owner is asked for its rows as when it takes focus with its page open.
        if (reinterpret_cast<void*>(p1) == &owner && m_window->IsShown(owner.page())) {
            ++focused;
            m_window->ShowPage(owner.page());
            owner.rows.inicWidget();
        }
        return 0;
    });
    // A page sent on its own, as a chart sends it at every focus, opens nothing, and its owner
    // finds no container.
    owner.widgetBlock()->window = reinterpret_cast<QWidget*>(&owner);
    m_window->ShowPage(owner.page());
    QVERIFY(!m_window->isVisible());
    QVERIFY(!owner.widgetBlock()->window);
    QVERIFY(!m_window->IsShown(owner.page()));
    owner.rows.inicWidget();
    QVERIFY(!owner.levelRow->table());

    // The request to show properties with no page after it opens the page kept in mind.
    m_window->ShowProperties();
    QVERIFY(!m_window->isVisible());
    QTRY_VERIFY(m_window->isVisible());
    QVERIFY(m_window->IsShown(owner.page()));
    QCOMPARE(focused, 1);
    QVERIFY(owner.levelRow->table());
    QVERIFY(m_window->isAncestorOf(owner.levelRow->table()));
}

void tst_PropertyWindow::anotherPageTakesThePlace()
{
    Owner first(m_ownerHandle);
    Owner second(m_ownerHandle);
    QVERIFY(Open(first));
    // While the window is open the page of the next owner replaces the shown one, which goes
    // back unapplied.
    m_window->ShowPage(second.page());
    QVERIFY(m_window->IsShown(second.page()));
    QVERIFY(!m_window->IsShown(first.page()));
    QCOMPARE(int(m_handed.size()), 1);
    QCOMPARE(m_handed[0].object, static_cast<void*>(&first));
    QCOMPARE(m_handed[0].action, 0);
    second.rows.inicWidget();
    QVERIFY(second.levelRow->table());
    QVERIFY(m_window->isAncestorOf(second.levelRow->table()));
}

void tst_PropertyWindow::droppedPageLeavesTheWindow()
{
    auto owner = std::make_unique<Owner>(m_ownerHandle);
    QVERIFY(Open(*owner));
    PROPERTY_PAGE* page = owner->page();
    // The owner drops its page (10055) and goes: nothing is handed back to it.
    m_window->PageClosed(page);
    owner.reset();
    QVERIFY(!m_window->isVisible());
    QVERIFY(!m_window->ShownPage());
    QVERIFY(m_handed.empty());
    // A later request has no page to show.
    m_window->ShowProperties();
    QCoreApplication::processEvents();
    QVERIFY(!m_window->isVisible());
}

QTEST_MAIN(tst_PropertyWindow)
#include "tst_propertywindow.moc"
