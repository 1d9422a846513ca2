// "transport.cfg" as the core reads it, from arbitrary bytes: every host of the server record
// ends inside its field and the game file name inside its own, whatever the file holds.
#include "api/transportconfig.h"
#include "common/fuzz/fuzzinput.h"
#include "core/transport/readcfg.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = ZqFuzz::writeInput(QStringLiteral("transport.cfg"), data, size);
    auto record = std::make_unique<TransportConfig>();
    std::memset(record.get(), 0, sizeof(TransportConfig));
    Local::ReadCfg(path, *record, QStringLiteral("Address ZqV1"));
    const TransportConfig::Address& quotes = record->quotes;
    ZqFuzz::checkEnds(quotes.rtHostFirst);
    ZqFuzz::checkEnds(quotes.rtHostSecond);
    ZqFuzz::checkEnds(quotes.histHostFirst);
    ZqFuzz::checkEnds(quotes.histHostSecond);
    ZqFuzz::checkEnds(record->newsHostFirst);
    ZqFuzz::checkEnds(record->newsHostSecond);
    ZqFuzz::checkEnds(record->dealerHostFirst);
    ZqFuzz::checkEnds(record->dealerHostSecond);
    ZqFuzz::checkEnds(record->dataHostFirst);
    ZqFuzz::checkEnds(record->dataHostSecond);
    bool ended = false;
    for (char16_t unit : record->gameFileName)
        ended = ended || unit == 0;
    if (!ended)
        __builtin_trap();
    return 0;
}
