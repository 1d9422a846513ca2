// The readers of the news server's bytes over arbitrary input cut into arbitrary chunks: the
// framing hands the same lines as a search over the whole stream, and each line goes through
// the reply classes, the news line reader and the body reader.

#include "framework/module/cmodule.h"
#include "modules/news/client/newsbaseclient.h"
#include "modules/news/protocol/creaditembody.h"
#include "modules/news/protocol/creaditemnews.h"
#include "modules/news/protocol/replyclass.h"
#include "net/job/jobmanager.h"
#include "net/proxy/cproxysettings.h"
#include "net/socket/socketmanager.h"
#include "net/thread/mutexlocker.h"
#include "net/thread/workingthread.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

CModule* GetModule()
{
    return nullptr;
}

namespace {

using namespace NewsfeedModule;

// A client that never connects, for the readers that belong to one.
NewsBaseClient& Client()
{
    static Communication::WorkingThread thread;
    static Communication::JobManager* jobs = thread.CreateManager<Communication::JobManager>();
    static Communication::SocketManager* sockets = thread.CreateManager<Communication::SocketManager>();
    static boost::intrusive_ptr<NewsBaseClient> client(
        new NewsBaseClient(*jobs, *sockets, nullptr, QStringLiteral("rus"), Communication::CProxySettings()));
    return *client;
}

std::vector<std::string> Frame(const std::string& stream, size_t chunk)
{
    Communication::TextPacket packet { Communication::Buffer(std::string("\r\n")),
        Communication::Buffer('\0') };
    std::vector<std::string> lines;
    for (size_t from = 0; from < stream.size(); from += chunk) {
        Communication::Buffer input(
            stream.data() + from, (unsigned long)std::min(chunk, stream.size() - from));
        while (input.GetSize() > 0) {
            const unsigned long before = input.GetSize();
            packet.Append(input);
            if (packet.IsComplete()) {
                const Communication::Buffer line = packet.AcceptBuffer();
                // Every handed line ends in the one NUL of the suffix.
                if (line.GetSize() == 0 || line[line.GetSize() - 1] != '\0')
                    __builtin_trap();
                lines.emplace_back(line.GetData(), line.GetSize());
            } else if (input.GetSize() == before) {
                __builtin_trap();
            }
        }
    }
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t chunk = 1 + data[0] % 23;
    const std::string stream(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::vector<std::string> whole = Frame(stream, stream.size() + 1);
    if (Frame(stream, chunk) != whole)
        __builtin_trap();
    CReadItemBody body(Client());
    body.StartWork();
    for (const std::string& line : whole) {
        const bool ok = isOk(line.data(), line.size());
        const bool bad = isBad(line.data(), line.size());
        if (ok && bad)
            __builtin_trap();
        if (isPoint(line.data(), line.size()) && line[0] != '.')
            __builtin_trap();
        const CReadItemNews::Item item = CReadItemNews::AddNews(line.data(), line.size());
        if (item.title.size() > int(line.size()))
            __builtin_trap();
        if (!ok && !bad && !isPoint(line.data(), line.size()))
            body.DoWork(Communication::Buffer(line.data(), line.size()));
    }
    return 0;
}
