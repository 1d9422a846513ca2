/*
 * Saves indicator settings through the core's serializer into XML files, then checks the XML
 * itself and what an indicator makes of it when it is read back. Two forms of the state recur: the
 * start parameters, which SaveStartParam writes and WriteStartParam reads, and the desktop node,
 * which module messages write and read. The tests share m_core, which records and answers
 * messages, so a count of messages means something only once the earlier ones have been taken.
 * cleanup() drops the indicators after each test, which lets all tests use the same few items.
 */
#include "api/undomessages.h"
#include "api/undorecords.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/indicators/module/cstudycalcmodule.h"
#include "modules/indicators/tests/barseries.h"
#include "modules/indicators/tests/indicatorfixture.h"

#include <QProcess>
#include <QtTest>
#include <utility>
#include <vector>

using namespace IndicatorsTest;

namespace {

// Addresses that stand for items; the numbers in them are not used. cleanup() walks this array, so
// an indicator created on any other address would outlive its test.
int Item[8];

// Reads one value with xmllint, so the check does not depend on the serializer that wrote the
// file. The file must be complete on disk, which is why callers first end the scope of their
// SerializerFile. No match and a failed run both give an empty result, so a test that expects an
// empty value cannot tell them apart.
QByteArray XPath(const QString& file, const char* path)
{
    QProcess lint;
    lint.start("xmllint", { "--xpath", QString::fromLatin1(path), file });
    lint.waitForFinished(10000);
    return lint.readAllStandardOutput().trimmed();
}

} // namespace

// Desktops, templates, the clipboard, copies between objects and undo records, written with the
// core's serializer into files and read back.
class tst_IndicatorPersistence : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void desktopRoundTrip_data();
    void desktopRoundTrip();
    void clipboardCopyMakesTheSameIndicator();
    void copyBetweenObjects();
    void undoRecordsAndRestores();
    void undoItemsCopyAndPaste();
    void kindNodes_data();
    void kindNodes();
    void detrendDesktopWithoutPeriod();
    void twoSymbolsKeepsDefaultsOnly();
    void periodBelowOneKeepsCurrent_data();
    void periodBelowOneKeepsCurrent();

private:
    ZqTest::FakeCore m_core;
    QTemporaryDir m_dir;
    int m_systemNumber = 7;
};

void tst_IndicatorPersistence::initTestCase()
{
    // All lines get the same number, because no test changes m_systemNumber. A desktop is
    // therefore always loaded under the number it was saved with.
    m_core.answer(CORE_GET_DPA_SYSTEM_NUMBER, [this](ZQ_WPARAM, ZQ_LPARAM p2) {
        *reinterpret_cast<int32_t*>(p2) = m_systemNumber;
        return 0;
    });
    // The core numbers an item's lines from 1 in the order the owner reports them.
    m_core.answer(CORE_GET_NUMBER_POINT_ARRAY, [](ZQ_WPARAM p1, ZQ_LPARAM p2) {
        // Tells the lines apart by the sixth character of their name: an S gives 2, anything else
        // gives 1. desktopRoundTrip relies on this when it expects line number 1 for the bound
        // input.
        auto* array = reinterpret_cast<zqDataPointArray*>(p1);
        *reinterpret_cast<int32_t*>(p2) = array->name.name[5] == u'S' ? 2 : 1;
        return 0;
    });
    // The tests look at the record's kind after the call that sent it has returned, so a copy has
    // to be kept with the message.
    m_core.copyRecord(CORE_UPDATE_DPA, sizeof(coreTypeUpdateDpa), true);
    StartModule(m_core);
}

void tst_IndicatorPersistence::cleanup()
{
    auto& list = static_cast<CStudyCalcModule*>(GetModule())->GetIndicators();
    for (int& item : Item) {
        // An item can own several indicators: kindNodes puts both `fresh` and `empty` on Item[0].
        // The loop asks again until none is left and ends only because Drop takes the indicator
        // out of the list.
        while (CBaseIndicator* o = list.isMyOwner(&item))
            Drop(o);
    }
    // Comes after the drops, so that messages they cause do not count in the next test.
    m_core.clear();
}

void tst_IndicatorPersistence::desktopRoundTrip_data()
{
    QTest::addColumn<bool>("desktop");
    QTest::newRow("desktop 3216/3217") << true;
    QTest::newRow("load and save requests 3021/3020") << false;
}

void tst_IndicatorPersistence::desktopRoundTrip()
{
    QFETCH(bool, desktop);
    const QString path = m_dir.filePath(desktop ? "desktop.qvd" : "requests.qvd");
    // The fourth number is the averaging method, read back below as WMA, and the fifth is the
    // depth. All differ from what a new MACD starts with, so a value that was not loaded shows up.
    CBaseIndicator* saved = Make(m_core, "MACD", { 8, 17, 5, 2, 500 }, &Item[0]);
    // A colour on one line and a weight on the other show that the look is stored per line, in
    // DPA1 and DPA2.
    saved->GetOutLines()[0]->getDataPointArray()->colorUp = 0x112233;
    saved->GetOutLines()[1]->getDataPointArray()->weight = 3;
    BarSeries bars(60);
    Bind(saved, bars.array());
    {
        ZqTest::SerializerFile file(m_core, path);
        auto root = file.node("Desktop");
        coreSzNode node {};
        root->fillNodeData(node);
        // The two pairs of messages take the same arguments in opposite order: the desktop
        // messages have the node first and the indicator second, the requests the indicator first.
        const int answer = desktop ? send(CORE_SAVE_DESKTOP, param(&node), ZQ_LPARAM(saved))
                                   : send(CORE_SAVE_REQUEST, param(saved), ZQ_LPARAM(&node));
        QCOMPARE(answer, 0);
    }
    QCOMPARE(XPath(path, "string(/Desktop/MACDSave/@Long)"), QByteArray("17"));
    QCOMPARE(XPath(path, "string(/Desktop/MACDSave/DPA1/@ColorUp)"), QByteArray::number(0x112233));
    QCOMPARE(XPath(path, "string(/Desktop/MACDSave/DPA2/@Weight)"), QByteArray("3"));
    QCOMPARE(XPath(path, "string(/Desktop/MACDSave/BaseData/@BaseDataCount)"), QByteArray("1"));
    // The bound input is described by its line number within its item.
    QCOMPARE(XPath(path, "string(/Desktop/MACDSave/BaseData/BaseData1/@FDPAnumberLine)"), QByteArray("1"));

    // A new object on another item, so that the 8/17/5 it shows afterwards can have come only from
    // the file.
    CBaseIndicator* loaded = Create("MACD", &Item[1]);
    {
        ZqTest::SerializerFile file(m_core, path);
        auto root = file.node("Desktop");
        coreSzNode node {};
        root->fillNodeData(node);
        const int answer = desktop ? send(CORE_LOAD_DESKTOP, param(&node), ZQ_LPARAM(loaded))
                                   : send(CORE_LOAD_REQUEST, param(loaded), ZQ_LPARAM(&node));
        QCOMPARE(answer, 0);
    }
    QCOMPARE(ParamsText(loaded), QStringLiteral("8/17/5/Close/WMA"));
    QCOMPARE(loaded->GetDepth(), 500);
    QCOMPARE(loaded->GetOutLines()[0]->getDataPointArray()->colorUp, 0x112233);
    QCOMPARE(loaded->GetOutLines()[1]->getDataPointArray()->weight, 3);
    // This core makes no item for the described input: nothing is bound.
    QVERIFY(!loaded->GetInput()->getBoundArray());

    // A second load changes nothing; saving is never refused.
    CBaseIndicator* other = Make(m_core, "MACD", { 3, 4, 2, 1, 1000 }, &Item[2]);
    const QString second = m_dir.filePath("second.qvd");
    {
        ZqTest::SerializerFile file(m_core, second);
        auto root = file.node("Desktop");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(send(CORE_SAVE_DESKTOP, param(&node), ZQ_LPARAM(other)), 0);
        QCOMPARE(send(CORE_SAVE_DESKTOP, param(&node), ZQ_LPARAM(other)), 0);
        // `loaded` already has its state from the first file. Both loads answer 0, yet 8/17/5
        // stays in place and the 3/4/2 of the second file is not taken.
        QCOMPARE(send(CORE_LOAD_DESKTOP, param(&node), ZQ_LPARAM(loaded)), 0);
        QCOMPARE(send(CORE_LOAD_REQUEST, param(loaded), ZQ_LPARAM(&node)), 0);
    }
    QCOMPARE(ParamsText(loaded), QStringLiteral("8/17/5/Close/WMA"));
}

void tst_IndicatorPersistence::clipboardCopyMakesTheSameIndicator()
{
    CBaseIndicator* source = Make(m_core, "MACD histogram", { 4, 11, 6, 3, -1 }, &Item[0]);
    // Stays open through the paste, because Create reads from the same node that the copy was
    // written to; nothing is reopened from disk here.
    ZqTest::SerializerFile file(m_core, m_dir.filePath("clipboard.qvd"));
    auto root = file.node("Clipboard");
    coreCopyObject copy {};
    copy.item = source;
    root->fillNodeData(copy.node);
    QCOMPARE(send(CORE_CP_COPY_OBJECT, param(&copy)), 0);
    // Passing a node at creation is the paste. The new object sits on its own item and comes up
    // with the source's 4/11/6, method and depth instead of the defaults.
    CBaseIndicator* pasted = Create("MACD histogram", &Item[1], &copy.node);
    QCOMPARE(ParamsText(pasted), QStringLiteral("4/11/6/Close/EMA"));
    QCOMPARE(pasted->GetDepth(), -1);
}

void tst_IndicatorPersistence::copyBetweenObjects()
{
    BarSeries bars(200);
    CBaseIndicator* source = Make(m_core, "MACD", { 6, 13, 4, 1, -1 }, &Item[0]);
    Bind(source, bars.array());
    CBaseIndicator* target = Create("MACD", &Item[1]);
    CBaseIndicator* histogram = Create("MACD histogram", &Item[2]);
    coreCopySymbol copy { source, target };
    QCOMPARE(send(CORE_COPY_SYMBOL, param(&copy)), 0);
    QCOMPARE(ParamsText(target), QStringLiteral("6/13/4/Close/SMA"));
    for (int k = 0; k < 2; ++k) {
        // `target` was not bound in this test. Equal point counts and values show that the message
        // handed over the input along with the parameters and that the lines were calculated from
        // it.
        QCOMPARE(target->GetOutLines()[k]->getCount(), source->GetOutLines()[k]->getCount());
        QCOMPARE(target->GetOutLines()[k]->at(10)->close, source->GetOutLines()[k]->at(10)->close);
    }
    // Another kind takes only the input.
    coreCopySymbol across { source, histogram };
    QCOMPARE(send(CORE_COPY_SYMBOL, param(&across)), 0);
    QCOMPARE(ParamsText(histogram), QStringLiteral("5/7/3/Close/SMA"));
    // The histogram kept its own 5/7/3. The 7-bar average loses the first 6 of the 200 bars and
    // the 3-bar signal another 2, which leaves 192 points.
    QCOMPARE(histogram->GetOutLines()[0]->getCount(), 200 - 6 - 2);
}

void tst_IndicatorPersistence::undoRecordsAndRestores()
{
    const QString path = m_dir.filePath("undo.qvd");
    // Held by pointer so that the file can be closed in the middle of the test, while the answer
    // below still names the variable.
    auto memo = std::make_unique<ZqTest::SerializerFile>(m_core, path);
    int token = 0;
    // Plays the core's part in opening a record: it fills in an identifier and the serializer to
    // write to. The indicator writes its state there and must hand the same identifier back when
    // it closes the record.
    m_core.answer(CORE_CREATE_UNDO_START, [&](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* record = reinterpret_cast<coreCreateUndo*>(p1);
        record->record = &token;
        record->serializer = memo->serializer();
        return 0;
    });
    CBaseIndicator* macd = Make(m_core, "MACD", { 7, 20, 5, 1, -1 }, &Item[0]);
    m_core.copyRecord(CORE_CREATE_UNDO_START, sizeof(coreCreateUndo));
    macd->coreCreateUndoStart();
    const auto starts = m_core.take(CORE_CREATE_UNDO_START);
    QCOMPARE(int(starts.size()), 1);
    const auto opened = starts[0].as<coreCreateUndo>();
    QCOMPARE(QString::fromUtf16(opened.name), static_cast<CStudyCalcModule*>(GetModule())->tr("in0281", ""));
    QCOMPARE(opened.ownerInterface, m_core.interfaceOf("ZQINDICATORS"));
    QCOMPARE(opened.ownerObject, static_cast<void*>(macd));
    const auto stops = m_core.take(CORE_CREATE_UNDO_STOP);
    QCOMPARE(int(stops.size()), 1);
    // The address of `token` serves as the identifier; its value has no meaning.
    QCOMPARE(reinterpret_cast<void*>(stops[0].p1), static_cast<void*>(&token));
    // Completes the file for xmllint and for the serializer that reads it below. The answer above
    // takes its serializer from memo, so no new record may be opened after this.
    memo.reset();
    QCOMPARE(XPath(path, "string(/UndoNode/OwnerAction/Interface/@FName)"), QByteArray("StudyCalcModule"));
    QCOMPARE(XPath(path, "string(/UndoNode/OwnerAction/@CodeUndo)"), QByteArray("1"));
    QCOMPARE(XPath(path, "string(/UndoNode/ObjAction/Interface/@FInterface)"), QByteArray("Indicators"));
    // This record holds the start parameters in a MACD node, while the item copy in
    // undoItemsCopyAndPaste holds the desktop node MACDSave.
    QCOMPARE(XPath(path, "string(/UndoNode/OwnerData/MACD/@Long)"), QByteArray("20"));

    // The parameters change, then the core asks for the record back.
    {
        ZqTest::SerializerFile file(m_core, m_dir.filePath("change.qvd"));
        auto root = file.node("T");
        {
            std::unique_ptr<CXMLWorkData> node(root->createNode("MACD", 0));
            node->writeInteger("Long", 40);
            node->writeParameters();
        }
        // WriteStartParam writes into the indicator, that is, it reads the node under the root.
        // The node has only Long, so the result is 7/40/5: the other periods stay as they were.
        macd->WriteStartParam(root.get());
    }
    QCOMPARE(ParamsText(macd), QStringLiteral("7/40/5/Close/SMA"));
    ZqTest::SerializerFile reading(m_core, path);
    // A second identifier, so that the check at the end can tell the record being restored from
    // the one that was created.
    int token2 = 0;
    coreUndoStart start {};
    start.record = &token2;
    start.serializer = reading.serializer();
    start.ownerObject = macd;
    // Empties the list of earlier updates; the count below then covers the restore alone.
    m_core.take(CORE_UPDATE_DPA);
    QCOMPARE(send(CORE_UNDO_START, param(&start)), 0);
    QCOMPARE(ParamsText(macd), QStringLiteral("7/20/5/Close/SMA"));
    const auto updates = m_core.take(CORE_UPDATE_DPA);
    // One update is expected for the whole restore, although a MACD has two lines. Its kind is
    // ZQ_UPDATE_DISPLAY here and ZQ_UPDATE_ALL when an item is pasted.
    QCOMPARE(int(updates.size()), 1);
    QCOMPARE(updates[0].as<coreTypeUpdateDpa>().kind, ZQ_UPDATE_DISPLAY);
    const auto done = m_core.take(CORE_UNDO_STOP);
    QCOMPARE(int(done.size()), 1);
    QCOMPARE(reinterpret_cast<void*>(done[0].p1), static_cast<void*>(&token2));
}

void tst_IndicatorPersistence::undoItemsCopyAndPaste()
{
    CBaseIndicator* macd = Make(m_core, "MACD", { 9, 30, 4, 2, -1 }, &Item[0]);
    const QString path = m_dir.filePath("atom.qvd");
    {
        ZqTest::SerializerFile file(m_core, path);
        // Names the interface, the item and the place to write to. The module has to find the
        // indicators by the item's address, since the atom carries no indicator.
        coreUndoAtom atom { m_core.interfaceOf("ZQINDICATORS"), &Item[0], file.serializer() };
        QCOMPARE(send(CORE_UNDO_COPY, param(&atom)), 0);
        // An atom without this module's interface, for an item that owns nothing. It must be
        // answered with 0 like the first, and the node read below must still be the one of
        // Item[0].
        coreUndoAtom foreign { nullptr, &Item[5], file.serializer() };
        QCOMPARE(send(CORE_UNDO_COPY, param(&foreign)), 0);
    }
    QCOMPARE(XPath(path, "string(/UndoNode/OwnerData/MACDSave/@Long)"), QByteArray("30"));
    // Loaded once from a desktop with the same system number: a restore still applies.
    {
        ZqTest::SerializerFile file(m_core, m_dir.filePath("d.qvd"));
        auto root = file.node("Desktop");
        {
            std::unique_ptr<CXMLWorkData> node(root->createNode("MACDSave", 0));
            node->writeInteger("Long", 50);
            node->writeParameters();
        }
        // With 1 as its second argument Serialize reads the node into the indicator.
        macd->Serialize(root.get(), 1);
    }
    // The missing keys are not treated alike. The periods 9 and 4 are kept, but the method falls
    // back to SMA although the indicator was made with WMA. The paste below must therefore bring
    // back both the 30 and the WMA.
    QCOMPARE(ParamsText(macd), QStringLiteral("9/50/4/Close/SMA"));
    ZqTest::SerializerFile file(m_core, path);
    coreUndoAtom atom { m_core.interfaceOf("ZQINDICATORS"), &Item[0], file.serializer() };
    m_core.take(CORE_UPDATE_DPA);
    QCOMPARE(send(CORE_UNDO_PASTE, param(&atom)), 0);
    QCOMPARE(ParamsText(macd), QStringLiteral("9/30/4/Close/WMA"));
    const auto updates = m_core.take(CORE_UPDATE_DPA);
    QCOMPARE(int(updates.size()), 1);
    QCOMPARE(updates[0].as<coreTypeUpdateDpa>().kind, ZQ_UPDATE_ALL);
}

using Keys = std::vector<std::pair<const char*, double>>;
// QFETCH and addColumn need the type to be known to Qt's meta-type system. The alias keeps the
// comma inside std::pair out of the macros, which would take it as the end of an argument.
Q_DECLARE_METATYPE(Keys)

void tst_IndicatorPersistence::kindNodes_data()
{
    QTest::addColumn<QString>("kind");
    // Name of the start parameter node. It is used both to build the changed object and to look up
    // what SaveStartParam wrote.
    QTest::addColumn<QByteArray>("defaults");
    // Name of the desktop node. It need not be unique: ZigZag, Detrend and SMA all use MiddleSave.
    QTest::addColumn<QByteArray>("desktop");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Keys>("keys");
    QTest::addColumn<QString>("changed");
    // A key that must be present in the saved desktop node. Often it is one the row does not set,
    // as with Type for ADX, which shows that untouched values are written too.
    QTest::addColumn<QByteArray>("desktopKey");
    QTest::addColumn<QString>("copied"); // the text of a fresh object after copying from the changed one
    // The text does not follow the order of the keys: PeriodRegr comes before PeriodChan, so 12
    // and 20 read back as 20/12.
    QTest::newRow("Alpha-Beta") << "Alpha-Beta Trend" << QByteArray("ABTrend") << QByteArray("ABTrend")
                                << "15/10/1.2"
                                << Keys { { "PeriodChan", 12 }, { "PeriodRegr", 20 }, { "PeriodWidth", 1.5 } }
                                << "20/12/1.5" << QByteArray("PeriodWidth") << "20/12/1.5";
    // A copy keeps the object's own fields.
    QTest::newRow("ZigZag") << "ZigZag" << QByteArray("ZigZag") << QByteArray("MiddleSave")
                            << "0.01/Points/Close/Close"
                            << Keys { { "ValueChange", 0.5 }, { "TypeCalc", 1 }, { "Field", 2 },
                                   { "FieldUp", 1 } }
                            << "0.5/Percent/Low/High" << QByteArray("FieldUp") << "0.5/Percent/Close/Close";
    QTest::newRow("AC") << "AC" << QByteArray("AC") << QByteArray("AC") << "5/34/5"
                        << Keys { { "Period1", 4 }, { "Period2", 30 }, { "Period3", 6 } } << "4/30/6"
                        << QByteArray("Period3") << "4/30/6";
    QTest::newRow("A/D") << "Accumulation/Distribution" << QByteArray("AccumDistrib")
                         << QByteArray("AccumDistrib") << "" << Keys {} << "" << QByteArray("CalcDepth")
                         << "";
    QTest::newRow("ADX") << "ADX" << QByteArray("ADX") << QByteArray("ADXSave") << "14"
                         << Keys { { "Should", 21 } } << "21" << QByteArray("Type") << "21";
    // Only the first line gets a type, yet the other two change from SMA to WMA: once the node has
    // keys, a missing type is read as WMA. Their periods 8/5 and 5/3 are kept, and an empty key
    // list leaves the SMA defaults alone.
    QTest::newRow("Alligator") << "Alligator" << QByteArray("ALLIGATOR") << QByteArray("AlligatorSave")
                               << "13/8/SMA/8/5/SMA/5/3/SMA/Close"
                               << Keys { { "Should1", 15 }, { "TypeCalc1", 3 }, { "Period1", 9 },
                                      { "Field1", 7 } }
                               << "15/9/EMA/8/5/WMA/5/3/WMA/(H+L)/2" << QByteArray("Type1")
                               << "15/9/EMA/8/5/WMA/5/3/WMA/(H+L)/2";
    QTest::newRow("Bollinger") << "Bollinger" << QByteArray("BOLLINGER") << QByteArray("BolingerSave")
                               << "20/2.5/Close/SMA"
                               << Keys { { "Should", 14 }, { "Deliv", 2 }, { "Field", 7 }, { "TypeCalc", 3 } }
                               << "14/2/(H+L)/2/EMA" << QByteArray("Deliv") << "14/2/(H+L)/2/EMA";
    QTest::newRow("CCI") << "CCI" << QByteArray("CCI") << QByteArray("CciSave") << "14"
                         << Keys { { "Should", 30 } } << "30" << QByteArray("ShiftY") << "30";
    // The parameter text is empty before and after, so it cannot show a lost colour. This row
    // rests on the checks of the nodes, the depth and the line weight.
    QTest::newRow("Fractal") << "Fractal" << QByteArray("Fractal") << QByteArray("FractalSave") << ""
                             << Keys { { "ColorEpty", 0x123456 } } << "" << QByteArray("ColorCommon") << "";
    QTest::newRow("Aroon") << "Aroon" << QByteArray("Aroon") << QByteArray("Aroon") << "10/10"
                           << Keys { { "PeriodUp", 14 }, { "PeriodDown", 25 } } << "14/25"
                           << QByteArray("PeriodUp") << "14/25";
    QTest::newRow("ATR") << "ATR" << QByteArray("ATR") << QByteArray("AtrSave") << "20"
                         << Keys { { "Should", 10 } } << "10" << QByteArray("Offset") << "10";
    QTest::newRow("Chaikin") << "Chaikin Oscillator" << QByteArray("MA") << QByteArray("ChaikinSave")
                             << "3/10" << Keys { { "Should1", 5 }, { "Should2", 12 } } << "5/12"
                             << QByteArray("Should2") << "5/12";
    QTest::newRow("Detrend") << "Detrend Oscillator" << QByteArray("DETREND") << QByteArray("MiddleSave")
                             << "SMA/20/-3/Close"
                             << Keys { { "Should", 10 }, { "Offset", 2 }, { "TypeCalc", 3 }, { "Field", 1 } }
                             << "EMA/10/2/High" << QByteArray("Offset") << "EMA/10/2/High";
    // Period2 comes first in the text, so 4 and 30 give 30/4.
    QTest::newRow("AO") << "Awesome Oscillator" << QByteArray("AO") << QByteArray("AO") << "34/5"
                        << Keys { { "Period1", 4 }, { "Period2", 30 } } << "30/4" << QByteArray("Period3")
                        << "30/4";
    QTest::newRow("Bears") << "Bears Power" << QByteArray("BearsPower") << QByteArray("BearsPower") << "13"
                           << Keys { { "Should", 21 } } << "21" << QByteArray("Should") << "21";
    QTest::newRow("Bulls") << "Bulls Power" << QByteArray("BullsPower") << QByteArray("BullsPower") << "13"
                           << Keys { { "Should", 21 } } << "21" << QByteArray("Should") << "21";
    QTest::newRow("SMA") << "SMA" << QByteArray("SMA") << QByteArray("MiddleSave") << "SMA/20/0/0/Close"
                         << Keys { { "Should", 10 }, { "Offset", 2 }, { "ShiftY", 1.5 }, { "TypeCalc", 3 },
                                { "Field", 1 } }
                         << "EMA/10/2/1.5/High" << QByteArray("ShiftY") << "EMA/10/2/1.5/High";
    // Two similar keys with separate lists of values: a 2 in TypeMov reads as Simple, a 2 in
    // TypeCalc as WMA.
    QTest::newRow("RSI") << "RSI" << QByteArray("RSI") << QByteArray("RsiSave") << "9/1/Close/Exponential/SMA"
                         << Keys { { "Should", 14 }, { "ShouldAverage", 3 }, { "TypeMov", 2 },
                                { "TypeCalc", 2 }, { "Field", 1 } }
                         << "14/3/High/Simple/WMA" << QByteArray("ShouldAverage") << "14/3/High/Simple/WMA";
    QTest::newRow("Stochastic") << "Stochastic" << QByteArray("STOCHASTIC") << QByteArray("StochasticSave")
                                << "5/3/3/SMA"
                                << Keys { { "ShouldK1", 14 }, { "ShouldK2", 5 }, { "ShouldD1", 4 },
                                       { "TypeCalc", 3 } }
                                << "14/5/4/EMA" << QByteArray("ShouldD1") << "14/5/4/EMA";
    QTest::newRow("Momentum") << "Momentum" << QByteArray("MOMENTUM") << QByteArray("MomemntumSave")
                              << "20/Close" << Keys { { "Should", 10 }, { "Field", 1 } } << "10/High"
                              << QByteArray("Field") << "10/High";
    // Should is stored but has no place in the text, so 7 leaves the text empty; the desktop check
    // is what shows that the key was written.
    QTest::newRow("MFI") << "MFI" << QByteArray("MFI") << QByteArray("MfiSave") << ""
                         << Keys { { "Should", 7 } } << "" << QByteArray("Should") << "";
    QTest::newRow("Price Channel") << "Price Channel" << QByteArray("PriceChanel")
                                   << QByteArray("PriceChSave") << "20" << Keys { { "TimePeriod", 30 } }
                                   << "30" << QByteArray("TimePeriod") << "30";
    QTest::newRow("Parabolic SAR") << "Parabolic SAR" << QByteArray("ParabolicSAR")
                                   << QByteArray("ParabolicSAR") << "0.02/0.2"
                                   << Keys { { "Step", 0.03 }, { "Max", 0.3 } } << "0.03/0.3"
                                   << QByteArray("Step") << "0.03/0.3";
    QTest::newRow("Ichimoku") << "Ichimoku" << QByteArray("ISHIMOKU") << QByteArray("IshimokuSave")
                              << "9/26/52" << Keys { { "Period1", 7 }, { "Period2", 22 }, { "Period3", 44 } }
                              << "7/22/44" << QByteArray("Period3") << "7/22/44";
    QTest::newRow("Rate Of Change") << "Rate Of Change" << QByteArray("RateOfChange")
                                    << QByteArray("RateOfChange") << "14" << Keys { { "Period", 21 } } << "21"
                                    << QByteArray("Period") << "21";
    // The field is not copied.
    QTest::newRow("Price Oscillator")
        << "Price Oscillator" << QByteArray("PRICEOSCILLATOR") << QByteArray("PRICEOSCILLATORSave")
        << "5/7/Close/SMA" << Keys { { "Short", 3 }, { "Long", 9 }, { "TypeCalc", 3 }, { "Field", 1 } }
        << "3/9/High/EMA" << QByteArray("Long") << "3/9/Close/EMA";
    // "PointPercent" is not copied.
    QTest::newRow("RAVI") << "RAVI" << QByteArray("RAVI") << QByteArray("RaviSave") << "SMA/7/65/Points"
                          << Keys { { "Should7", 5 }, { "Should65", 50 }, { "PointPercent", 2 },
                                 { "TypeCalc", 2 } }
                          << "WMA/5/50/Percent" << QByteArray("PointPercent") << "WMA/5/50/Points";
    QTest::newRow("Williams %R") << "Williams' %R" << QByteArray("WillRange") << QByteArray("WillRange")
                                 << "14/1" << Keys { { "Period", 10 }, { "PeriodSmooth", 3 } } << "10/3"
                                 << QByteArray("PeriodSmooth") << "10/3";
    QTest::newRow("Volume") << "Volume" << QByteArray("VOLUME") << QByteArray("VolumeSave") << "" << Keys {}
                            << "" << QByteArray("CalcDepth") << "";
    // The start of the day is not copied.
    QTest::newRow("Pivot Points") << "Pivot Points" << QByteArray("Pivot") << QByteArray("Pivot") << "1"
                                  << Keys { { "BeginDay", 6 } } << "6" << QByteArray("BeginDay") << "1";
}

void tst_IndicatorPersistence::periodBelowOneKeepsCurrent_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("node");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QString>("text");
    // The expected text is the kind's default in full, so a refused period must not disturb the
    // other parameters either.
    QTest::newRow("SMA") << "SMA" << QByteArray("SMA") << QByteArray("Should") << "SMA/20/0/0/Close";
    QTest::newRow("RSI") << "RSI" << QByteArray("RSI") << QByteArray("Should") << "9/1/Close/Exponential/SMA";
    QTest::newRow("Stochastic slowing")
        << "Stochastic" << QByteArray("STOCHASTIC") << QByteArray("ShouldK2") << "5/3/3/SMA";
    QTest::newRow("Momentum") << "Momentum" << QByteArray("MOMENTUM") << QByteArray("Should") << "20/Close";
    QTest::newRow("Price Channel") << "Price Channel" << QByteArray("PriceChanel") << QByteArray("TimePeriod")
                                   << "20";
    QTest::newRow("Ichimoku") << "Ichimoku" << QByteArray("ISHIMOKU") << QByteArray("Period2") << "9/26/52";
}

void tst_IndicatorPersistence::periodBelowOneKeepsCurrent()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, node);
    QFETCH(QByteArray, key);
    QFETCH(QString, text);
    // A window of 0 or -4 bars cannot be calculated, so the key has to be passed over and the
    // current value kept: an SMA given either still shows 20.
    for (double period : { 0.0, -4.0 }) {
        CBaseIndicator* indicator
            = MakeWith(m_core, kind, node.constData(), { { key.constData(), period } }, &Item[0]);
        QVERIFY(indicator);
        QCOMPARE(ParamsText(indicator), text);
        // Frees Item[0] before the second period is tried. If a check fails first, cleanup() drops
        // the indicator.
        Drop(indicator);
    }
}

// Each kind: its parameter text, the defaults node and the desktop node by their names and keys,
// read back into a fresh object; a node without parameters keeps the constructor's values.
void tst_IndicatorPersistence::kindNodes()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, defaults);
    QFETCH(QByteArray, desktop);
    QFETCH(QString, text);
    QFETCH(Keys, keys);
    QFETCH(QString, changed);
    QFETCH(QByteArray, desktopKey);
    QFETCH(QString, copied);
    // Kept untouched until the copy near the end, where it serves as the target that still has its
    // defaults.
    CBaseIndicator* fresh = Create(kind, &Item[0]);
    QVERIFY(fresh);
    QCOMPARE(ParamsText(fresh), text);
    CBaseIndicator* empty = MakeWith(m_core, kind, defaults.constData(), {}, &Item[0]);
    QCOMPARE(ParamsText(empty), text);
    QCOMPARE(empty->GetDepth(), 1000);
    // keys is this row's own copy. The depth is added after `empty` was made, whose depth
    // therefore shows the default of 1000.
    keys.emplace_back("CalcDepth", 500);
    CBaseIndicator* source = MakeWith(m_core, kind, defaults.constData(), keys, &Item[1]);
    QCOMPARE(ParamsText(source), changed);
    QCOMPARE(source->GetDepth(), 500);
    // The weight is not part of the parameter text. Giving it the same value on all lines makes it
    // possible to follow the line settings through the start parameters and the copy.
    for (auto* line : source->GetOutLines())
        line->getDataPointArray()->weight = 5;

    const QString desktopFile = m_dir.filePath("kind-desktop.qvd");
    {
        ZqTest::SerializerFile file(m_core, desktopFile);
        auto root = file.node("Desktop");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(send(CORE_SAVE_DESKTOP, param(&node), ZQ_LPARAM(source)), 0);
    }
    QCOMPARE(XPath(desktopFile, "string(/Desktop/" + desktop + "/@CalcDepth)"), QByteArray("500"));
    // An absent attribute reads as an empty string, so this asks only that the key exists. Its
    // value is covered by loading the node into a new object.
    QVERIFY(!XPath(desktopFile, "string(/Desktop/" + desktop + "/@" + desktopKey + ")").isEmpty());
    CBaseIndicator* loaded = Create(kind, &Item[2]);
    {
        ZqTest::SerializerFile file(m_core, desktopFile);
        auto root = file.node("Desktop");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(send(CORE_LOAD_DESKTOP, param(&node), ZQ_LPARAM(loaded)), 0);
    }
    // The Alligator's desktop node keeps no field.
    QCOMPARE(
        ParamsText(loaded), kind == "Alligator" ? QStringLiteral("15/9/EMA/8/5/WMA/5/3/WMA/Close") : changed);
    QCOMPARE(loaded->GetDepth(), 500);

    const QString defaultsFile = m_dir.filePath("kind-defaults.qvd");
    {
        ZqTest::SerializerFile file(m_core, defaultsFile);
        auto root = file.node("T");
        source->SaveStartParam(root.get());
        // SaveStartParam has put its node under the root; this call on the root comes before the
        // file is closed and read.
        root->writeParameters();
    }
    QCOMPARE(XPath(defaultsFile, "string(/T/" + defaults + "/@CalcDepth)"), QByteArray("500"));
    QCOMPARE(XPath(defaultsFile, "string(/T/" + defaults + "/DPA1/@Weight)"), QByteArray("5"));
    CBaseIndicator* reread = Create(kind, &Item[3]);
    {
        ZqTest::SerializerFile file(m_core, defaultsFile);
        auto root = file.node("T");
        reread->WriteStartParam(root.get());
    }
    // Unlike the desktop node, the start parameters bring everything back, so the changed text is
    // expected here without an exception for the Alligator.
    QCOMPARE(ParamsText(reread), changed);
    QCOMPARE(reread->GetOutLines()[0]->getDataPointArray()->weight, 5);

    fresh->copyDataIndicator(source);
    // May differ from `changed`: some kinds keep a value of their own. Price Oscillator is given
    // High as its field, and the copy still shows Close.
    QCOMPARE(ParamsText(fresh), copied);
    QCOMPARE(fresh->GetDepth(), 500);
    QCOMPARE(fresh->GetOutLines()[0]->getDataPointArray()->weight, 5);
    // Another kind copies nothing.
    CBaseIndicator* other = Create(kind == "ATR" ? "CCI" : "ATR", &Item[4]);
    // ATR is the other kind in all rows but its own, where CCI takes its place; copying from ATR
    // to ATR would take the values.
    const QString before = ParamsText(other);
    other->copyDataIndicator(source);
    QCOMPARE(ParamsText(other), before);
    // The source has 500, so 1000 shows that the common settings are refused as well as the
    // parameters.
    QCOMPARE(other->GetDepth(), 1000);
}

void tst_IndicatorPersistence::twoSymbolsKeepsDefaultsOnly()
{
    // The kind's name and its node name have nothing in common, so both must be given. It has no
    // parameter text, and the depth and the line settings are all that can be checked.
    CBaseIndicator* source = MakeWith(m_core, "CHF+EUR", "TWOSYMBOL", { { "CalcDepth", 500 } }, &Item[0]);
    QVERIFY(source);
    QCOMPARE(source->GetDepth(), 500);
    QCOMPARE(ParamsText(source), QString());
    source->GetOutLines()[0]->getDataPointArray()->weight = 5;
    // No desktop state: the desktop node stays empty.
    const QString desktopFile = m_dir.filePath("two-desktop.qvd");
    {
        ZqTest::SerializerFile file(m_core, desktopFile);
        auto root = file.node("Desktop");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(send(CORE_SAVE_DESKTOP, param(&node), ZQ_LPARAM(source)), 0);
    }
    QFile written(desktopFile);
    // Passes if there is no readable file or if the file has no CalcDepth. Both mean that the save
    // stored nothing, even though it answered 0.
    QVERIFY(!written.open(QIODevice::ReadOnly) || !written.readAll().contains("CalcDepth"));

    const QString defaultsFile = m_dir.filePath("two-defaults.qvd");
    {
        ZqTest::SerializerFile file(m_core, defaultsFile);
        auto root = file.node("T");
        source->SaveStartParam(root.get());
        root->writeParameters();
    }
    QCOMPARE(XPath(defaultsFile, "string(/T/TWOSYMBOL/@CalcDepth)"), QByteArray("500"));
    QCOMPARE(XPath(defaultsFile, "string(/T/TWOSYMBOL/DPA1/@Weight)"), QByteArray("5"));
    CBaseIndicator* reread = Create("CHF+EUR", &Item[1]);
    {
        ZqTest::SerializerFile file(m_core, defaultsFile);
        auto root = file.node("T");
        reread->WriteStartParam(root.get());
    }
    // The start parameters do work for this kind: depth and weight come back from the same object
    // whose desktop node stayed empty.
    QCOMPARE(reread->GetDepth(), 500);
    QCOMPARE(reread->GetOutLines()[0]->getDataPointArray()->weight, 5);
    // No node has been read into this object, so the control line and the line settings below are
    // the ones it is created with.
    CBaseIndicator* fresh = Create("CHF+EUR", &Item[2]);
    QCOMPARE(fresh->GetControlLine().size(), 1);
    QCOMPARE(fresh->GetControlLine()[0], 1.0);
    const zqDataPointArray* line = fresh->GetOutLines()[0]->getDataPointArray();
    QCOMPARE(line->colorUp, int32_t(0xFF0000));
    QCOMPARE(line->typeShowDataPoint, 4);
    QCOMPARE(line->indicatorParam2, 3);
}

void tst_IndicatorPersistence::detrendDesktopWithoutPeriod()
{
    const QString path = m_dir.filePath("detrend.qvd");
    {
        ZqTest::SerializerFile file(m_core, path);
        auto root = file.node("Desktop");
        // Built by hand, because a node saved by the indicator would contain the period. CalcDepth
        // is the one key in it.
        std::unique_ptr<CXMLWorkData> node(root->createNode("MiddleSave", 0));
        node->writeInteger("CalcDepth", 300);
        node->writeParameters();
    }
    CBaseIndicator* loaded = Create("Detrend Oscillator", &Item[0]);
    {
        ZqTest::SerializerFile file(m_core, path);
        auto root = file.node("Desktop");
        coreSzNode node {};
        root->fillNodeData(node);
        QCOMPARE(send(CORE_LOAD_DESKTOP, param(&node), ZQ_LPARAM(loaded)), 0);
    }
    // A desktop node without a period gives 7, not the 20 that a new Detrend starts with, while
    // the offset of -3 and the SMA remain. A change to the constructor's default must not be
    // carried over to this case.
    QCOMPARE(ParamsText(loaded), QStringLiteral("SMA/7/-3/Close"));
}

// The class with Q_OBJECT is defined in this source file rather than in a header, so the code
// generated by moc has to be included here, after the class.
QTEST_MAIN(tst_IndicatorPersistence)
#include "tst_indicatorpersistence.moc"
