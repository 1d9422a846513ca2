/*
 * Turns each form of server confirmation, binary record or XML, into one CChangePosNlf, and
 * converts its stored integers into lots, amounts and a rate on request. Each From method starts
 * from a default object and fills only what its source carries, so the other fields keep their
 * defaults. None of them sets the deliverer, which has to be given through setIdsObject before
 * getPrecision can find the instrument. The binary readers take no length and test none, so the
 * caller must have checked that the whole record is there.
 */
#include "modules/dealing/protocol/cchangeposnlf.h"

#include "common/numbers/numbers.h"
#include "common/settings/csettings.h"
#include "modules/dealing/core/deliverers/idsinstrumentsinfodeliverer.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/protocol/datevalue.h"
#include "modules/dealing/protocol/positionwirerecords.h"
#include "modules/dealing/protocol/wirenumbers.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/dealing/protocol/xml/idsxml.h"

#include <cmath>

using WireRecords::GetLe;

// Reads each field at its offset in the record. Lot and limits arrive as floating-point numbers
// and go through the CPositionNlf converters, so they end in the same integer units as the other
// sources.
CChangePosNlf CChangePosNlf::FromMdAdd(const unsigned char* p)
{
    using R = PositionMDAdd;
    CChangePosNlf out;
    out.m_instrumentId = p[offsetof(R, instrumentId)];
    out.m_lot = CPositionNlf::LotFromFloat(GetLe<float>(p + offsetof(R, lot)));
    out.m_price = GetLe<int16_t>(p + offsetof(R, rate));
    out.m_takeProfit = CPositionNlf::LimitFromAmount(GetLe<double>(p + offsetof(R, takeProfit)));
    out.m_stopLoss = CPositionNlf::LimitFromAmount(GetLe<double>(p + offsetof(R, stopLoss)));
    out.m_commission = GetLe<double>(p + offsetof(R, commission));
    out.m_specialCommission = p[offsetof(R, specialCommission)];
    out.m_date = GetLe<double>(p + offsetof(R, date));
    out.m_subCode = p[offsetof(R, subCode)];
    return out;
}

CChangePosNlf CChangePosNlf::FromMdAddEx(const unsigned char* p)
{
    // The record is first copied into a local struct, and the fields are then taken from that copy
    // rather than from the packet's bytes.
    PositionMDAddEx record;
    WireRecords::Read(p, sizeof record, record);
    CChangePosNlf out;
    out.m_instrumentId = record.instrumentId;
    out.m_lot = CPositionNlf::LotFromFloat(record.lot);
    out.m_price = record.rate;
    out.m_takeProfit = CPositionNlf::LimitFromAmount(record.takeProfit);
    out.m_stopLoss = CPositionNlf::LimitFromAmount(record.stopLoss);
    out.m_commission = record.commission;
    out.m_specialCommission = record.specialCommission;
    out.m_date = record.date;
    out.m_subCode = record.subCode;
    return out;
}

CChangePosNlf CChangePosNlf::FromConfirmComm(const unsigned char* p)
{
    ntPositionConfirmComm record;
    WireRecords::Read(p, sizeof record, record);
    CChangePosNlf out;
    out.m_instrumentId = record.instrumentId;
    // The lot is already an integer in this record and is taken without LotFromFloat, unlike in
    // FromMdAdd and FromMdAddEx.
    out.m_lot = record.lot;
    out.m_price = record.rate;
    out.m_takeProfit = CPositionNlf::LimitFromAmount(record.takeProfit);
    out.m_stopLoss = CPositionNlf::LimitFromAmount(record.stopLoss);
    out.m_commission = record.commission;
    out.m_specialCommission = record.specialCommission;
    out.m_date = record.date;
    out.m_returnedCommission = record.returnedCommission;
    out.m_result = record.result;
    out.m_subCode = record.subCode;
    // No process id is read from this record; -1 keeps it apart from the default 0 of FromMdAdd
    // and FromMdAddEx.
    out.m_processId = -1;
    out.m_instant = 1;
    return out;
}

CChangePosNlf CChangePosNlf::FromInstantConfirm(const unsigned char* p)
{
    idsInstantConfirm record;
    WireRecords::Read(p, sizeof record, record);
    CChangePosNlf out;
    out.m_processId = record.processId;
    out.m_instrumentId = record.instrumentId;
    out.m_lot = record.lot;
    out.m_price = record.rate;
    // The record states for each limit whether it is set, so state and value are copied as a pair
    // and the state is not derived from the amount.
    out.m_takeProfit = { record.takeProfitSet, record.takeProfit };
    out.m_stopLoss = { record.stopLossSet, record.stopLoss };
    out.m_commission = record.commission;
    out.m_specialCommission = record.specialCommission;
    out.m_date = record.date;
    out.m_returnedCommission = record.returnedCommission;
    out.m_result = record.result;
    out.m_sumValue = record.sumValue;
    out.m_instant = 1;
    out.m_type = 1;
    return out;
}

// The process id comes from the caller because it is not among the attributes read here. Limits
// carry their own IsSet flags, as in FromInstantConfirm.
CChangePosNlf CChangePosNlf::FromXmlDeal(const Common::CSettings& root, int processId)
{
    CChangePosNlf out;
    out.m_processId = processId;
    out.m_instant = 1;
    out.m_type = 1;
    out.m_instrumentId = root.GetAttribute<unsigned char>(QStringLiteral("InstrumentId"));
    out.m_lot = root.GetAttribute<long long>(QStringLiteral("Lot"));
    // The rate is kept as a whole number: std::round turns 15000.4 into 15000, and halves go away
    // from zero.
    out.m_price = std::round(root.GetAttribute<double>(QStringLiteral("Rate")));
    out.m_takeProfit = { root.GetAttribute<unsigned char>(QStringLiteral("IsSetTP")),
        WireNumbers::RoundToInt64(root.GetAttribute<double>(QStringLiteral("LimitTP"))) };
    out.m_stopLoss = { root.GetAttribute<unsigned char>(QStringLiteral("IsSetSL")),
        WireNumbers::RoundToInt64(root.GetAttribute<double>(QStringLiteral("LimitSL"))) };
    out.m_commission = root.GetAttribute<double>(QStringLiteral("Commission"));
    out.m_date = DateValueFromText(root.GetAttribute(QStringLiteral("OperationDateTime")));
    out.m_returnedCommission = root.GetAttribute<double>(QStringLiteral("ReturnCommission"));
    out.m_result = root.GetAttribute<double>(QStringLiteral("PL"));
    out.m_sumValue = root.GetAttribute<long long>(QStringLiteral("SumVal"));
    out.m_message = root.GetAttribute(QStringLiteral("MessageConfirm"));
    return out;
}

// An order confirmation has no rate, result or sum to read, so these stay 0, as do the instant and
// type marks that FromXmlDeal sets to 1. The limits come as plain amounts, and LimitFromAmount
// supplies their state.
CChangePosNlf CChangePosNlf::FromXmlOrder(const Common::CSettings& root, int processId)
{
    CChangePosNlf out;
    out.m_processId = processId;
    out.m_instrumentId = root.GetAttribute<unsigned char>(QStringLiteral("InstrumentId"));
    out.m_lot = root.GetAttribute<long long>(QStringLiteral("Lot"));
    out.m_takeProfit = CPositionNlf::LimitFromAmount(root.GetAttribute<double>(QStringLiteral("LimitTP")));
    out.m_stopLoss = CPositionNlf::LimitFromAmount(root.GetAttribute<double>(QStringLiteral("LimitSL")));
    out.m_commission = root.GetAttribute<double>(QStringLiteral("Commission"));
    out.m_date = DateValueFromText(root.GetAttribute(QStringLiteral("OperationDate")));
    return out;
}

void CChangePosNlf::setLot(double lots)
{
    // Lots are stored in ten-thousandths: 1.5 lots become 15000, and getLot turns 15000 back into
    // 1.5.
    m_lot = WireNumbers::ToInt64(lots * 10000);
}

double CChangePosNlf::getLot() const
{
    return Common::RoundDouble(double(m_lot) / 10000, 6);
}

double CChangePosNlf::getLimitTPValue() const
{
    // Limit values are stored in hundredths: 12345 gives 123.45.
    return Common::RoundDouble(double(m_takeProfit.value) / 100, 2);
}

double CChangePosNlf::getLimitSLValue() const
{
    return Common::RoundDouble(double(m_stopLoss.value) / 100, 2);
}

int CChangePosNlf::getPrecision() const
{
    const instruments::Item* item = m_deliverer ? m_deliverer->getInstrumentForId(m_instrumentId) : nullptr;
    return item ? item->GetPrecision() : 0;
}

// Works out the rate from the deal's sum when there is one. The divisor is negative because sum
// and lot have opposite signs for a positive rate: a sum of -150000000 with a lot of 10000 gives
// 15000 / 10000 = 1.5. A zero lot would divide by zero, so it falls back to the stored price, as
// does a zero sum.
double CChangePosNlf::getRateBySumVal() const
{
    if (m_lot != 0 && m_sumValue != 0)
        return double(m_sumValue) / -10000.0 / double(m_lot);
    return m_price;
}

CChangePosNlf CChangePosNlf::FromXmlDeal(const Packet::IdsXml& message)
{
    return FromXmlDeal(message.GetParsedXml(), message.GetProcessId());
}

CChangePosNlf CChangePosNlf::FromXmlOrder(const Packet::IdsXml& message)
{
    return FromXmlOrder(message.GetParsedXml(), message.GetProcessId());
}
