#pragma once

#include "api/transportmessages.h"
#include "framework/wrappers/cabstractmodulewrapper.h"

#include <QStringList>

#include <vector>

// The price link ("CANDLE", "QUORVEL", "CANDLE_QUORVEL").
class LinkModuleWrapper : public CAbstractModuleWrapper
{
public:
    bool ZqtrGetListInstrumentsCount(int& count) const;
    bool ZqtrGetExListInstrument(zqtrExListInstrument* list) const;
    bool ZqtrGetElstData(coreNameInstrument& key, zqtrElstData& out) const;
    bool ZqtrGetLastCandle(void* series, coreCalcDpa& out) const;
    bool ZqtrAddSubscribeListInstrument(void* interface, void* object) const;
    bool ZqtrAddSubscribeInstrument(void* interface, void* object, coreNameInstrument& key) const;
    // The subscriber is the module's event interface with `object`.
    bool ZqtrAddSubscribeInstrument(void* object, coreNameInstrument& key) const;
    // The key goes first here, the reverse of the subscription.
    bool ZqtrDelSubscribeInstrument(void* interface, void* object, coreNameInstrument& key) const;
    bool ZqtrDelSubscribeInstrument(void* object, coreNameInstrument& key) const;

    bool GetInstruments(std::vector<zqtrExNameInstr>& out) const;
    QStringList GetInstrumentShortNameList() const;
    // "first external name/second external name" per instrument.
    QStringList GetInstrumentFullNameList() const;

protected:
    void* InitHandle() const override;

private:
    std::vector<zqtrExNameInstr> FetchList() const;
};
