/*
 * Checks property pages: records of groups and items, filled by the adders and read or written as
 * QVariant. A group or position that does not exist comes back as -1, false, null or an invalid
 * value, while a value of a type the item refuses raises PropertyException, whose text ErrorOf
 * returns for comparison. Typed item classes work in one of two modes, as a view that borrows the
 * page's record or as a copy with its own. Many tests start from EveryKind, where an item's
 * position equals its kind number, so one index serves as both.
 */
#include "properties/model/cpropertyhead.h"
#include "properties/model/propertytext.h"
#include "properties/values/cpropertyparamboolean.h"
#include "properties/values/cpropertyparamcolor.h"
#include "properties/values/cpropertyparamdatetime.h"
#include "properties/values/cpropertyparamdouble.h"
#include "properties/values/cpropertyparamfont.h"
#include "properties/values/cpropertyparamint.h"
#include "properties/values/cpropertyparamlist.h"
#include "properties/values/cpropertyparamstring.h"
#include "properties/values/cpropertyparamwidget.h"
#include "properties/values/propertyexception.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A page with one group holding an item of every kind, in kind order.
struct EveryKind
{
    // The order of the calls is a rule: the tests use the kind number as the position, so a new
    // item must not be put in between.
    EveryKind()
    {
        // The first group of a new page, so its number is 0, which several tests write out.
        group = page.CreatePropertyGroup(QStringLiteral("All"));
        // The last three arguments end up in the block's a and b, 1 and 99, and in the item's
        // option as 1.
        page.AddPropertyIntItem(group, QStringLiteral("int"), QStringLiteral("Int"), 7, 1, 99, true);
        page.AddPropertyDoubleItem(group, QStringLiteral("dbl"), QStringLiteral("Dbl"), 1.25, true, 3, false);
        page.AddPropertyTextItem(group, u"txt", u"Txt", u"hello");
        page.AddPropertyColorItem(group, QStringLiteral("col"), QStringLiteral("Col"), QColor(10, 20, 30));
        QFont font(QStringLiteral("DejaVu Sans"), 11);
        font.setBold(true);
        font.setUnderline(true);
        page.AddPropertyFontItem(group, QStringLiteral("fnt"), QStringLiteral("Fnt"), font);
        // Position 2 selects the last text, three; writes that are refused or ignored must leave
        // it there.
        page.AddPropertyListItem(group, QStringLiteral("lst"), QStringLiteral("Lst"),
            { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") }, 2);
        page.AddPropertyDateTimeItem(group, QStringLiteral("dtm"), QStringLiteral("Dtm"),
            QDateTime(QDate(2020, 3, 4), QTime(5, 6, 7), Qt::UTC));
        page.AddPropertyBoolItem(group, QStringLiteral("bln"), QStringLiteral("Bln"), true);
        page.AddPropertyWidget(group, QStringLiteral("wdg"), QStringLiteral("Wdg"), 205, 70);
    }
    PROPERTY* item(int kind) { return page.getPropertyItem(group, kind); }

    CPropertyHead page;
    int group = -1;
};

// An empty result means that nothing was thrown. Exceptions of another type pass through and fail
// the test.
QString ErrorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const PropertyException& e) {
        return QString::fromLatin1(e.what());
    }
    return QString();
}

} // namespace

class tst_PropertyPage : public QObject
{
    Q_OBJECT

private slots:
    void textsAreCutToTheirFields_data();
    void textsAreCutToTheirFields();
    void itemsOutsideTheGroupsAreRefused();
    void adderBlocks();
    void everyKindReadsBack();
    void pageNumbers();
    void reInicClearsTheGroups();
    void copyPageIsDeep();
    void copyOfEmptyGroupAndEmptyList();
    void changeListItem();
    void copyWidgetParamSkipsOtherKinds();
    void conversions_data();
    void conversions();
    void viewErrors_data();
    void viewErrors();
    void copyKindErrors_data();
    void copyKindErrors();
    void missingBlocks_data();
    void missingBlocks();
    void datesBefore1971KeepTheirValue_data();
    void datesBefore1971KeepTheirValue();
    void viewWritesThePageBlock();
};

void tst_PropertyPage::textsAreCutToTheirFields_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("nameKept");
    QTest::addColumn<int>("textKept");
    QTest::newRow("short") << 10 << 10 << 10;
    QTest::newRow("name limit") << 254 << 254 << 254;
    // Names stop at 254 units while the text keeps its 300; its own limit is 1023, reached in the
    // next row.
    QTest::newRow("long") << 300 << 254 << 300;
    QTest::newRow("text limit") << 2000 << 254 << 1023;
}

void tst_PropertyPage::textsAreCutToTheirFields()
{
    QFETCH(int, length);
    QFETCH(int, nameKept);
    QFETCH(int, textKept);
    const QString text(length, QLatin1Char('x'));
    CPropertyHead page;
    page.ReInicDatePage(text, text, text, CORE_OBJECT_SYSTEM {});
    QCOMPARE(Properties::TextOf(page.page().name).size(), nameKept);
    QCOMPARE(Properties::TextOf(page.page().description).size(), qMin(length, 1023));
    const int g = page.CreatePropertyGroup(text);
    QCOMPARE(Properties::TextOf(page.page().groups[g].name).size(), nameKept);
    // The null caption must give an empty field and not stop the item from being added.
    QCOMPARE(page.AddPropertyTextItem(g, reinterpret_cast<const char16_t*>(text.utf16()), nullptr,
                 reinterpret_cast<const char16_t*>(text.utf16())),
        0);
    const PROPERTY* item = page.getPropertyItem(g, 0);
    QCOMPARE(Properties::TextOf(item->name).size(), nameKept);
    QCOMPARE(Properties::TextOf(item->caption), QString());
    QCOMPARE(page.GetPropertyItem(g, 0).toString().size(), textKept);
}

void tst_PropertyPage::itemsOutsideTheGroupsAreRefused()
{
    CPropertyHead page;
    page.CreatePropertyGroup(QStringLiteral("a"));
    page.CreatePropertyGroup(QStringLiteral("b"));
    // Groups 0 and 1 exist, so 5 and -1 lie on either side of the range. The refusal must not drop
    // the item into an existing group, which the two counts below confirm.
    QCOMPARE(page.AddPropertyBoolItem(5, QStringLiteral("x"), QStringLiteral("x"), true), -1);
    QCOMPARE(page.AddPropertyIntItem(-1, QStringLiteral("x"), QStringLiteral("x"), 1, 0, 0, false), -1);
    QCOMPARE(page.getCountPropertyInGroup(0), 0);
    QCOMPARE(page.getCountPropertyInGroup(1), 0);
    QVERIFY(!page.getPropertyGroup(2));
    QVERIFY(!page.getPropertyItem(0, 0));
    QVERIFY(!page.GetPropertyItem(5, 0).isValid());
    // The group exists but has no item, and the write answers false without throwing.
    QVERIFY(!page.SetProperty(1, 3, QVariant(1)));
    QCOMPARE(page.page().groups[1].state, 1);
    QCOMPARE(page.page().groups[1].index, 1);
}

void tst_PropertyPage::adderBlocks()
{
    EveryKind all;
    const auto* widget = static_cast<const PROPERTY_WIDGET_VALUE*>(all.item(PropertyKindWidget)->value);
    QVERIFY(!widget->window);
    QCOMPARE(widget->height, 70);
    QCOMPARE(widget->width, 205);
    const auto* dbl = static_cast<const PROPERTY_DOUBLE_VALUE*>(all.item(PropertyKindDouble)->value);
    QCOMPARE(dbl->value, 1.25);
    // The caller passes a value and the decimals; the step of 0.0001 and the limits of 1e11 either
    // way are filled in by the adder.
    QCOMPARE(dbl->step, 0.0001);
    QCOMPARE(dbl->minimum, -100000000000.0);
    QCOMPARE(dbl->maximum, 100000000000.0);
    QCOMPARE(dbl->decimals, 3);
    const auto* integer = static_cast<const PROPERTY_INT_VALUE*>(all.item(PropertyKindInt)->value);
    QCOMPARE(integer->a, 1);
    QCOMPARE(integer->b, 99);
    QCOMPARE(all.item(PropertyKindInt)->option, 1);
    QCOMPARE(all.item(PropertyKindDouble)->option, 0);
    const auto* colour = static_cast<const PROPERTY_COLOR_VALUE*>(all.item(PropertyKindColor)->value);
    QCOMPARE(colour->rgb, QColor(10, 20, 30).rgb());
    for (int kind = 0; kind <= PropertyKindWidget; ++kind) {
        QCOMPARE(all.item(kind)->kind, kind);
        QCOMPARE(all.item(kind)->index, kind);
        QCOMPARE(all.item(kind)->group, all.group);
    }
}

void tst_PropertyPage::everyKindReadsBack()
{
    EveryKind all;
    CPropertyHead& page = all.page;
    QCOMPARE(page.GetPropertyItem(0, PropertyKindInt), QVariant(7));
    QCOMPARE(page.GetPropertyItem(0, PropertyKindDouble), QVariant(1.25));
    QCOMPARE(page.GetPropertyItem(0, PropertyKindText), QVariant(QStringLiteral("hello")));
    QCOMPARE(page.GetPropertyItem(0, PropertyKindColor).value<QColor>(), QColor(10, 20, 30));
    const QFont font = page.GetPropertyItem(0, PropertyKindFont).value<QFont>();
    QCOMPARE(font.family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(font.pointSize(), 11);
    QCOMPARE(font.weight(), int(QFont::Bold));
    QVERIFY(font.underline());
    QVERIFY(!font.italic());
    // A list reads as its selected position, not as the text there.
    QCOMPARE(page.GetPropertyItem(0, PropertyKindList), QVariant(2));
    QCOMPARE(page.GetPropertyItem(0, PropertyKindDateTime).toDateTime(),
        QDateTime(QDate(2020, 3, 4), QTime(5, 6, 7), Qt::UTC));
    QCOMPARE(page.GetPropertyItem(0, PropertyKindBool), QVariant(true));
    // A widget item holds a window and a size but no value, so reading it gives an invalid
    // QVariant.
    QVERIFY(!page.GetPropertyItem(0, PropertyKindWidget).isValid());
}

void tst_PropertyPage::pageNumbers()
{
    CPropertyHead first;
    CPropertyHead second;
    // New pages take consecutive numbers from a counter they share, so the test must create no
    // page between these two.
    QCOMPARE(second.page().id, first.page().id + 1);
    CPropertyHead copy(first);
    // A copy keeps the number of its source and uses none up, which is why the page built next
    // gets the one after second.
    QCOMPARE(copy.page().id, first.page().id);
    CORE_OBJECT_SYSTEM owner { &first, &second };
    CPropertyHead named(u"n", u"d", u"c", owner);
    QCOMPARE(named.page().id, second.page().id + 1);
    CORE_OBJECT_SYSTEM out {};
    // The pair goes in as first, second: the call returns the second pointer and puts the first
    // into m_if of its argument.
    QCOMPARE(named.getInterface(out), static_cast<void*>(&second));
    QCOMPARE(out.m_if, static_cast<void*>(&first));
    QCOMPARE(Properties::TextOf(named.page().caption), QStringLiteral("c"));
}

void tst_PropertyPage::reInicClearsTheGroups()
{
    EveryKind all;
    const int id = all.page.page().id;
    // Clears the page in place: the id is returned unchanged, while the groups go and their
    // pointer becomes null, so item pointers taken before this call must not be used again.
    QCOMPARE(all.page.ReInicDatePage(QStringLiteral("n"), QString(), QString(), CORE_OBJECT_SYSTEM {}), id);
    QCOMPARE(all.page.page().groupCount, 0);
    QVERIFY(!all.page.page().groups);
    QCOMPARE(all.page.page().id, id);
    all.page.ReNameDatePage(QStringLiteral("renamed"));
    QCOMPARE(Properties::TextOf(all.page.page().name), QStringLiteral("renamed"));
}

void tst_PropertyPage::copyPageIsDeep()
{
    EveryKind all;
    CPropertyHead copy(all.page.page());
    QCOMPARE(copy.page().groupCount, 1);
    QCOMPARE(copy.getCountPropertyInGroup(0), 9);
    // Stops before the widget, which has no value to read back. For the other eight kinds both the
    // record and its block must be new, yet read the same.
    for (int kind = 0; kind < PropertyKindWidget; ++kind) {
        QVERIFY(copy.getPropertyItem(0, kind) != all.item(kind));
        QVERIFY(copy.getPropertyItem(0, kind)->value != all.item(kind)->value);
        QCOMPARE(copy.GetPropertyItem(0, kind), all.page.GetPropertyItem(0, kind));
    }
    // Writes to the copy must not show in the source, which still reads hello and position 2.
    copy.SetProperty(0, PropertyKindText, QStringLiteral("changed"));
    copy.SetProperty(0, PropertyKindList, 0);
    QCOMPARE(all.page.GetPropertyItem(0, PropertyKindText), QVariant(QStringLiteral("hello")));
    QCOMPARE(all.page.GetPropertyItem(0, PropertyKindList), QVariant(2));
    const auto* list
        = static_cast<const PROPERTY_LIST_VALUE*>(copy.getPropertyItem(0, PropertyKindList)->value);
    // The entries hang on a second pointer inside the list block. Copying the block's bytes would
    // share them, and both pages would then free the same memory.
    QVERIFY(
        list->entries != static_cast<const PROPERTY_LIST_VALUE*>(all.item(PropertyKindList)->value)->entries);
    QCOMPARE(Properties::TextOf(list->entries[1].text), QStringLiteral("two"));
    // Replacing a page frees the old tree and takes the new one.
    copy = all.page.page();
    QCOMPARE(copy.GetPropertyItem(0, PropertyKindText), QVariant(QStringLiteral("hello")));
    // The source is the page's own record, so its tree must not be freed before it has been
    // copied; the nine items have to survive.
    copy = copy.page();
    QCOMPARE(copy.getCountPropertyInGroup(0), 9);
}

void tst_PropertyPage::copyOfEmptyGroupAndEmptyList()
{
    CPropertyHead page;
    page.CreatePropertyGroup(QStringLiteral("empty"));
    const int g = page.CreatePropertyGroup(QStringLiteral("list"));
    page.AddPropertyListItem(g, QStringLiteral("l"), QStringLiteral("l"), {}, 0);
    const auto* original = static_cast<const PROPERTY_LIST_VALUE*>(page.getPropertyItem(g, 0)->value);
    QCOMPARE(original->count, 0);
    // An empty list has a null entries pointer beside its count of 0, and copies must keep this
    // form, as the empty group does with items.
    QVERIFY(!original->entries);
    CPropertyHead copy(page);
    QCOMPARE(copy.page().groupCount, 2);
    QCOMPARE(copy.getCountPropertyInGroup(0), 0);
    QVERIFY(!copy.page().groups[0].items);
    const auto* list = static_cast<const PROPERTY_LIST_VALUE*>(copy.getPropertyItem(1, 0)->value);
    QCOMPARE(list->count, 0);
    QVERIFY(!list->entries);
}

void tst_PropertyPage::changeListItem()
{
    CPropertyHead page;
    const int g = page.CreatePropertyGroup(QStringLiteral("g0"));
    page.CreatePropertyGroup(QStringLiteral("g1"));
    // Group 0 holds a list at position 0 and nothing else; group 1 holds an integer at 0 and a
    // list at 1.
    page.AddPropertyListItem(g, QStringLiteral("a"), QStringLiteral("a"), { QStringLiteral("x") }, 0);
    page.AddPropertyIntItem(1, QStringLiteral("n"), QStringLiteral("n"), 3, 0, 0, false);
    page.AddPropertyListItem(
        1, QStringLiteral("b"), QStringLiteral("b"), { QStringLiteral("p"), QStringLiteral("q") }, 1);
    // Item position first, then the group.
    QCOMPARE(page.ChangePropertyListItem(
                 1, 1, { QStringLiteral("r"), QStringLiteral("s"), QStringLiteral("t") }, 3),
        0);
    const auto* list = static_cast<const PROPERTY_LIST_VALUE*>(page.getPropertyItem(1, 1)->value);
    QCOMPARE(list->count, 3);
    // The selection was 1 and falls back to the first entry, as the old position means nothing in
    // the new texts.
    QCOMPARE(list->selected, 0);
    QCOMPARE(Properties::TextOf(list->entries[2].text), QStringLiteral("t"));
    // Position 0 of group 1 is the integer, so there is no list to change.
    QCOMPARE(page.ChangePropertyListItem(0, 1, { QStringLiteral("r") }, 1), -1);
    // Group 0 has no position 1.
    QCOMPARE(page.ChangePropertyListItem(1, 0, { QStringLiteral("r") }, 1), -1);
    // The count argument decides, not the length of the texts: two are passed and one is kept.
    QCOMPARE(page.ChangePropertyListItem(0, 0, { QStringLiteral("r"), QStringLiteral("s") }, 1), 0);
    QCOMPARE(static_cast<const PROPERTY_LIST_VALUE*>(page.getPropertyItem(0, 0)->value)->count, 1);
    QCOMPARE(page.ChangePropertyListItem(0, 0, {}, 0), 0);
    QVERIFY(!static_cast<const PROPERTY_LIST_VALUE*>(page.getPropertyItem(0, 0)->value)->entries);
}

void tst_PropertyPage::copyWidgetParamSkipsOtherKinds()
{
    CPropertyHead host;
    host.CreatePropertyGroup(QStringLiteral("g"));
    host.AddPropertyWidget(0, QStringLiteral("w"), QStringLiteral("w"), 100, 50);
    host.AddPropertyBoolItem(0, QStringLiteral("b"), QStringLiteral("b"), false);
    QWidget container;
    static_cast<PROPERTY_WIDGET_VALUE*>(host.getPropertyItem(0, 0)->value)->window = &container;

    CPropertyHead owner;
    owner.CreatePropertyGroup(QStringLiteral("g"));
    owner.AddPropertyWidget(0, QStringLiteral("w"), QStringLiteral("w"), 205, 70);
    owner.AddPropertyWidget(0, QStringLiteral("w2"), QStringLiteral("w2"), 205, 142);
    // Copies from the object to the argument: the owner's first widget takes the host's window and
    // its width of 100. Position 1 is a boolean in the host, so the owner's second widget keeps
    // its height of 142 and its null window.
    host.CopyWidgetParam(owner.page());
    const auto* first = static_cast<const PROPERTY_WIDGET_VALUE*>(owner.getPropertyItem(0, 0)->value);
    QCOMPARE(first->window, &container);
    QCOMPARE(first->width, 100);
    const auto* second = static_cast<const PROPERTY_WIDGET_VALUE*>(owner.getPropertyItem(0, 1)->value);
    QVERIFY(!second->window);
    QCOMPARE(second->height, 142);
}

void tst_PropertyPage::conversions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("error");
    QTest::newRow("int") << 0 << QVariant(-5) << QVariant(-5) << QString();
    // The text 5 could be converted, but an integer item refuses it; the old 7 stays.
    QTest::newRow("int from text") << 0 << QVariant(QStringLiteral("5")) << QVariant(7)
                                   << QStringLiteral("Error param in CPropertyParamInt");
    QTest::newRow("double from int") << 1 << QVariant(3) << QVariant(1.25)
                                     << QStringLiteral("Error param in CPropertyParamDouble");
    QTest::newRow("double from float") << 1 << QVariant(0.5f) << QVariant(0.5) << QString();
    QTest::newRow("text") << 2 << QVariant(QStringLiteral("new")) << QVariant(QStringLiteral("new"))
                          << QString();
    QTest::newRow("text from int") << 2 << QVariant(1) << QVariant(QStringLiteral("hello"))
                                   << QStringLiteral("Error param in CPropertyParamString");
    // An int is read as red, green and blue bytes: 0x11, 0x22, 0x33.
    QTest::newRow("colour from int") << 3 << QVariant(int(0x00112233)) << QVariant(QColor(0x11, 0x22, 0x33))
                                     << QString();
    QTest::newRow("colour") << 3 << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::red)) << QString();
    QTest::newRow("colour from bool") << 3 << QVariant(true) << QVariant(QColor(10, 20, 30))
                                      << QStringLiteral("Error param in CPropertyParamColor");
    QTest::newRow("font from text") << 4 << QVariant(QStringLiteral("Sans")) << QVariant()
                                    << QStringLiteral("Error param in CPropertyParamFont");
    QTest::newRow("list position") << 5 << QVariant(0) << QVariant(0) << QString();
    // A position outside 0 to 2 is ignored without an error, so the selection stays at 2.
    QTest::newRow("list past the end") << 5 << QVariant(7) << QVariant(2) << QString();
    QTest::newRow("list negative") << 5 << QVariant(-1) << QVariant(2) << QString();
    // A text selects the entry that equals it, here position 1; a text that is not in the list is
    // ignored like a bad position.
    QTest::newRow("list text") << 5 << QVariant(QStringLiteral("two")) << QVariant(1) << QString();
    QTest::newRow("list unknown text") << 5 << QVariant(QStringLiteral("four")) << QVariant(2) << QString();
    QTest::newRow("list from bool") << 5 << QVariant(true) << QVariant(2)
                                    << QStringLiteral("CPropertyParamList type in GetPropertyItem");
    QTest::newRow("date from int") << 6 << QVariant(5) << QVariant()
                                   << QStringLiteral("CPropertyParamDouble error in CPropertyParamDateTime");
    QTest::newRow("date invalid") << 6 << QVariant(QDateTime()) << QVariant()
                                  << QStringLiteral("CPropertyParamDouble error in SetProperty");
    // The seconds are a signed 32-bit number that ends at 2147483647, in January 2038. This date
    // needs 2208988800.
    QTest::newRow("date past 2038") << 6 << QVariant(QDateTime(QDate(2040, 1, 1), QTime(0, 0), Qt::UTC))
                                    << QVariant()
                                    << QStringLiteral("CPropertyParamDouble error in SetProperty");
    QTest::newRow("bool") << 7 << QVariant(false) << QVariant(false) << QString();
    // 0 counts as false for a boolean, but the text in the next row is refused.
    QTest::newRow("bool from int") << 7 << QVariant(0) << QVariant(false) << QString();
    QTest::newRow("bool from text") << 7 << QVariant(QStringLiteral("no")) << QVariant(true)
                                    << QStringLiteral("CPropertyParamBoolean type in GetPropertyItem");
    QTest::newRow("widget takes anything") << 8 << QVariant(5) << QVariant() << QString();
}

void tst_PropertyPage::conversions()
{
    QFETCH(int, kind);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);
    QFETCH(QString, error);
    EveryKind all;
    QCOMPARE(ErrorOf([&] { all.page.SetProperty(0, kind, value); }), error);
    // Rows with no expected value check the error text alone. The widget is the exception, because
    // an invalid reading is its correct result.
    if (expected.isValid() || kind == PropertyKindWidget)
        QCOMPARE(all.page.GetPropertyItem(0, kind), expected);
    // Whatever is written, the list keeps its three entries.
    const auto* list = static_cast<const PROPERTY_LIST_VALUE*>(all.item(PropertyKindList)->value);
    QCOMPARE(list->count, 3);
}

void tst_PropertyPage::viewErrors_data()
{
    QTest::addColumn<int>("viewKind");
    QTest::addColumn<QString>("error");
    QTest::newRow("int") << 0 << QStringLiteral("Error in CPropertyParamInt");
    QTest::newRow("double") << 1 << QStringLiteral("Error in CPropertyParamDouble");
    QTest::newRow("string") << 2 << QStringLiteral("Error in CPropertyParamString");
    QTest::newRow("colour") << 3 << QStringLiteral("Error in CPropertyParamColor");
    QTest::newRow("font") << 4 << QStringLiteral("Error in CPropertyParamFont");
    QTest::newRow("list") << 5 << QStringLiteral("Error in CPropertyParamList");
    QTest::newRow("date") << 6 << QStringLiteral("Error in CPropertyParamDateTime");
    QTest::newRow("bool") << 7 << QStringLiteral("Error in CPropertyParamBoolean");
    QTest::newRow("widget") << 8 << QStringLiteral("Error in CPropertyParamBoolean");
}

namespace {

// A view (or copy) of the given class over an item of another kind, and over null.
std::unique_ptr<CPropertyParamItem> Make(int cls, PROPERTY* item, bool copy)
{
    switch (cls) {
    case 0:
        return copy ? std::make_unique<CPropertyParamInt>(*item) : std::make_unique<CPropertyParamInt>(item);
    case 1:
        return copy ? std::make_unique<CPropertyParamDouble>(*item)
                    : std::make_unique<CPropertyParamDouble>(item);
    case 2:
        return copy ? std::make_unique<CPropertyParamString>(*item)
                    : std::make_unique<CPropertyParamString>(item);
    case 3:
        return copy ? std::make_unique<CPropertyParamColor>(*item)
                    : std::make_unique<CPropertyParamColor>(item);
    case 4:
        return copy ? std::make_unique<CPropertyParamFont>(*item)
                    : std::make_unique<CPropertyParamFont>(item);
    case 5:
        return copy ? std::make_unique<CPropertyParamList>(*item)
                    : std::make_unique<CPropertyParamList>(item);
    case 6:
        return copy ? std::make_unique<CPropertyParamDateTime>(*item)
                    : std::make_unique<CPropertyParamDateTime>(item);
    case 7:
        return copy ? std::make_unique<CPropertyParamBoolean>(*item)
                    : std::make_unique<CPropertyParamBoolean>(item);
    default:
        return copy ? std::make_unique<CPropertyParamWidget>(*item)
                    : std::make_unique<CPropertyParamWidget>(item);
    }
}

} // namespace

void tst_PropertyPage::viewErrors()
{
    QFETCH(int, viewKind);
    QFETCH(QString, error);
    EveryKind all;
    // The next kind, with 8 wrapping to 0, so the widget class gets the integer item.
    PROPERTY* other = all.item((viewKind + 1) % 9);
    QCOMPARE(ErrorOf([&] { Make(viewKind, other, false); }), error);
    QCOMPARE(ErrorOf([&] { Make(viewKind, nullptr, false); }), error);
    const auto view = Make(viewKind, all.item(viewKind), false);
    QVERIFY(view->borrowed());
    QCOMPARE(view->item(), all.item(viewKind));
}

void tst_PropertyPage::copyKindErrors_data()
{
    QTest::addColumn<int>("copyKind");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("size");
    QTest::newRow("int") << 0 << QStringLiteral("Error in CPropertyParamInt") << 12;
    // Value, step, minimum and maximum take 32 bytes and the decimals 4, with no padding after
    // them.
    QTest::newRow("double") << 1 << QStringLiteral("Error in CPropertyParamDouble") << 36;
    // 1024 units of two bytes, which is why a text keeps 1023 and its terminator.
    QTest::newRow("string") << 2 << QStringLiteral("Error in CPropertyParamString") << 2048;
    QTest::newRow("colour") << 3 << QStringLiteral("Error in CPropertyParamString") << 4;
    QTest::newRow("font") << 4 << QStringLiteral("Error in CPropertyParamFont") << 2056;
    // Taken from sizeof because the block contains a pointer, whose size depends on the platform.
    QTest::newRow("list") << 5 << QStringLiteral("Error in CPropertyParamDateTime")
                          << int(sizeof(PROPERTY_LIST_VALUE));
    QTest::newRow("date") << 6 << QStringLiteral("Error in CPropertyParamDateTime") << 4;
    QTest::newRow("bool") << 7 << QStringLiteral("Error in CPropertyParamDateTime") << 1;
    QTest::newRow("widget") << 8 << QStringLiteral("Error in CPropertyParamDateTime") << 16;
}

void tst_PropertyPage::copyKindErrors()
{
    QFETCH(int, copyKind);
    QFETCH(QString, error);
    QFETCH(int, size);
    EveryKind all;
    QCOMPARE(ErrorOf([&] { Make(copyKind, all.item((copyKind + 1) % 9), true); }), error);
    const auto copy = Make(copyKind, all.item(copyKind), true);
    QVERIFY(!copy->borrowed());
    QVERIFY(copy->item() != all.item(copyKind));
    QCOMPARE(copy->GetLenItems(), size);
    // The copied list block points at entries of its own, so its bytes differ from the source and
    // the list is let through.
    QVERIFY(std::memcmp(copy->item()->value, all.item(copyKind)->value, size_t(size)) == 0
        || copyKind == PropertyKindList);
}

void tst_PropertyPage::missingBlocks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("readError");
    QTest::addColumn<QString>("writeError");
    QTest::addColumn<QVariant>("writeValue");
    // The empty read error means that reading without a block does not throw, while writing does.
    // The first five kinds behave so; list, date and boolean throw on both.
    QTest::newRow("int") << 0 << QString() << QStringLiteral("Error memo in CPropertyParamInt")
                         << QVariant(1);
    QTest::newRow("double") << 1 << QString() << QStringLiteral("Error memo in CPropertyParamDouble")
                            << QVariant(1.0);
    QTest::newRow("string") << 2 << QString() << QStringLiteral("Error memo in CPropertyParamString")
                            << QVariant(QStringLiteral("x"));
    QTest::newRow("colour") << 3 << QString() << QStringLiteral("Error memo in CPropertyParamColor")
                            << QVariant(QColor(Qt::red));
    QTest::newRow("font") << 4 << QString() << QStringLiteral("Error memo in CPropertyParamFont")
                          << QVariant(QFont());
    QTest::newRow("list") << 5 << QStringLiteral("CPropertyParamList error in GetPropertyItem")
                          << QStringLiteral("CPropertyParamList error in GetPropertyItem") << QVariant(0);
    QTest::newRow("date") << 6 << QStringLiteral("CPropertyParamDouble error in CPropertyParamDateTime")
                          << QStringLiteral("CPropertyParamDouble error in CPropertyParamDateTime")
                          << QVariant(QDateTime::currentDateTimeUtc());
    QTest::newRow("bool") << 7 << QStringLiteral("CPropertyParamBoolean error in GetPropertyItem")
                          << QStringLiteral("CPropertyParamBoolean error in GetPropertyItem")
                          << QVariant(true);
}

void tst_PropertyPage::missingBlocks()
{
    QFETCH(int, kind);
    QFETCH(QString, readError);
    QFETCH(QString, writeError);
    QFETCH(QVariant, writeValue);
    EveryKind all;
    // A copy of the record without its block. The page's own item keeps its pointer, so the page
    // still frees everything it owns.
    PROPERTY bare = *all.item(kind);
    bare.value = nullptr;
    CPropertyHead& page = all.page;
    // createData hands over a raw pointer; the unique_ptr deletes the view even when the call
    // throws. The false asks for a view, so the record on the stack is borrowed and not freed.
    QCOMPARE(ErrorOf([&] {
        std::unique_ptr<CPropertyParamItem>(page.createData(&bare, false))->GetPropertyItem();
    }),
        readError);
    QCOMPARE(ErrorOf([&] {
        std::unique_ptr<CPropertyParamItem>(page.createData(&bare, false))->SetProperty(writeValue);
    }),
        writeError);
    if (kind == PropertyKindColor) {
        const QVariant read
            = std::unique_ptr<CPropertyParamItem>(page.createData(&bare, false))->GetPropertyItem();
        QVERIFY(!read.value<QColor>().isValid());
    }
}

void tst_PropertyPage::datesBefore1971KeepTheirValue_data()
{
    QTest::addColumn<QDateTime>("time");
    // Times before 1970 are negative seconds and must not be taken for an error.
    QTest::newRow("1965") << QDateTime(QDate(1965, 6, 1), QTime(12, 0), Qt::UTC);
    // Just above the lowest 32-bit time, which falls on 13 December 1901 at 20:45:52 UTC.
    QTest::newRow("1901") << QDateTime(QDate(1901, 12, 14), QTime(0, 0), Qt::UTC);
    QTest::newRow("1969 last second") << QDateTime(QDate(1969, 12, 31), QTime(23, 59, 59), Qt::UTC);
    QTest::newRow("1970") << QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC);
    // 04:05:06 at one hour east is 03:05:06 UTC; the stored time is the same moment.
    QTest::newRow("2001 local") << QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6), Qt::OffsetFromUTC, 3600);
}

void tst_PropertyPage::datesBefore1971KeepTheirValue()
{
    QFETCH(QDateTime, time);
    CPropertyHead page;
    page.CreatePropertyGroup(QStringLiteral("g"));
    QCOMPARE(page.AddPropertyDateTimeItem(0, QStringLiteral("d"), QStringLiteral("d"), time), 0);
    QCOMPARE(page.GetPropertyItem(0, 0).toDateTime(), time.toUTC());
    // Puts another time in between, so the next write is seen to work; the adder had already
    // stored the same value.
    page.SetProperty(0, 0, QDateTime(QDate(2010, 1, 1), QTime(0, 0), Qt::UTC));
    page.SetProperty(0, 0, time);
    const QDateTime read = page.GetPropertyItem(0, 0).toDateTime();
    QCOMPARE(read, time);
    // QDateTime compares moments, so the UTC form needs a check of its own.
    QCOMPARE(read.timeSpec(), Qt::UTC);
    QCOMPARE(qint64(static_cast<const PROPERTY_DATETIME_VALUE*>(page.getPropertyItem(0, 0)->value)->seconds),
        time.toSecsSinceEpoch());
}

void tst_PropertyPage::viewWritesThePageBlock()
{
    EveryKind all;
    PROPERTY* item = all.item(PropertyKindText);
    {
        // The view goes out of scope before the page is read: the text must be in the page's block
        // already, and deleting the view must not free that block.
        std::unique_ptr<CPropertyParamItem> view(all.page.createData(item, false));
        QVariant text(QStringLiteral("through the view"));
        view->SetProperty(text);
    }
    QCOMPARE(all.page.GetPropertyItem(0, PropertyKindText), QVariant(QStringLiteral("through the view")));
    QCOMPARE(all.item(PropertyKindText), item);
    PROPERTY* copy = all.page.copyProperty(item);
    QVERIFY(copy && copy != item && copy->value != item->value);
    // copyProperty gives the caller a separate record and block, which have to be released by
    // hand.
    CPropertyParamItem::FreeItem(copy);
    PROPERTY unknown = *item;
    // One past the last kind, 8, so there is no class for it and createData gives null.
    unknown.kind = 9;
    QVERIFY(!all.page.createData(&unknown, true));
    QVERIFY(!all.page.copyProperty(nullptr));
}

QTEST_MAIN(tst_PropertyPage)
#include "tst_propertypage.moc"
