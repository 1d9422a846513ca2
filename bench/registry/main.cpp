// Pushes new-data updates from one price owner through the data item table to N window
// components (N = 1, 10, 100, 1000) beside a plain loop that hands the same record to the same
// delivery function once per subscriber.
// The output ends with one "ratio <figure> <project/anchor> goal <op><value>" line a figure.

#include "api/coremessages.h"
#include "api/dataitemmessages.h"
#include "bench/benchmedian.h"
#include "common/text/fixedcopy.h"
#include "core/dataitems/czqcoredatatable.h"
#include "core/dataitems/czqdatahost.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Endpoint
{
    bool owner = false;
    long long received = 0;
    int32_t lastKind = 0;
    zqDataPointArray array;
};

char ownerObject;

class BenchHost : public CZqDataHost
{
public:
    // Out of line: the compiler would otherwise guess the anchor's receiver and inline the body
    // into its loop, and the anchor would call no function.
    __attribute__((noinline)) int SendToInterface(
        void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override
    {
        auto* endpoint = static_cast<Endpoint*>(handle);
        if (!endpoint->owner) {
            ++endpoint->received;
            endpoint->lastKind = reinterpret_cast<const coreCoreUpdateDpaData*>(p1)->update.kind;
            return 0;
        }
        switch (message) {
        case CORE_GET_ITEM_KIND:
            *reinterpret_cast<int32_t*>(p1) = 1;
            break;
        case CORE_CREATE_INDICATOR_OBJECT:
            reinterpret_cast<coreCreateIndicator*>(p1)->ownerObject = &ownerObject;
            break;
        case CORE_GET_COUNT_DATA_ARRAY:
            *reinterpret_cast<int32_t*>(p2) = 1;
            break;
        case CORE_GET_OUT_DATA_ARRAY:
            reinterpret_cast<coreListCreateData*>(p2)->arrays[0] = &endpoint->array;
            break;
        default:
            break;
        }
        return 0;
    }
    bool IsStopping() const override { return stopping; }
    const bool* StoppingFlag() const override { return &stopping; }
    bool GetInterfaceTriple(void*, coreInterfaceTriple*) const override { return false; }
    bool IsUndoRestoring() const override { return false; }
    void* CoreHandle() const override { return nullptr; }
    ZQ_SEND_MESSAGE CoreSend() const override { return nullptr; }
    void LogError(const QString&) const override { }

    bool stopping = false;
};

// One chart per subscriber, all on views of the same symbol, as many charts of one instrument.
struct Setup
{
    explicit Setup(int subscribers)
        : table(&host)
        , components(size_t(subscribers))
    {
        owner.owner = true;
        std::memset(&owner.array, 0, sizeof(owner.array));
        bool handled = false;
        for (Endpoint& component : components) {
            coreDemandsIndicator request;
            std::memset(&request, 0, sizeof(request));
            request.owner = &owner;
            Common::CopyFixed(request.name.name, u"EURUSD");
            Common::CopyFixed(request.name.type, "Bid");
            request.name.period = { 'I', 1, 0 };
            table.ReceiveMessage(CORE_CREATE_DPA_ITEM, reinterpret_cast<ZQ_WPARAM>(&request), 0, &handled);
            CORE_OBJECT_SYSTEM system { &component, &component };
            table.ReceiveMessage(CORE_ADD_WINDOW_COMPONENT, reinterpret_cast<ZQ_WPARAM>(request.item),
                reinterpret_cast<ZQ_LPARAM>(&system), &handled);
        }
        symbol = table.itemAt(0);
    }

    long long delivered() const
    {
        long long total = 0;
        for (const Endpoint& component : components)
            total += component.received;
        return total;
    }

    BenchHost host;
    CZqCoreDataTable table;
    Endpoint owner;
    std::vector<Endpoint> components;
    void* symbol = nullptr;
};

} // namespace

int main()
{
    using namespace BenchMedian;
    std::vector<Figure> figures;
    bool ok = true;
    for (int subscribers : { 1, 10, 100, 1000 }) {
        const int updates = 2000000 / subscribers;
        Setup setup(subscribers);
        bool handled = false;
        coreTypeUpdateDpa update { ZQ_UPDATE_NEW_DATA, 0, 0 };
        const auto project = [&] {
            for (int i = 0; i < updates; ++i)
                setup.table.ReceiveMessage(CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(setup.symbol),
                    reinterpret_cast<ZQ_LPARAM>(&update), &handled);
        };

        // The plain loop: each subscriber's record, filled once, gets the update and one call.
        std::vector<coreCoreUpdateDpaData> records(static_cast<size_t>(subscribers));
        for (int s = 0; s < subscribers; ++s) {
            std::memset(&records[size_t(s)], 0, sizeof(coreCoreUpdateDpaData));
            records[size_t(s)].subscriberInterface = &setup.components[size_t(s)];
            records[size_t(s)].subscriberObject = &setup.components[size_t(s)];
        }
        // Read back through a volatile, so that the call stays a call through the interface.
        CZqDataHost* volatile opaque = &setup.host;
        CZqDataHost* host = opaque;
        const auto anchor = [&] {
            for (int i = 0; i < updates; ++i) {
                for (coreCoreUpdateDpaData& record : records) {
                    record.update = update;
                    host->SendToInterface(
                        record.subscriberInterface, CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(&record), 0);
                }
            }
        };
        // The runs are short: more of them, the project's and the anchor's in turn.
        constexpr int kRuns = 15;
        const auto [projectTime, anchorTime] = medians(project, anchor, kRuns);
        ok = setup.delivered() == 2LL * kRuns * subscribers * updates && ok;
        const std::string name = "owner-update-to-" + std::to_string(subscribers);
        figures.push_back({ name,
            compare(name.c_str(), projectTime, anchorTime, double(updates) * subscribers, "notification"),
            "<=3" });
    }
    std::printf("every subscriber got every update: %s\n", ok ? "yes" : "NO");
    printRatios(figures);
    return ok ? 0 : 1;
}
