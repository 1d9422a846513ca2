#pragma once

#include "modules/gamedealing/engine/positions/cpositionnlf.h"

#include <vector>

namespace Common {
class CSettings;
}
namespace main_client {
class CMainClient;
}

// How a deal meets the open position of its instrument.
enum TypeUpdatePosOperation { SameDirection = 0, Decrease = 1, Reverse = 2 };

// Apart from the dealing desk's classes of the same names, which a test may load beside them.
namespace game_positions {

// The positions of one game account, open and closed, in insertion order.
class CListPositionNlf
{
public:
    void AddPosition(CPositionNlf& position, ntPositionConfirmComm& confirmation);
    TypeUpdatePosOperation GetTypeOperation(const CPositionNlf& deal, CPositionNlf& current) const;
    void ChangePosition(CPositionNlf& deal, TypeUpdatePosOperation& type, ntPositionConfirmComm& confirmation,
        double& oldFixedPL, double& newFixedPL);
    bool DeletePosition(CPositionNlf& deal, double& profit, ntPositionConfirmComm& confirmation);
    bool DelPosition(
        int instrId, double rate, double& profit, double& commission, ntPositionConfirmComm& confirmation);
    void ChangeLimit(const XmlMakeDealQuoteRequest& request, Common::CSettings& answer);
    void DeleteDeadPosition(int closedId);
    void FillPositionListXml(Common::CSettings& node) const;

    // Revalues the positions a quote of `quoted` affects and totals the floating profit.
    void ChangeQuote(const subs::CSubscriberItem* quoted, main_client::CMainClient* account);
    void CheckLimitPosition(
        const subs::CSubscriberItem* quoted, main_client::CMainClient* account, uint8_t& hit);
    // Closes every open position, highest profit first.
    void SetStateMarginCall(main_client::CMainClient* account);

    // Index of the open position of the instrument; -1 when there is none.
    int FindOpen(int instrId) const;
    const std::vector<CPositionNlf>& Positions() const { return m_positions; }
    double TotalProfit() const { return m_totalProfit; }
    double LotTotal() const { return m_lotTotal; }

private:
    // The first open position of the instrument, re-bound, or an empty record.
    CPositionNlf Current(int instrId) const;
    void FillConfirmation(const CPositionNlf& position, ntPositionConfirmComm& confirmation) const;

    std::vector<CPositionNlf> m_positions;
    double m_totalProfit = 0;
    double m_lotTotal = 0;
};

} // namespace game_positions

using game_positions::CListPositionNlf;
