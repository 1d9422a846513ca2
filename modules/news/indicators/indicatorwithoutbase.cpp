#include "modules/news/indicators/indicatorwithoutbase.h"

#include "api/dataitemmessages.h"
#include "modules/news/context/newscontext.h"
#include "modules/news/indicators/pages/indicatorwithoutbaseparameters.h"
#include "modules/news/store/csinglenews.h"

#include <vector>

namespace NewsfeedModule {

IndicatorWithoutBase::IndicatorWithoutBase(
    CSingleLanguageNewsManager* store, const coreNameInstrument& name, void* coreId)
    : CNewsIndicator(store, name, coreId)
{
}

void IndicatorWithoutBase::Initialize()
{
    InitializeProperties(
        IndicatorWithoutBaseParameters::CParametersPage::Factory(QStringLiteral("Pararameters")),
        GetTypeOfFilter());
}

bool IndicatorWithoutBase::FilterInstrument(const News& news) const
{
    if (!news)
        return false;
    if ((GetTypeOfFilter() & kFilterKeyWords) && !m_symbol.isEmpty())
        return news->IsInstrument(m_symbol);
    return true;
}

void IndicatorWithoutBase::ChangeInstrument(int index)
{
    QString symbol = m_symbol;
    if (index == 0) {
        symbol.clear();
    } else if (index > 0) {
        NewsContext* module = NewsContext::Instance();
        const QStringList identifiers = module ? module->GetInstrumentsIdentifiers() : QStringList();
        if (index <= identifiers.size())
            symbol = identifiers.at(index - 1);
    }
    if (symbol == m_symbol)
        return;
    m_symbol = symbol;
    calculat(1);
}

int IndicatorWithoutBase::RealculateNewsForCandles(int first, int end)
{
    CSingleLanguageNewsManager* store = GetManager();
    if (!store || first < 0 || end <= first)
        return 0;
    std::vector<News> accepted;
    int looked = 0;
    for (auto it = store->ReverseBeginId(); it != store->ReverseEndId() && looked < end; ++it, ++looked) {
        if (!FilterImportant(it->second) || !FilterInstrument(it->second))
            continue;
        accepted.push_back(it->second);
        if (int(accepted.size()) >= end - first)
            break;
    }
    CNewsDataPointArray& series = GetNewsDataPointArray();
    CNewsDataPoint* point = series.AddInicData(first);
    if (point && first == 0)
        point->count = 0;
    int placed = 0;
    for (auto it = accepted.rbegin(); it != accepted.rend(); ++it)
        if (AddNews(series, **it, 0))
            ++placed;
    return placed;
}

void IndicatorWithoutBase::RecalculateAll(int& kind)
{
    CNewsDataPointArray& series = GetNewsDataPointArray();
    const int n = GetManager() ? GetManager()->GetNewsCountHeld() : 0;
    series.ReInicMemoForData(n + 300, false);
    SetLastMainDataPointOffset(0);
    RealculateNewsForCandles(0, n);
    SetLastMainDataPointOffset(n - 1);
    kind = ZQ_UPDATE_ALL;
}

void IndicatorWithoutBase::RecalculateLast(int& kind)
{
    const int n = GetManager() ? GetManager()->GetNewsCountHeld() : 0;
    if (n >= GetNewsDataPointArray().GetCapacity()) {
        RecalculateAll(kind);
        return;
    }
    const int placed = RealculateNewsForCandles(n - 1, n);
    if (placed == 1)
        kind = ZQ_UPDATE_NEW_DATA;
    else if (placed > 1)
        kind = ZQ_UPDATE_ALL;
    SetLastMainDataPointOffset(n - 1);
}

} // namespace NewsfeedModule
