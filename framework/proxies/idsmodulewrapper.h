#pragma once

#include "api/dealingrecords.h"
#include "framework/wrappers/cabstractmodulewrapper.h"

#include <QString>
#include <QStringList>

#include <vector>

// The dealing desk ("DEALING", "QUORVEL", "VantorDealingQuorvel"). A null account means the
// active one where the dealing desk allows it.
class IdsModuleWrapper : public CAbstractModuleWrapper
{
public:
    bool ZqDealingGetCountInstr(void* account, int& count) const;
    bool ZqDealingGetListInstr(void* account, zqdListInstrument* list) const;
    bool ZqDealingGetInstrumentInfo(void* account, zqdInstrumentInformation& info) const;
    bool ZqDealingGetDefaultLotInfo(void* account, zqdDefaultLotInfo& info) const;
    // The dealing desk does not answer it: always false.
    bool ZqDealingGetInfoLot(void* account, MaxMinStepLotNlf& info) const;
    bool ZqDealingIsBusy(void* account, bool& busy) const;
    bool ZqDealingIsAuthorizationCompleted(void* account, bool& done) const;
    bool ZqDealingConnectToAuthorization(ConnectToAuthorizationServiceData* data) const;
    bool ZqDealingClearSavedLogins() const;
    bool ZqDealingRequest(CommonDealingRequest* request) const;
    bool ZqDealingShowWindow(void* account, idsShowWindowParams* params) const;

    // False, with `out` unchanged, when the account has no instruments.
    bool GetInstruments(void* account, std::vector<zqdInstrum>& out) const;
    bool GetInstrumentInfo(void* account, const QString& name, QString& alias, qint64& minLot, qint64& maxLot,
        qint64& maxLotDeal, qint64& stepLot) const;
    // The names of the logged-in accounts, in window order.
    QStringList GetLogins() const;

    struct WorkingAccount
    {
        zqdDealAccount record;
        void* dealing;
    };
    // The logged-in accounts of these dealing desks, in desk and window order. A desk without
    // windows or that does not answer has none; a record without a session is skipped.
    static std::vector<WorkingAccount> GetWorkingAccounts(const std::vector<void*>& dealings);

protected:
    void* InitHandle() const override;

private:
    // The logged-in accounts of one desk; with windowsOnly none when it reports no windows.
    static std::vector<zqdDealAccount> ListAccounts(void* dealing, bool windowsOnly);
};
