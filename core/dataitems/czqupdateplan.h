#pragma once

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "core/dataitems/czqcoredatatable.h"

#include <cstdint>
#include <vector>

class CSubscribeData;
class CZqCoreDataItem;
class CZqCoreDataTable;

// The walk of an update below one item (its subscribers told, each dependent's owner called, its
// line studies and its own dependents calculated, then its own walk), recorded as a flat list of
// steps in the order the walk takes them. It is replayed while the table's graph count is the one
// it was recorded at; when a step changes the graph, the rest of the walk runs live from there.
class CZqUpdatePlan
{
public:
    bool current(uint64_t changes) const { return m_changes == changes; }
    bool running() const { return m_running > 0; }
    void record(CZqCoreDataItem* item, uint64_t changes);
    void run(CZqCoreDataTable* table, const coreTypeUpdateDpa& update)
    {
        if (m_single)
            runSingle(table, update);
        else
            runAll(table, update);
    }
    // The whole walk is one subscriber told (an item with one view and no dependents).
    bool single() const { return m_single; }
    // run() of a single plan in the outermost walk, where no plan runs: the running mark goes to 1
    // and back to 0. Of one delivery nothing is left unless the graph changed meanwhile: a new
    // kind of the owner's record alone changes nothing, as the live walk would find no more
    // subscribers to tell and dependents that do nothing.
    void runSingleOutermost(CZqCoreDataTable* table, const coreTypeUpdateDpa& update)
    {
        m_running = 1;
        m_first.record->update = update;
        table->sendDuringWalk(
            m_first.receiver, CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_first.record), 0);
        if (__builtin_expect(table->graphChanges() != m_changes, 0))
            resume(table, m_first.step, 1, static_cast<unsigned>(update.kind), update);
        m_running = 0;
    }

private:
    // Marks the plan as running for a scope, so that nothing records it anew meanwhile. Scopes
    // nest: each puts back the count it found.
    struct Running
    {
        explicit Running(int& count)
            : count(count)
            , before(count)
        {
            count = before + 1;
        }
        ~Running() { count = before; }
        int& count;
        const int before;
    };
    enum class Op : uint8_t { Deliver, Owner, LineStudies };
    struct Step
    {
        Op op;
        int32_t frame;
        // Owner, LineStudies: the dependent at `index` of its frame's dependents.
        int32_t index;
        CZqCoreDataItem* item;
        // Deliver: the subscribers of the frame's item, m_deliveries[first, end).
        uint32_t first;
        uint32_t end;
    };
    // One subscriber told of the update, with its record, filled when the plan is recorded: the
    // item's name cannot change while the plan is current (a new name is a graph change).
    struct Delivery
    {
        CSubscribeData* subscriber;
        void* receiver;
        coreCoreUpdateDpaData* record;
        // The Deliver step it belongs to.
        uint32_t step;
    };
    // What a replay runs: the steps, with the deliveries of consecutive Deliver steps joined into
    // one run (m_deliveries[first, end)); `step` is the first step it stands for.
    struct Run
    {
        Op op;
        uint32_t step;
        uint32_t first;
        uint32_t end;
    };
    // One walk: an item's update walk, or its calculation walk (calcData) below an update.
    struct Frame
    {
        CZqCoreDataItem* item;
        int32_t parent;
        int32_t index;
        int32_t first;
        int32_t count;
        bool update;
    };

    void runAll(CZqCoreDataTable* table, const coreTypeUpdateDpa& update);
    // runAll() for a walk of one delivery, without the walk through the runs.
    void runSingle(CZqCoreDataTable* table, const coreTypeUpdateDpa& update)
    {
        Running running(m_running);
        const int32_t kind = update.kind;
        m_first.record->update = update;
        table->sendDuringWalk(
            m_first.receiver, CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(m_first.record), 0);
        if (table->graphChanges() != m_changes || update.kind != kind)
            resume(table, m_first.step, 1, static_cast<unsigned>(kind), update);
    }
    // The live walk of `item`'s update from the subscriber after `told` on.
    static void continueAfter(CZqCoreDataItem* item, CSubscribeData* told, const coreTypeUpdateDpa& update);
    int32_t addFrame(CZqCoreDataItem* item, bool update, int32_t parent, int32_t index);
    void recordUpdate(CZqCoreDataItem* item, int32_t parent, int32_t index);
    void recordCalculation(CZqCoreDataItem* item, int32_t parent, int32_t index);
    void resume(CZqCoreDataTable* table, size_t step, uint32_t delivered, unsigned start,
        const coreTypeUpdateDpa& update);
    void continueFrame(CZqCoreDataTable* table, int32_t frame, int32_t from, unsigned start,
        const coreTypeUpdateDpa& update);
    void finishFrame(CZqCoreDataTable* table, int32_t frame, unsigned start, const coreTypeUpdateDpa& update);

    std::vector<Step> m_steps;
    std::vector<Run> m_runs;
    std::vector<Delivery> m_deliveries;
    std::vector<Frame> m_frames;
    std::vector<CZqCoreDataItem*> m_dependents;
    // The graph count the plan was recorded at; none before it is recorded.
    uint64_t m_changes = ~uint64_t(0);
    // m_deliveries' first, at hand for a walk of one delivery.
    Delivery m_first {};
    // The whole walk is one subscriber told (an item with one view and no dependents).
    bool m_single = false;
    int m_running = 0;
};
