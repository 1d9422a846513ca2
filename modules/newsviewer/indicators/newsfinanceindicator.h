/*
 * Declares the holder of one price and news pair, which is addressed by object pointers and shown
 * by a set of panels.
 */
#pragma once

#include "modules/news/api/newsdatapoint.h"

#include <memory>
#include <set>

struct coreCoreUpdateDpaData;
struct coreInfoCreateIndicator;
struct coreNameInstrument;
struct coreRebuildDpa;

namespace Components {

class AbstractIndicator;
class GraphIndicator;
class NewsIndicator;
class NewsPanel;

// One chart news series the viewer follows: its price item, its news item and the panels that
// list its titles.
class NewsFinanceIndicator
{
public:
    explicit NewsFinanceIndicator(const coreInfoCreateIndicator& info);
    NewsFinanceIndicator(const NewsFinanceIndicator&) = delete;
    NewsFinanceIndicator& operator=(const NewsFinanceIndicator&) = delete;
    ~NewsFinanceIndicator();

    AbstractIndicator* FindIndicator(const void* object) const;
    bool ContaintsIndicator(const void* object) const;
    void UpdateDpa(const void* object, const coreCoreUpdateDpaData& data);
    void RebuildDpa(const void* object, const coreRebuildDpa& rebuild);
    void RenameDpa(const void* object);
    // Asks the core to rename both items; the result is true in every case, even without a module.
    bool RenameIndicators(const coreNameInstrument& instrument);
    void ShowNewsBody(const NewsfeedModule::CNewsDataPointTitle& title, long time) const;
    void AddViewer(NewsPanel* panel);
    void RemoveViewer(NewsPanel* panel);

    const GraphIndicator* GetGraphIndicator() const { return m_graph.get(); }
    const NewsIndicator* GetNewsIndicator() const { return m_news.get(); }
    const std::set<NewsPanel*>& Viewers() const { return m_viewers; }

private:
    // Declared before m_news, whose constructor takes this item's pointer; keep the order.
    std::shared_ptr<GraphIndicator> m_graph;
    std::shared_ptr<NewsIndicator> m_news;
    // Borrowed pointers: a panel has to be removed before it is destroyed, or the next update
    // would still reach it.
    std::set<NewsPanel*> m_viewers;
};

} // namespace Components
