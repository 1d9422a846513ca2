// Pushes new-data updates from one price owner through the data item table to many window
// components and prints the rate and the cost of one delivered notification.

#include "common/text/fixedcopy.h"
#include "core/api/coremessages.h"
#include "core/api/dataitemmessages.h"
#include "core/dataitems/czqcoredatatable.h"
#include "core/dataitems/czqdatahost.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct Endpoint
{
    bool owner = false;
    long long received = 0;
    zqDataPointArray array;
};

Endpoint ownerEndpoint;
char ownerObject;

class BenchHost : public CZqDataHost
{
public:
    int SendToInterface(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override
    {
        auto* endpoint = static_cast<Endpoint*>(handle);
        if (!endpoint->owner) {
            ++endpoint->received;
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
    bool IsStopping() const override { return false; }
    bool GetInterfaceTriple(void*, coreInterfaceTriple*) const override { return false; }
    bool IsUndoRestoring() const override { return false; }
    void* CoreHandle() const override { return nullptr; }
    ZQ_SEND_MESSAGE CoreSend() const override { return nullptr; }
    void LogError(const QString&) const override { }
};

} // namespace

int main(int argc, char** argv)
{
    const int subscribers = argc > 1 ? std::atoi(argv[1]) : 200;
    const int updates = argc > 2 ? std::atoi(argv[2]) : 20000;

    BenchHost host;
    CZqCoreDataTable table(&host);
    ownerEndpoint.owner = true;
    std::memset(&ownerEndpoint.array, 0, sizeof(ownerEndpoint.array));

    // One chart per subscriber, all on views of the same symbol, as many charts of one instrument.
    std::vector<Endpoint> components(subscribers);
    void* symbol = nullptr;
    bool handled = false;
    for (Endpoint& component : components) {
        coreDemandsIndicator request;
        std::memset(&request, 0, sizeof(request));
        request.owner = &ownerEndpoint;
        Common::CopyFixed(request.name.name, u"EURUSD");
        Common::CopyFixed(request.name.type, "Bid");
        request.name.period = { 'I', 1, 0 };
        table.ReceiveMessage(CORE_CREATE_DPA_ITEM, reinterpret_cast<ZQ_WPARAM>(&request), 0, &handled);
        CORE_OBJECT_SYSTEM system { &component, &component };
        table.ReceiveMessage(CORE_ADD_WINDOW_COMPONENT, reinterpret_cast<ZQ_WPARAM>(request.item),
            reinterpret_cast<ZQ_LPARAM>(&system), &handled);
    }
    symbol = table.itemAt(0);

    coreTypeUpdateDpa update { ZQ_UPDATE_NEW_DATA, 0, 0 };
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < updates; ++i)
        table.ReceiveMessage(CORE_UPDATE_DPA, reinterpret_cast<ZQ_WPARAM>(symbol),
            reinterpret_cast<ZQ_LPARAM>(&update), &handled);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    long long delivered = 0;
    for (const Endpoint& component : components)
        delivered += component.received;
    std::printf(
        "subscribers: %d, updates: %d, notifications delivered: %lld\n", subscribers, updates, delivered);
    std::printf("updates per second: %.0f\n", updates / seconds);
    std::printf("cost per delivered notification: %.1f ns\n", delivered ? seconds * 1e9 / delivered : 0.0);
    return delivered == static_cast<long long>(subscribers) * updates ? 0 : 1;
}
