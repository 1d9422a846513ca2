#include "modules/chart/levels/cgraphlevelproperties.h"

#include "api/datapointrecords.h"
#include "framework/levels/levelsmanager.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/levels/cgraphlevel1properties.h"
#include "modules/chart/levels/cgraphlevel2properties.h"
#include "modules/chart/levels/cgraphlevel3properties.h"
#include "modules/chart/levels/cgraphlevel4properties.h"
#include "modules/chart/levels/cgraphlevel5properties.h"
#include "modules/chart/lines/crprimitive.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/timeframe/nativetimeframebar.h"
#include "modules/chart/timescale/ctimescrollbar.h"
#include "modules/chart/toolbar/graphtoolbarmodel.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/crgraphwidget.h"

namespace {
constexpr bool kDefaults[] = { false, true, true, true, false, false, false, true, false, false, false };

// The timeframe whose button stands for the period; -1 for a period of no button.
int TimeframeOfPeriod(const namePeriod& period)
{
    switch (period.kind) {
    case 'I':
        switch (period.lenPeriod) {
        case 0:
            return TimeframeModel::TimeframeType_EHour;
        case 1:
            return TimeframeModel::TimeframeType_EDay;
        case 5:
            return TimeframeModel::TimeframeType_E5Min;
        case 10:
            return TimeframeModel::TimeframeType_EWeek;
        case 60:
            return TimeframeModel::TimeframeType_EMonth;
        case 180:
            return TimeframeModel::TimeframeType_EYear;
        default:
            return -1;
        }
    case 'H':
        return period.lenPeriod == 1 ? TimeframeModel::TimeframeType_EMonth
            : period.lenPeriod == 3  ? TimeframeModel::TimeframeType_EYear
                                     : -1;
    case 'D':
        return period.lenPeriod == 1 ? TimeframeModel::TimeframeType_EFullArchive : -1;
    case 'M':
        return period.lenPeriod == 1 ? TimeframeModel::TimeframeType_E1M : -1;
    case 'Y':
        return period.lenPeriod == 1 ? TimeframeModel::TimeframeType_E1Y : -1;
    default:
        return -1;
    }
}
} // namespace

CGraphLevelProperties::CGraphLevelProperties(const levels::LevelsManager* manager, CRGraphWidget* widget)
    : m_widget(widget)
    , m_manager(manager)
{
    const levels::BasePropertyProvider* provider = manager ? manager->GetProvider() : nullptr;
    for (int i = 0; i < kFlags; ++i) {
        const int id = i < 10 ? i : 9;
        m_flags[i]
            = provider ? provider->GetProperties().GetProperty<bool>(0, id, kDefaults[i]) : kDefaults[i];
    }
}

std::shared_ptr<CGraphLevelProperties> CGraphLevelProperties::Create(
    const levels::LevelsManager* manager, CRGraphWidget* widget)
{
    switch (manager ? manager->CurrentLevel() : 0) {
    case 1:
        return std::make_shared<CGraphLevel1Properties>(manager, widget);
    case 2:
        return std::make_shared<CGraphLevel2Properties>(manager, widget);
    case 3:
        return std::make_shared<CGraphLevel3Properties>(manager, widget);
    case 4:
        return std::make_shared<CGraphLevel4Properties>(manager, widget);
    case 5:
        return std::make_shared<CGraphLevel5Properties>(manager, widget);
    default:
        return nullptr;
    }
}

int CGraphLevelProperties::CurrentLevel() const
{
    return m_manager ? m_manager->CurrentLevel() : 0;
}

// Run last by every level: the timeframe buttons follow the level, the periods what it offers.
void CGraphLevelProperties::StartLevel(int)
{
    if (CTimeScrollBar* scrollBar = m_widget->GetScrollBar())
        scrollBar->UpdateLevel(m_manager, m_widget);
    else if (NativeTimeframeBar* bar = m_widget->GetTimeframeBar())
        bar->GetModel()->OnChangeLevel(CurrentLevel());
    m_widget->SwitchToCorrectTimeframe(CurrentLevel());
    // What a desk loaded before the account's level was known kept for the chart while the level
    // hid it comes back once the level allows it: the indicator lines, then the drawings.
    const bool shown = CurrentLevel() >= 4 && ShowKeptIndicators();
    UpdateLayers();
    for (int i = 0; i < m_widget->GetIndicatorCount(); ++i)
        m_widget->GetIndicator(i)->RequestLS();
    if (ReloadUnplacedSeries() || shown)
        m_widget->UpdatePrimitivePositions();
}

// Indicator lines a desk load at a lower level kept hidden are shown with their caption panels.
bool CGraphLevelProperties::ShowKeptIndicators()
{
    bool shown = false;
    for (int g = 0; g < m_widget->GetIndicatorCount(); ++g) {
        CRIndicator* group = m_widget->GetIndicator(g);
        if (group->IsRoot())
            continue;
        for (int i = 0; i < group->GetCount(); ++i) {
            CRPrimitive* line = (*group)[i];
            if (line->IsVisible() || line->GetType() == PRIMITIVE_NEWS || !line->GetDpa()
                || !line->GetLayer())
                continue;
            group->RestorePrimitive(i);
            if (CRGraphArea* area = line->GetArea())
                area->AddIndicatorPanel((*group)[0]);
            shown = true;
        }
    }
    return shown;
}

// A bar series the chart never placed (a desk loaded before the login, whose bars came without
// an update) asks for its history again, as a time-frame switch does; whether one did.
bool CGraphLevelProperties::ReloadUnplacedSeries()
{
    std::vector<CRPrimitive*> instruments;
    if (m_widget->GetCurrentInstrumentList(instruments) == 0 || m_widget->IsInGameMode())
        return false;
    bool reloaded = false;
    for (CRPrimitive* line : instruments) {
        zqDataPointArray* array = line->GetDpa();
        if (!array || line->IsTickTimeFrame() || line->GetPosSize() > 0)
            continue;
        m_widget->UpdateDpaHistory(array->item);
        reloaded = true;
    }
    return reloaded;
}

void CGraphLevelProperties::FinishLevel(int)
{
    UpdateLayers();
}

// The layers take their lines again, in tree order.
void CGraphLevelProperties::UpdateLayers()
{
    for (int i = 0; i < m_widget->GetAreaCount(); ++i) {
        for (CRGraphLayer* layer : m_widget->GetArea(i)->GetLayers())
            layer->UpdatePrimitivesData();
    }
}

void CGraphLevelProperties::SwitchNewsOff()
{
    GraphGui::GraphToolBarModel* model = m_widget->GetToolbarModel();
    model->SetShowNewsPanel(false);
    model->SetShowNewsOnChart(false);
}

void CGraphLevelProperties::RemoveIndicators(bool keepNews)
{
    Graph::FindAllIndicators indicators;
    Graph::WalkPrimitives(m_widget, indicators);
    for (CRPrimitive* primitive : indicators.found) {
        if (!keepNews || primitive->GetType() != PRIMITIVE_NEWS)
            m_widget->RemovePrimitive(primitive);
    }
}

void CGraphLevelProperties::ShowTimeframeBar(bool show)
{
    m_widget->ShowTimeframeBar(show);
}

// Only a visible chart checks a button.
void CGraphLevelProperties::CheckTimeframeButton()
{
    Graph::FindAllInstruments instruments;
    Graph::WalkPrimitives(m_widget, instruments);
    if (!m_widget->isVisible() || instruments.found.empty())
        return;
    const zqDataPointArray* array = instruments.found.front()->GetDpa();
    const int timeframe = array ? TimeframeOfPeriod(array->name.period) : -1;
    if (timeframe >= 0)
        m_widget->GetTimeframeBar()->GetModel()->SetTimeframe(TimeframeModel::TimeframeTypes(timeframe));
}

// A tick series is drawn as the filled line, whatever the tool bar chose.
void CGraphLevelProperties::ApplyTickRule()
{
    Graph::FindAllInstruments instruments;
    Graph::WalkPrimitives(m_widget, instruments);
    for (CRPrimitive* primitive : instruments.found) {
        if (!primitive->IsTickTimeFrame())
            continue;
        primitive->SetType(PRIMITIVE_AREA);
        if (zqDataPointArray* array = primitive->GetDpa())
            array->typeShowDataPoint = PRIMITIVE_AREA;
    }
}

int CGraphLevelProperties::GetUnsupportedIndCount(int level, CRGraphWidget* widget)
{
    if (!widget)
        return 0;
    if (level == 1) {
        Graph::FindAllIndicators all;
        return int(Graph::WalkPrimitives(widget, all).found.size());
    }
    // Level 4 keeps every indicator, so it removes nothing.
    if (level == 2 || level == 3) {
        Graph::FindAllIndicatorsWithoutNews withoutNews;
        return int(Graph::WalkPrimitives(widget, withoutNews).found.size());
    }
    return 0;
}

// Level 1 removes every study and level 2 all but the horizontal lines; levels 3 to 5 keep them.
int CGraphLevelProperties::GetUnsupportedLsCount(int level, CRGraphWidget* widget)
{
    if (level == 1)
        return int(LineStudies(widget, Studies::All).size());
    if (level == 2)
        return int(LineStudies(widget, Studies::NotHorizontal).size());
    return 0;
}

int CGraphLevelProperties::GetHorizontalLinesCount(CRGraphWidget* widget)
{
    return int(LineStudies(widget, Studies::Horizontal).size());
}

std::vector<CRLineStudy*> CGraphLevelProperties::LineStudies(CRGraphWidget* widget, Studies which)
{
    std::vector<CRLineStudy*> found;
    for (int g = 0; widget && g < widget->GetIndicatorCount(); ++g) {
        const CRIndicator* group = widget->GetIndicator(g);
        for (int i = 0; i < group->GetCount(); ++i) {
            for (CRLineStudy* study : CRLineStudy::OfPrimitive((*group)[i])) {
                const bool horizontal = study->IsHorizontalLine();
                if (which == Studies::All || (which == Studies::Horizontal) == horizontal)
                    found.push_back(study);
            }
        }
    }
    return found;
}

// All are collected before the first goes; the drawing module drops its objects with them.
void CGraphLevelProperties::DeleteLineStudies(bool keepHorizontal)
{
    for (CRLineStudy* study : LineStudies(m_widget, keepHorizontal ? Studies::NotHorizontal : Studies::All))
        study->Delete();
}
