#pragma once

#include "api/dealingrecords.h"
#include "modules/dealing/api/dealingrecords.h"

#include <QString>

namespace TradeTable {

// One request of a card to the dealing desk (16051): a CommonDealingRequest and the data block of
// its kind, filled field by field, sent once.
class IDealingRequest
{
public:
    explicit IDealingRequest(DealingRequestTypes type);
    IDealingRequest(const IDealingRequest&) = delete;
    IDealingRequest& operator=(const IDealingRequest&) = delete;
    virtual ~IDealingRequest();

    virtual void SetLotValue(long long lot) = 0;
    virtual void SetInstrumentIdentifier(const QString& identifier) = 0;
    virtual void SetDealDirection(DealDirections direction) = 0;
    virtual void SetPrice(int points) = 0;
    virtual void SetIsRequote(bool requote) = 0;
    virtual void SetProfitLimit(bool withoutLimit, long long value) = 0;
    virtual void SetLossLimit(bool withoutLimit, long long value) = 0;

    void SetIdsObject(void* session) { m_request.account = session; }
    void SetRequestData(void* data) { m_request.data = data; }
    const CommonDealingRequest& Request() const { return m_request; }
    int Kind() const { return m_request.type; }
    // Sends 16051 to the dealing interface; true when it answers 0.
    bool Send(void* dealing);

protected:
    // The identifier's ASCII form in its 20 bytes, zero-padded, unterminated when it fills them.
    static void CopyIdentifier(char (&field)[kDealingIdentifierSize], const QString& identifier);

private:
    CommonDealingRequest m_request;
};

} // namespace TradeTable
