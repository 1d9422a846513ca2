/*
 * Holds one confirmation in the units of the wire, whichever source it was read from. The static
 * From methods create it, the plain getters return stored values, and getLot, getLimitTPValue and
 * getLimitSLValue scale them for display. Only commission, lot, confirm state and deliverer can be
 * changed afterwards.
 */
#pragma once

#include "modules/dealing/protocol/cpositionnlf.h"

#include <QString>

#include <cstdint>

namespace Common {
class CSettings;
}
namespace IdsModule {
class IdsInstrumentsInfoDeliverer;
}
namespace Packet {
class IdsXml;
}

// The server's confirmation of a deal, a position change or a change of its limits.
class CChangePosNlf
{
public:
    // No From method sets this state, so a confirmation is New until setConfirmState is called.
    enum ConfirmState { ConfirmStateTaken = 0, ConfirmStateNew = 1 };
    typedef CPositionNlf::Limit Limit;

    explicit CChangePosNlf(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer = nullptr)
        : m_deliverer(deliverer)
    {
    }

    // The wire records (148/149, 178/179, 180, 191), each at least as long as its layout.
    static CChangePosNlf FromMdAdd(const unsigned char* p);
    static CChangePosNlf FromMdAddEx(const unsigned char* p);
    static CChangePosNlf FromConfirmComm(const unsigned char* p);
    static CChangePosNlf FromInstantConfirm(const unsigned char* p);
    // The XML deal and order confirmations, the root of their packet.
    static CChangePosNlf FromXmlDeal(const Common::CSettings& root, int processId);
    static CChangePosNlf FromXmlOrder(const Common::CSettings& root, int processId);
    static CChangePosNlf FromXmlDeal(const Packet::IdsXml& message);
    static CChangePosNlf FromXmlOrder(const Packet::IdsXml& message);

    int getInstrId() const { return m_instrumentId; }
    int64_t getLotInt() const { return m_lot; }
    // The stored ten-thousandths as a double, not lots: 15000 here is 1.5 from getLot.
    double getLotNum() const { return double(m_lot); }
    double getLot() const;
    void setLot(double lots);
    double getPrice() const { return m_price; }
    // Same value as getPrice; neither applies the instrument's precision.
    double getFltPrice() const { return m_price; }
    const Limit& getLimitTP() const { return m_takeProfit; }
    const Limit& getLimitSL() const { return m_stopLoss; }
    int getLimitTPState() const { return m_takeProfit.state; }
    int getLimitSLState() const { return m_stopLoss.state; }
    double getLimitTPValue() const;
    double getLimitSLValue() const;
    double getComm() const { return m_commission; }
    void setComm(double commission) { m_commission = commission; }
    bool IsComissionSpecial() const { return m_specialCommission != 0; }
    double getDate() const { return m_date; }
    int getSubCode() const { return m_subCode; }
    double getResult() const { return m_result; }
    double getRetComm() const { return m_returnedCommission; }
    int getProcessId() const { return m_processId; }
    ConfirmState getConfirmState() const { return m_state; }
    void setConfirmState(ConfirmState state) { m_state = state; }
    int64_t getSummVal() const { return m_sumValue; }
    int getTypeConfirm() const { return m_type; }
    int getInstant() const { return m_instant; }
    QString GetMessage() const { return m_message; }
    void setIdsObject(const IdsModule::IdsInstrumentsInfoDeliverer* deliverer) { m_deliverer = deliverer; }
    // 0 without a deliverer or a known instrument.
    int getPrecision() const;
    // The rate derived from sum and lot, or the stored price when either is 0.
    double getRateBySumVal() const;

private:
    ConfirmState m_state = ConfirmStateNew;
    // 1 for record 180, record 191 and the XML deal; 0 for the other sources.
    int32_t m_instant = 0;
    uint8_t m_instrumentId = 0;
    // Signed, in ten-thousandths of a lot; isClosePosition in the position list relies on the
    // sign.
    int64_t m_lot = 0;
    double m_price = 0;
    // State and value, the value in hundredths; state 1 is what the position list counts as a set
    // order.
    Limit m_takeProfit;
    Limit m_stopLoss;
    double m_commission = 0;
    uint8_t m_specialCommission = 0;
    double m_date = 0;
    double m_returnedCommission = 0;
    double m_result = 0;
    uint8_t m_subCode = 0;
    // -1 after FromConfirmComm, 0 where the source gives none.
    int32_t m_processId = 0;
    int64_t m_sumValue = 0;
    // 1 for record 191 and the XML deal, otherwise 0.
    int32_t m_type = 0;
    QString m_message;
    // Not owned: it must outlive this object and its copies as long as getPrecision is called.
    const IdsModule::IdsInstrumentsInfoDeliverer* m_deliverer = nullptr;
};
