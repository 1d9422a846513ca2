/*
 * Holds a copy of one limit order record and paints it on a chart layer as a translucent zone
 * running from its price to the layer's edge, with an optional line and money label. Update fills
 * the record and resets the look; visibility tests and drawing then go through ApplySettings,
 * which first takes the chart's settings again. Draw remembers the layer it painted and Contains
 * answers only for that layer, so a hit test needs a Draw before it. The status and two links live
 * in the record's reserved bytes and are reached through static accessors.
 */
#include "modules/chart/trade/ctradeorder.h"

#include "common/numbers/moneyformat.h"
#include "common/numbers/moneysystemstring.h"
#include "gui/models/fontmodel.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/tradeprop.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>

#include <cstring>

namespace {
// Offsets inside the reserved bytes that follow the price.
constexpr size_t kStatus = 1;
// Each link takes four bytes: the first fills bytes 6 to 9 and the second 10 to 13, so they touch
// without overlapping.
constexpr size_t kFirstLink = 6;
constexpr size_t kSecondLink = 10;
const QColor kZoneColour(165, 187, 208);
} // namespace

CTradeOrder::CTradeOrder(
    const ChartContext* module, const zqdDealAccount* account, void* dealingInterface, const zqdOrder* order)
    : CTradePrimitive(module, account, dealingInterface)
{
    Update(order);
}

int CTradeOrder::StatusOf(const zqdOrder& order)
{
    return order.reserved[kStatus];
}

int CTradeOrder::FirstLinkOf(const zqdOrder& order)
{
    // Copied bytewise because the offset need not suit the alignment of an int32_t; reading
    // through a cast pointer could fail there.
    int32_t value = 0;
    std::memcpy(&value, order.reserved + kFirstLink, sizeof value);
    return value;
}

int CTradeOrder::SecondLinkOf(const zqdOrder& order)
{
    int32_t value = 0;
    std::memcpy(&value, order.reserved + kSecondLink, sizeof value);
    return value;
}

void CTradeOrder::SetStatusOf(zqdOrder& order, int status)
{
    // Only the low eight bits survive: 4 is stored as Pending, and 260 would be stored as 4 too.
    order.reserved[kStatus] = uint8_t(status);
}

void CTradeOrder::SetLinksOf(zqdOrder& order, int first, int second)
{
    const int32_t a = first;
    const int32_t b = second;
    std::memcpy(order.reserved + kFirstLink, &a, sizeof a);
    std::memcpy(order.reserved + kSecondLink, &b, sizeof b);
}

void CTradeOrder::Update(const zqdOrder* order)
{
    // Clearing first means that a null order leaves an all-zero record: price 0, no lots, status
    // NoStatus.
    std::memset(static_cast<void*>(&m_order), 0, sizeof m_order);
    if (order)
        std::memcpy(static_cast<void*>(&m_order), order, sizeof m_order);
    m_linePrice = order ? m_order.price : 0;
    m_kind = KindOrder;
    m_shape.Clear();
    WritePriceText(m_linePrice, Digits(m_order.instrument));
    m_shape.SetAttr(255, 2, 1, false, false, false, false);
}

void CTradeOrder::SetAttr(
    long colour, int width, int pen, bool account, bool instrument, bool lot, bool price)
{
    m_shape.SetAttr(colour, width, pen, account, instrument, lot, price);
}

bool CTradeOrder::NameIs(const char* symbol) const
{
    return symbol && Symbol(m_order.instrument) == QByteArray(symbol);
}

bool CTradeOrder::IsDrawn(CRGraphLayer* layer) const
{
    // ApplySettings also applies the chart's look, so this const test can change the primitive's
    // attributes. Without a layer, a trade module or settings for the chart it yields null and the
    // order counts as hidden.
    const TradeProp* settings = ApplySettings(layer);
    if (!settings || !settings->ShowOrdersOnChart)
        return false;
    switch (GetStatus()) {
    case Active:
        return settings->ShowOrderActive;
    case Done:
        return settings->ShowOrderDone;
    case Removed:
        return settings->ShowOrderCancelled;
    case Pending:
        return settings->ShowOrderStandby;
    default:
        // NoStatus and values outside the enum are drawn, subject only to ShowOrdersOnChart.
        return true;
    }
}

QString CTradeOrder::GetToolTipInfo() const
{
    auto tr = [this](const char* key) { return m_module ? m_module->tr(key) : QString::fromLatin1(key); };
    const QString number
        = Common::MoneySystemString(m_order.amount, 2, Common::MoneyString::WholeNumber).toString();
    const Common::TavrinMoneyPosition position
        = m_module ? Common::GetMoneyPositionByLanguage(*m_module->FrameworkModule()) : Common::MoneyBefore;
    return tr(IsLossLimit() ? "EX0411" : "EX0410") + QLatin1Char(' ')
        + Common::ConvertToMoneyFormat(number, position, false, QStringLiteral("$"));
}

bool CTradeOrder::Contains(const QPoint& point, CRGraphLayer* layer) const
{
    if (!layer || layer != m_lastLayer || !ApplySettings(layer))
        return false;
    return IsUnderMouse(point, layer);
}

bool CTradeOrder::IsAbovePicture(const QPoint& point, CRGraphLayer* layer) const
{
    if (!layer)
        return false;
    const QRect rect = layer->GetRect();
    const CRGraphWidget* widget = layer->GetWidget();
    // The slot starts where the right scale begins: a layer at column 0, 800 wide with a scale of
    // 60, gives column 740.
    const int left = rect.left() + rect.width() - (widget ? widget->GetRightScaleWidth() : 0);
    return QRect(QPoint(left, rect.top()), m_pictures[UpLimit].size()).contains(point);
}

void CTradeOrder::Draw(QPainter& painter, CRGraphLayer* layer, bool label)
{
    const TradeProp* settings = ApplySettings(layer);
    if (!settings || !settings->ShowOrdersOnChart || !IsDrawn(layer))
        return;
    m_lastLayer = layer;
    const QRect rect = layer->GetRect();
    painter.setClipRect(rect);
    const int y = layer->CalcY(m_linePrice);
    if (const CRGraphArea* area = layer->GetArea())
        painter.setFont(area->ChartFont());
    QColor zone = kZoneColour;
    zone.setAlpha(51);
    // Zero lots count as sold. The two pairings not named below, bought with a loss limit and sold
    // with a profit limit, shade downward.
    const bool bought = m_order.lots > 0;
    // The zone beyond the order: above a bought position's profit limit or a sold one's loss limit.
    const bool above = bought != IsLossLimit();
    // Columns x1 to x1 + x2 - 1; the clip keeps the zone inside the layer.
    const int width = rect.right();
    // The two zones split the layer at y: with rows 0 to 399 and y at 100, the upper one covers
    // rows 0 to 99 and the lower one rows 100 to 399.
    if (above)
        painter.fillRect(QRect(rect.left(), rect.top(), width, y - rect.top()), zone);
    else
        painter.fillRect(QRect(rect.left(), y, width, rect.bottom() - y + 1), zone);
    if (label)
        DrawLimitsLine(painter, layer, y);
}

void CTradeOrder::DrawLimitsLine(QPainter& painter, CRGraphLayer* layer, int row)
{
    if (!layer)
        return;
    const QRect rect = layer->GetRect();
    painter.setPen(QPen(kZoneColour, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(rect.left(), row, rect.right(), row);
    QFont font = painter.font();
    if (auto fonts = m_module ? m_module->GetProvider<Model::FontModel>() : nullptr)
        font = fonts->GetFont(Model::FontModel::FontGraphTradePosition, true);
    painter.setFont(font);
    const QString text = GetToolTipInfo();
    const QFontMetrics metrics(font);
    const int h = metrics.height();
    const int w = metrics.horizontalAdvance(text);
    // The right end stays fixed and the text grows leftward. With h at 15 and row at 100 the label
    // takes rows 80 to 94, leaving five free rows above the line.
    const int right = rect.left() + rect.width() - 26;
    painter.drawText(QRect(QPoint(right - w + 1, row - h - 5), QPoint(right, row - 6)), Qt::AlignLeft, text);
}

// Reached through ApplySettings, twice in a single Draw because IsDrawn asks again. Nothing called
// from here may go back into ApplySettings, or the two would recurse.
void CTradeOrder::TakeSettings(const TradeProp& settings)
{
    CTradeModule::ApplyParameters(this, settings);
}
