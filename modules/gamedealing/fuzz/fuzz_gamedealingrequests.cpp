// The local dealing server's requests over arbitrary bodies: the login's decoding, every
// binary request of a logged-in account run on a worker that is not started, and XML chunks
// joined into messages and run as requests. The input is a list of records: one byte request
// type, two bytes length, the body.
#include "modules/dealing/protocol/xml/cterminalxmlreceived.h"
#include "modules/dealing/protocol/xml/idsxml.h"
#include "modules/gamedealing/server/frames/cidspacket.h"
#include "modules/gamedealing/server/requests/cauthorizequery.h"
#include "modules/gamedealing/server/requests/requestfactory.h"
#include "modules/gamedealing/server/worker/cmainworker.h"

#include "api/datapointrecords.h"
#include "framework/module/cmodule.h"
#include "framework/module/moduleexports.h"

#include <QCoreApplication>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

// The module the worker runs in; it reaches no core.
class FuzzModule : public CModule
{
public:
    void InitializeModuleInfo() override { SetModuleName(QStringLiteral("FuzzModule")); }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

ZQ_DECLARE_MODULE(FuzzModule)

namespace {

main_work::CMainWorker& Worker()
{
    static int argc = 1;
    static char name[] = "fuzz_gamedealingrequests";
    static char* argv[] = { name, nullptr };
    static QCoreApplication application(argc, argv);
    // The settings trees are Xerces documents; the terminal's core starts Xerces.
    static const bool xerces = (xercesc::XMLPlatformUtils::Initialize(), true);
    (void)xerces;
    static main_work::CMainWorker worker(
        main_work::CMainWorker::Settings(), [](int) {},
        [](const char* key) { return QString::fromLatin1(key); });
    static bool quoted = false;
    if (!quoted) {
        quoted = true;
        for (const auto& item : worker.Subscriptions().Items()) {
            const coreCalcDpa bar { 1700000000, 1.25, 1.25, 1.25, 1.25, 1 };
            item->UpdateQuote(bar);
        }
    }
    return worker;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    main_work::CMainWorker& worker = Worker();
    main_client::CMainClient* account
        = worker.mc_createClient(QStringLiteral("fuzz"), QStringLiteral("fuzz"));
    // Replies to an owner of no link kind are dropped by the output queue.
    const owner_out::COwnerClient owner(account, owner_out::COwnerClient::None);
    std::shared_ptr<Packet::IdsXml> message;
    size_t at = 0;
    while (at + 3 <= size) {
        const int type = data[at];
        const size_t length = std::min<size_t>(size_t(data[at + 1] | (data[at + 2] << 8)), size - at - 3);
        const uint8_t* body = data + at + 3;
        at += 3 + length;
        const server_packet::CIdsPacket frame(uint8_t(type), body, int(length));
        try {
            if (type == 141 || type == 164) {
                base_query::CAuthorizeQuery login(worker, owner, nullptr, frame);
                (void)login.Login();
                continue;
            }
            if (type == 216) {
                const CTerminalXmlReceived chunk(reinterpret_cast<const char*>(body), int(length));
                if (!message)
                    message = std::make_shared<Packet::IdsXml>(chunk);
                else if (message->IsPacketPart(chunk))
                    message->AddPart(chunk);
                if (message->IsEnded()) {
                    if (!message->IsDropped()) {
                        std::unique_ptr<base_query::CBaseQuery> query(
                            base_query::CreateXmlQuery(worker, owner, message));
                        if (query)
                            query->DoPacket();
                    }
                    message.reset();
                }
                continue;
            }
            std::unique_ptr<base_query::CBaseQuery> query(
                base_query::CreateQuery(worker, owner, nullptr, frame));
            if (query)
                query->DoPacket();
        } catch (const std::runtime_error&) {
            // A malformed chunk: the server drops its frame.
        }
    }
    worker.Operations().freeData();
    worker.Output().freeData();
    return 0;
}
