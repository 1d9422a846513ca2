#include "core/api/coremessages.h"
#include "core/api/xmlrecords.h"
#include "core/xml/ccorexml.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/splitter/splitter.h"
#include "guitestmodule.h"

#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <memory>

namespace {

int coreHandle = 0;

// The core's serializer messages, answered by the core's own serializer in this process.
int CoreSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (object != &coreHandle || !CCoreXml::IsXmlMessage(message))
        return -1;
    return CCoreXml::ReceiveMessage(message, p1, p2);
}

// An open desktop file; stopping it writes what was written.
class Desktop
{
public:
    explicit Desktop(const QString& path)
    {
        coreSzCreate record {};
        std::memcpy(record.path, path.utf16(), size_t(path.size()) * 2);
        CoreSend(&coreHandle, CORE_SZ_START, ZQ_WPARAM(&record), 0);
        m_serializer = record.serializer;
    }
    ~Desktop() { CoreSend(&coreHandle, CORE_SZ_STOP, ZQ_WPARAM(m_serializer), 0); }

    std::unique_ptr<CXMLWorkData> Node()
    {
        return std::make_unique<CXMLWorkData>(&coreHandle, m_serializer, "Splitter", &CoreSend);
    }
    bool IsOpen() const { return m_serializer != nullptr; }

private:
    void* m_serializer = nullptr;
};

void AddPanes(Gui::Splitter& splitter, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* pane = new QWidget;
        pane->setMinimumSize(10, 10);
        splitter.addWidget(pane);
    }
}

} // namespace

class TestSplitterState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedSizesComeBackOnShow();
    void loadOrientation_data();
    void loadOrientation();
    void loadSizes_data();
    void loadSizes();

private:
    QString Write(const QString& orientation, const QString& sizes);
    QTemporaryDir m_dir;
    int m_files = 0;
};

void TestSplitterState::initTestCase()
{
    xercesc::XMLPlatformUtils::Initialize();
    QVERIFY(m_dir.isValid());
}

void TestSplitterState::cleanupTestCase()
{
    xercesc::XMLPlatformUtils::Terminate();
}

// A desktop file whose splitter node holds the given attributes (a null text writes none).
QString TestSplitterState::Write(const QString& orientation, const QString& sizes)
{
    const QString path = m_dir.filePath(QStringLiteral("desk%1.xml").arg(++m_files));
    Desktop desktop(path);
    auto node = desktop.Node();
    if (!orientation.isNull())
        node->writeString("orientation", orientation);
    if (!sizes.isNull())
        node->writeString("sizes", sizes);
    node->writeString("name", QStringLiteral("desk"));
    node->writeParameters();
    return path;
}

void TestSplitterState::savedSizesComeBackOnShow()
{
    const QString path = m_dir.filePath(QStringLiteral("saved.xml"));
    {
        Gui::Splitter splitter(Qt::Vertical);
        AddPanes(splitter, 3);
        splitter.resize(100, 200 + 300 + 100 + 2 * 3);
        splitter.show();
        splitter.setSizes({ 200, 300, 100 });
        QCOMPARE(splitter.sizes(), QList<int>({ 200, 300, 100 }));
        Desktop desktop(path);
        QVERIFY(desktop.IsOpen());
        auto node = desktop.Node();
        splitter.SaveOrientation(*node);
        splitter.SaveSize(*node);
        QCOMPARE(node->readString("sizes", QString()), QStringLiteral("200 300 100"));
        QCOMPARE(node->readString("orientation", QString()), QStringLiteral("vertical"));
    }
    Desktop desktop(path);
    auto node = desktop.Node();
    QCOMPARE(node->readString("sizes", QString()), QStringLiteral("200 300 100"));
    Gui::Splitter restored(Qt::Horizontal);
    restored.LoadOrientation(*node);
    restored.LoadSize(*node);
    QCOMPARE(restored.orientation(), Qt::Vertical);
    AddPanes(restored, 3);
    restored.resize(100, 606);
    QCOMPARE(restored.PendingSizes(), QList<int>({ 200, 300, 100 }));
    QVERIFY(restored.sizes() != QList<int>({ 200, 300, 100 }));
    restored.show();
    QCOMPARE(restored.sizes(), QList<int>({ 200, 300, 100 }));
    QVERIFY(restored.PendingSizes().isEmpty());
}

void TestSplitterState::loadOrientation_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("expected");
    QTest::newRow("vertical") << "vertical" << int(Qt::Horizontal) << int(Qt::Vertical);
    QTest::newRow("horizontal") << "horizontal" << int(Qt::Vertical) << int(Qt::Horizontal);
    QTest::newRow("other case") << "Vertical" << int(Qt::Horizontal) << int(Qt::Horizontal);
    QTest::newRow("unknown") << "diagonal" << int(Qt::Vertical) << int(Qt::Vertical);
    QTest::newRow("missing") << QString() << int(Qt::Vertical) << int(Qt::Vertical);
}

void TestSplitterState::loadOrientation()
{
    QFETCH(QString, value);
    QFETCH(int, start);
    QFETCH(int, expected);
    Desktop desktop(Write(value, QString()));
    Gui::Splitter splitter { Qt::Orientation(start) };
    splitter.LoadOrientation(*desktop.Node());
    QCOMPARE(int(splitter.orientation()), expected);
}

void TestSplitterState::loadSizes_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("pending");
    const QList<int> before { 7, 8 };
    QTest::newRow("three panes") << "250 512 180" << QList<int>({ 250, 512, 180 });
    QTest::newRow("two spaces") << "100  50" << QList<int>({ 100, 0, 50 });
    QTest::newRow("not numbers") << "12 abc 3x" << QList<int>({ 12, 0, 0 });
    QTest::newRow("empty") << "" << before;
    QTest::newRow("missing") << QString() << before;
}

void TestSplitterState::loadSizes()
{
    QFETCH(QString, value);
    QFETCH(QList<int>, pending);
    Desktop desktop(Write(QString(), value));
    Gui::Splitter splitter;
    splitter.SetSizes({ 7, 8 });
    splitter.LoadSize(*desktop.Node());
    QCOMPARE(splitter.PendingSizes(), pending);
}

QTEST_MAIN(TestSplitterState)
#include "tst_splitterstate.moc"
