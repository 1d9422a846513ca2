/*
 * Holds the chart's look and replaces it from a skin file as a whole. LoadSkin copies the file
 * into memory, opens a core serializer over it, takes a snapshot of the object, resets it with
 * InitSkinData and lets ReadSkinData fill in what the file gives; on failure or a standard
 * exception the snapshot comes back. Two tables pair file keys with CSkin members for colours and
 * pictures, and the picture table also drives the reset.
 */
#include "modules/chart/skin/cskin.h"

#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "fonts/manager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/geometry/chartutil.h"

#include <QFile>
#include <QFileInfo>

#include <exception>
#include <memory>

namespace {

constexpr int kMaxPathUnits = 254;

QString Family(ChartContext* module, font::elementCode code)
{
    const auto fonts = module ? module->GetProvider<font::Manager>() : nullptr;
    return fonts ? fonts->GetFamily(code) : QString();
}

// A row ties a file key to a member. InitSkinData takes the picture from `reset`, while
// ReadSkinData takes `fallback` when the file's own does not load; the two can differ, as for
// PROP_ICN, which resets to chart_properties.png but falls back to prop.png. A null `picture`
// marks the row read into backImage.
struct PictureKey
{
    const char* key;
    QPixmap CSkin::*picture;
    const char* reset;
    const char* fallback;
};

// In the order a skin file is read.
const PictureKey kPictures[] = {
    { "ADD_ICN", &CSkin::addPixmap, "addgraph.png", "addgraph.png" },
    { "PROP_ICN", &CSkin::propertiesPixmap, "chart_properties.png", "prop.png" },
    { "ZOOM_IN_ICN", &CSkin::zoomInPixmap, "zoom_in.png", "zm1.png" },
    { "ZOOM_OUT_ICN", &CSkin::zoomOutPixmap, "zoom_out.png", "zm2.png" },
    { "TRADE_AUTO_ICN", &CSkin::autoTradePixmap, "self_tuning.png", "tradein.png" },
    { "SHOW_CANDLE", &CSkin::showCandlePixmap, "showcandle.png", "showcandle.png" },
    { "DEAL_ICN", &CSkin::dealPixmap, "wizard_icon_16x16.png", "wizard_icon_16x16.png" },
    { "BACK_IMG", nullptr, nullptr, nullptr },
    { "UP_DEAL", &CSkin::dealAbovePixmap, "deal_overtop.png", "deal_overtop.png" },
    { "DOWN_DEAL", &CSkin::dealBelowPixmap, "deal_below.png", "deal_below.png" },
    { "UP_LIMIT", &CSkin::lossAbovePixmap, "loss_overtop.png", "loss_overtop.png" },
    { "DOWN_LIMIT", &CSkin::lossBelowPixmap, "loss_below.png", "loss_below.png" },
    { "UP_PROFIT", &CSkin::profitAbovePixmap, "profit_overtop.png", "profit_overtop.png" },
    { "DOWN_PROFIT", &CSkin::profitBelowPixmap, "profit_below.png", "profit_below.png" },
    { "BAD_SMILE", &CSkin::badSmilePixmap, "smile1.png", "smile1.png" },
    { "GOOD_SMILE", &CSkin::goodSmilePixmap, "smile2.png", "smile2.png" },
};

struct ColorKey
{
    const char* key;
    QRgb CSkin::*color;
};

const ColorKey kColors[] = {
    { "BACK_COLOR", &CSkin::backColor },
    { "AREA_GRID_COLOR", &CSkin::areaGridColor },
    { "FONT_COLOR", &CSkin::fontColor },
    { "TIME_BACK_COLOR", &CSkin::timeBackColor },
    { "TIME_GRID_COLOR", &CSkin::timeGridColor },
    { "TIME_FONT_COLOR", &CSkin::timeFontColor },
    { "TB_BACK_COLOR", &CSkin::toolbarBackColor },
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

// An absent or empty key keeps the value as it is, alpha byte included.
void ReadColor(CXMLWorkData& node, const char* key, QRgb& color)
{
    // The test is what keeps the alpha byte: passing the old value through QColor and rgb() would
    // make it opaque, turning 0xf8f8f8 into 0xfff8f8f8.
    if (!node.readString(key, QString()).isEmpty())
        color = node.readColorString(key, QColor(color)).rgb();
}

} // namespace

// The initialisers use owner, as module is the last member and not yet set when the fonts are
// built. The values are not quite those of InitSkinData: backColor starts as 0xf8f8f8 here and
// 0xffffff there, and the pictures stay null until a load.
CSkin::CSkin(ChartContext* owner)
    : chartFont(Family(owner, font::GRAPH_AREA), owner, 8, -1, false, true)
    , areaTitleFont(Family(owner, font::GRAPH_AREA), owner, 7, -1, false, true)
    , backColor(0xf8f8f8)
    , areaGridColor(0xece9d8)
    , fontColor(0x7c7b68)
    , timeBackColor(0xffffff)
    , timeGridColor(0xece9d8)
    , timeFontColor(0x7c7b68)
    , toolbarBackColor(0xf6f6f6)
    , toolbarFrontColor(0x000000)
    , tradeBuyColor(0x84b9e7)
    , tradeSellColor(0x9de191)
    , tradeActiveColor(0xf6f6f6)
    , tradePendingColor(0xf6f6f6)
    , tradeRemovedColor(0xf6f6f6)
    , tradeDoneColor(0xf6f6f6)
    , corridorLineColor(0xffb9b9)
    , corridorLineUpColor(0x00bd00)
    , corridorLineDownColor(0xff0000)
    , corridorFillColor(0xf0f0d7)
    , autoScroll(true)
    , backPosition(0)
    , module(owner)
{
}

CSkin::~CSkin() = default;

bool CSkin::Load(const QString& path)
{
    return LoadSkin(path);
}

// Gives a load a fixed start, so a colour key absent from the new file does not keep the previous
// skin's value. backImage, toolbarImage and skinFolder are not touched here.
void CSkin::InitSkinData()
{
    chartFont = CZqGraphFont(Family(module, font::GRAPH_GLOBAL), module, 8, -1, false, true);
    areaTitleFont = CZqGraphFont(Family(module, font::GRAPH_AREA), module, 7, -1, false, true);
    backColor = 0xffffff;
    areaGridColor = 0xece9d8;
    fontColor = 0x7c7b68;
    timeBackColor = 0xffffff;
    timeGridColor = 0xece9d8;
    timeFontColor = 0x7c7b68;
    toolbarBackColor = 0xf6f6f6;
    toolbarFrontColor = 0x000000;
    tradeBuyColor = 0x84b9e7;
    tradeSellColor = 0x9de191;
    tradeActiveColor = tradePendingColor = tradeRemovedColor = tradeDoneColor = 0xf6f6f6;
    corridorLineColor = 0xffb9b9;
    corridorLineUpColor = 0x00bd00;
    corridorLineDownColor = 0xff0000;
    corridorFillColor = 0xf0f0d7;
    autoScroll = true;
    backPosition = 0;
    for (const PictureKey& entry : kPictures) {
        if (entry.picture)
            this->*entry.picture = Pixmap::fromMimeSource(QString::fromLatin1(entry.reset));
    }
}

bool CSkin::LoadSkin(const QString& path)
{
    const QFileInfo file(path);
    // These refusals come before the first change to the object, so they need no rollback.
    if (path.isEmpty() || path.size() > kMaxPathUnits || !file.isFile() || !module
        || !module->GetSendFunction())
        return false;
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // The memo points straight into this buffer, so it has to live until the serializer is closed.
    QByteArray text = source.readAll();
    // A serializer over a copy in memory: closing it writes nothing back to the file.
    r2::coreSzCreateMemo memo { int32_t(text.size()), reinterpret_cast<unsigned char*>(text.data()),
        nullptr };
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    void* core = module->GetCoreHandle();
    send(core, CORE_SZ_START_MEMO, reinterpret_cast<ZQ_WPARAM>(&memo), 0);
    if (!memo.serializer)
        return false;

    // Taken before the reset, or a failed load could not give the old look back.
    const CSkin before(*this);
    InitSkinData();
    // Set before the read, because ReadSkinData builds the picture paths from it.
    skinFolder = file.absolutePath();
    bool result = false;
    // The root node lives inside the block, so it is destroyed before the serializer is closed
    // below. A standard exception counts as a failed load and leads to the same rollback.
    try {
        CXMLWorkData root(core, memo.serializer, "MainWindow", send);
        result = ReadSkinData(&root);
    } catch (const std::exception&) {
        result = false;
    }
    // The pointer is dropped first, so the closing call is not handed the buffer.
    memo.bytes = nullptr;
    send(core, CORE_SZ_GET_MEMO, reinterpret_cast<ZQ_WPARAM>(&memo), 0);
    if (!result)
        *this = before;
    module->ShowLogInfo(LogTypeInfo, LogLevel5,
        QStringLiteral("CRGraphWidget::LoadSkin: finish %1:%2")
            .arg(QString::fromLatin1(__FILE__))
            .arg(__LINE__));
    return result;
}

// False means there is no root, no CHARTVANTOR node or no PICT node; COMMON is optional. chartFont
// may already have changed when PICT is found missing, and LoadSkin's snapshot undoes that.
bool CSkin::ReadSkinData(CXMLWorkData* root)
{
    if (!root)
        return false;
    if (module)
        module->ShowLogInfo(LogTypeInfo, LogLevel5,
            QStringLiteral("CRGraphWidget::ReadSkinData: start %1:%2")
                .arg(QString::fromLatin1(__FILE__))
                .arg(__LINE__));
    std::unique_ptr<CXMLWorkData> chart(root->createNode("CHARTVANTOR", 0));
    if (!chart)
        return false;
    chartFont = CZqGraphFont(chart->readFont("FONT", chartFont.font()), module, true);
    std::unique_ptr<CXMLWorkData> pict(chart->createNode("PICT", 0));
    if (!pict)
        return false;
    for (const ColorKey& entry : kColors)
        ReadColor(*pict, entry.key, this->*entry.color);
    autoScroll = pict->readBool("AUTOSCROLL", autoScroll);
    backPosition = pict->readInteger("BACK_POS", backPosition);
    for (const PictureKey& entry : kPictures) {
        // With skinFolder /skins/a and ADD_ICN set to add.png this gives /skins/a/add.png. An
        // empty value leaves just the folder and a slash, which does not load as a picture, so the
        // fallback is used.
        const QString file = skinFolder + QLatin1Char('/') + pict->readString(entry.key, QString());
        // This row has no fallback: a file that cannot be read leaves backImage null.
        if (!entry.picture) {
            backImage = QImage(file);
            continue;
        }
        QPixmap& picture = this->*entry.picture;
        if (!picture.load(file))
            picture = Pixmap::fromMimeSource(QString::fromLatin1(entry.fallback));
    }
    std::unique_ptr<CXMLWorkData> common(root->createNode("COMMON", 0));
    // A missing COMMON node gives null here, and toolbarImage and toolbarFrontColor then keep
    // their values.
    std::unique_ptr<CXMLWorkData> commonPict(common ? common->createNode("PICT", 0) : nullptr);
    if (commonPict) {
        const QString file = skinFolder + QLatin1Char('/') + commonPict->readString("TB_PIXMAP", QString());
        if (!toolbarImage.load(file))
            toolbarImage = Image::fromMimeSource(QStringLiteral("down_limit.png"));
        ReadColor(*commonPict, "TB_FRONT_COLOR", toolbarFrontColor);
    }
    if (module)
        module->ShowLogInfo(LogTypeInfo, LogLevel5,
            QStringLiteral("CRGraphWidget::ReadSkinData: finish %1:%2")
                .arg(QString::fromLatin1(__FILE__))
                .arg(__LINE__));
    return true;
}
