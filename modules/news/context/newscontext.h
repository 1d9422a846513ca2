#pragma once

// What the news clients, the store, the news series and the news windows use of the news
// module. The module implements it; the rest reach it through Instance() and never include the
// module.

#include "api/mainwindowrecords.h"
#include "framework/module/cmodule.h"

#include <QString>
#include <QStringList>

#include <list>
#include <memory>

class QObject;
class QWidget;
struct coreInfoCreateIndicator;

namespace Communication {
class JobManager;
class RemoteAddress;
class SocketManager;
} // namespace Communication

namespace NewsfeedModule {

class CNewsManager;

class NewsContext
{
public:
    using ServerList = std::shared_ptr<std::list<Communication::RemoteAddress>>;

    virtual ~NewsContext() = default;

    // The context of this library's module; null when the library's module is another.
    static NewsContext* Instance();

    // Sending to the core: the core's send function (null outside a core) and its handle.
    virtual ZQ_SEND_MESSAGE GetSendFunction() const = 0;
    virtual void* GetCoreHandle() const = 0;
    // The interface named events come back to.
    virtual void* GetEventInterface() const = 0;
    // Sends to the object while the main window is there: 0 without it, -1 outside a core.
    virtual int SendMessageCheckMain(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const = 0;
    // The main window's interface and its widget; null before it loads.
    virtual void* GetShellModuleHandle() const = 0;
    virtual QWidget* GetMainWindowHandle() const = 0;

    // The worker thread's jobs and sockets the news clients run on; null outside a session.
    virtual Communication::JobManager* GetJobManager() const = 0;
    virtual Communication::SocketManager* GetSocketManager() const = 0;
    // The store of every language's news; null outside a session.
    virtual CNewsManager* GetNewsManager() = 0;
    virtual const CNewsManager* GetNewsManager() const = 0;
    // The language code the news are shown in.
    virtual QString GetCurrentLanguage() const = 0;
    // The account's folder under the users' data folder; false without a logged-in account.
    virtual bool GetAccountPath(QString& path) const = 0;
    // The filters new indicators start with: important news only, rate of change.
    virtual void GetNewsFilters(bool& important, bool& rateOfChange) const = 0;
    // The aliases and identifiers of the instruments the storage knows, in its order.
    virtual QStringList GetInstrumentsAliases() const = 0;
    virtual QStringList GetInstrumentsIdentifiers() const = 0;

    // The news servers to try, in order.
    virtual ServerList GetListNewsServers() = 0;
    // Safe from any thread: the values of the last refresh on the GUI thread.
    virtual QString GetLogin() const = 0;
    virtual QString GetPassword() const = 0;
    // On the GUI thread: asks the dealing desk and reads the password setting again.
    virtual void RefreshLoginData() = 0;
    // The main window's proxy settings.
    virtual void GetProxyData(mwiProxyState& state) = 0;
    // Safe from any thread; the main window hears of the link's state on the GUI thread.
    virtual void ChangeStatusConnect() = 0;

    // Raises "NewsIndicatorEvent" with the code and the record; nothing for a null record.
    virtual void EmitEventIndicator(coreInfoCreateIndicator* record, int code) = 0;
    // Opens the body window of a news later, on the GUI thread.
    virtual void PostShowNews(int newsId) = 0;
    // Objects the end of a session deletes; the tracking itself never deletes.
    virtual void AddObject(QObject* object) = 0;
    virtual void DeleteObject(QObject* object) = 0;

protected:
    NewsContext() = default;
    NewsContext(const NewsContext&) = default;
    NewsContext& operator=(const NewsContext&) = default;
};

} // namespace NewsfeedModule
