#pragma once

#include "modules/dealing/forms/bases/baseprocessform.h"

class CReject;
class QTimer;

namespace Gui {

// Switches the study mode (guidance by user levels) on the server.
class FormChangeIsStudy : public BaseProcessForm
{
    Q_OBJECT
    Q_PROPERTY(bool isStudy READ isStudy WRITE setIsStudy NOTIFY isStudyChanged)
public:
    explicit FormChangeIsStudy(CIdsObject* session);

    bool isStudy() const { return m_isStudy; }
    void SetReplyTimeout(int milliseconds) { m_timeout = milliseconds; }
    // Shows why the mode cannot be switched on and answers false.
    bool CheckConnectTrainingMode();

signals:
    void isStudyChanged();

public slots:
    void StartProcess();
    void CloseForm() override;
    void setIsStudy(bool isStudy);

protected slots:
    void OnServerReject(int code, const QString& error, int subCode) override;

private slots:
    void ChangeIsStudyConfirm();
    void ChangeIsStudyReject(const CReject& reject);
    void DealerDisconnected();
    void TimerDone();

private:
    void ShowDealingReply(int status, const QString& text);
    void ShowLevelError(const QStringList& lines);

    QTimer* m_timer;
    bool m_isStudy = false;
    int m_timeout = 60000;
};

} // namespace Gui
