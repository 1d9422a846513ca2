#pragma once

#include "modules/news/languages/decoder.h"
#include "modules/news/protocol/chandshake.h"
#include "modules/news/protocol/clistjob.h"
#include "modules/news/protocol/cloginstate.h"
#include "modules/news/protocol/coptionsstate.h"
#include "modules/news/protocol/creaditembody.h"
#include "modules/news/protocol/creaditemnews.h"
#include "modules/news/protocol/cstategetbody.h"
#include "modules/news/protocol/cstategethist.h"
#include "modules/news/protocol/cstategetnews.h"
#include "modules/news/protocol/cstateinitwork.h"
#include "net/client/clientnews.h"
#include "net/packet/textpacket.h"

#include <QMutex>
#include <QString>

#include <list>
#include <memory>
#include <vector>

namespace Communication {
class CProxySettings;
}

namespace NewsfeedModule {

class NewsContext;
class CSingleLanguageNewsManager;

// The link to the news server for one news language: login, the first history, real time, and
// the store's requests for older news and bodies. It runs on the news module's worker thread.
class NewsBaseClient : public Communication::ClientNews
{
public:
    enum WorkState { WorkLogin = 0, WorkRealTime = 1, WorkHistory = 2, WorkBody = 4 };
    // The longest line the client collects; a longer one restarts the link after its wait.
    static constexpr unsigned long MaxLineBytes = Communication::ServerLinkClient::MaxLineBytes;

    NewsBaseClient(Communication::JobManager& jobs, Communication::SocketManager& sockets,
        CSingleLanguageNewsManager* owner, const QString& language,
        const Communication::CProxySettings& proxy);
    ~NewsBaseClient() override;

    void StartClient() override;
    void StopClient() override;
    void RestartClient();
    void OnConnect() override;
    void OnDisconnect() override;
    void ErrorWork(int code, const std::string& text) override;
    void SetStateConnect(StateConnect state) override;
    void StartHistory() override;
    void ProcessBuffer() override;

    void FinishState(CStateWork* finished, CStateWork* next);
    void AddNews(int id, long long time, const QString& title, bool important, bool hasBody, bool history);
    void SetBody(int id, const QString& body);
    void OnStartRealTime();

    void LoadNewsHistory(int count);
    void LoadNewsBody(int id);
    void SetOwner(CSingleLanguageNewsManager* owner);
    bool enableStartJob() const { return m_workState == WorkRealTime; }
    void addServers(const std::shared_ptr<std::list<Communication::RemoteAddress>>& servers);

    QString GetLogin() const;
    QString GetPassword() const;
    const QString& GetLanguage() const { return m_language; }
    int GetWorkState() const { return m_workState; }

protected:
    void LogDropped(const QString& text) const override;

private:
    // A line past the bound: the request it answers is dropped, a news line's id is kept so that
    // the same line is passed over in place when a later session brings it again; true when
    // the link is to start again.
    bool RefuseLine();
    // Puts an unanswered request back into its list and resets every work and handler.
    void ResetWorks();
    QString Decode(const QString& bytes) const;

    QMutex m_mutex;
    Communication::TextPacket m_packet;
    CStateInitWork m_initWork;
    CStateGetNews m_getNews;
    CStateGetHist m_getHist;
    CStateGetBody m_getBody;
    CHandShake m_handShake;
    CLoginState m_login;
    COptionsState m_options;
    CReadItemNews m_readNews;
    CReadItemNews m_readHistory;
    CReadItemBody m_readBody;
    CListJob m_histJobs;
    CListJob m_bodyJobs;
    CSingleLanguageNewsManager* m_owner;
    // The module the client was made for: a client that goes last never looks it up again.
    NewsContext* m_module;
    int m_workState = WorkLogin;
    std::unique_ptr<Decoder> m_decoder;
    QString m_language;
    // Ids of news lines refused for their length, newest last.
    std::vector<int> m_refusedNews;
};

} // namespace NewsfeedModule
