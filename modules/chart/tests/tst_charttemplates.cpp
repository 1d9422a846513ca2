// Chart templates through the core's real serializer on the kit's fake core: a window's look
// written as a ".tpl" file and applied to another window, damaged templates refused, and the
// template folder by installation kind.

#include "chartfixture.h"

#include "api/mainwindowmessages.h"
#include "api/xmlrecords.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/templates/graphtemplate.h"
#include "modules/chart/templates/xmlworkdata.h"
#include "modules/chart/timescale/crtimescale.h"
#include "testsupport/serializerfile.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Writes a chart's look to a template file, checks the XML with the external xmllint program and
// applies the file to other charts, comparing areas, layers, heights, colours and fonts. Source
// builds the reference chart and Path gives the file its place under the fake core's root, so both
// need the fixture started in initTestCase. Lint joins xmllint's normal and error output and trims
// it: a well-formed file gives an empty string, an XPath query its printed value, and a run not
// finished in ten seconds a marker text that matches no expected result. The remaining tests cover
// loading charts, bad files and the choice of folder.
QString Lint(const QStringList& arguments)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), arguments);
    if (!lint.waitForFinished(10000))
        return QStringLiteral("<xmllint did not finish>");
    return QString::fromUtf8(lint.readAllStandardOutput() + lint.readAllStandardError()).trimmed();
}

// Returns void because QVERIFY leaves the function without a value when it fails. The file is
// closed on return, so the text is on disk before the template is applied.
void WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Gives an empty array when the file can't be opened, so a missing file compares unequal to any
// template text.
QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class tst_ChartTemplates : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_chart.start());
        m_host.resize(500, 400);
    }
    void cleanup()
    {
        // Walks a copy of the module's list, because deleting a chart changes the list itself.
        for (CRGraphWidget* chart : std::vector<CRGraphWidget*>(ChartFixture::module()->GetWidgets()))
            ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart));
    }

    // Takes one template through writing, XML checks and two applications: to a fresh chart with
    // fewer areas and to a chart with more.
    void createThenApply()
    {
        // A missing xmllint fails the test instead of skipping it, so the XML checks can't drop
        // out unnoticed.
        if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
            QFAIL("xmllint is not installed (package libxml2-utils)");
        CRGraphWidget* source = Source();
        const QString path = Path("look");
        GraphTemplate::Create(*source, path, nullptr, {});
        QCOMPARE(Lint({ QStringLiteral("--noout"), path }), QString());
        const auto xpath = [&path](const char* expression) {
            return Lint({ QStringLiteral("--xpath"), QString::fromLatin1(expression), path });
        };
        // The counts are stored as attributes beside the nodes they count, so both are compared; a
        // mismatch would be a damaged template.
        QCOMPARE(xpath("string(/IndicatorTemplates/@AreaCount)"), QStringLiteral("3"));
        QCOMPARE(xpath("count(/IndicatorTemplates/Area)"), QStringLiteral("3"));
        QCOMPARE(xpath("string(/IndicatorTemplates/Area[2]/@LayerCount)"), QStringLiteral("2"));
        QCOMPARE(xpath("count(/IndicatorTemplates/Area[2]/Layer)"), QStringLiteral("2"));
        // Source puts no lines on the chart, so the layers are written without children, and the
        // instrument area below is -1.
        QCOMPARE(xpath("count(/IndicatorTemplates/Area/Layer/*)"), QStringLiteral("0"));
        // XPath counts from 1, so Area[3] is GetArea(2), whose background is 0x102010 * 3 =
        // 0x306030. Colours are stored as decimal numbers.
        QCOMPARE(
            xpath("string(/IndicatorTemplates/Area[3]/Node/@BackgroundColor)"), QString::number(0x306030));
        QCOMPARE(xpath("string(/IndicatorTemplates/AreaHeightList/@Count)"), QStringLiteral("3"));
        QCOMPARE(xpath("string(/IndicatorTemplates/@AreasBackgroundColor)"), QString::number(0xFAFAF0));
        QCOMPARE(xpath("string(/IndicatorTemplates/@InstrumentArea)"), QStringLiteral("-1"));
        QVERIFY(xpath("count(/IndicatorTemplates/AreasFont)") == QStringLiteral("1"));

        // A new chart has one area, so applying the template has to create the other two as well
        // as the extra layer.
        CRGraphWidget* target = m_chart.create(&m_host);
        QCOMPARE(target->GetAreaCount(), 1);
        const QByteArray written = ReadFile(path);
        GraphTemplate::Apply(*target, path, nullptr);
        // The template is read only.
        QCOMPARE(ReadFile(path), written);
        QCOMPARE(target->GetAreaCount(), 3);
        const int layers[] = { 1, 2, 1 };
        for (int i = 0; i < 3; ++i) {
            const CRGraphArea* from = source->GetArea(i);
            const CRGraphArea* to = target->GetArea(i);
            QCOMPARE(to->GetLayerCount(), layers[i]);
            for (const CRGraphLayer* layer : to->GetLayers())
                QCOMPARE(layer->GetName(), QStringLiteral("Layer 1"));
            // The heights pass through the file as text, hence a tolerance instead of exact
            // equality.
            QVERIFY(qAbs(to->GetHeightFraction() - from->GetHeightFraction()) < 1e-6);
            // The mask drops the alpha byte, so only red, green and blue have to survive the trip.
            QCOMPARE(to->GetProperties().backgroundColor & 0xFFFFFFu,
                from->GetProperties().backgroundColor & 0xFFFFFFu);
            QCOMPARE(to->GetProperties().gridColor & 0xFFFFFFu, from->GetProperties().gridColor & 0xFFFFFFu);
            QCOMPARE(to->GetProperties().font.family(), from->GetProperties().font.family());
        }
        // These literals are the ones Source passes to SetAreasLook, in the order background,
        // grid, font.
        QCOMPARE(target->GetBackgroundColor() & 0xFFFFFFu, 0xFAFAF0u);
        QCOMPARE(target->GetGridColor() & 0xFFFFFFu, 0xE0E0E0u);
        QCOMPARE(target->GetFontColor() & 0xFFFFFFu, 0x112233u);
        QCOMPARE(target->GetAreaFont().family(), source->GetAreaFont().family());
        QCOMPARE(target->GetAreaFont().pointSize(), source->GetAreaFont().pointSize());
        QCOMPARE(target->GetAreaTitleFont().pointSize(), source->GetAreaTitleFont().pointSize());
        QCOMPARE(target->GetTimeScale()->GetBackgroundColor() & 0xFFFFFFu,
            source->GetTimeScale()->GetBackgroundColor() & 0xFFFFFFu);

        // A chart with more areas keeps them; the heights, made for three, stay as they were.
        CRGraphWidget* wider = m_chart.create(&m_host);
        // Three more areas beside the first make four, one more than the template has.
        for (int i = 0; i < 3; ++i)
            wider->CreateArea(-1);
        const float last = wider->GetArea(3)->GetHeightFraction();
        GraphTemplate::Apply(*wider, path, nullptr);
        QCOMPARE(wider->GetAreaCount(), 4);
        QCOMPARE(wider->GetArea(3)->GetHeightFraction(), last);
        // The layer counts are still applied by area index, even though the heights are not.
        QCOMPARE(wider->GetArea(1)->GetLayerCount(), 2);
    }

    // A chart still reading its saved state is neither written out nor changed.
    void loadingChartIsLeftAlone()
    {
        // The template is first written from an ordinary chart and found on disk, so when applying
        // it later changes nothing, the loading state is the reason and not a missing file.
        CRGraphWidget* source = Source();
        const QString path = Path("loading");
        GraphTemplate::Create(*source, path, nullptr, {});
        QVERIFY(QFile::exists(path));
        CRGraphWidget* chart = m_chart.create(&m_host);
        ZqTest::SerializerFile file(m_chart.core(), m_chart.core().root() + QStringLiteral("/desk.xml"));
        std::unique_ptr<CXMLWorkData> root = file.node("Desk");
        coreSzNode node {};
        root->fillNodeData(node);
        // This message starts the loading of the saved state and leaves the chart in it; the test
        // never finishes the load. The serializer file and its root node stay in scope until the
        // end, as the node record was filled from them.
        QCOMPARE(ChartFixture::send(CORE_LOAD_DESKTOP, P(chart), reinterpret_cast<ZQ_LPARAM>(&node)), 0);
        QVERIFY(chart->IsLoading());
        // Read after loading has begun, so a change made by the load message itself is not blamed
        // on the template.
        const QRgb before = chart->GetBackgroundColor();
        GraphTemplate::Apply(*chart, path, nullptr);
        QCOMPARE(chart->GetAreaCount(), 1);
        QCOMPARE(chart->GetBackgroundColor(), before);
        GraphTemplate::Create(*chart, Path("not written"), nullptr, {});
        QVERIFY(!QFile::exists(Path("not written")));
    }

    // Damaged templates change nothing; one without counts changes only the look.
    void damagedTemplates_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("areas");
        QTest::addColumn<bool>("looks");
        QTest::newRow("too many areas")
            << QByteArray("<IndicatorTemplates AreasBackgroundColor=\"255\" AreaCount=\"40\"/>") << 1
            << false;
        // The first area is acceptable and the second is not. The expected single area and
        // unchanged background show that the counts are checked before anything is applied.
        QTest::newRow("too many layers")
            << QByteArray("<IndicatorTemplates AreasBackgroundColor=\"255\" AreaCount=\"2\">"
                          "<Area LayerCount=\"1\"/><Area LayerCount=\"33\"/></IndicatorTemplates>")
            << 1 << false;
        QTest::newRow("look only") << QByteArray("<IndicatorTemplates AreasBackgroundColor=\"255\"/>") << 1
                                   << true;
        // The count decides how many areas there are: three are made from one node, and that
        // node's two layers go to the first area.
        QTest::newRow("fewer area nodes than counted")
            << QByteArray("<IndicatorTemplates AreasBackgroundColor=\"255\" AreaCount=\"3\">"
                          "<Area LayerCount=\"2\"/></IndicatorTemplates>")
            << 3 << true;
    }
    void damagedTemplates()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, areas);
        QFETCH(bool, looks);
        // The row's name is also the file name, so rows don't overwrite each other's templates.
        const QString path = Path(QTest::currentDataTag());
        WriteFile(path, text);
        CRGraphWidget* chart = m_chart.create(&m_host);
        const QRgb before = chart->GetBackgroundColor();
        GraphTemplate::Apply(*chart, path, nullptr);
        QCOMPARE(ReadFile(path), text);
        QCOMPARE(chart->GetAreaCount(), areas);
        // The stored decimal 255 is the colour 0x0000FF. A refused template must leave the colour
        // the chart had before.
        QCOMPARE(chart->GetBackgroundColor() & 0xFFFFFFu, looks ? 255u : before & 0xFFFFFFu);
        // Only the row with a missing area node expects three areas, and its first node asks for
        // two layers.
        if (areas == 3)
            QCOMPARE(chart->GetArea(0)->GetLayerCount(), 2);
    }

    void unopenableFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("write");
        // Path needs the core's root folder, which is there because initTestCase runs before the
        // data functions.
        QTest::newRow("missing") << Path("missing") << false;
        QTest::newRow("too long to read") << Path(QString(300, QLatin1Char('x'))) << false;
        QTest::newRow("too long to write") << Path(QString(300, QLatin1Char('x'))) << true;
    }
    // Reading and writing report a file they can't open with the same exception and text.
    // Afterwards the chart still has its one area and no file has been left behind.
    void unopenableFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, write);
        CRGraphWidget* chart = m_chart.create(&m_host);
        try {
            if (write)
                GraphTemplate::Create(*chart, path, nullptr, {});
            else
                GraphTemplate::Apply(*chart, path, nullptr);
            // Reached only if the call above returned normally.
            QFAIL("no exception");
        } catch (const GraphTemplate::XMLWorkData::Exception& error) {
            QCOMPARE(
                QString::fromLocal8Bit(error.what()), QStringLiteral("Could not create XMLWorkData object"));
        }
        QCOMPARE(chart->GetAreaCount(), 1);
        QVERIFY(!QFile::exists(path));
    }

    void folderByInstallation_data()
    {
        QTest::addColumn<int>("multiUser");
        QTest::newRow("single user") << 0;
        QTest::newRow("multi-user") << 1;
    }
    void folderByInstallation()
    {
        QFETCH(int, multiUser);
        void* window = m_chart.window();
        ChartFixture::module()->SetMainWindowInterface(window);
        // The answer goes into the caller's integer through the first parameter; the return value
        // 0 is not the flag. The flag is captured by value, so the stored handler doesn't depend
        // on this function's variables.
        m_chart.core().answer(window, MWI_IS_MULTI_USER, [multiUser](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<int32_t*>(p1) = multiUser;
            return 0;
        });
        // Registered in both rows, so a single-user result that ignores the user folder is due to
        // the flag and not to a missing answer. The path is written as UTF-16 and cut to at most
        // 6144 units.
        m_chart.core().answer(window, MWI_GET_USER_DIR, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            Common::SetFixedUtf16Text(reinterpret_cast<char16_t*>(p1), 6144, QStringLiteral("/work/user"),
                Common::FixedOverflow::Cut);
            return 0;
        });
        // With the flag set, "templates" is appended to the user folder; otherwise the core's own
        // template folder is used as it is.
        QCOMPARE(GraphTemplate::GetDirectory(ChartFixture::module()),
            multiUser ? QStringLiteral("/work/user/templates") : m_chart.core().folder(ZqFoldTemplate));
        QCOMPARE(GraphTemplate::GetDirectory(nullptr), QString());
    }

private:
    QString Path(const QString& name)
    {
        return m_chart.core().root() + QLatin1Char('/') + name + QStringLiteral(".tpl");
    }
    // Three areas of 1, 2 and 1 layers with their own heights and looks.
    CRGraphWidget* Source()
    {
        CRGraphWidget* chart = m_chart.create(&m_host);
        chart->CreateArea(-1);
        chart->CreateArea(-1);
        const int layers[] = { 1, 2, 1 };
        const float heights[] = { 0.5f, 0.3f, 0.2f };
        for (int i = 0; i < 3; ++i) {
            CRGraphArea* area = chart->GetArea(i);
            // Adds layers until the count is reached, so an area that already has enough, such as
            // the first with its one layer, is left alone.
            while (area->GetLayerCount() < layers[i])
                chart->CreateLayer(i);
            // The three heights add up to 1, as they are shares of the chart's height.
            area->SetHeightFraction(heights[i]);
            CRGraphArea::Properties look = area->GetProperties();
            // A different multiple per area, for example 0x204020 for the second, so areas applied
            // in the wrong order would be noticed.
            look.backgroundColor = 0x102010u * unsigned(i + 1);
            look.gridColor = 0x030303u * unsigned(i + 1);
            area->SetProperties(look);
        }
        QFont font = chart->GetAreaFont();
        font.setPointSize(11);
        chart->SetAreasLook(0xFAFAF0, 0xE0E0E0, 0x112233, font, chart->GetAreaTitleFont());
        chart->GetTimeScale()->SetColors(0x0A0B0C, 0x0D0E0F, 0x010203);
        return chart;
    }

    ChartFixture m_chart;
    QWidget m_host;
};

QTEST_MAIN(tst_ChartTemplates)
#include "tst_charttemplates.moc"
