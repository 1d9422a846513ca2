#pragma once

#include "modules/news/api/newsdatapoint.h"
#include "modules/newsviewer/indicators/abstractindicator.h"
#include "modules/newsviewer/indicators/newsposition.h"

#include <utility>
#include <vector>

struct coreInfoCreateIndicator;

namespace Components {

class GraphIndicator;
class NewsPanel;

// The titles of one news time, in the order of the series.
using NewsTitleGroup = std::pair<std::vector<NewsfeedModule::CNewsDataPointTitle>, long>;

// The news series itself: the titles it placed and whether its period is too coarse for news.
class NewsIndicator : public AbstractIndicator
{
public:
    explicit NewsIndicator(GraphIndicator* graph);

    bool Create(const coreInfoCreateIndicator& info);
    // Days and longer; 3 hours below user level 4.
    bool IsBigTimeframe() const;
    // The groups of titles new since the position, which moves past them. A coarse period gives
    // one group of the notice title (id -1) and leaves the position as it was.
    std::vector<NewsTitleGroup> GetNewsTitles(NewsPosition& position) const;
    // Kind 0 appends what is new, kinds 1 and 2 rebuild the panel's list.
    void UpdateViewer(const coreCoreUpdateDpaData& data, NewsPanel* panel) const;

    bool Rename() override { return false; }
    bool Rebuild(const coreRebuildDpa&) override { return false; }
    bool UpdateLast(const coreCoreUpdateDpaData&) override { return true; }
    bool UpdateAll(const coreCoreUpdateDpaData&) override { return true; }
    bool UpdateProperties(const coreCoreUpdateDpaData&) override { return true; }

    // The notice title of a coarse period for the user level.
    static NewsfeedModule::CNewsDataPointTitle NoticeTitle(int level);

private:
    GraphIndicator* m_graph;
};

} // namespace Components
