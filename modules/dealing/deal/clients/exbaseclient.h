#pragma once

#include "modules/dealing/api/dealingrecords.h"
#include "modules/dealing/deal/processors/processor.h"
#include "modules/dealing/deal/properties/properties.h"
#include "modules/dealing/deal/properties/workdealoperation.h"

#include <QObject>
#include <QString>

#include <memory>

class CChangePosNlf;
class CPositionNlf;
class QTimer;
class TimeOutDetector;

namespace Deal {
class DealSession;
}

// What both deal clients share: the deal in flight, its processor, the time-out after a cancel,
// the cancel delay and the dealing notices to other modules.
class ExBaseClient : public QObject
{
    Q_OBJECT

public:
    explicit ExBaseClient(Deal::DealSession* session);
    ~ExBaseClient() override;

    virtual bool IsBusy() const = 0;
    virtual void ConnectSignals() = 0;
    virtual void EmitDealingNotify(DealingRequestTypes kind);
    virtual void EmitDealingProcessNotify(DealingRequestTypes kind);
    virtual bool IsInDisconnectedState() const = 0;

    const Deal::Properties& GetDealParams() const { return m_dealParams; }
    WORK_DEAL_OPEARTION GetDealOperationType() const { return m_dealOperation; }
    bool IsCancelEnabled() const { return m_cancelEnabled; }
    bool IsConnectedToDataServer() const;
    bool IsMyProcess(int processId) const { return processId == m_dealParams.GetProcessId(); }
    bool IsIdsEnabled() const;
    TimeOutDetector* GetTimeOutDetector() const { return m_detector; }

    void ShowErrorDialog(const QString& text, int code, int status, const QString& title);
    bool CheckConnectionForMakingDeal();
    // The instrument's row becomes the window's active position, unless the deal closed it.
    void HighlightCreatedPositionsInstrument(WORK_DEAL_OPEARTION operation, const QString& identifier);
    // A copy of the account's position on the deal's instrument, taken when a deal starts.
    void UpdatePositionTotalCommission();
    const CPositionNlf* GetPositionSnapshot() const { return m_snapshot.get(); }
    // A temporary account that made 5 points or more by an exact close is asked to register.
    void ShowRegistrationRequest(
        WORK_DEAL_OPEARTION operation, const CPositionNlf* snapshot, const CChangePosNlf& change);
    void StartDelay();
    void StopDelay(bool enable);
    void SetIsCancelEnabled(bool enabled);
    void EmitDealingConfirmNotify(DealingRequestTypes kind);

signals:
    void IsCancelEnabledChanged(bool isCancelEnabled);
    void DataServerDisconnected();

public slots:
    virtual void TimeOut(int code);

protected slots:
    virtual void OnDataDisconnected();

private slots:
    void OnCancelDelayTimeout();

protected:
    // The confirmation of the deal in flight; the highlight and the registration request follow
    // once it has been closed, when the position list it waited for shows the deal.
    void ShowDealConfirmation(const CChangePosNlf& change);
    // The deal's lot magnitude and identifier in a notice record.
    void FillNoticeHead(int64_t& lot, char* identifier) const;
    uint8_t Direction() const;
    // A frame that did not go out ends the deal at once.
    void ShowNotSent();
    // After a lost answer the result is unknown: refresh the account and send the user to the report.
    void ShowResultUnknown();
    QString Text(const char* key) const;

    Deal::DealSession* m_session;
    Deal::Properties m_dealParams;
    Deal::Processor m_processor;
    TimeOutDetector* m_detector;
    WORK_DEAL_OPEARTION m_dealOperation = WorkDealNone;
    std::unique_ptr<CPositionNlf> m_snapshot;
    QTimer* m_cancelDelayTimer;
    bool m_cancelEnabled = true;
};
