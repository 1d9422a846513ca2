/*
 * Builds the property pages of the drawing objects directly over a property provider, then reads
 * back their widgets and the provider's properties. NotedProvider records what a page reports and
 * NotedChild records which child was applied, so the tests can compare whole sequences instead of
 * mere counts. The data slots feed the test slots they are named after, one run per row. One
 * fixture, started before the first test, serves the module lookup and the objects made in the
 * last test.
 */
#include "framework/levels/levelsmanager.h"
#include "modules/linestudies/editors/cpropertycolorwidget.h"
#include "modules/linestudies/pages/commonpropertiesgroupwidget.h"
#include "modules/linestudies/pages/commonpropertiespage.h"
#include "modules/linestudies/pages/lineparameterspage.h"
#include "modules/linestudies/pages/linestudiespropertyproviderfactory.h"
#include "modules/linestudies/pages/lslinemainpage.h"
#include "modules/linestudies/tests/drawingfixture.h"
#include "services/widgets/properties/commonpropertywidget.h"
#include "services/widgets/properties/intpropertywidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLayout>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// A provider that remembers which properties the page reported as changed.
class NotedProvider : public WidgetPropertyProvider
{
public:
    // Appends to a list, so a test sees order and repeats as well as the ids.
    void OnPropertyChanged(int group, int id) override { changed.emplace_back(group, id); }
    std::vector<std::pair<int, int>> changed;
};

// A child property widget that notes its Apply.
class NotedChild : public CommonData::CommonPropertyWidget
{
public:
    // The group is fixed at 4, the one groupPageAppliesItsChildren builds its page for. The list
    // is held by reference and must outlive the child.
    NotedChild(WidgetPropertyProvider& provider, int id, std::vector<int>& applied)
        : CommonPropertyWidget(nullptr, provider, 4, id)
        , m_applied(applied)
    {
    }
    // Reports nothing to the provider, which is why the list of changes can stay empty after the
    // group page has applied its children.
    void Apply() override { m_applied.push_back(Id()); }

private:
    std::vector<int>& m_applied;
};

// Properties are stored under the same group the page is given; with two different numbers the
// page would find nothing stored.
constexpr int kGroup = 3;

} // namespace

class tst_DrawingPages : public QObject
{
    Q_OBJECT
private slots:
    // When this check fails, Qt Test runs none of the test functions.
    void initTestCase() { QVERIFY(m_fixture.start()); }
    void providerFactory_data();
    void providerFactory();
    void mainPageReset_data();
    void mainPageReset();
    void mainPageApply();
    void groupPageAppliesItsChildren();
    void commonPage();
    void kindsRegisterTheirPages();

private:
    DrawingFixture m_fixture;
};

void tst_DrawingPages::providerFactory_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("provider");
    QTest::newRow("-1") << -1 << false;
    QTest::newRow("0") << 0 << false;
    // Together with the rows 0 and 6 this covers both edges of the range, so a bound shifted by
    // one fails in some row.
    for (int level = 1; level <= 5; ++level)
        QTest::newRow(qPrintable(QString::number(level))) << level << true;
    QTest::newRow("6") << 6 << false;
}

// Levels 1 to 5 each get an empty provider, other levels none; the general provider is empty.
void tst_DrawingPages::providerFactory()
{
    QFETCH(int, level);
    QFETCH(bool, provider);
    const LineStudies::LineStudiesPropertyProviderFactory factory;
    const auto made = factory.CreateLevelsProvider(level);
    QCOMPARE(made != nullptr, provider);
    if (made)
        QVERIFY(made->GetProperties().GetPropertyList().empty());
    const auto general = factory.CreatePropertyProvider();
    QVERIFY(general);
    QVERIFY(general->GetProperties().GetPropertyList().empty());
    QVERIFY(DrawingFixture::module()->GetProvider<levels::LevelsManager>());
}

void tst_DrawingPages::mainPageReset_data()
{
    QTest::addColumn<bool>("stored");
    // The stored line type, with the expected list entry in the next column. Types 1, 2, 3 and 5
    // give entry type - 1, so 5 gives 4, while 0 and 6 fall back to entry 0.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("editable");
    QTest::newRow("nothing stored") << false << 0 << 0 << false;
    QTest::newRow("solid") << true << 1 << 0 << true;
    QTest::newRow("type 0") << true << 0 << 0 << true;
    QTest::newRow("dash") << true << 2 << 1 << false;
    QTest::newRow("dot") << true << 3 << 2 << true;
    QTest::newRow("dash-dot-dot") << true << 5 << 4 << true;
    QTest::newRow("beyond the list") << true << 6 << 0 << true;
}

// A group without properties shows blue, width 2, "Solid", only the colour editor enabled;
// stored values and enable flags show as they are.
void tst_DrawingPages::mainPageReset()
{
    QFETCH(bool, stored);
    QFETCH(int, type);
    QFETCH(int, index);
    QFETCH(bool, editable);
    NotedProvider provider;
    levels::PropertyContainer& properties = provider.GetProperties();
    if (stored) {
        properties.AddProperty<QColor>(kGroup, 0, QColor(Qt::red));
        // The colour flag is the opposite of the other two, so a page that read flag 5 for flag 1
        // fails in each stored row.
        properties.AddProperty<bool>(kGroup, 1, !editable);
        properties.AddProperty<int>(kGroup, 2, 7);
        properties.AddProperty<bool>(kGroup, 3, editable);
        properties.AddProperty<int>(kGroup, 4, type);
        properties.AddProperty<bool>(kGroup, 5, editable);
    }
    // Comes after the properties are stored, because the page is compared straight after
    // construction, with no call to Init in between.
    LSLinePropPage::MainPage page(nullptr, QStringLiteral("Line"), provider, kGroup);
    QCOMPARE(page.windowTitle(), QStringLiteral("Line"));
    QCOMPARE(page.colorWidget()->GetSelectedColor(), stored ? QColor(Qt::red) : QColor(0, 0, 255));
    QCOMPARE(page.widthEditor()->GetValue(), stored ? 7 : 2);
    QCOMPARE(page.lineTypes()->count(), 5);
    QCOMPARE(page.lineTypes()->itemText(0), QStringLiteral("Solid"));
    QCOMPARE(page.lineTypes()->itemText(2), QStringLiteral("Dot"));
    QCOMPARE(page.lineTypes()->currentIndex(), index);
    QCOMPARE(page.colorWidget()->isEnabled(), stored ? !editable : true);
    QCOMPARE(page.lineTypes()->isEnabled(), editable);
    // A second set-up keeps one set of controls.
    page.Init();
    QCOMPARE(page.findChildren<QComboBox*>().size(), 1);
    // Neither construction nor a second Init may pass for a change made by the user.
    QVERIFY(provider.changed.empty());
}

// Apply writes colour, width and type + 1, reporting each in that order; a type beyond the
// list comes back as 1.
void tst_DrawingPages::mainPageApply()
{
    NotedProvider provider;
    // Type 9 lies beyond the five entries, so the list stands at entry 0 and Apply stores 0 + 1 =
    // 1.
    provider.GetProperties().AddProperty<int>(kGroup, 4, 9);
    // This is the page of the horizontal line; mainPageReset uses the page of the plain line.
    LSHLinePropPage::MainPage page(nullptr, QStringLiteral("Horizontal line"), provider, kGroup);
    page.colorWidget()->SetSelectedColor(QColor(Qt::green));
    page.widthEditor()->SetValue(4);
    page.Apply();
    const levels::PropertyContainer& properties = provider.GetProperties();
    // The fallback values passed here and below differ from the expected ones, so a property that
    // was not written fails its comparison.
    QCOMPARE(properties.GetProperty<QColor>(kGroup, 0, QColor()), QColor(Qt::green));
    QCOMPARE(properties.GetProperty<int>(kGroup, 2, 0), 4);
    QCOMPARE(properties.GetProperty<int>(kGroup, 4, 0), 1);
    // The enable flags 1, 3 and 5 do not appear, since Apply reports just the three values.
    const std::vector<std::pair<int, int>> order { { kGroup, 0 }, { kGroup, 2 }, { kGroup, 4 } };
    QVERIFY(provider.changed == order);
    // The stored width 2 lies inside what the editor offers.
    page.widthEditor()->SetValue(2);
    QCOMPARE(page.widthEditor()->GetValue(), 2);
    // One above the upper bound: the editor clamps to 10 and does not keep the 2 set before.
    page.widthEditor()->SetValue(11);
    QCOMPARE(page.widthEditor()->GetValue(), 10);
}

void tst_DrawingPages::groupPageAppliesItsChildren()
{
    NotedProvider provider;
    const auto factory = CommonData::CommonPropertiesGroupWidget::Factory(QStringLiteral("Colors"));
    // The page is created without a parent, so the test owns it and must delete it through the
    // pointer.
    std::unique_ptr<Properties::BaseVisualPropertyWidget> made(factory->CreateWidget(nullptr, provider, 4));
    auto* page = dynamic_cast<CommonData::CommonPropertiesGroupWidget*>(made.get());
    QVERIFY(page);
    QCOMPARE(page->windowTitle(), QStringLiteral("Colors"));
    // Without children the page has no layout, and the Apply that follows must cope with that.
    QVERIFY(!page->layout());
    page->Apply();
    std::vector<int> applied;
    // Both children live on the stack and are declared after the page, so they are destroyed
    // before it. A Qt parent deletes children still attached to it, which would be fatal for stack
    // objects.
    NotedChild first(provider, 8, applied);
    NotedChild second(provider, 9, applied);
    page->AddChild(&first);
    page->AddChild(&second);
    page->Apply();
    QVERIFY(applied == std::vector<int>({ 8, 9 }));
    QVERIFY(provider.changed.empty());
}

void tst_DrawingPages::commonPage()
{
    NotedProvider provider;
    LsModule::CommonPropertiesPage page(nullptr, QStringLiteral("Common"), provider, 1);
    // The box exists straight after construction; the Init below must not add a second one.
    QVERIFY(page.checkBox());
    QCOMPARE(page.checkBox()->text(), QStringLiteral("Save as default"));
    QVERIFY(!page.checkBox()->isChecked());
    page.Init();
    QCOMPARE(page.findChildren<QCheckBox*>().size(), 1);
    page.Apply();
    // With the box unticked, Apply reports nothing to the provider.
    QVERIFY(provider.changed.empty());
}

// Both kinds add the common group page; the parameters page needs level 5.
void tst_DrawingPages::kindsRegisterTheirPages()
{
    BarSeries series('I', 60, 4);
    series.fill(10, 1700000000, 3600, 1.1, 0.0001);
    for (const char* kind : { "Line", "Horizontal Line" }) {
        auto* object = static_cast<CBaseClassLS*>(DrawingFixture::create(kind, &series));
        WidgetPropertyProvider& provider = object->propertyProvider();
        const auto group = provider.GetGroup(4);
        QVERIFY(group);
        // Group 2 is the one the parameters page is built for further down; neither kind offers
        // it.
        QVERIFY(!provider.GetGroup(2));
        std::unique_ptr<Properties::BaseVisualPropertyWidget> page(group->CreateWidget(nullptr, provider, 4));
        QCOMPARE(page->windowTitle(), QStringLiteral("Colors"));
        DrawingFixture::send(LS_DELETE_OBJECT, P(object));
    }
    const auto factory = line_parameters::CParametersPage::Factory(QStringLiteral("Parameters"));
    NotedProvider provider;
    std::unique_ptr<Properties::BaseVisualPropertyWidget> page(factory->CreateWidget(nullptr, provider, 2));
    QCOMPARE(page->windowTitle(), QStringLiteral("Parameters"));
    QVERIFY(page->layout());
    // Even with an empty provider the page's layout holds exactly one item.
    QCOMPARE(page->layout()->count(), 1);
}

QTEST_MAIN(tst_DrawingPages)
#include "tst_drawingpages.moc"
