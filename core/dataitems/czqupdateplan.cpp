#include "core/dataitems/czqupdateplan.h"

#include "api/dataitemmessages.h"
#include "core/dataitems/czqcoredataitem.h"
#include "core/dataitems/czqcoredatatable.h"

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
    const auto first = static_cast<uint32_t>(m_deliveries.size());
    for (BaseList* node = item->subscribers().head(); node; node = node->next) {
        CSubscribeData* subscriber = CSubscribeListData::record(node);
        if (subscriber->pendingDelete() || !subscriber->interfaceHandle())
            continue;
        m_deliveries.push_back(Delivery { subscriber, subscriber->interfaceHandle(),
            &subscriber->updateRecord(item, item->name(), item->nameVersion()),
            static_cast<uint32_t>(m_steps.size()) });
    }
    const auto end = static_cast<uint32_t>(m_deliveries.size());
    if (end > first)
        m_steps.push_back(Step { Op::Deliver, frame, 0, item, first, end });
    const Frame taken = m_frames[size_t(frame)];
    for (int32_t i = 0; i < taken.count; ++i) {
        CZqCoreDataItem* dependent = m_dependents[size_t(taken.first + i)];
        if (dependent->hasOwnerCallback())
            m_steps.push_back(Step { Op::Owner, frame, i, dependent, 0, 0 });
        if (dependent->lineStudies().count() > 0)
            m_steps.push_back(Step { Op::LineStudies, frame, i, dependent, 0, 0 });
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
            m_steps.push_back(Step { Op::Owner, frame, i, dependent, 0, 0 });
        if (dependent->lineStudies().count() > 0)
            m_steps.push_back(Step { Op::LineStudies, frame, i, dependent, 0, 0 });
        recordCalculation(dependent, frame, i);
    }
}

void CZqUpdatePlan::record(CZqCoreDataItem* item, uint64_t changes)
{
    m_steps.clear();
    m_runs.clear();
    m_deliveries.clear();
    m_frames.clear();
    m_dependents.clear();
    recordUpdate(item, -1, 0);
    for (size_t k = 0; k < m_steps.size(); ++k) {
        const Step& step = m_steps[k];
        if (step.op == Op::Deliver && !m_runs.empty() && m_runs.back().op == Op::Deliver
            && m_runs.back().end == step.first)
            m_runs.back().end = step.end;
        else
            m_runs.push_back(Run { step.op, static_cast<uint32_t>(k), step.first, step.end });
    }
    m_single = m_runs.size() == 1 && m_runs.front().op == Op::Deliver
        && m_runs.front().end - m_runs.front().first == 1;
    m_first = m_deliveries.empty() ? Delivery {} : m_deliveries.front();
    m_changes = changes;
}

void CZqUpdatePlan::runAll(CZqCoreDataTable* table, const coreTypeUpdateDpa& update)
{
    Running running(m_running);
    // A handler may change the owner's record on the way: each subscriber gets it as it is then,
    // and a new kind (which the walks begun later take) ends the replay.
    const int32_t kind = update.kind;
    const unsigned start = static_cast<unsigned>(kind);
    // Nothing records the plan anew while it runs: its lists stay where they are.
    const Run* runs = m_runs.data();
    const Step* steps = m_steps.data();
    const Delivery* deliveries = m_deliveries.data();
    const size_t count = m_runs.size();
    const uint64_t changes = m_changes;
    // The graph count stays where it is: in hand, so that a check costs no new look at the table.
    const uint64_t* const graph = table->graphCounter();
    for (size_t k = 0; k < count; ++k) {
        const Run& run = runs[k];
        switch (run.op) {
        case Op::Deliver:
            for (const Delivery *delivery = deliveries + run.first, *end = deliveries + run.end;
                 delivery != end; ++delivery) {
                // A subscriber marked for removal meanwhile changed the graph: none is here.
                delivery->record->update = update;
                table->sendDuringWalk(
                    delivery->receiver, CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(delivery->record), 0);
                if (*graph != changes || update.kind != kind) {
                    resume(table, delivery->step, static_cast<uint32_t>(delivery - deliveries) + 1, start,
                        update);
                    return;
                }
            }
            continue;
        case Op::Owner:
            steps[run.step].item->callOwner(start);
            break;
        case Op::LineStudies:
            if (!table->isLoading())
                steps[run.step].item->lineStudiesCalculate(start);
            break;
        }
        if (*graph != changes || update.kind != kind) {
            resume(table, run.step, 0, start, update);
            return;
        }
    }
}

// The graph or the kind of the owner's record changed during `step` (a delivery: before
// m_deliveries[delivered]): the walk goes on from there as the live walk would. `start` is the
// kind the walks begun before took.
void CZqUpdatePlan::resume(
    CZqCoreDataTable* table, size_t step, uint32_t delivered, unsigned start, const coreTypeUpdateDpa& update)
{
    const Step done = m_steps[step];
    const Frame& frame = m_frames[size_t(done.frame)];
    switch (done.op) {
    case Op::Deliver:
        continueAfter(done.item, m_deliveries[delivered - 1].subscriber, update);
        finishFrame(table, done.frame, start, update);
        return;
    case Op::Owner:
        if (!table->isLoading())
            done.item->lineStudiesCalculate(start);
        [[fallthrough]];
    case Op::LineStudies:
        done.item->calcData(start, true);
        if (frame.update)
            done.item->reShowLive(update);
        continueFrame(table, done.frame, done.index + 1, start, update);
        return;
    }
}

void CZqUpdatePlan::continueAfter(
    CZqCoreDataItem* item, CSubscribeData* told, const coreTypeUpdateDpa& update)
{
    // The subscriber just told is still listed: removals wait for the end of the walk.
    BaseList* node = item->subscribers().head();
    while (node && CSubscribeListData::record(node) != told)
        node = node->next;
    item->deliverUpdate(node ? node->next : nullptr, update);
    item->reShowDependents(update);
}

void CZqUpdatePlan::continueFrame(
    CZqCoreDataTable* table, int32_t frame, int32_t from, unsigned start, const coreTypeUpdateDpa& update)
{
    const Frame walk = m_frames[size_t(frame)];
    for (int32_t i = from; i < walk.count; ++i) {
        CZqCoreDataItem* dependent = m_dependents[size_t(walk.first + i)];
        dependent->callOwner(start);
        if (!table->isLoading())
            dependent->lineStudiesCalculate(start);
        dependent->calcData(start, true);
        if (walk.update)
            dependent->reShowLive(update);
    }
    finishFrame(table, frame, start, update);
}

void CZqUpdatePlan::finishFrame(
    CZqCoreDataTable* table, int32_t frame, unsigned start, const coreTypeUpdateDpa& update)
{
    const Frame walk = m_frames[size_t(frame)];
    if (walk.parent < 0)
        return;
    // A calculation walk inside an update walk is followed by that dependent's own update walk.
    if (!walk.update && m_frames[size_t(walk.parent)].update)
        walk.item->reShowLive(update);
    continueFrame(table, walk.parent, walk.index + 1, start, update);
}
