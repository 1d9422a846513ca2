#pragma once

#include "modules/dealing/link/cidsbase.h"
#include "modules/dealing/session/rejects/creject.h"

namespace Common {
class CSettings;
class CSettingsIO;
} // namespace Common

namespace ids {

// Obtains a temporary (demo) account: logs in to the dealer link under the generator login,
// asks for a login without registration (187) and reports the login and password of the
// answer (188), or an error with the dealer link closed.
class CGetNewDemoAccount : public CIdsBase
{
    Q_OBJECT

public:
    CGetNewDemoAccount();

    bool IsNeedLoginWithoutRegistration() const override { return true; }
    void DoLoginWithoutRegistration() override;
    void LoginWithoutRegistration(int kind) override;
    int ReciveIDSMessage(CIdsStreamPacket& packet, TypeConnect link) override;

    void Stop();
    void CloseDealerConnection();

    // The prefix followed by "GenerateAccount".
    QByteArray GeneratorLogin() const;
    // 14 for company type 0, 46 for 1, 19 otherwise.
    static int AccountKindCode();
    bool IsWaiting() const { return m_waiting; }
    // Milliseconds, from the last answer.
    int GetInterval() const { return m_interval; }

signals:
    void ConvertToDemoCompletedSuccessfully(QString login, QString password, bool isSuccess);
    void ConvertToDemoValidationError(const Common::CSettingsIO& validationError);
    void ServerRejectInstant(CReject reject);
    void CloseDialogs();
    void XmlRejectMessage(const Common::CSettings& message);
    void ServerReject(int code, QString text, int source);
    void StopSession(int kind);

public slots:
    void OnDealerServerDisconnected() override;

private:
    void GenerateEmitError(const QString& text);
    void ShowRejectMessage(CIdsStreamPacket& packet);
    void ReadAnswer(CIdsStreamPacket& packet);
    // Closes both links, clears the login data and reports the text.
    void Fail(const QString& text);

    bool m_waiting = false;
    int m_kind = 1;
    int m_interval = -1;
};

} // namespace ids
