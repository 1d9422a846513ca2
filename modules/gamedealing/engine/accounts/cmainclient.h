#pragma once

#include "common/options/optionsbase.h"
#include "modules/dealing/leverage/cleveragemanager.h"
#include "modules/dealing/protocol/wirerecords.h"
#include "modules/gamedealing/engine/accounts/cclientserver.h"
#include "modules/gamedealing/engine/instruments/createinstruments.h"
#include "modules/gamedealing/engine/report/clistoperation.h"

#include <memory>

class CDealingConnection;
namespace Common {
class CSettings;
}

namespace main_client {

// One trader of the game-mode dealing server: links, money, positions, journal, option sets and
// the margin calculator. No lock of its own: the account list's lock guards every change.
class CMainClient
{
public:
    CMainClient(const QString& login, const QString& password,
        const std::vector<ArenaDealing::ServersInstrumentPtr>& instruments);
    CMainClient(const CMainClient&) = delete;
    CMainClient& operator=(const CMainClient&) = delete;

    void InitLeverages(const std::vector<ArenaDealing::ServersInstrumentPtr>& instruments);

    // A held link of that kind is killed first when it is another connection. False, with
    // nothing changed, when the held link is the terminal's own and the new one another
    // client's: a login from elsewhere does not take the terminal's session away.
    bool SetDealerSocket(CDealingConnection* connection);
    bool SetDataSocket(CDealingConnection* connection);
    // Throw SocketExistException when no link of that kind is held.
    CDealingConnection* getDealingSocket() const;
    CDealingConnection* getDataSocket() const;
    // The link as held, or null; clearing a link does not kill it.
    CDealingConnection* DealerLink() const { return m_dealer; }
    CDealingConnection* DataLink() const { return m_data; }
    void ClearDealerSocket() { m_dealer = nullptr; }
    void ClearDataSocket() { m_data = nullptr; }
    bool isMainClient(const QString& login, const QString& password) const;
    QString Login() const { return m_record.Name.login; }

    double getDepo() const { return m_record.Deposit; }
    // The deposit never falls below 0.
    double CalcProfit(double amount);
    double GetLot() const { return m_record.Positions.LotTotal(); }
    bool GetPosition(int instrumentId, CPositionNlf& out) const;
    double GetBasePriceByIdInstrument(int instrumentId) const;
    double GetBasePriceByIdInstrumentFromPosition(int instrumentId) const;
    bool IsLeverageEnabled() const;
    bool IsUseBaseInstrumentForCalcPL() const;
    void FillUserInfoXmlPacket(Common::CSettings& node) const;
    void FillPositionListXml(Common::CSettings& node) const;

    // Margin and limit checks; each throws ShortageDepoException or LimitException.
    void CheckDepoForAddPosition(const CPositionNlf& deal) const;
    void CheckDepoForOverPosition(const CPositionNlf& deal, const CPositionNlf& existing) const;
    void GetMinimalLimits(int instrumentId, int64_t lot, double& minProfit, double& minLoss) const;
    void CheckTermForAdd(const CPositionNlf& deal) const;
    void CheckTermForUpdate(const CPositionNlf& deal) const;
    bool CheckTermForLimit(const XmlMakeDealQuoteRequest& request) const;
    // The largest lot of the instrument that the funds allow.
    double MaxLot(int instrumentId) const;

    // Account operations; the deal operations throw before anything changes.
    void AddPosition(CPositionNlf& deal, ntPositionConfirmComm& confirmation);
    void ChangePosition(CPositionNlf& deal, ntPositionConfirmComm& confirmation);
    void DeletePosition(CPositionNlf& deal, ntPositionConfirmComm& confirmation);
    bool ChangeLimit(const XmlMakeDealQuoteRequest& request, Common::CSettings& answer);
    void ChangeDepo(double value);
    void SendChangeDepoReject();
    void CloseDeadPosition(int closedId);
    // Throws MarketRangeException for a market range.
    void ChangeQuoteType(const idsChangeTypeDeal& request, idsTypeDeal& answer);
    void CheckForQuote(subs::CSubscriberItem* item);

    const CListPositionNlf& Positions() const { return m_record.Positions; }
    report::CListOperation& Journal() { return m_journal; }
    const report::CListOperation& Journal() const { return m_journal; }
    const options::Base& ServerOptions() const { return m_serverOptions; }
    const options::Base& TraderOptions() const { return m_traderOptions; }
    int16_t ServerVersion() const { return m_serverVersion; }
    const idsTypeDeal& QuoteType() const { return m_quoteType; }

private:
    bool Link(CDealingConnection*& held, CDealingConnection* connection);

    CDealingConnection* m_dealer = nullptr;
    CDealingConnection* m_data = nullptr;
    Database::CClientServer m_record;
    report::CListOperation m_journal;
    options::Base m_serverOptions;
    options::Base m_traderOptions;
    int16_t m_serverVersion = 0;
    idsTypeDeal m_quoteType;
    std::unique_ptr<Leverage::CLeverageManager> m_margin;
};

} // namespace main_client
