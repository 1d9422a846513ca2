#pragma once

// The link module's context: what its rooms (clients, jobs, delivery, registry, series) need of
// the module object: its modes, its send function and interface handle, the login, the status
// bar holder and the cache folder. The module object fills one instance and installs it once;
// the rooms reach it through Instance() and read it from both threads.

#include "api/corerecords.h"
#include "api/mainwindowrecords.h"

#include <QMutex>
#include <QString>
#include <atomic>
#include <functional>
#include <string>

class QObject;
struct reportData;

class LinkModuleState
{
public:
    typedef std::function<int(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)> Receiver;
    typedef std::function<void(const mwiConnectionStatus&)> ConnectionReporter;
    typedef std::function<QString(const char* key)> Translator;
    typedef std::function<void(int type, int level, const QString& text)> LogHook;

    enum StatusBarAnswer { StatusBarTaken = 0, StatusBarHeld = 1, StatusBarBusy = 2 };

    // The installed state; null while no link module object exists.
    static LinkModuleState* Instance();
    // Installed by the module object when it is made, cleared when it goes.
    static void SetInstance(LinkModuleState* state);
    // Hands a line to the module's log; nothing without a state or a hook.
    static void Log(int type, int level, const QString& text);

    // 0 normal, 1 game, 2 competition.
    std::atomic<int> serverMode { 0 };
    std::atomic<int> educationMode { 0 };
    std::atomic<bool> enableOutSideMessage { false };
    std::atomic<bool> mainWindowClosing { false };

    // The core's send function, for messages to other interfaces.
    void SetSend(ZQ_SEND_MESSAGE send) { m_send = send; }
    ZQ_SEND_MESSAGE GetSend() const { return m_send; }
    // The module's own interface handle, the sender of its messages.
    void SetOwnInterface(void* handle) { m_ownInterface = handle; }
    void* GetOwnInterface() const { return m_ownInterface; }
    // The module's own message entry, for messages addressed to its own interface.
    void SetOwnReceiver(Receiver receiver) { m_ownReceiver = std::move(receiver); }
    int ReceiveOwnMessage(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    // Sends through the core; 1 when no send function is set.
    int Send(void* handle, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;

    // The account the server clients log in with.
    void SetCredentials(const std::string& login, const std::string& password);
    std::string GetLogin() const;
    std::string GetPassword() const;

    // The folder of the instrument cache file (folder kind 152).
    void SetCacheFolder(const QString& folder);
    QString GetCacheFolder() const;

    // The module's translations and log, for the rooms' texts and lines.
    void SetTranslator(Translator translator) { m_translator = std::move(translator); }
    void SetLogHook(LogHook hook) { m_log = std::move(hook); }
    // The translation of a key; the key itself without a translator.
    QString tr(const char* key) const;

    // The status bar is shown for at most one client's progress at a time.
    StatusBarAnswer CheckStatusBar(const reportData* report);
    void FreeStatusBar(const reportData* report);

    // The GUI-thread object the status bar events are posted to.
    void SetStatusBarReceiver(QObject* receiver) { m_statusBarReceiver = receiver; }
    QObject* GetStatusBarReceiver() const { return m_statusBarReceiver; }
    // Tells the main window a connection's status changed.
    void SetConnectionReporter(ConnectionReporter reporter) { m_connectionReporter = std::move(reporter); }
    void SendChangeConnectStatus(const mwiConnectionStatus& status) const;

private:
    ZQ_SEND_MESSAGE m_send = nullptr;
    void* m_ownInterface = nullptr;
    Receiver m_ownReceiver;
    Translator m_translator;
    LogHook m_log;
    ConnectionReporter m_connectionReporter;
    QObject* m_statusBarReceiver = nullptr;
    mutable QMutex m_mutex;
    std::string m_login;
    std::string m_password;
    QString m_cacheFolder;
    const reportData* m_statusBarHolder = nullptr;
};
