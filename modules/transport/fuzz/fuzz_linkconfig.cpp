// "transport.cfg" as the link module reads it, from arbitrary bytes: both address sets, the
// login, the education switch, the derivation texts and the proxy test's servers. Every host
// ends inside its field, and the login texts keep to their bound.
#include "common/fuzz/fuzzinput.h"
#include "common/fuzz/xercespool.h"
#include "modules/transport/linkmodule/config/clinkconfig.h"

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader opens the file for each value it reads: seven parses an input.
    ZqFuzz::XercesPool::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ZqFuzz::writeInput(QStringLiteral("transport.cfg"), data, size);
    const transport::CLinkConfig config(path);
    for (auto set : { transport::CLinkConfig::Standard, transport::CLinkConfig::Orsel }) {
        auto address = std::make_unique<TransportConfig::Address>();
        std::memset(address.get(), 0, sizeof(TransportConfig::Address));
        config.loadAddress(set, *address);
        ZqFuzz::checkEnds(address->rtHostFirst);
        ZqFuzz::checkEnds(address->rtHostSecond);
        ZqFuzz::checkEnds(address->histHostFirst);
        ZqFuzz::checkEnds(address->histHostSecond);
    }
    for (bool competition : { false, true }) {
        const transport::CLinkConfig::Credentials login = config.loadLogin(competition);
        if (login.login.size() > 254 || login.password.size() > 254)
            __builtin_trap();
    }
    config.loadEducation();
    QByteArray prefix;
    QByteArray suffix;
    config.loadDerivation(prefix, suffix);
    transport::CLinkConfig::Server quotes;
    transport::CLinkConfig::Server history;
    config.loadProxyTestServers(quotes, history);
    return 0;
}
