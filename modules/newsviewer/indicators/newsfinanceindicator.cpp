/*
 * Joins a price item and a news item into one series and passes notifications to whichever of the
 * two they concern. FindIndicator matches the object pointer against both by address; data updates
 * then also go to the panels in m_viewers. The panels are borrowed while the items are held here,
 * so the destructor detaches the panels before it lets the items go.
 */
#include "modules/newsviewer/indicators/newsfinanceindicator.h"

#include "modules/newsviewer/context/newsviewercontext.h"
#include "modules/newsviewer/indicators/graphindicator.h"
#include "modules/newsviewer/indicators/newsindicator.h"
#include "modules/newsviewer/panel/newspanel.h"

namespace Components {

// The news item is given a raw pointer to the price item, so m_graph has to be built first.
NewsFinanceIndicator::NewsFinanceIndicator(const coreInfoCreateIndicator& info)
    : m_graph(std::make_shared<GraphIndicator>())
    , m_news(std::make_shared<NewsIndicator>(m_graph.get()))
{
    m_graph->Create(info);
    m_news->Create(info);
}

NewsFinanceIndicator::~NewsFinanceIndicator()
{
    // Iterates over a copy, because a panel may call RemoveViewer while it is being detached.
    const std::set<NewsPanel*> viewers = m_viewers;
    for (NewsPanel* panel : viewers)
        panel->SetNewsFinanceIndicator({});
    m_viewers.clear();
    // The news item goes first, as it points to the price item.
    m_news.reset();
    m_graph.reset();
}

// Subscribe registers an indicator by its own address, so an address match tells which item is
// meant.
AbstractIndicator* NewsFinanceIndicator::FindIndicator(const void* object) const
{
    if (!object)
        return nullptr;
    if (object == m_graph.get())
        return m_graph.get();
    if (object == m_news.get())
        return m_news.get();
    return nullptr;
}

bool NewsFinanceIndicator::ContaintsIndicator(const void* object) const
{
    return FindIndicator(object) != nullptr;
}

void NewsFinanceIndicator::UpdateDpa(const void* object, const coreCoreUpdateDpaData& data)
{
    // The panels are refreshed below whichever item the update is for.
    if (AbstractIndicator* part = FindIndicator(object))
        part->Update(data);
    // A panel may leave the set while it refills.
    const std::set<NewsPanel*> viewers = m_viewers;
    for (NewsPanel* panel : viewers) {
        // A panel removed earlier in this loop is skipped, since its pointer may no longer be
        // valid.
        if (m_viewers.count(panel))
            m_news->UpdateViewer(data, panel);
    }
}

void NewsFinanceIndicator::RebuildDpa(const void* object, const coreRebuildDpa& rebuild)
{
    if (AbstractIndicator* part = FindIndicator(object))
        part->Rebuild(rebuild);
}

void NewsFinanceIndicator::RenameDpa(const void* object)
{
    if (AbstractIndicator* part = FindIndicator(object))
        part->Rename();
}

bool NewsFinanceIndicator::RenameIndicators(const coreNameInstrument& instrument)
{
    NewsViewerContext* module = NewsViewerContext::Instance();
    if (!module)
        return true;
    for (const AbstractIndicator* part : { static_cast<const AbstractIndicator*>(m_graph.get()),
             static_cast<const AbstractIndicator*>(m_news.get()) }) {
        if (part)
            module->GetCoreModuleWrapper()->CoreRenameDpa(part->GetHandle(), instrument);
    }
    return true;
}

void NewsFinanceIndicator::ShowNewsBody(const NewsfeedModule::CNewsDataPointTitle& title, long) const
{
    if (m_news)
        CNewsfeedModuleWrapper().ShowNewsBody(nullptr, title.id);
}

void NewsFinanceIndicator::AddViewer(NewsPanel* panel)
{
    m_viewers.insert(panel);
    // A new panel is filled at once rather than at the next update.
    if (panel && m_news)
        panel->UpdateAllNews(m_news.get());
}

void NewsFinanceIndicator::RemoveViewer(NewsPanel* panel)
{
    m_viewers.erase(panel);
}

} // namespace Components
