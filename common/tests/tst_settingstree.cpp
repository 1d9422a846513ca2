/*
 * Checks how a settings tree in memory is searched, edited and walked through CSettings handles.
 * Each test builds its own local CSettingsIO, takes handles into it, and compares attribute
 * values, counts or the serialized text from Xml. Whether the tree counts as changed is seen on
 * disk: a test saves, deletes the file, lets the object go out of scope and looks for the file
 * again. The XML library has to be initialized before the first tree exists and terminated after
 * the last is gone, so no tree may outlive its test function.
 */
#include "common/settings/csettingsio.h"

#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

using Common::CSettings;
using Common::CSettingsIO;
using Common::Private::CSettingsRecursiveFlag;

namespace {

// Direct looks at a node's own children only, while Deep searches the whole subtree beneath it.
const CSettingsRecursiveFlag Direct(false);
const CSettingsRecursiveFlag Deep(true);

// The text is compact, with no XML declaration, no indentation and empty elements written as one
// tag, so tests can compare complete documents as plain strings.
QString Xml(const CSettingsIO& io)
{
    QString out;
    io.Serialize(out);
    return out;
}

} // namespace

class tst_SettingsTree : public QObject
{
    Q_OBJECT

private slots:
    // The locale only selects the language of the library's messages; the call itself must come
    // before any document is made.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize("en_US"); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }

    void creatingLookupsFollowTheAction_data();
    void creatingLookupsFollowTheAction();
    void constLookupNeverCreates();
    void recursiveSearchIsPreOrderAndNeverCreates();
    void attributeQualifiedLookups();
    void missingSiblingIsCreatedBesideTheNode_data();
    void missingSiblingIsCreatedBesideTheNode();
    void siblingOfTheRootIsNotCreated();
    void nullNeedSavePointerIsNotWrittenThrough();
    void namesWithBlanksUseUnderscores();
    void countsAndIndexedAttributes();
    void dummyHandlesReadEmptyAndIgnoreWrites();
    void writesOnRealNodes();
    void invalidNamesAreRefused();
    void copiesAreIndependentHandles();
    void iterationVisitsChildrenAndEnds();
    void iteratorOnNodeWithoutChildrenIsAtEnd();
    void attributeWithDefault_data();
    void attributeWithDefault();
    void textBeyondTheBasicPlaneSurvives();
};

// The actions travel as int, which a QTest column takes without registering the enum, and are cast
// back in the test.
void tst_SettingsTree::creatingLookupsFollowTheAction_data()
{
    QTest::addColumn<int>("defaultAction");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("created");

    QTest::newRow("default Create, UseDefault")
        << int(CSettings::Create) << int(CSettings::UseDefault) << true;
    QTest::newRow("default ReturnDummy, UseDefault")
        << int(CSettings::ReturnDummy) << int(CSettings::UseDefault) << false;
    // An action given in the call wins over the file's default, in this direction and in the
    // opposite one below.
    QTest::newRow("default ReturnDummy, Create")
        << int(CSettings::ReturnDummy) << int(CSettings::Create) << true;
    QTest::newRow("default Create, ReturnDummy")
        << int(CSettings::Create) << int(CSettings::ReturnDummy) << false;
    // Here the default itself is UseDefault, so there is nothing left to resolve it to, and the
    // lookup must behave like ReturnDummy.
    QTest::newRow("default UseDefault never creates")
        << int(CSettings::UseDefault) << int(CSettings::UseDefault) << false;
}

// Runs the same lookup two levels deep, so that the second call starts either from an element just
// made or from a dummy.
void tst_SettingsTree::creatingLookupsFollowTheAction()
{
    QFETCH(int, defaultAction);
    QFETCH(int, action);
    QFETCH(bool, created);

    CSettingsIO io(CSettings::ActionOnNotExist(defaultAction), "File");
    // The copied handle refers to the same tree: elements made through io_root appear in Xml(io).
    CSettings io_root = io;
    CSettings child = io_root.GetChild("Window", Direct, CSettings::ActionOnNotExist(action));
    CSettings grandchild = child.GetChild("Geometry", Direct, CSettings::ActionOnNotExist(action));
    const CSettings& constGrandchild = grandchild;

    // Reading an absent attribute gives an empty string and must not add it; the expected XML has
    // no Left.
    QCOMPARE(constGrandchild.GetAttribute("Left"), QString());
    QCOMPARE(child.IsDummy(), !created);
    QCOMPARE(grandchild.IsDummy(), !created);
    QCOMPARE(bool(grandchild), created);
    // The count covers all elements below the node, not just its children: Window and Geometry
    // give 2 although File has one child.
    QCOMPARE(io.ChildrenCount(), created ? 2u : 0u);
    QCOMPARE(Xml(io), created ? QString("<File><Window><Geometry/></Window></File>") : QString("<File/>"));
    // The flag is visible through a save: only a changed tree is written by the destructor.
    QTemporaryDir dir;
    const QString path = dir.filePath("a.xml");
    {
        CSettingsIO file(CSettings::ActionOnNotExist(defaultAction), "File");
        // The first save gives the object its path and leaves it unchanged. With the file then
        // deleted, only a second save from the destructor can bring it back.
        file.Save(path);
        QFile::remove(path);
        // The returned handle is dropped because only the side effect on the tree matters here.
        file.GetChild("Window", Direct, CSettings::ActionOnNotExist(action));
    }
    // This has to stand after the inner block, as the destructor runs at its closing brace.
    QCOMPARE(QFile::exists(path), created);
}

// Reading through a const handle yields handles that do not create either, so a reader cannot
// change the file by navigating further down.
void tst_SettingsTree::constLookupNeverCreates()
{
    CSettingsIO io(CSettings::Create, "File");
    // The const reference selects the reading overload of GetChild, although the file's own
    // default is Create.
    const CSettings& root = io;
    CSettings missing = root.GetChild("Missing", Direct);
    QVERIFY(missing.IsDummy());
    // Asking with UseDefault reveals the handle's own default, which is ReturnDummy here and not
    // the Create of the file.
    QCOMPARE(missing.GetActionOnNotExist(CSettings::UseDefault), CSettings::ReturnDummy);

    io.AddChild("Present");
    CSettings present = root.GetChild("Present", Direct);
    QVERIFY(!present.IsDummy());
    QCOMPARE(present.GetActionOnNotExist(CSettings::UseDefault), CSettings::ReturnDummy);
    // Through the result, even a non-const lookup with UseDefault creates nothing.
    QVERIFY(present.GetChild("Inner", Direct, CSettings::UseDefault).IsDummy());
    // The short form is the reading one, even on a handle that creates.
    QVERIFY(io.GetChild("Short").IsDummy());
    QCOMPARE(Xml(io), QString("<File><Present/></File>"));
}

// A deep search visits a node before its later siblings and goes into its children first. Create
// has no effect on it: a miss gives a dummy and leaves the tree alone.
void tst_SettingsTree::recursiveSearchIsPreOrderAndNeverCreates()
{
    CSettingsIO io(CSettings::Create, "File");
    QVERIFY(
        io.Parse("<File><A><B id=\"deep\"/></A><B id=\"direct\"/><!-- c --><C/></File>", CSettings::Create));

    // The visiting order is A, the B inside A, the outer B, then C, so Deep stops at the nested B
    // while Direct passes over it.
    QCOMPARE(io.GetChild("B", Deep).GetAttribute("id"), QString("deep"));
    QCOMPARE(io.GetChild("B", Direct).GetAttribute("id"), QString("direct"));
    // The search begins below the starting node, so a B without children does not find itself.
    QVERIFY(io.GetChild("A", Direct).GetChild("B", Direct).GetChild("B", Deep).IsDummy());

    CSettings missing = io.GetChild("Z", Deep, CSettings::Create);
    QVERIFY(missing.IsDummy());
    QVERIFY(io.GetChildByAttribute("B", "id", "none", Deep, CSettings::Create).IsDummy());
    // A, both B elements and C make 4; the XML comment is not counted, and the two failed lookups
    // added nothing.
    QCOMPARE(io.ChildrenCount(), 4u);
}

void tst_SettingsTree::attributeQualifiedLookups()
{
    CSettingsIO io(CSettings::Create, "File");
    QVERIFY(io.Parse("<File><Item id=\"1\" v=\"a\"/><Group><Item id=\"2\" v=\"b\"/></Group>"
                     "<Item id=\"2\" v=\"c\"/><Item id=\"3\" v=\"d\"/></File>",
        CSettings::Create));

    // Deep meets the Item inside Group first and gives b; Direct skips that level and gives c.
    QCOMPARE(io.GetChildByAttribute("Item", "id", "2", Deep).GetAttribute("v"), QString("b"));
    QCOMPARE(io.GetChildByAttribute("Item", "id", "2", Direct).GetAttribute("v"), QString("c"));
    // Attribute values are compared as text, so 02 does not match 2 even though the numbers are
    // equal.
    QVERIFY(io.GetChildByAttribute("Item", "id", "02", Direct).IsDummy());

    const CSettings first = io.GetFirstChild();
    // A qualified sibling search walks past whatever does not match, here Group and the Item with
    // id 2.
    QCOMPARE(first.GetNextSibling("Item", "id", "3").GetAttribute("v"), QString("d"));
    const CSettings last = first.GetNextSibling("Item", "id", "3");
    QCOMPARE(last.GetPrevSibling("Item", "id", "1").GetAttribute("v"), QString("a"));
    // Without arguments the immediate neighbour is taken, whatever its name.
    QCOMPARE(last.GetPrevSibling().GetAttribute("v"), QString("c"));
    QCOMPARE(last.GetPrevSibling("Group").ChildrenCount(), 1u);
    QVERIFY(last.GetNextSibling().IsDummy());

    // A creating lookup sets the asked-for attribute on the new element.
    CSettings made = io.GetChildByAttribute("Item", "id", "9", Direct, CSettings::Create);
    QCOMPARE(made.GetAttribute("id"), QString("9"));
    QCOMPARE(io.GetChildByAttribute("Item", "id", "9", Direct).GetAttribute("id"), QString("9"));
}

void tst_SettingsTree::missingSiblingIsCreatedBesideTheNode_data()
{
    QTest::addColumn<bool>("next");
    QTest::addColumn<bool>("qualified");
    QTest::addColumn<QString>("expected");

    QTest::newRow("next") << true << false << "<File><Item n=\"1\"/><Item n=\"2\"/><Other/></File>";
    QTest::newRow("next by attribute")
        << true << true << "<File><Item n=\"1\"/><Item n=\"2\"/><Other k=\"v\"/></File>";
    QTest::newRow("previous") << false << false << "<File><Other/><Item n=\"1\"/><Item n=\"2\"/></File>";
    QTest::newRow("previous by attribute")
        << false << true << "<File><Other k=\"v\"/><Item n=\"1\"/><Item n=\"2\"/></File>";
}

// Sibling lookups take no action argument and follow the default carried by the handle. A missing
// one is inserted directly after or before the starting node, not at the end of the parent.
void tst_SettingsTree::missingSiblingIsCreatedBesideTheNode()
{
    QFETCH(bool, next);
    QFETCH(bool, qualified);
    QFETCH(QString, expected);

    CSettingsIO io(CSettings::Create, "File");
    QVERIFY(io.Parse("<File><Item n=\"1\"/><Item n=\"2\"/></File>", CSettings::Create));
    // UseDefault on the non-const file keeps its Create in the handle. A handle from a reading
    // lookup would carry ReturnDummy, and the sibling lookups below would create nothing.
    CSettings first = io.GetChild("Item", Direct, CSettings::UseDefault);
    // The search starts behind the node itself, so from n=1 it finds n=2. Starting at the last or
    // first Item puts the new element at the outer edge of the list.
    CSettings start = next ? first.GetNextSibling("Item") : first;
    QCOMPARE(start.GetAttribute("n"), QString(next ? "2" : "1"));
    const auto lookup = [&]() {
        if (qualified)
            return next ? start.GetNextSibling("Other", "k", "v") : start.GetPrevSibling("Other", "k", "v");
        return next ? start.GetNextSibling("Other") : start.GetPrevSibling("Other");
    };

    QVERIFY(!lookup().IsDummy());
    QCOMPARE(Xml(io), expected);
    // Found the second time, not made again.
    QVERIFY(!lookup().IsDummy());
    QCOMPARE(Xml(io), expected);
}

// An XML document has exactly one root element, so even with Create there is no place for a
// sibling, and the root's parent is reported as a dummy.
void tst_SettingsTree::siblingOfTheRootIsNotCreated()
{
    CSettingsIO io(CSettings::Create, "File");
    CSettings root = io;
    QVERIFY(root.GetNextSibling("Other").IsDummy());
    QVERIFY(root.GetParent().IsDummy());
    QCOMPARE(Xml(io), QString("<File/>"));
}

// Making an element and writing a default both mark the file as changed. Without a flag to write
// to, they must still change the tree.
void tst_SettingsTree::nullNeedSavePointerIsNotWrittenThrough()
{
    CSettingsIO io(CSettings::Create, "File");
    CSettings detached = io;
    detached.SetNeedSave(nullptr);
    CSettings child = detached.GetChild("Made", Direct, CSettings::Create);
    QVERIFY(!child.IsDummy());
    QCOMPARE(child.GetAttribute("x", "1", CSettings::Create), QString("1"));
    QCOMPARE(Xml(io), QString("<File><Made x=\"1\"/></File>"));
}

// XML names cannot contain blanks, so a blank in an element or attribute name is turned into an
// underscore on writing and on lookup. Both spellings therefore reach the same node, while upper
// and lower case stay distinct.
void tst_SettingsTree::namesWithBlanksUseUnderscores()
{
    CSettingsIO io(CSettings::Create, "File");
    CSettings server = io.AddChild("News Server");
    QVERIFY(server.SetAttribute("Show Candle", "1"));
    QVERIFY(server.IsAttribute("Show_Candle"));
    QVERIFY(server.IsAttribute("Show Candle"));
    QVERIFY(!server.IsAttribute("show_candle"));
    QVERIFY(!io.GetChild("News_Server", Direct).IsDummy());
    QVERIFY(!io.GetChildByAttribute("News Server", "Show Candle", "1", Direct).IsDummy());
    // Values are never changed.
    QVERIFY(io.GetChildByAttribute("News Server", "Show Candle", "1 ", Direct).IsDummy());
    QCOMPARE(Xml(io), QString("<File><News_Server Show_Candle=\"1\"/></File>"));
}

void tst_SettingsTree::countsAndIndexedAttributes()
{
    CSettingsIO io(CSettings::Create, "File");
    QVERIFY(io.Parse("<File><A zeta=\"1\" alpha=\"2\"><B><C/></B></A>text</File>", CSettings::Create));
    const CSettings a = io.GetChild("A", Direct);
    // A, B and C are counted and the text node is not.
    QCOMPARE(io.ChildrenCount(), 3u);
    QCOMPARE(a.ChildrenCount(), 2u);
    QCOMPARE(a.AttributesCount(), 2u);
    // Positions follow the element's attribute list, the order in which files are written.
    QCOMPARE(Xml(io), QString("<File><A alpha=\"2\" zeta=\"1\"><B><C/></B></A>text</File>"));
    QCOMPARE(a.GetAttribute(0ul), QString("2"));
    QCOMPARE(a.GetAttribute(1ul), QString("1"));
    // An index equal to the count is already out of range and reads as empty.
    QCOMPARE(a.GetAttribute(2ul), QString());
    QCOMPARE(a.GetChild("B", Direct).GetParent().GetAttribute("zeta"), QString("1"));
}

// A dummy can be used like any handle: reads give empty or zero, writes report false, and
// navigation gives more dummies. Callers may chain lookups without testing each step.
void tst_SettingsTree::dummyHandlesReadEmptyAndIgnoreWrites()
{
    CSettingsIO io(CSettings::Create, "File");
    CSettings dummy = io.GetChild("Missing", Direct, CSettings::ReturnDummy);
    QVERIFY(dummy.IsDummy());
    QVERIFY(CSettings::IsDummy(dummy));
    QVERIFY(!dummy);
    QVERIFY(dummy.AddChild("X").IsDummy());
    QVERIFY(!dummy.SetAttribute("a", "1"));
    QVERIFY(!dummy.RemoveAttribute("a"));
    QVERIFY(!dummy.RemoveChild("X"));
    QVERIFY(!dummy.IsAttribute("a"));
    QCOMPARE(dummy.GetAttribute("a"), QString());
    QCOMPARE(dummy.GetAttribute(0ul), QString());
    QCOMPARE(dummy.ChildrenCount(), 0u);
    QCOMPARE(dummy.AttributesCount(), 0u);
    QVERIFY(dummy.GetParent().IsDummy());
    QVERIFY(dummy.GetFirstChild().IsDummy());
    // Navigation from a dummy with Create still yields dummies.
    QVERIFY(dummy.GetChild("Y", Direct, CSettings::Create).IsDummy());
    QVERIFY(dummy.GetNextSibling("Y").IsDummy());
    // The default is handed back even though there is no element to write it to.
    QCOMPARE(dummy.GetAttribute("a", "d", CSettings::Create), QString("d"));
    QCOMPARE(Xml(io), QString("<File/>"));
}

void tst_SettingsTree::writesOnRealNodes()
{
    CSettingsIO io(CSettings::Create, "File");
    CSettings root = io;
    // AddChild does not look for an existing element of that name, so two calls make two A
    // elements.
    root.AddChild("A").SetAttribute("n", "1");
    root.AddChild("A").SetAttribute("n", "2");
    // On a real node, removing an absent attribute counts as success, whereas removing an absent
    // child below reports false.
    QVERIFY(root.RemoveAttribute("absent"));
    QVERIFY(root.SetAttribute("k", "v"));
    QVERIFY(root.SetAttribute("k", "w"));
    QCOMPARE(Xml(io), QString("<File k=\"w\"><A n=\"1\"/><A n=\"2\"/></File>"));
    QVERIFY(root.RemoveAttribute("k"));
    // Only the first match goes: n=1 is removed and n=2 stays.
    QVERIFY(root.RemoveChild("A"));
    QCOMPARE(Xml(io), QString("<File><A n=\"2\"/></File>"));
    QVERIFY(!root.RemoveChild("B"));
}

// A name may not start with a digit or contain a character such as < or =. Refused names give a
// dummy or false, and the tree stays as it was.
void tst_SettingsTree::invalidNamesAreRefused()
{
    CSettingsIO io(CSettings::Create, "File");
    CSettings root = io;
    QVERIFY(root.AddChild("1abc").IsDummy());
    QVERIFY(root.GetChild("a<b", Direct, CSettings::Create).IsDummy());
    QVERIFY(!root.SetAttribute("=", "v"));
    QCOMPARE(Xml(io), QString("<File/>"));
}

void tst_SettingsTree::copiesAreIndependentHandles()
{
    CSettingsIO io(CSettings::Create, "File");
    CSettings a = io.AddChild("A");
    CSettings b = io.AddChild("B");
    CSettings copy(a);
    // Assignment redirects the handle to B; it does not overwrite the contents of A.
    copy = b;
    QCOMPARE(copy.GetPrevSibling().GetParent().ChildrenCount(), 2u);
    // Swap exchanges what the handles refer to and leaves the tree alone. Afterwards a stands for
    // B, which has A before it, and b stands for A, which has nothing before it.
    a.Swap(b);
    QVERIFY(!a.GetPrevSibling().IsDummy());
    QVERIFY(b.GetPrevSibling().IsDummy());
    // Assigning a handle to itself must not lose its node.
    copy = copy;
    QVERIFY(!copy.IsDummy());
}

// Iteration covers the direct child elements in document order and skips text and comments. The
// children are told apart by their counts: A has 0, B has 1 for Inner, C has 0.
void tst_SettingsTree::iterationVisitsChildrenAndEnds()
{
    CSettingsIO io(CSettings::Create, "File");
    QVERIFY(io.Parse("<File><A/>x<!-- c --><B><Inner/></B><C/></File>", CSettings::Create));

    QStringList seen;
    for (const CSettings& child : static_cast<const CSettings&>(io))
        seen << QString::number(child.ChildrenCount());
    QCOMPARE(seen, QStringList({ "0", "1", "0" }));

    CSettings::const_iterator it = io.begin();
    // The postfix form returns the old position, so before stays on A while it moves to B.
    CSettings::const_iterator before = it++;
    QCOMPARE(before->ChildrenCount(), 0u);
    QCOMPARE((*it).ChildrenCount(), 1u);
    ++it;
    ++it;
    QVERIFY(it.IsEnd());
    QVERIFY(it == io.end());
    // Stepping on from the end stays at the end.
    ++it;
    QVERIFY(it.IsEnd());
    QVERIFY(before != it);
    QVERIFY(before == before);
    // An iterator made from a node is a different position from begin(), which is the node's first
    // child.
    QVERIFY(CSettings::const_iterator(io) != io.begin());
}

void tst_SettingsTree::iteratorOnNodeWithoutChildrenIsAtEnd()
{
    CSettingsIO io(CSettings::Create, "File");
    CSettings::const_iterator it = io.begin();
    QVERIFY(it.IsEnd());
    // Dereferencing at the end is allowed and gives a dummy.
    QVERIFY(it->IsDummy());
    QVERIFY(it == io.end());
    int steps = 0;
    for (auto i = io.begin(); i != io.end(); ++i)
        ++steps;
    QCOMPARE(steps, 0);
}

void tst_SettingsTree::attributeWithDefault_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("written");

    QTest::newRow("Create") << int(CSettings::Create) << true;
    QTest::newRow("ReturnDummy") << int(CSettings::ReturnDummy) << false;
    QTest::newRow("UseDefault of a ReturnDummy file") << int(CSettings::UseDefault) << false;
}

// The default is returned in every row, but only Create also stores it and marks the file as
// changed.
void tst_SettingsTree::attributeWithDefault()
{
    QFETCH(int, action);
    QFETCH(bool, written);

    QTemporaryDir dir;
    const QString path = dir.filePath("a.xml");
    {
        CSettingsIO io(CSettings::ReturnDummy, "File");
        QVERIFY(io.Save(path));
        QVERIFY(QFile::remove(path));
        QCOMPARE(io.GetAttribute("Lang", "en", CSettings::ActionOnNotExist(action)), QString("en"));
        QCOMPARE(io.IsAttribute("Lang"), written);
        // A plain SetAttribute does not make the destructor save: in the ReturnDummy rows the
        // value becomes de, yet the file must stay absent.
        io.SetAttribute("Lang", "de");
        QCOMPARE(io.GetAttribute("Lang", "en", CSettings::ActionOnNotExist(action)), QString("de"));
    }
    QCOMPARE(QFile::exists(path), written);
}

void tst_SettingsTree::textBeyondTheBasicPlaneSurvives()
{
    // The four-byte UTF-8 sequence becomes two UTF-16 units, so a conversion that handles single
    // units would damage it.
    const QString text = QString::fromUtf8("a\xF0\x9F\x98\x80\xC3\xA9");
    CSettingsIO io(CSettings::Create, "File");
    QVERIFY(io.SetAttribute("t", text));
    QCOMPARE(io.GetAttribute("t"), text);
    io.AddChild("C").SetAttribute("t", text);
    // The lookup compares values too, so the pair has to survive there as well as in reading.
    QVERIFY(!io.GetChildByAttribute("C", "t", text, Direct).IsDummy());
}

QTEST_GUILESS_MAIN(tst_SettingsTree)
#include "tst_settingstree.moc"
