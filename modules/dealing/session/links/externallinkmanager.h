#pragma once

#include "modules/dealing/session/rejects/creject.h"

#include <QObject>
#include <QString>

class CIdsObject;
class QTimer;

namespace IdsVantor {

// The links the dealing server hands out by kind (220 asks, 221 answers), one request at a
// time per session. Meanwhile the other modules hear that dealing is busy; a time-out, a reject
// of the request or a lost link ends the wait with a message. An answer is taken only while its
// kind's request waits.
class ExternalLinkManager : public QObject
{
    Q_OBJECT

public:
    static constexpr int kFree = -101;
    static constexpr int kAnswerMilliseconds = 60000;

    explicit ExternalLinkManager(CIdsObject* session);

    bool IsBusy() const { return m_pending != kFree; }
    int GetPendingId() const { return m_pending; }
    // Callers test IsBusy() first.
    void ShowLink(unsigned short linkType);
    void SetIsFree();
    // The modal message over the session's window; a null title reads "Message".
    void ShowErrorDialog(const QString& message, int code, int status, QString title);
    // The wait for an answer; shortened by tests.
    void SetAnswerMilliseconds(int milliseconds) { m_answerMilliseconds = milliseconds; }

private slots:
    void OnExternalLinkWasObtained(unsigned short linkType, const QString& link);
    void OnServerInstantReject(CReject reject);
    void OnDealerServerConnected();
    void OnServerDisconnected();
    void OnRequestTimeoutExpired();

private:
    void Stop();
    QString Text(const char* key) const;

    CIdsObject* m_session;
    int m_pending = kFree;
    unsigned short m_pendingType = 0;
    QTimer* m_timer;
    int m_answerMilliseconds = kAnswerMilliseconds;
};

} // namespace IdsVantor
