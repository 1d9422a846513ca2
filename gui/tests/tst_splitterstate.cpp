/*
 * Checks that a splitter's orientation and pane sizes survive a trip through a desktop file. One
 * test saves from a live splitter and restores into a new one; the table-driven ones write chosen
 * attribute texts with Write() and load them. Loading sizes fills the pending list, which is laid
 * out when the splitter is shown. All files go into one temporary directory shared by the tests.
 */
#include "gui/splitter/splitter.h"
#include "guitestmodule.h"
#include "testsupport/fakecore.h"
#include "testsupport/serializerfile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

void AddPanes(Gui::Splitter& splitter, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* pane = new QWidget;
        pane->setMinimumSize(10, 10);
        splitter.addWidget(pane);
    }
}

} // namespace

class tst_SplitterState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void savedSizesComeBackOnShow();
    void loadOrientation_data();
    void loadOrientation();
    void loadSizes_data();
    void loadSizes();

private:
    QString Write(const QString& orientation, const QString& sizes);
    ZqTest::FakeCore m_core;
    QTemporaryDir m_dir;
    // Numbers the files of Write(): desk1.xml, desk2.xml and so on, so no row reads what an
    // earlier one left behind.
    int m_files = 0;
};

void tst_SplitterState::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

// A desktop file whose splitter node holds the given attributes (a null text writes none).
QString tst_SplitterState::Write(const QString& orientation, const QString& sizes)
{
    const QString path = m_dir.filePath(QStringLiteral("desk%1.xml").arg(++m_files));
    // The serializer and its node are local, so both are gone before the caller opens the returned
    // path for reading.
    ZqTest::SerializerFile desktop(m_core, path);
    auto node = desktop.node("Splitter");
    if (!orientation.isNull())
        node->writeString("orientation", orientation);
    if (!sizes.isNull())
        node->writeString("sizes", sizes);
    // Written in every case, so the node exists with an attribute even when both texts are null.
    node->writeString("name", QStringLiteral("desk"));
    node->writeParameters();
    return path;
}

void tst_SplitterState::savedSizesComeBackOnShow()
{
    const QString path = m_dir.filePath(QStringLiteral("saved.xml"));
    {
        // The inner block ends the life of the first splitter and its serializer, so the values
        // checked after it come from a newly opened file.
        Gui::Splitter splitter(Qt::Vertical);
        AddPanes(splitter, 3);
        // 600 for the panes and 6 for two handles, so the sizes saved are exactly the round
        // numbers set below.
        splitter.resize(100, 200 + 300 + 100 + 2 * 3);
        splitter.show();
        splitter.setSizes({ 200, 300, 100 });
        QCOMPARE(splitter.sizes(), QList<int>({ 200, 300, 100 }));
        ZqTest::SerializerFile desktop(m_core, path);
        QVERIFY(desktop.isOpen());
        auto node = desktop.node("Splitter");
        splitter.SaveOrientation(*node);
        splitter.SaveSize(*node);
        QCOMPARE(node->readString("sizes", QString()), QStringLiteral("200 300 100"));
        QCOMPARE(node->readString("orientation", QString()), QStringLiteral("vertical"));
    }
    ZqTest::SerializerFile desktop(m_core, path);
    auto node = desktop.node("Splitter");
    QCOMPARE(node->readString("sizes", QString()), QStringLiteral("200 300 100"));
    // Starts with the opposite orientation, so ending up vertical proves that the value was
    // loaded.
    Gui::Splitter restored(Qt::Horizontal);
    restored.LoadOrientation(*node);
    // Sizes are loaded before there are any panes. They have to wait in the pending list until the
    // panes are added and the splitter is shown.
    restored.LoadSize(*node);
    QCOMPARE(restored.orientation(), Qt::Vertical);
    AddPanes(restored, 3);
    // The same 606 pixels as when saving; another height would make Qt rescale the sizes.
    restored.resize(100, 606);
    QCOMPARE(restored.PendingSizes(), QList<int>({ 200, 300, 100 }));
    QVERIFY(restored.sizes() != QList<int>({ 200, 300, 100 }));
    restored.show();
    QCOMPARE(restored.sizes(), QList<int>({ 200, 300, 100 }));
    QVERIFY(restored.PendingSizes().isEmpty());
}

void tst_SplitterState::loadOrientation_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::newRow("vertical") << "vertical" << int(Qt::Horizontal) << int(Qt::Vertical);
    QTest::newRow("horizontal") << "horizontal" << int(Qt::Vertical) << int(Qt::Horizontal);
    // The match is case sensitive: "Vertical" is treated like an unknown word, and the splitter
    // keeps the orientation it had.
    QTest::newRow("other case") << "Vertical" << int(Qt::Horizontal) << int(Qt::Horizontal);
    QTest::newRow("unknown") << "diagonal" << int(Qt::Vertical) << int(Qt::Vertical);
    QTest::newRow("missing") << QString() << int(Qt::Vertical) << int(Qt::Vertical);
}

void tst_SplitterState::loadOrientation()
{
    QFETCH(QString, value);
    QFETCH(int, start);
    QFETCH(int, expected);
    ZqTest::SerializerFile desktop(m_core, Write(value, QString()));
    Gui::Splitter splitter { Qt::Orientation(start) };
    splitter.LoadOrientation(*desktop.node("Splitter"));
    QCOMPARE(int(splitter.orientation()), expected);
}

void tst_SplitterState::loadSizes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("pending");
    // The sizes that loadSizes() sets beforehand; they must remain when the attribute is missing.
    const QList<int> before { 7, 8 };
    QTest::newRow("three panes") << "250 512 180" << QList<int>({ 250, 512, 180 });
    // Each single space separates, so two in a row enclose an empty entry that counts as 0 and
    // keeps its place in the list.
    QTest::newRow("two spaces") << "100  50" << QList<int>({ 100, 0, 50 });
    // An entry that is not a whole number becomes 0. That includes "3x", whose leading digit is
    // not used.
    QTest::newRow("not numbers") << "12 abc 3x" << QList<int>({ 12, 0, 0 });
    QTest::newRow("empty") << "" << before;
    QTest::newRow("missing") << QString() << before;
}

void tst_SplitterState::loadSizes()
{
    QFETCH(QString, value);
    QFETCH(QList<int>, pending);
    ZqTest::SerializerFile desktop(m_core, Write(QString(), value));
    Gui::Splitter splitter;
    // Without sizes already pending, a load that changes nothing could not be told from one that
    // clears the list.
    splitter.SetSizes({ 7, 8 });
    splitter.LoadSize(*desktop.node("Splitter"));
    QCOMPARE(splitter.PendingSizes(), pending);
}

QTEST_MAIN(tst_SplitterState)
#include "tst_splitterstate.moc"
