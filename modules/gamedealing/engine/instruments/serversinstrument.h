/*
 * Describes one instrument as a plain value object: naming and quote direction, lot limits,
 * commission and leverage use. The constructor takes the naming and quoting fields, while the
 * limits start from the defaults below until their setters run. Setters store what they are given
 * without checking it or adjusting related fields. The derived getters read the current fields, so
 * they follow later changes, whereas the alias is a stored text and does not.
 */
#pragma once

#include "api/instrumentrecords.h"

#include <QString>

#include <cstdint>

namespace Common {
class CSettings;
}

namespace ArenaDealing {

// One game instrument: its key in the quote feed, quote conventions and dealing limits.
class ServersInstrument
{
public:
    // Every argument is stored as given; the alias is the one field worked out from them.
    ServersInstrument(const QString& identifier, const QString& crossQuote, int32_t divider, uint8_t reverse,
        int32_t instrId, const QString& baseVal, const QString& quoteVal);

    QString GetIdentifier() const { return m_identifier; }
    // Leaves the alias as it was, so a renamed instrument needs SetAlias as well.
    void SetIdentifier(const QString& v) { m_identifier = v; }
    QString GetCrossQuote() const { return m_crossQuote; }
    // An empty text turns the instrument into a direct dollar pair for IsCross and GetFullTwoName.
    void SetCrossQuote(const QString& v) { m_crossQuote = v; }
    int32_t GetDivider() const { return m_divider; }
    void SetDivider(int32_t v) { m_divider = v; }
    uint8_t GetIsReversed() const { return m_reverse; }
    // Only the value 1 puts the identifier before USD in the derived names; any other value puts
    // USD first. For a cross it has no influence on them.
    void SetIsReversed(uint8_t v) { m_reverse = v; }
    int32_t GetInstrId() const { return m_instrId; }
    void SetInstrId(int32_t v) { m_instrId = v; }
    QString GetBaseVal() const { return m_baseVal; }
    void SetBaseVal(const QString& v) { m_baseVal = v; }
    QString GetQuoteVal() const { return m_quoteVal; }
    void SetQuoteVal(const QString& v) { m_quoteVal = v; }
    QString GetAlias() const { return m_alias; }
    void SetAlias(const QString& v) { m_alias = v; }
    QString GetUnits() const { return m_units; }
    void SetUnits(const QString& v) { m_units = v; }
    int32_t GetMinLot() const { return m_minLot; }
    void SetMinLot(int32_t v) { m_minLot = v; }
    int32_t GetMaxLot() const { return m_maxLot; }
    void SetMaxLot(int32_t v) { m_maxLot = v; }
    int32_t GetMaxLotDeal() const { return m_maxLotDeal; }
    void SetMaxLotDeal(int32_t v) { m_maxLotDeal = v; }
    int32_t GetStepLot() const { return m_stepLot; }
    void SetStepLot(int32_t v) { m_stepLot = v; }
    double GetCommission() const { return m_commission; }
    void SetCommission(double v) { m_commission = v; }
    double GetMinLimitPL() const { return m_minLimitPL; }
    void SetMinLimitPL(double v) { m_minLimitPL = v; }
    int32_t GetLot() const { return m_lot; }
    void SetLot(int32_t v) { m_lot = v; }
    bool GetUseLeverage() const { return m_useLeverage; }
    void SetUseLeverage(bool v) { m_useLeverage = v; }

    int GetNumDig() const;
    // 2 for a metal, 1 for a currency.
    int GetInstrumentType() const;
    bool IsCross() const { return !m_crossQuote.isEmpty(); }
    // Fills both arguments, base name first; their earlier contents are lost.
    void GetFullTwoName(QString& first, QString& second) const;
    coreNameInstrument GetCoreNameInstrument() const;
    void SaveTo(Common::CSettings& node) const;

private:
    QString m_identifier;
    QString m_crossQuote;
    int32_t m_divider;
    uint8_t m_reverse;
    int32_t m_instrId;
    QString m_baseVal;
    QString m_quoteVal;
    QString m_alias;
    QString m_units;
    // These defaults suit a currency and apply only to an instrument built without the setters.
    int32_t m_minLot = 1000;
    int32_t m_maxLot = 50000000;
    int32_t m_maxLotDeal = 10000000;
    int32_t m_stepLot = 1000;
    double m_commission = 0.0004;
    double m_minLimitPL = 1.2;
    int32_t m_lot = 1000000;
    bool m_useLeverage = true;
};

} // namespace ArenaDealing
