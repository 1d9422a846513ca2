#include "modules/chart/timescale/crtimescale.h"

#include "core/api/logtypes.h"
#include "fonts/manager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/data/crmtime.h"
#include "modules/chart/module/crgraphmodule.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <QPainter>
#include <QPoint>

#include <memory>

namespace {
constexpr int kFontSize = 7;

// One unit of the period from `time`; -1 when the start is negative, 0 for no unit.
long StepTime(long time, eDateType type, int units)
{
    switch (type) {
    case DATE_INTRADAY:
        return time < 0 ? -1 : time + long(units) * 60;
    case DATE_DAY:
        return time < 0 ? -1 : time + long(units) * 86400;
    case DATE_WEEK:
        return time < 0 ? -1 : time + long(units) * 604800;
    case DATE_MONTH:
        return CRMTime(int(time)).IncMonth(units);
    case DATE_YEAR:
        return CRMTime(int(time)).IncYear(units);
    default:
        return 0;
    }
}
} // namespace

CRTimeScale::CRTimeScale(CRGraphWidget* widget)
    : m_widget(widget)
{
    QString family;
    if (auto fonts = widget->GetModule()->GetProvider<font::Manager>())
        family = fonts->GetFamily(font::GRAPH_GLOBAL);
    m_font = family.isEmpty() ? QFont() : QFont(family);
    m_font.setPointSize(kFontSize);
    SetColors(widget->GetBackgroundColor(), widget->GetGridColor(), widget->GetFontColor());
}

CRTimeScale::~CRTimeScale() = default;

CRGraphModule* CRTimeScale::GetModule() const
{
    return m_widget->GetModule();
}

void CRTimeScale::SetColors(QRgb background, QRgb grid, QRgb text)
{
    m_backgroundColor = background & 0xFFFFFF;
    m_gridColor = grid & 0xFFFFFF;
    m_textColor = text & 0xFFFFFF;
}

void CRTimeScale::DelTime(int index)
{
    if (index >= 0 && index < GetTimeCount())
        m_times.erase(m_times.begin() + index);
}

long CRTimeScale::GetPosTime(int index) const
{
    return index < 0 || index >= GetTimeCount() ? -1 : m_times[size_t(index)];
}

int CRTimeScale::GetTimePos(long time, eDateType) const
{
    const int n = GetTimeCount();
    if (n == 0)
        return 0;
    int lo = -1;
    int hi = n;
    int r = 0;
    while (lo + 1 < hi) {
        const int mid = lo + int((hi - lo) * 0.5 + 0.5);
        r = mid;
        const long at = m_times[size_t(mid)];
        if (at == time || mid == 0)
            return mid;
        if (at > time && m_times[size_t(mid - 1)] < time)
            return mid - 1;
        if (at < time && mid < n - 1 && m_times[size_t(mid + 1)] > time)
            return mid;
        if (at > time)
            hi = mid;
        else
            lo = mid;
    }
    return r;
}

int CRTimeScale::GetVirtualTimePos(long time, eDateType type, int) const
{
    if (m_times.empty() || time < 0)
        return 0;
    return GetTimePos(time, type);
}

bool CRTimeScale::GetGeometry(TimeAxisGeometry& geometry) const
{
    const CRGraphLayer* layer = m_widget->GetAnyPrimitiveLayer();
    const CTimeScrollBar* bar = m_widget->GetScrollBar();
    if (!layer)
        return false;
    const QRect rect = layer->GetRect();
    geometry.left = rect.left();
    geometry.right = rect.right();
    geometry.count = bar ? bar->GetVisibleSlotCount() : 0;
    geometry.first = bar ? bar->GetFirstVisibleSlot() : 0;
    return true;
}

long CRTimeScale::GetPointTime(const QPoint& point) const
{
    TimeAxisGeometry geometry;
    if (!GetGeometry(geometry))
        return 0;
    return GetPosTime(geometry.XToSlot(point.x()));
}

long CRTimeScale::GetVirtualPosTime(int index, eDateType type) const
{
    const int n = GetTimeCount();
    if (n == 0)
        return 0;
    if (index >= 0 && index < n)
        return m_times[size_t(index)];
    if (index < 0)
        return StepTime(m_times.front(), type, index);
    return StepTime(m_times.back(), type, index - (n - 1));
}

void CRTimeScale::Serialize(CXMLWorkData* node, bool reading)
{
    if (!node)
        return;
    std::unique_ptr<CXMLWorkData> child(node->createNode("TimeScale", 0));
    if (!child)
        return;
    if (reading) {
        child->readParameters();
        SetColors(m_widget->GetBackgroundColor(), m_widget->GetGridColor(), m_widget->GetFontColor());
        m_autoScroll = child->readBool("AutoScroll", true);
        if (CTimeScrollBar* bar = m_widget->GetScrollBar())
            bar->SetRBtnState(m_autoScroll);
        return;
    }
    child->writeBool("AutoScroll", m_autoScroll);
    child->writeParameters();
}

void CRTimeScale::ApplyPropertyPage()
{
    SetColors(m_widget->GetBackgroundColor(), m_widget->GetGridColor(), m_widget->GetFontColor());
    if (CTimeScrollBar* bar = m_widget->GetScrollBar())
        bar->SetRBtnState(m_autoScroll);
    if (m_autoScroll && !m_widget->IsLoading()) {
        m_widget->MoveGraphics2Autopos();
        GetModule()->ShowLogInfo(LogTypeInfo, LogLevel5, QStringLiteral("update"));
        m_widget->update();
    }
}

void CRTimeScale::ChangeAutoScrollStatus(bool on)
{
    m_autoScroll = on;
    m_widget->SetAutoscrollPropertyChecked(on);
    if (on && !m_widget->IsLoading()) {
        m_widget->MoveGraphics2Autopos();
        GetModule()->ShowLogInfo(LogTypeInfo, LogLevel5, QStringLiteral("update"));
        m_widget->update();
    }
}

void CRTimeScale::Draw(QPainter& painter)
{
    const int stripHeight = m_height;
    const int barHeight = m_widget->GetScrollBar() ? m_widget->GetScrollBar()->height() : 0;
    m_rect = QRect(QPoint(0, m_widget->height() - barHeight - stripHeight),
        QPoint(m_widget->width() - 1, m_widget->height() - barHeight - 1));
    painter.fillRect(m_rect, QColor(m_backgroundColor));
}
