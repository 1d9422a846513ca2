/*
 * Reads news titles out of the raw points of a core data array and hands them to panels in groups
 * by time. UpdateViewer asks a panel to append or to rebuild; GetNewsTitles yields what lies
 * beyond the caller's NewsPosition, so a reader keeps its own progress and the series stores none.
 * When IsBigTimeframe holds, one title from NoticeTitle takes the place of the news.
 */
#include "modules/newsviewer/indicators/newsindicator.h"

#include "api/datapointrecords.h"
#include "common/utf16/fixedutf16.h"
#include "modules/news/api/newsindicatorrecords.h"
#include "modules/newsviewer/context/newsviewercontext.h"
#include "modules/newsviewer/panel/newspanel.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace Components {

namespace {

constexpr size_t kCountOffset = offsetof(NewsfeedModule::CNewsDataPoint, count);
constexpr size_t kTitlesOffset = offsetof(NewsfeedModule::CNewsDataPoint, titles);
constexpr size_t kTitleSize = sizeof(NewsfeedModule::CNewsDataPointTitle);
// A point has room for the titles between its time and its count.
constexpr int kTitlesPerPoint = int((kCountOffset - kTitlesOffset) / kTitleSize);

} // namespace

NewsIndicator::NewsIndicator(GraphIndicator* graph)
    : m_graph(graph)
{
}

bool NewsIndicator::Create(const coreInfoCreateIndicator& info)
{
    NewsViewerContext* module = NewsViewerContext::Instance();
    m_handle = info.indicatorItem;
    if (!module)
        return false;
    Subscribe();
    const std::vector<zqDataPointArray*> arrays
        = module->GetNewsfeedModuleWrapper()->GetIndicatorsDataPointArrays(m_handle);
    // An item without arrays still counts as created; m_array stays null and GetNewsTitles then
    // gives no groups.
    m_array = arrays.empty() ? nullptr : arrays.front();
    return true;
}

bool NewsIndicator::IsBigTimeframe() const
{
    if (!m_array)
        return false;
    const char kind = m_array->name.period.kind;
    const int32_t minutes = m_array->name.period.lenPeriod;
    if (kind == 'D' || kind == 'W' || kind == 'M' || kind == 'Y')
        return true;
    // With kind 'I' and length 180, user level 3 gets the notice and level 4 the news. Without a
    // module level 1 is assumed.
    if (kind == 'I' && minutes == 180) {
        NewsViewerContext* module = NewsViewerContext::Instance();
        return (module ? module->CurrentLevel() : 1) < 4;
    }
    return false;
}

NewsfeedModule::CNewsDataPointTitle NewsIndicator::NoticeTitle(int level)
{
    NewsfeedModule::CNewsDataPointTitle title;
    // Clears padding bytes too, since Model::Item::IsEqualTo compares whole records byte by byte.
    std::memset(static_cast<void*>(&title), 0, sizeof title);
    title.id = -1;
    title.important = 1;
    NewsViewerContext* module = NewsViewerContext::Instance();
    const QString text = module ? module->Translated(level >= 4 ? "nf0003" : "nf0002") : QString();
    Common::SetFixedUtf16Text(static_cast<void*>(title.title),
        NewsfeedModule::CNewsDataPointTitle::kTitleUnits, text, Common::FixedOverflow::Fill);
    return title;
}

std::vector<NewsTitleGroup> NewsIndicator::GetNewsTitles(NewsPosition& position) const
{
    std::vector<NewsTitleGroup> groups;
    if (!m_array)
        return groups;
    if (IsBigTimeframe()) {
        NewsViewerContext* module = NewsViewerContext::Instance();
        groups.push_back({ { NoticeTitle(module ? module->CurrentLevel() : 1) }, 0 });
        return groups;
    }
    // A shorter point could not hold the count and titles at the offsets read below.
    if (!m_array->points || m_array->count <= 0
        || size_t(m_array->pointSize) < sizeof(NewsfeedModule::CNewsDataPoint))
        return groups;
    for (int i = 0; i < m_array->count; ++i) {
        const unsigned char* point = m_array->points + size_t(i) * size_t(m_array->pointSize);
        int32_t count = 0;
        std::memcpy(&count, point + kCountOffset, sizeof count);
        // The count comes from the data, so it is capped at what a point can hold before it sizes
        // the copy.
        count = std::min(count, kTitlesPerPoint);
        if (count < 1)
            continue;
        std::vector<NewsfeedModule::CNewsDataPointTitle> titles(static_cast<size_t>(count));
        std::memcpy(static_cast<void*>(titles.data()), point + kTitlesOffset, titles.size() * kTitleSize);
        const long time = long(int32_t(titles.front().time));
        // With position time 100 and id 5 delivered, a point at 90 is skipped, a point at 100 with
        // ids 5 and 6 gives only 6, and a point at 160 clears the set and starts afresh. Times
        // have to rise along the series, as an older point after a newer one is skipped.
        if (time < position.time)
            continue;
        if (time > position.time) {
            position.time = time;
            position.delivered.clear();
        }
        NewsTitleGroup group { {}, time };
        for (const NewsfeedModule::CNewsDataPointTitle& title : titles) {
            if (position.delivered.insert(title.id).second)
                group.first.push_back(title);
        }
        // The group is added even when its titles were all delivered before, so its list may be
        // empty.
        groups.push_back(std::move(group));
    }
    return groups;
}

void NewsIndicator::UpdateViewer(const coreCoreUpdateDpaData& data, NewsPanel* panel) const
{
    if (!panel)
        return;
    switch (data.update.kind) {
    case 0:
        panel->UpdateLastNews(this);
        break;
    case 1:
    case 2:
        panel->UpdateAllNews(this);
        break;
    default:
        break;
    }
}

} // namespace Components
