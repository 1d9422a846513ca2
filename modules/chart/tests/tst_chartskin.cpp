/*
 * Checks the values a chart skin holds after construction, after InitSkinData() and after Load(),
 * and that a new chart takes them over. Most tests build their own CSkin on the shared module,
 * write a small XML document into the temporary folder and load it, so they do not affect each
 * other's skin. The tables of member pointers connect the XML attribute names with the skin's
 * fields. The fixture is started once for all tests, and the last one stops the module, so the
 * order of the slots matters.
 */
#include "api/modulemessages.h"
#include "api/xmlmessages.h"
#include "fonts/manager.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/skin/cskin.h"
#include "modules/chart/tests/chartfixture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

const QByteArray kHead = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel subst=\"1.0\"?>\n";

// Puts both parts unchanged and side by side under the root node, so the caller must pass
// well-formed elements. Chart values go into the first part, and the optional COMMON node into the
// second.
QByteArray Document(const QByteArray& chart, const QByteArray& common = QByteArray())
{
    return kHead + "<MainWindow>\n" + chart + common + "</MainWindow>\n";
}

// Maps an attribute name to the field it fills. The tests look keys up with at(), which throws for
// an unknown name, so a data row with a new colour key needs an entry here first. The comparison
// with the reset skin in emptyChartNodeGivesTheResetValues() covers exactly the colours listed.
const std::map<QString, QRgb CSkin::*>& Colors()
{
    static const std::map<QString, QRgb CSkin::*> colors {
        { "BACK_COLOR", &CSkin::backColor },
        { "AREA_GRID_COLOR", &CSkin::areaGridColor },
        { "FONT_COLOR", &CSkin::fontColor },
        { "TIME_BACK_COLOR", &CSkin::timeBackColor },
        { "TIME_GRID_COLOR", &CSkin::timeGridColor },
        { "TIME_FONT_COLOR", &CSkin::timeFontColor },
        { "TB_BACK_COLOR", &CSkin::toolbarBackColor },
        { "TB_FRONT_COLOR", &CSkin::toolbarFrontColor },
        { "TRADE_BUY_COLOR", &CSkin::tradeBuyColor },
        { "TRADE_SELL_COLOR", &CSkin::tradeSellColor },
        { "TRADE_ACTIVE_COLOR", &CSkin::tradeActiveColor },
        { "TRADE_PENDING_COLOR", &CSkin::tradePendingColor },
        { "TRADE_REMOVED_COLOR", &CSkin::tradeRemovedColor },
        { "TRADE_DONE_COLOR", &CSkin::tradeDoneColor },
        { "TRADE_CORRIDOR_LINE_COLOR", &CSkin::corridorLineColor },
        { "TRADE_CORRIDOR_LINE_UP_COLOR", &CSkin::corridorLineUpColor },
        { "TRADE_CORRIDOR_LINE_DOWN_COLOR", &CSkin::corridorLineDownColor },
        { "TRADE_CORRIDOR_FILL_COLOR", &CSkin::corridorFillColor },
    };
    return colors;
}

// Holds the QPixmap fields only. BACK_IMG and TB_PIXMAP fill QImage fields, which have another
// member type, so pictures() handles these two by name.
const std::map<QString, QPixmap CSkin::*>& Pictures()
{
    static const std::map<QString, QPixmap CSkin::*> pictures {
        { "ADD_ICN", &CSkin::addPixmap },
        { "PROP_ICN", &CSkin::propertiesPixmap },
        { "ZOOM_IN_ICN", &CSkin::zoomInPixmap },
        { "ZOOM_OUT_ICN", &CSkin::zoomOutPixmap },
        { "TRADE_AUTO_ICN", &CSkin::autoTradePixmap },
        { "DEAL_ICN", &CSkin::dealPixmap },
        { "SHOW_CANDLE", &CSkin::showCandlePixmap },
        { "UP_DEAL", &CSkin::dealAbovePixmap },
        { "DOWN_DEAL", &CSkin::dealBelowPixmap },
        { "UP_LIMIT", &CSkin::lossAbovePixmap },
        { "DOWN_LIMIT", &CSkin::lossBelowPixmap },
        { "UP_PROFIT", &CSkin::profitAbovePixmap },
        { "DOWN_PROFIT", &CSkin::profitBelowPixmap },
        { "GOOD_SMILE", &CSkin::goodSmilePixmap },
        { "BAD_SMILE", &CSkin::badSmilePixmap },
    };
    return pictures;
}

// A null first picture never matches, so two pictures that both failed to load do not pass as
// equal. Both sides are converted to one format because QImage's comparison also takes the format
// into account.
bool SamePicture(const QImage& a, const QImage& b)
{
    return !a.isNull()
        && a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// A resource name that does not exist gives a null image and therefore false, so a misspelt name
// fails the test.
bool IsResource(const QPixmap& picture, const QString& name)
{
    return SamePicture(picture.toImage(), QImage(QStringLiteral(":/") + name));
}

// A file that cannot be opened gives the same empty array as an empty file, so compare the result
// only with text that is not empty.
QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// The chart skin of a started chart module on the kit's fake core, with skin files in a
// temporary folder read through the core's real serializer.
class tst_ChartSkin : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void builtInColors_data();
    void builtInColors();
    void builtInFontsAndFlags();
    void emptyChartNodeGivesTheResetValues();
    void fileValues_data();
    void fileValues();
    void pictures_data();
    void pictures();
    void failedLoadChangesNothing_data();
    void failedLoadChangesNothing();
    void graphFontKeepsBothSizes();
    void newChartTakesTheSkin();
    // Has to stay the last slot. Qt Test runs the slots in the order of their declaration, and
    // after this one the module no longer has a skin.
    void stopDeletesTheSkin();

private:
    // Replaces a file of the same name and returns its full path, or an empty string when writing
    // fails. Load() refuses an empty path, so a failed write shows up in the tests that expect the
    // load to succeed.
    QString Write(const QString& name, const QByteArray& text);
    CRGraphModule* Module() const { return ChartFixture::module(); }

    // The fixture that runs the module, not a chart; charts come from its create().
    ChartFixture m_chart;
    // Shared by all tests and removed together with the test object, so files written by one test
    // are still there for the next.
    QTemporaryDir m_folder;
};

void tst_ChartSkin::initTestCase()
{
    QVERIFY(m_chart.start());
    QVERIFY(Module()->GetSkin());
}

QString tst_ChartSkin::Write(const QString& name, const QByteArray& text)
{
    const QString path = m_folder.filePath(name);
    QFile file(path);
    // The file is closed when the function returns, before a caller hands the path to Load().
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void tst_ChartSkin::builtInColors_data()
{
    QTest::addColumn<QString>("key");
    // The value straight after construction; the reset column is the value after InitSkinData().
    QTest::addColumn<QRgb>("built");
    QTest::addColumn<QRgb>("reset");
    // The only colour for which the two states differ. The u suffix matters in all these rows: it
    // makes the literal an unsigned int like QRgb, and Qt Test stops on a value whose type differs
    // from that of its column.
    QTest::newRow("background") << "BACK_COLOR" << 0xf8f8f8u << 0xffffffu;
    QTest::newRow("area grid") << "AREA_GRID_COLOR" << 0xece9d8u << 0xece9d8u;
    QTest::newRow("font") << "FONT_COLOR" << 0x7c7b68u << 0x7c7b68u;
    QTest::newRow("time scale background") << "TIME_BACK_COLOR" << 0xffffffu << 0xffffffu;
    QTest::newRow("time scale grid") << "TIME_GRID_COLOR" << 0xece9d8u << 0xece9d8u;
    QTest::newRow("time scale font") << "TIME_FONT_COLOR" << 0x7c7b68u << 0x7c7b68u;
    QTest::newRow("toolbar background") << "TB_BACK_COLOR" << 0xf6f6f6u << 0xf6f6f6u;
    QTest::newRow("toolbar foreground") << "TB_FRONT_COLOR" << 0u << 0u;
    QTest::newRow("buy") << "TRADE_BUY_COLOR" << 0x84b9e7u << 0x84b9e7u;
    QTest::newRow("sell") << "TRADE_SELL_COLOR" << 0x9de191u << 0x9de191u;
    QTest::newRow("active") << "TRADE_ACTIVE_COLOR" << 0xf6f6f6u << 0xf6f6f6u;
    QTest::newRow("pending") << "TRADE_PENDING_COLOR" << 0xf6f6f6u << 0xf6f6f6u;
    QTest::newRow("removed") << "TRADE_REMOVED_COLOR" << 0xf6f6f6u << 0xf6f6f6u;
    QTest::newRow("done") << "TRADE_DONE_COLOR" << 0xf6f6f6u << 0xf6f6f6u;
    QTest::newRow("corridor line") << "TRADE_CORRIDOR_LINE_COLOR" << 0xffb9b9u << 0xffb9b9u;
    QTest::newRow("corridor up") << "TRADE_CORRIDOR_LINE_UP_COLOR" << 0x00bd00u << 0x00bd00u;
    QTest::newRow("corridor down") << "TRADE_CORRIDOR_LINE_DOWN_COLOR" << 0xff0000u << 0xff0000u;
    QTest::newRow("corridor fill") << "TRADE_CORRIDOR_FILL_COLOR" << 0xf0f0d7u << 0xf0f0d7u;
}

void tst_ChartSkin::builtInColors()
{
    QFETCH(QString, key);
    QFETCH(QRgb, built);
    QFETCH(QRgb, reset);
    CSkin skin(Module());
    // A pointer to a member and not to a value, so the same variable reads the field before and
    // after the reset.
    QRgb CSkin::*color = Colors().at(key);
    QCOMPARE(skin.*color, built);
    skin.InitSkinData();
    QCOMPARE(skin.*color, reset);
}

void tst_ChartSkin::builtInFontsAndFlags()
{
    const auto fonts = Module()->GetProvider<font::Manager>();
    QVERIFY(fonts);
    CSkin skin(Module());
    // The constructor takes the chart font's family from GRAPH_AREA, while InitSkinData() changes
    // it to GRAPH_GLOBAL and leaves the size at 8.
    QCOMPARE(skin.chartFont.font().family(), fonts->GetFamily(font::GRAPH_AREA));
    QCOMPARE(skin.chartFont.nominalPointSize(), 8);
    QCOMPARE(skin.areaTitleFont.font().family(), fonts->GetFamily(font::GRAPH_AREA));
    QCOMPARE(skin.areaTitleFont.nominalPointSize(), 7);
    QVERIFY(skin.autoScroll);
    QCOMPARE(skin.backPosition, 0);
    QVERIFY(skin.skinFolder.isEmpty());
    // A newly built skin has no pictures; the properties, zoom and deal pictures checked below
    // appear only with InitSkinData().
    QVERIFY(skin.propertiesPixmap.isNull() && skin.toolbarImage.isNull() && skin.backImage.isNull());
    QCOMPARE(skin.module, Module());

    skin.InitSkinData();
    QCOMPARE(skin.chartFont.font().family(), fonts->GetFamily(font::GRAPH_GLOBAL));
    QCOMPARE(skin.chartFont.nominalPointSize(), 8);
    QVERIFY(IsResource(skin.propertiesPixmap, QStringLiteral("chart_properties.png")));
    QVERIFY(IsResource(skin.zoomInPixmap, QStringLiteral("zoom_in.png")));
    QVERIFY(IsResource(skin.dealAbovePixmap, QStringLiteral("deal_overtop.png")));
    // The two images are not reset.
    QVERIFY(skin.toolbarImage.isNull() && skin.backImage.isNull());
}

void tst_ChartSkin::emptyChartNodeGivesTheResetValues()
{
    const QByteArray text = Document("<CHARTVANTOR/>\n");
    const QString path = Write(QStringLiteral("empty.xml"), text);
    CSkin skin(Module());
    QVERIFY(skin.Load(path));
    CSkin reset(Module());
    reset.InitSkinData();
    // The key is passed as the message, so a failure names the colour that differs.
    for (const auto& [key, color] : Colors())
        QVERIFY2(skin.*color == reset.*color, qPrintable(key));
    QCOMPARE(skin.chartFont.font().family(), reset.chartFont.font().family());
    QCOMPARE(skin.chartFont.nominalPointSize(), 8);
    QCOMPARE(skin.chartFont.appliedPointSize(), reset.chartFont.appliedPointSize());
    QVERIFY(skin.autoScroll);
    QCOMPARE(skin.backPosition, 0);
    // The folder is taken from the path of the loaded file, and relative picture paths in the
    // document are resolved against it.
    QCOMPARE(skin.skinFolder, QFileInfo(m_folder.path()).absoluteFilePath());
    // A picture key without a file takes the fallback, which for some keys is not the reset one.
    QVERIFY(IsResource(skin.propertiesPixmap, QStringLiteral("prop.png")));
    // After InitSkinData() alone this picture is zoom_in.png, so loading an empty node and
    // resetting are not interchangeable for pictures, although they are for the colours.
    QVERIFY(IsResource(skin.zoomInPixmap, QStringLiteral("zm1.png")));
    QVERIFY(IsResource(skin.zoomOutPixmap, QStringLiteral("zm2.png")));
    QVERIFY(IsResource(skin.autoTradePixmap, QStringLiteral("tradein.png")));
    QVERIFY(IsResource(skin.addPixmap, QStringLiteral("addgraph.png")));
    QVERIFY(IsResource(skin.goodSmilePixmap, QStringLiteral("smile2.png")));
    QVERIFY(SamePicture(skin.toolbarImage, QImage(QStringLiteral(":/down_limit.png"))));
    // The background image has no fallback, unlike the toolbar image just above.
    QVERIFY(skin.backImage.isNull());
    // Loading must leave the file on disk as it was, byte for byte.
    QCOMPARE(Bytes(path), text);
}

void tst_ChartSkin::fileValues_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QRgb>("expected");
    // Colours read from text are opaque, so black is expected as 0xff000000 and not as 0. The
    // built-in values have a zero alpha byte, which is why rows that keep them use a plain QRgb.
    QTest::newRow("background black") << Document("<CHARTVANTOR><PICT BACK_COLOR=\"0,0,0\"/></CHARTVANTOR>")
                                      << "BACK_COLOR" << qRgb(0, 0, 0);
    // Blanks after the commas are accepted: the text gives 10, 20 and 30, which is 0xff0a141e.
    QTest::newRow("corridor fill") << Document(
        "<CHARTVANTOR><PICT TRADE_CORRIDOR_FILL_COLOR=\"10, 20, 30\"/></CHARTVANTOR>")
                                   << "TRADE_CORRIDOR_FILL_COLOR" << qRgb(10, 20, 30);
    // Of "12,abc" only the first part is a number. The second counts as 0 and so does the third,
    // which is not there at all, giving 12, 0, 0.
    QTest::newRow("unreadable components count 0")
        << Document("<CHARTVANTOR><PICT FONT_COLOR=\"12,abc\"/></CHARTVANTOR>") << "FONT_COLOR"
        << qRgb(12, 0, 0);
    QTest::newRow("empty text keeps the reset value")
        << Document("<CHARTVANTOR><PICT TIME_GRID_COLOR=\"\"/></CHARTVANTOR>") << "TIME_GRID_COLOR"
        << QRgb(0xece9d8);
    QTest::newRow("toolbar foreground in the chart's PICT is ignored")
        << Document("<CHARTVANTOR><PICT TB_FRONT_COLOR=\"255,255,255\"/></CHARTVANTOR>") << "TB_FRONT_COLOR"
        << QRgb(0);
    // The same attribute as in the row before, now under COMMON, the node this colour is read
    // from.
    QTest::newRow("toolbar foreground in COMMON")
        << Document("<CHARTVANTOR/>", "<COMMON><PICT TB_FRONT_COLOR=\"255,255,255\"/></COMMON>")
        << "TB_FRONT_COLOR" << qRgb(255, 255, 255);
}

void tst_ChartSkin::fileValues()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, key);
    QFETCH(QRgb, expected);
    CSkin skin(Module());
    QVERIFY(skin.Load(Write(QStringLiteral("values.xml"), document)));
    // The call to at() binds tighter than .*, so the member is looked up first and then read from
    // this skin.
    QCOMPARE(skin.*Colors().at(key), expected);
}

// The expected column has three forms: the word "file", a resource name for the fallback, or an
// empty text for no picture at all.
void tst_ChartSkin::pictures_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // "file": the picture the test drew into the skin folder.
    QTest::newRow("deal above from the folder") << "UP_DEAL"
                                                << "pics/mark.png"
                                                << "file";
    QTest::newRow("properties from the folder") << "PROP_ICN"
                                                << "pics/mark.png"
                                                << "file";
    QTest::newRow("missing file takes the fallback") << "ZOOM_OUT_ICN"
                                                     << "pics/none.png"
                                                     << "zm2.png";
    // This is the document that fileValues() leaves in the folder, a file that exists but is no
    // image. When this test runs alone the file is missing, and the result is the same fallback.
    QTest::newRow("not a picture takes the fallback") << "BAD_SMILE"
                                                      << "values.xml"
                                                      << "smile1.png";
    QTest::newRow("background image") << "BACK_IMG"
                                      << "pics/mark.png"
                                      << "file";
    QTest::newRow("background image missing stays empty") << "BACK_IMG"
                                                          << "pics/none.png"
                                                          << "";
    QTest::newRow("toolbar image") << "TB_PIXMAP"
                                   << "pics/mark.png"
                                   << "file";
    QTest::newRow("toolbar image missing") << "TB_PIXMAP"
                                           << "pics/none.png"
                                           << "down_limit.png";
}

void tst_ChartSkin::pictures()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("pics")));
    // A small picture in one opaque colour. PNG keeps pixels exactly, so the loaded copy can be
    // compared for equality.
    QImage mark(5, 3, QImage::Format_ARGB32);
    mark.fill(qRgb(200, 10, 10));
    QVERIFY(mark.save(m_folder.filePath(QStringLiteral("pics/mark.png"))));
    const QByteArray attribute = key.toLatin1() + "=\"" + text.toUtf8() + "\"";
    // The toolbar image belongs to the COMMON node, while the other keys are written to the
    // chart's own PICT.
    const QByteArray document = key == QLatin1String("TB_PIXMAP")
        ? Document("<CHARTVANTOR/>", "<COMMON><PICT " + attribute + "/></COMMON>")
        : Document("<CHARTVANTOR><PICT " + attribute + "/></CHARTVANTOR>");
    CSkin skin(Module());
    QVERIFY(skin.Load(Write(QStringLiteral("pictures.xml"), document)));
    // The brackets around the member access are needed, because otherwise toImage() would be
    // applied to the member pointer and not to the pixmap.
    const QImage picture = key == QLatin1String("BACK_IMG") ? skin.backImage
        : key == QLatin1String("TB_PIXMAP")                 ? skin.toolbarImage
                                                            : (skin.*Pictures().at(key)).toImage();
    if (expected == QLatin1String("file"))
        QVERIFY(SamePicture(picture, mark));
    else if (expected.isEmpty())
        QVERIFY(picture.isNull());
    else
        QVERIFY(SamePicture(picture, QImage(QStringLiteral(":/") + expected)));
}

void tst_ChartSkin::failedLoadChangesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("serializer");
    QTest::newRow("no file") << "missing.xml" << true;
    QTest::newRow("empty path") << "" << true;
    QTest::newRow("a folder") << "." << true;
    // Fills the name up so that the full path has exactly 255 characters: with a folder path of
    // 20, the slash takes 1 and the name 234.
    QTest::newRow("path of 255 units") << QString(255 - m_folder.path().size() - 1, QLatin1Char('a')) << true;
    QTest::newRow("no serializer") << "good.xml" << false;
    // The counter-check: it shows that the failures in the other rows come from the path or the
    // serializer and not from the document.
    QTest::newRow("the same file loads") << "good.xml" << true;
}

// Loads a good file first, then changes two fields by hand and tries a second load. A load that
// fails must keep the changed values, and one that succeeds must put the file's values back.
void tst_ChartSkin::failedLoadChangesNothing()
{
    QFETCH(QString, path);
    QFETCH(bool, serializer);
    const QString good = Write(QStringLiteral("good.xml"),
        Document("<CHARTVANTOR><PICT BACK_COLOR=\"1,2,3\" AUTOSCROLL=\"0\" BACK_POS=\"4\"/></CHARTVANTOR>"));
    CSkin skin(Module());
    QVERIFY(skin.Load(good));
    // Differs from the file's 1,2,3, as true differs from its AUTOSCROLL of 0. Without these marks
    // a load that changed nothing would look like one that worked.
    skin.backColor = qRgb(9, 9, 9);
    skin.autoScroll = true;
    // The fake core now answers the serializer request with 1, so the load has to fail although
    // the file is good.
    if (!serializer)
        m_chart.core().answer(CORE_SZ_START_MEMO, [](ZQ_WPARAM, ZQ_LPARAM) { return 1; });
    // An empty path is passed on as it is; joined with the folder it would name the folder itself,
    // which is the case of another row.
    const QString full = path.isEmpty() ? path : m_folder.filePath(path);
    // Only the long name starts with "a". The file is really written, with good content, so that
    // the load can fail only because of the length of its path.
    if (path.startsWith(QLatin1Char('a')))
        QVERIFY(Write(path, Bytes(good)).size() == 255);
    const bool loads = serializer && path == QLatin1String("good.xml");
    QCOMPARE(skin.Load(full), loads);
    m_chart.core().clear();
    // Replaces the answer before the remaining checks, because a failing QCOMPARE leaves the
    // function at once and the next row uses the same core.
    m_chart.core().answer(CORE_SZ_START_MEMO, nullptr);
    QCOMPARE(skin.backColor, loads ? qRgb(1, 2, 3) : qRgb(9, 9, 9));
    QCOMPARE(skin.autoScroll, !loads);
    // The first load set this and nothing changed it by hand, so it is 4 whether the second load
    // worked or not. The pictures of the first load have to remain as well.
    QCOMPARE(skin.backPosition, 4);
    QVERIFY(IsResource(skin.propertiesPixmap, QStringLiteral("prop.png")));
}

// The font keeps the size that was asked for, the nominal one, apart from the size set on its
// QFont, the applied one. The two may differ, so the test compares the applied size with the QFont
// and never with a number.
void tst_ChartSkin::graphFontKeepsBothSizes()
{
    const QString family = QStringLiteral("DejaVu Sans");
    CZqGraphFont font(family, Module(), 11);
    QCOMPARE(font.nominalPointSize(), 11);
    font.setPointSize(13);
    // Changing the family must not lose the nominal size set just before, 13.
    font.setFamily(QStringLiteral("Liberation Sans"));
    QCOMPARE(font.nominalPointSize(), 13);
    QCOMPARE(font.appliedPointSize(), font.font().pointSize());
    // Built from a drawn font, it finds back the size that was asked for.
    const CZqGraphFont drawn(font.font(), Module());
    QCOMPARE(drawn.nominalPointSize(), 13);
    QCOMPARE(drawn.appliedPointSize(), font.appliedPointSize());
    // The cast to the base class gives both sides of QCOMPARE the same pointer type.
    QCOMPARE(drawn.module(), static_cast<ChartContext*>(Module()));
    QVERIFY(drawn.flag());

    CSkin skin(Module());
    QVERIFY(skin.Load(Write(QStringLiteral("font.xml"),
        Document("<CHARTVANTOR><FONT Family=\"DejaVu Sans\" Size=\"11\" Bold=\"1\"/></CHARTVANTOR>"))));
    QCOMPARE(skin.chartFont.font().family(), family);
    QCOMPARE(skin.chartFont.nominalPointSize(), 11);
    QCOMPARE(skin.chartFont.appliedPointSize(), skin.chartFont.font().pointSize());
    QCOMPARE(skin.chartFont.font().weight(), QFont::Bold);
}

void tst_ChartSkin::newChartTakesTheSkin()
{
    // This is the module's own skin and not a local one, because a new chart takes its looks from
    // there. The loaded values stay in it after this test.
    CSkin* skin = Module()->GetSkin();
    QVERIFY(skin->Load(Write(QStringLiteral("chart.xml"),
        Document(
            "<CHARTVANTOR><FONT Family=\"DejaVu Sans\" Size=\"10\"/>"
            "<PICT BACK_COLOR=\"1,2,3\" AREA_GRID_COLOR=\"4,5,6\" FONT_COLOR=\"7,8,9\"/></CHARTVANTOR>"))));
    QWidget host;
    host.resize(300, 200);
    CRGraphWidget* chart = m_chart.create(&host);
    QVERIFY(chart);
    QCOMPARE(chart->GetBackgroundColor(), qRgb(1, 2, 3));
    QCOMPARE(chart->GetGridColor(), qRgb(4, 5, 6));
    QCOMPARE(chart->GetFontColor(), qRgb(7, 8, 9));
    QCOMPARE(chart->GetAreaFont(), skin->chartFont.font());
    QCOMPARE(chart->GetAreaTitleFont(), skin->areaTitleFont.font());
    // Must hold before GetArea(0) is called below.
    QVERIFY(chart->GetAreaCount() > 0);
    // A reference into the area, valid only while the chart exists, so all checks on it come
    // before the delete message.
    const CRGraphArea::Properties& area = chart->GetArea(0)->GetProperties();
    QCOMPARE(area.backgroundColor, qRgb(1, 2, 3));
    QCOMPARE(area.gridColor, qRgb(4, 5, 6));
    QCOMPARE(area.textColor, qRgb(7, 8, 9));
    QCOMPARE(area.font.family(), QStringLiteral("DejaVu Sans"));
    // The chart is deleted through the module while its parent still exists, because host is a
    // local variable and goes away at the end of the function.
    ChartFixture::send(ZQ_WINDOW_COMPONENT_DELETE, P(chart));
}

void tst_ChartSkin::stopDeletesTheSkin()
{
    QCOMPARE(ChartFixture::send(CORE_STOP_MODULE), 0);
    // Module() can still be called after the stop; only its skin is gone, and GetSkin() returns
    // null.
    QVERIFY(!Module()->GetSkin());
}

QTEST_MAIN(tst_ChartSkin)
#include "tst_chartskin.moc"
