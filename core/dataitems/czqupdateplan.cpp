#include "core/dataitems/czqupdateplan.h"

#include "core/api/dataitemmessages.h"
#include "core/dataitems/czqcoredataitem.h"
#include "core/dataitems/czqcoredatatable.h"

namespace {
// Marks the plan as running for a scope, so that nothing records it anew meanwhile.
struct Running
{
    explicit Running(int& count)
        : count(count)
    {
        ++count;
    }
    ~Running() { --count; }
    int& count;
};
} // namespace

int32_t CZqUpdatePlan::addFrame(CZqCoreDataItem* item, bool update, int32_t parent, int32_t index)
{
    const auto first = static_cast<int32_t>(m_dependents.size());
    for (BaseList* node = item->dependents().head(); node; node = node->next)
        m_dependents.push_back(static_cast<CZqCoreDataItem*>(node->element));
    const auto count = static_cast<int32_t>(m_dependents.size()) - first;
    m_frames.push_back(Frame { item, parent, index, first, count, update });
    return static_cast<int32_t>(m_frames.size()) - 1;
}

void CZqUpdatePlan::recordUpdate(CZqCoreDataItem* item, int32_t parent, int32_t index)
{
    // The subscribers are told first, then the dependents as the list stands.
    const int32_t frame = addFrame(item, true, parent, index);
    for (BaseList* node = item->subscribers().head(); node; node = node->next) {
        CSubscribeData* subscriber = CSubscribeListData::record(node);
        if (subscriber->pendingDelete() || !subscriber->interfaceHandle())
            continue;
        m_steps.push_back(Step { Op::Deliver, frame, 0, item->nameVersion(), item, subscriber,
            subscriber->interfaceHandle(), node });
    }
    const Frame taken = m_frames[size_t(frame)];
    for (int32_t i = 0; i < taken.count; ++i) {
        CZqCoreDataItem* dependent = m_dependents[size_t(taken.first + i)];
        if (dependent->hasOwnerCallback())
            m_steps.push_back(Step { Op::Owner, frame, i, 0, dependent, nullptr, nullptr, nullptr });
        if (dependent->lineStudies().count() > 0)
            m_steps.push_back(Step { Op::LineStudies, frame, i, 0, dependent, nullptr, nullptr, nullptr });
        recordCalculation(dependent, frame, i);
        recordUpdate(dependent, frame, i);
    }
}

void CZqUpdatePlan::recordCalculation(CZqCoreDataItem* item, int32_t parent, int32_t index)
{
    if (item->dependents().getCountList() == 0)
        return;
    const int32_t frame = addFrame(item, false, parent, index);
    const Frame taken = m_frames[size_t(frame)];
    for (int32_t i = 0; i < taken.count; ++i) {
        CZqCoreDataItem* dependent = m_dependents[size_t(taken.first + i)];
        if (dependent->hasOwnerCallback())
            m_steps.push_back(Step { Op::Owner, frame, i, 0, dependent, nullptr, nullptr, nullptr });
        if (dependent->lineStudies().count() > 0)
            m_steps.push_back(Step { Op::LineStudies, frame, i, 0, dependent, nullptr, nullptr, nullptr });
        recordCalculation(dependent, frame, i);
    }
}

void CZqUpdatePlan::record(CZqCoreDataItem* item, uint64_t changes)
{
    m_steps.clear();
    m_frames.clear();
    m_dependents.clear();
    recordUpdate(item, -1, 0);
    m_changes = changes;
    m_recorded = true;
}

void CZqUpdatePlan::run(CZqCoreDataTable* table, const coreTypeUpdateDpa& update)
{
    Running running(m_running);
    const unsigned start = static_cast<unsigned>(update.kind);
    const size_t count = m_steps.size();
    for (size_t k = 0; k < count; ++k) {
        const Step& step = m_steps[k];
        switch (step.op) {
        case Op::Deliver: {
            if (step.subscriber->pendingDelete())
                continue;
            coreCoreUpdateDpaData& record
                = step.subscriber->updateRecord(step.item, step.item->name(), step.nameVersion);
            record.update = update;
            table->send(step.receiver, CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(&record), 0);
            break;
        }
        case Op::Owner:
            step.item->callOwner(start);
            break;
        case Op::LineStudies:
            if (!table->isLoading())
                step.item->lineStudiesCalculate(start);
            break;
        }
        if (table->graphChanges() != m_changes) {
            resume(table, k, update);
            return;
        }
    }
}

// The graph changed during `step`: the walk goes on from there as the live walk would.
void CZqUpdatePlan::resume(CZqCoreDataTable* table, size_t step, const coreTypeUpdateDpa& update)
{
    const Step done = m_steps[step];
    const unsigned start = static_cast<unsigned>(update.kind);
    const Frame& frame = m_frames[size_t(done.frame)];
    switch (done.op) {
    case Op::Deliver:
        done.item->deliverUpdate(done.node->next, update);
        done.item->reShowDependents(update);
        finishFrame(table, done.frame, update);
        return;
    case Op::Owner:
        if (!table->isLoading())
            done.item->lineStudiesCalculate(start);
        [[fallthrough]];
    case Op::LineStudies:
        done.item->calcData(start, true);
        if (frame.update)
            done.item->reShowLive(update);
        continueFrame(table, done.frame, done.index + 1, update);
        return;
    }
}

void CZqUpdatePlan::continueFrame(
    CZqCoreDataTable* table, int32_t frame, int32_t from, const coreTypeUpdateDpa& update)
{
    const Frame walk = m_frames[size_t(frame)];
    const unsigned start = static_cast<unsigned>(update.kind);
    for (int32_t i = from; i < walk.count; ++i) {
        CZqCoreDataItem* dependent = m_dependents[size_t(walk.first + i)];
        dependent->callOwner(start);
        if (!table->isLoading())
            dependent->lineStudiesCalculate(start);
        dependent->calcData(start, true);
        if (walk.update)
            dependent->reShowLive(update);
    }
    finishFrame(table, frame, update);
}

void CZqUpdatePlan::finishFrame(CZqCoreDataTable* table, int32_t frame, const coreTypeUpdateDpa& update)
{
    const Frame walk = m_frames[size_t(frame)];
    if (walk.parent < 0)
        return;
    // A calculation walk inside an update walk is followed by that dependent's own update walk.
    if (!walk.update && m_frames[size_t(walk.parent)].update)
        walk.item->reShowLive(update);
    continueFrame(table, walk.parent, walk.index + 1, update);
}
