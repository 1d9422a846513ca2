/*
 * Supplies what orders and positions on a chart share: the account copy, the marker pictures, the
 * price text, the settings lookup and the drawing of one horizontal line. ApplySettings finds the
 * settings of the layer's chart and hands them to the derived class through TakeSettings. Draw
 * records the layer, row and off-screen state of the last price drawn, and later hit tests and
 * placements build on that state.
 */
#include "modules/chart/trade/ctradeprimitive.h"

#include "common/text/fixedcopy.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/geometry/chartutil.h"
#include "modules/chart/skin/cskin.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cstring>

namespace {
// Indexed with the same numbers as the skin pictures, so the order here must follow the picture
// enumerators.
const char* const kFallbacks[CTradePrimitive::PictureCount] = { "deal_overtop.png", "deal_below.png",
    "loss_overtop.png", "loss_below.png", "profit_overtop.png", "profit_below.png" };
} // namespace

CTradePrimitive::CTradePrimitive(
    const ChartContext* module, const zqdDealAccount* account, void* dealingInterface)
    : m_module(module)
    , m_interface(dealingInterface)
{
    // A null account leaves an all-zero copy, so later reads of m_account need no null test.
    std::memset(static_cast<void*>(&m_account), 0, sizeof m_account);
    if (account)
        std::memcpy(static_cast<void*>(&m_account), account, sizeof m_account);
    m_shape.Clear();
    const CSkin* skin = module ? module->GetSkin() : nullptr;
    const QPixmap* skinned[PictureCount] = { nullptr };
    if (skin) {
        skinned[UpDeal] = &skin->dealAbovePixmap;
        skinned[DownDeal] = &skin->dealBelowPixmap;
        skinned[UpLimit] = &skin->lossAbovePixmap;
        skinned[DownLimit] = &skin->lossBelowPixmap;
        skinned[UpProfit] = &skin->profitAbovePixmap;
        skinned[DownProfit] = &skin->profitBelowPixmap;
    }
    // Each picture falls back on its own: a skin that lacks just one still supplies the other
    // five.
    for (int i = 0; i < PictureCount; ++i)
        m_pictures[i] = skinned[i] && !skinned[i]->isNull()
            ? *skinned[i]
            : Pixmap::fromMimeSource(QString::fromLatin1(kFallbacks[i]));
}

CTradePrimitive::~CTradePrimitive() = default;

bool CTradePrimitive::IsDrawnTunnel(CRGraphLayer*) const
{
    return false;
}

bool CTradePrimitive::IsUnderMouse(double price, const QPoint& point, const CRGraphLayer* layer) const
{
    if (!layer)
        return false;
    const int y = layer->CalcY(price);
    // Both bounds are exclusive, which gives nine rows: a line on row 100 catches rows 96 to 104.
    // The column is not tested.
    return y - 5 < point.y() && point.y() < y + 5;
}

bool CTradePrimitive::IsUnderMouse(const QPoint& point, const CRGraphLayer* layer) const
{
    // Dispatches virtually, so an override of the price version also changes this answer.
    return IsUnderMouse(m_linePrice, point, layer);
}

void CTradePrimitive::SetPictures(const QPixmap pictures[PictureCount])
{
    for (int i = 0; i < PictureCount; ++i)
        m_pictures[i] = pictures[i];
}

QByteArray CTradePrimitive::Symbol(const zqdInstrum& instrument)
{
    // The length is bounded by the field because an identifier that fills it completely has no
    // terminating zero.
    return QByteArray(
        instrument.identifier, int(strnlen(instrument.identifier, sizeof instrument.identifier)));
}

int CTradePrimitive::Digits(const zqdInstrum& instrument)
{
    return std::clamp(int(instrument.precision), 0, 10);
}

QString CTradePrimitive::PriceText(double price, int digits)
{
    return QString::number(price, 'f', std::clamp(digits, 0, 10));
}

void CTradePrimitive::WritePriceText(double price, int digits)
{
    Common::CopyFixed(m_shape.text, PriceText(price, digits).toLatin1().constData());
    m_shape.first = 1;
    m_shape.second = 66;
}

CTradeModule* CTradePrimitive::Manager() const
{
    return m_module ? m_module->GetTradeModule() : nullptr;
}

TradeProp* CTradePrimitive::ApplySettings(const CRGraphLayer* layer) const
{
    CTradeModule* manager = Manager();
    if (!manager || !layer)
        return nullptr;
    // Settings belong to a chart widget, so the same primitive can look different on two charts.
    // Callers must handle null, which also results when the widget has no entry.
    TradeProp* settings = manager->FindProperty(static_cast<QWidget*>(layer->GetWidget()));
    // The look is a copy of the chart's settings, taken again before each use.
    if (settings)
        const_cast<CTradePrimitive*>(this)->TakeSettings(*settings);
    return settings;
}

void CTradePrimitive::Draw(double price, const sTradeShape* shape, QPainter& painter, CRGraphLayer* layer)
{
    // Cleared first, so a call without a layer or shape leaves no stale layer for hit tests to
    // match.
    m_lastLayer = nullptr;
    if (!layer || !shape)
        return;
    m_lastLayer = layer;
    const QRect rect = layer->GetRect();
    painter.setClipRect(rect);
    const int y = layer->CalcY(price);
    // The edge rows count as visible: on rows 0 to 399, row -1 is Above and row 400 is Below. The
    // layer is stored before this test, so off-screen lines can still be hit through their
    // markers.
    m_offScreen = y < rect.top() ? Above : y > rect.bottom() ? Below : Visible;
    m_lastRow = y;
    if (m_offScreen != Visible)
        return;
    auto pen = [](QColor colour, int width, Qt::PenStyle style) {
        QPen p(colour, width, style, Qt::SquareCap, Qt::BevelJoin);
        return p;
    };
    // Selection takes precedence over linking. The accompanying lines are drawn before the main
    // one, which therefore stays on top where they touch.
    if (m_selected) {
        painter.setPen(pen(QColor(255, 153, 143), shape->width, Qt::SolidLine));
        painter.drawLine(rect.left(), y - shape->width, rect.right(), y - shape->width);
        painter.drawLine(rect.left(), y + shape->width, rect.right(), y + shape->width);
    } else if (m_linked) {
        painter.setPen(pen(QColor(255, 199, 143), 1, Qt::SolidLine));
        painter.drawLine(rect.left(), y - 1, rect.right(), y - 1);
        painter.drawLine(rect.left(), y + 1, rect.right(), y + 1);
    }
    // Qt's pen styles 1 to 5 run from solid to dash-dot-dot; a 0 would mean no pen and leave the
    // line unseen, so it becomes solid.
    const int style = std::clamp(shape->pen, 1, 5);
    painter.setPen(pen(QColor::fromRgb(shape->colour), shape->width, Qt::PenStyle(style)));
    painter.drawLine(rect.left(), y, rect.right(), y);
}
