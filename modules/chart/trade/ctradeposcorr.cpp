/*
 * Extends a position with a level line, two border lines and a filled band, all placed by prices
 * in the position record. CTradePrimitive::Draw handles one price at a time and leaves its
 * off-screen state behind, so each title is painted directly after its own line and the position
 * line comes last. Draw_Bg fills the band in an opaque colour, so it belongs before Draw, whose
 * lines it would otherwise cover. Hit tests take in all four prices, and the tooltip adds the
 * three corridor values to the base description.
 */
#include "modules/chart/trade/ctradeposcorr.h"

#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/trade/tradeprop.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>

#include <cstring>

// While the base constructor runs, virtual calls stop at CTradePosition, so its Update does not
// reach SetAttr of this class. The corridor shapes therefore start cleared, and the flags keep
// their in-class defaults until a later SetAttr.
CTradePosCorr::CTradePosCorr(const ChartContext* module, const zqdDealAccount* account,
    void* dealingInterface, const zqdPosition* position)
    : CTradePosition(module, account, dealingInterface, position)
{
    m_level.Clear();
    m_up.Clear();
    m_down.Clear();
}

void CTradePosCorr::Update(const zqdPosition* position)
{
    // On a finished object the base Update already dispatches to SetAttr below, so a new record
    // also resets the corridor look to the defaults. The chart's look returns when ApplySettings
    // next finds settings.
    CTradePosition::Update(position);
    SetAttr(255, 2, false, false, false, false, true, true, true, 255, 255, 255, 255);
}

void CTradePosCorr::SetAttr(long colour, int width, bool account, bool instrument, bool lot, bool price,
    bool showCorridor, bool showLevel, bool fill, long levelColour, long upColour, long downColour,
    long fillColour)
{
    m_showCorridor = showCorridor;
    m_showLevel = showLevel;
    m_fill = fill;
    m_fillColour = QRgb(fillColour);
    // The base ignores the corridor arguments and styles only the position line. The three
    // corridor lines share its width and price flag but have their own colours.
    CTradePosition::SetAttr(colour, width, account, instrument, lot, price, showCorridor, showLevel, fill,
        levelColour, upColour, downColour, fillColour);
    m_level.SetAttr(levelColour, width, 1, false, false, false, price);
    m_up.SetAttr(upColour, width, 1, false, false, false, price);
    m_down.SetAttr(downColour, width, 1, false, false, false, price);
}

bool CTradePosCorr::IsDrawn(CRGraphLayer* layer) const
{
    return CTradePosition::IsDrawn(layer);
}

bool CTradePosCorr::IsDrawnTunnel(CRGraphLayer* layer) const
{
    const TradeProp* settings = ApplySettings(layer);
    return settings && CTradePosCorr::AsksForCorridors(m_account) && settings->ShowCorridorOnChart;
}

// The price passed in is ignored. The qualified calls matter, since an unqualified one would come
// back to this override without end. CTradePosition::Contains calls this virtually, so for a
// visible line it accepts a point near any of the four prices, whichever one it was given.
bool CTradePosCorr::IsUnderMouse(double, const QPoint& point, const CRGraphLayer* layer) const
{
    return CTradePrimitive::IsUnderMouse(m_linePrice, point, layer)
        || CTradePrimitive::IsUnderMouse(m_position.corridorLevel, point, layer)
        || CTradePrimitive::IsUnderMouse(m_position.corridorPositiveBorder, point, layer)
        || CTradePrimitive::IsUnderMouse(m_position.corridorNegativeBorder, point, layer);
}

bool CTradePosCorr::Contains(const QPoint& point, CRGraphLayer* layer) const
{
    return CTradePosition::Contains(point, layer) || Contains(m_position.corridorLevel, point, layer)
        || Contains(m_position.corridorPositiveBorder, point, layer)
        || Contains(m_position.corridorNegativeBorder, point, layer);
}

QString CTradePosCorr::GetToolTipInfo() const
{
    auto tr = [this](const char* key) { return m_module ? m_module->tr(key) : QString::fromLatin1(key); };
    QString text = GetDescription() + QStringLiteral("\n\n") + tr("Tr0245");
    // Copied out of the packed record before use.
    const double level = m_position.corridorLevel;
    const double up = m_position.corridorPositiveBorder;
    const double down = m_position.corridorNegativeBorder;
    const std::pair<const char*, double> rows[]
        = { { "Tr0238", level }, { "Tr0239", up }, { "Tr0240", down } };
    for (const auto& row : rows)
        text += QLatin1Char('\n') + tr(row.first) + QStringLiteral(": ") + MoneyText(row.second);
    return text;
}

void CTradePosCorr::DrawTitle(
    const QString& title, double price, const sTradeShape& shape, QPainter& painter, CRGraphLayer* layer)
{
    if (!layer)
        return;
    const QRect rect = layer->GetRect();
    const int y = layer->CalcY(price);
    if (const CRGraphArea* area = layer->GetArea())
        painter.setFont(area->ChartFont());
    const CRGraphWidget* widget = layer->GetWidget();
    const int x = rect.left() + rect.width() - (widget ? widget->GetRightScaleWidth() : 0);
    // m_offScreen still describes the line drawn just before, which is why the matching Draw must
    // come first; otherwise the marker would reflect another price.
    if (m_offScreen == Above)
        painter.drawPixmap(x, rect.top() + 36, m_pictures[UpDeal]);
    else if (m_offScreen == Below)
        painter.drawPixmap(x, rect.top() + rect.height() - 36, m_pictures[DownDeal]);
    QString text = title;
    if (shape.showPrice)
        text += QStringLiteral(" (") + PriceText(price, Digits(m_position.instrument)) + QLatin1Char(')');
    const int baseline = y - (Half(shape.width) + 2);
    const QString side
        = m_module ? m_module->tr(m_position.amount > 0 ? "Tr0015Bought" : "Tr0135Sold") : QString();
    // The box lies at the position's own line and has the size of its side word. Box and anchor
    // both start at left + 2, so the row decides: a corridor line whose baseline falls inside the
    // box loses its title, while its line and marker stay.
    const QRect box = GetTitleRect(painter, layer, side);
    const QPoint anchor(rect.left() + 2, baseline);
    if (!box.contains(anchor))
        painter.drawText(anchor, text);
}

void CTradePosCorr::Draw(QPainter& painter, CRGraphLayer* layer)
{
    if (!Prepare(layer))
        return;
    auto tr = [this](const char* key) { return m_module ? m_module->tr(key) : QString::fromLatin1(key); };
    if (m_showLevel) {
        CTradePrimitive::Draw(m_position.corridorLevel, &m_level, painter, layer);
        DrawTitle(tr("Tr0238"), m_position.corridorLevel, m_level, painter, layer);
    }
    if (m_showCorridor) {
        CTradePrimitive::Draw(m_position.corridorPositiveBorder, &m_up, painter, layer);
        DrawTitle(tr("Tr0239"), m_position.corridorPositiveBorder, m_up, painter, layer);
        CTradePrimitive::Draw(m_position.corridorNegativeBorder, &m_down, painter, layer);
        DrawTitle(tr("Tr0240"), m_position.corridorNegativeBorder, m_down, painter, layer);
    }
    // Drawn last so that, when the position is visible, m_offScreen ends up describing the open
    // price, which the close button and the hit tests read.
    CTradePosition::Draw(painter, layer);
}

void CTradePosCorr::Draw_Bg(QPainter& painter, CRGraphLayer* layer)
{
    // Prepare runs first because taking the settings may change the flags tested after it.
    if (!Prepare(layer) || !layer || !m_fill || !m_showCorridor)
        return;
    const QRect rect = layer->GetRect();
    // A positive border on row 100 and a negative one on row 200 fill rows 100 to 199, stopping
    // before the lower line's row. The normalized call covers a positive border that lies lower on
    // screen; borders on the same row give an empty rectangle.
    const int top = layer->CalcY(m_position.corridorPositiveBorder);
    const int bottom = layer->CalcY(m_position.corridorNegativeBorder) - 1;
    painter.save();
    painter.setClipRect(rect);
    painter.fillRect(QRect(QPoint(rect.left(), top), QPoint(rect.right(), bottom)).normalized(),
        QColor::fromRgb(m_fillColour));
    painter.restore();
}
