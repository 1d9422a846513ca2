/*
 * Asks a status-bar provider for a time pane and a price pane on construction, then writes the
 * values under the mouse into them. A missing provider, send function or label leaves that label
 * null, and the writer skips its pane. Both texts need a layer with at least one primitive,
 * because the first one's array supplies the price decimals.
 */
#include "modules/chart/interaction/ctextstatusbar.h"

#include "modules/chart/api/statusbarrecords.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/timescale/crtimescale.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/chart/wrappers/core.h"

#include <QDateTime>
#include <QLabel>

#include <algorithm>
#include <cfloat>
#include <cstring>

CTextStatusBar::CTextStatusBar(ChartContext* module)
    : m_module(module)
{
    initTextStatusBar();
}

void CTextStatusBar::initTextStatusBar()
{
    void* statusBar = Interface::Core(m_module).GetInterface("STATUSBAR", "QUORVEL", "quorvelStatusBar");
    if (!statusBar)
        return;
    m_timeLabel = RequestPane(statusBar, SB_PANE_TIME, 120);
    m_priceLabel = RequestPane(statusBar, SB_PANE_PRICE, 50);
}

// Only a text label is written: a window id naming anything else is left alone.
QLabel* CTextStatusBar::RequestPane(void* statusBar, int paneId, int width)
{
    ZQ_SEND_MESSAGE send = m_module->GetSendFunction();
    if (!send)
        return nullptr;
    sbAddPane pane;
    // Zeroing first makes windowId == 0 mean "no pane" when the receiver writes nothing back.
    std::memset(&pane, 0, sizeof pane);
    pane.module = m_module->GetModuleInterface();
    pane.client = this;
    pane.command = SB_COMMAND_ADD_TEXT_PANE;
    pane.paneId = paneId;
    pane.width = width;
    send(statusBar, STATUSBAR_ADD_PANE, reinterpret_cast<ZQ_WPARAM>(&pane), 0);
    if (pane.windowId == 0)
        return nullptr;
    return qobject_cast<QLabel*>(QWidget::find(WId(pane.windowId)));
}

void CTextStatusBar::setTextStatusBar(const CRGraphWidget* widget, CRGraphLayer* layer, const QPoint& point)
{
    if (!m_module->IsMainWindowLoaded() || !layer || layer->GetPrimitives().empty())
        return;
    // A scale of 0 gives price 0 without calling CalcPrice.
    const float price = layer->GetScale() != 0 ? float(layer->CalcPrice(point.y())) : 0.0f;
    const CRPrimitive* first = layer->GetPrimitives().front();
    // The array's digits: a point size of 0 has no logarithm.
    const int digits = first->GetDpa() ? std::clamp(int(first->GetDpa()->precision), 0, 15) : 0;
    const QString text = QString::asprintf("%0.*f", digits, double(price));
    if (m_priceLabel) {
        // The formatted text is tested, not the price: 0.004 with two digits becomes "0.00" and is
        // shown as "0.0", as is FLT_MAX of either sign.
        const bool zero = text.toDouble() == 0 || price == FLT_MAX || price == -FLT_MAX;
        m_priceLabel->setText(zero ? QStringLiteral("0.0") : text);
    }
    const long t = widget->GetTimeScale() ? widget->GetTimeScale()->GetPointTime(point) : -1;
    // -1 means no time at this point; the pane then keeps its previous text.
    if (t != -1 && m_timeLabel)
        m_timeLabel->setText(
            QDateTime::fromSecsSinceEpoch(t, Qt::UTC).toString(m_module->tr("G0ddMMyyyyhhmmss")));
}
