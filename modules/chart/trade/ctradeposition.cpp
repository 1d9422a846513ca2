/*
 * Shows an open position as a line at its open price, with a description and a close button near
 * the right edge. Update copies the record and resets the look; Prepare then applies the chart's
 * settings and picks the colour by side before each painting. The base Draw records the layer and
 * whether the price is off screen, and the button placement and hit tests depend on both, so they
 * are meaningful only after a Draw on the same layer. When the price is off screen, the button and
 * description stay pinned near the top or bottom edge.
 */
#include "modules/chart/trade/ctradeposition.h"

#include "common/numbers/moneysystemstring.h"
#include "common/utf16/fixedutf16.h"
#include "gui/models/fontmodel.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/trade/ctrademodule.h"
#include "modules/chart/trade/tradeprop.h"

#include <QPainter>

#include <cmath>
#include <cstring>

CTradePosition::CTradePosition(const ChartContext* module, const zqdDealAccount* account,
    void* dealingInterface, const zqdPosition* position)
    : CTradePrimitive(module, account, dealingInterface)
{
    // Qualified because no override of a derived class can run during construction; a derived
    // class has to set up its own members afterwards.
    CTradePosition::Update(position);
    m_closeButton = QPixmap(QStringLiteral(":/btnCloseDealNormal.png"));
}

void CTradePosition::Update(const zqdPosition* position)
{
    // A null position leaves an all-zero record, which has amount 0 and therefore counts as sold
    // wherever the side is tested.
    std::memset(static_cast<void*>(&m_position), 0, sizeof m_position);
    if (position)
        std::memcpy(static_cast<void*>(&m_position), position, sizeof m_position);
    m_linePrice = position ? m_position.openPrice : 0;
    m_kind = KindPosition;
    m_shape.Clear();
    WritePriceText(m_linePrice, Digits(m_position.instrument));
    // A virtual call: on a finished CTradePosCorr it also resets the corridor look, but during
    // construction it stops at this class.
    SetAttr(255, 2, false, false, false, false, true, true, true, 255, 255, 255, 255);
}

// The seven unnamed parameters describe the corridor and have no effect here; they are in the
// signature so that CTradePosCorr can override it.
void CTradePosition::SetAttr(long colour, int width, bool account, bool instrument, bool lot, bool price,
    bool, bool, bool, long, long, long, long)
{
    m_shape.SetAttr(colour, width, 1, account, instrument, lot, price);
}

bool CTradePosition::NameIs(const char* symbol) const
{
    return symbol && Symbol(m_position.instrument) == QByteArray(symbol);
}

bool CTradePosition::IsDrawn(CRGraphLayer* layer) const
{
    const TradeProp* settings = ApplySettings(layer);
    return settings && settings->ShowPositionsOnChart;
}

TradeProp* CTradePosition::Prepare(CRGraphLayer* layer)
{
    TradeProp* settings = ApplySettings(layer);
    if (!settings) {
        m_visible = false;
        return nullptr;
    }
    // Set after ApplySettings so that the side decides the final colour, whatever the settings put
    // into the shape.
    m_shape.colour = (m_position.amount > 0 ? settings->BuyColor : settings->SellColor).rgb();
    m_visible = settings->ShowPositionsOnChart;
    return settings;
}

QString CTradePosition::MoneyText(double value) const
{
    return Common::MoneySystemString(
        value, Digits(m_position.instrument), Common::MoneyString::DoubleNumberType(0))
        .toString();
}

QString CTradePosition::GetDescription() const
{
    auto tr = [this](const char* key) { return m_module ? m_module->tr(key) : QString::fromLatin1(key); };
    QString text = tr(m_position.amount > 0 ? "Tr0015Bought" : "Tr0135Sold");
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    // The sign is dropped because the side word already carries it, and adding 0.5 before
    // truncation rounds to the nearest unit. An amount of -0.25 becomes 250000 after the sold
    // text.
    const long long units = static_cast<long long>(std::fabs(m_position.amount) * 1000000.0 + 0.5);
    text += Common::MoneySystemString(units, Common::MoneyString::SignOfZero(0)).toString();
    if (!text.isEmpty())
        text += QLatin1Char(' ');
    // Read as bytes: the packed record leaves the text unaligned.
    QString name = Common::FixedUtf16Text(static_cast<const void*>(m_position.instrument.alias),
        sizeof m_position.instrument.alias / sizeof(char16_t));
    // Keeps the part before the first slash, so EUR/USD becomes EUR. A name that begins with a
    // slash stays whole, since cutting at 0 would leave nothing.
    const int slash = int(name.indexOf(QLatin1Char('/')));
    if (slash > 0)
        name = name.left(slash);
    text += name;
    if (!text.isEmpty())
        text += QLatin1Char(' ') + tr("G0124") + QLatin1Char(' ');
    text += MoneyText(m_position.openPrice);
    return text;
}

QString CTradePosition::GetToolTipInfo() const
{
    return GetDescription();
}

QString CTradePosition::GetButtonDealToolTipInfo() const
{
    return m_module ? m_module->tr("Tr0255") : QStringLiteral("Close Position");
}

QRect CTradePosition::GetTitleRect(QPainter& painter, CRGraphLayer* layer, const QString& text) const
{
    if (!layer)
        return QRect();
    const QRect rect = layer->GetRect();
    const QRect box = painter.boundingRect(rect, Qt::AlignLeft | Qt::AlignTop, text);
    const int top = layer->CalcY(m_linePrice) - (Half(m_shape.width) + 2);
    return QRect(rect.left() + 2, top, box.width(), box.height());
}

QRect CTradePosition::GetCloseButtonRect(const CRGraphLayer* layer) const
{
    if (!layer)
        return QRect();
    const QRect rect = layer->GetRect();
    const int h = m_closeButton.height();
    int top = 0;
    switch (m_offScreen) {
    case Above:
        top = rect.top() + 4;
        break;
    case Below:
        top = rect.top() + rect.height() - 20;
        break;
    default: {
        // The button sits above the line unless it would stick out of the layer's top, and then
        // goes below. With d = 3, h = 16 and the layer starting at row 0, a line on row 19 puts
        // the button at row 0, while one on row 18 moves it down to row 21.
        const int d = Half(m_shape.width) + 2;
        const int y = layer->CalcY(m_linePrice);
        top = y - rect.top() < d + h ? y + d : y - d - h;
        break;
    }
    }
    // In a layer 800 wide starting at column 0 the button takes columns 778 to 795. Draw repeats
    // the 22 when it places the description, so the two must change together.
    return QRect(rect.left() + rect.width() - 22, top, 18, h);
}

bool CTradePosition::ContainsButton(const QPoint& point, const CRGraphLayer* layer) const
{
    return layer && layer == m_lastLayer && GetCloseButtonRect(layer).contains(point);
}

bool CTradePosition::mousePressOnBtnCloseDeal(const QPoint& point, const CRGraphLayer* layer, bool pressed)
{
    // Reset before the test, so a pointer that has left the button, or a layer other than the last
    // one drawn, clears the hover or pressed state.
    m_buttonState = ButtonNone;
    if (!ContainsButton(point, layer))
        return false;
    m_buttonState = pressed ? ButtonPressed : ButtonOver;
    return true;
}

bool CTradePosition::Contains(double price, const QPoint& point, CRGraphLayer* layer) const
{
    if (!layer || layer != m_lastLayer)
        return false;
    const QRect rect = layer->GetRect();
    const int left = rect.left() + rect.width() - 20;
    const int right = rect.left() + rect.width() - 5;
    const bool inColumns = point.x() >= left && point.x() <= right;
    // For an off-screen line the target is a fixed square of 16 by 16 pixels and the price is not
    // used. In a layer on rows 0 to 399 it covers rows 36 to 51 at the top or 364 to 379 at the
    // bottom.
    switch (m_offScreen) {
    case Above:
        return inColumns && point.y() >= rect.top() + 36 && point.y() <= rect.top() + 51;
    case Below:
        return inColumns && point.y() >= rect.top() + rect.height() - 36
            && point.y() <= rect.top() + rect.height() - 21;
    default:
        return IsUnderMouse(price, point, layer);
    }
}

bool CTradePosition::Contains(const QPoint& point, CRGraphLayer* layer) const
{
    return Contains(m_linePrice, point, layer);
}

// A plain position has no background; CTradePosCorr overrides this to fill its band.
void CTradePosition::Draw_Bg(QPainter&, CRGraphLayer*) { }

void CTradePosition::Draw(QPainter& painter, CRGraphLayer* layer)
{
    if (!Prepare(layer) || !m_visible)
        return;
    CTradePrimitive::Draw(m_linePrice, &m_shape, painter, layer);
    if (!m_lastLayer)
        return;
    QFont font = painter.font();
    if (auto fonts = m_module ? m_module->GetProvider<Model::FontModel>() : nullptr)
        font = fonts->GetFont(Model::FontModel::FontGraphTradePosition, true);
    // Set before boundingRect, which measures with the painter's current font.
    painter.setFont(font);
    const QRect button = GetCloseButtonRect(layer);
    painter.drawPixmap(button, m_closeButton);
    painter.setPen(QPen(
        Qt::black, m_shape.width, Qt::PenStyle(std::clamp(m_shape.pen, 1, 5)), Qt::SquareCap, Qt::BevelJoin));
    const QString description = GetDescription();
    if (description.isEmpty())
        return;
    const QRect rect = layer->GetRect();
    QRect box = painter.boundingRect(rect, Qt::AlignLeft | Qt::AlignTop, description);
    const int width = QFontMetrics(font).horizontalAdvance(description);
    // Moves the text level with the button and ends it three pixels before it: at width 800 with a
    // text of 120, the shift is 655 and the text ends at column 774, with the button starting at
    // 778.
    box.translate((rect.width() - 22) - width - 3, button.top() - box.top());
    // A box at least as tall as the button lets AlignVCenter centre the text against it.
    if (box.height() < button.height())
        box.setHeight(button.height());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, description);
}

void CTradePosition::TakeSettings(const TradeProp& settings)
{
    CTradeModule::ApplyParameters(this, settings);
}
