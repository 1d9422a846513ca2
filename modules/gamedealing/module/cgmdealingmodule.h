#pragma once

#include "framework/module/cmodule.h"

#include <QObject>

#include <memory>

namespace main_work {
class CMainWorker;
}

// The game-mode dealing server's module: while the terminal is in game mode it runs the local
// dealing server on the configuration's dealing ports and feeds it the quotes.
class CGmDealingModule : public CModule
{
public:
    // Receives the busy-port reports on the GUI thread.
    class CEventer : public QObject
    {
    public:
        explicit CEventer(CGmDealingModule& module)
            : m_module(module)
        {
        }

    protected:
        void customEvent(QEvent* event) override;

    private:
        CGmDealingModule& m_module;
    };

    static constexpr const char* Zone = "CTranslateDealingDemo";

    CGmDealingModule();
    ~CGmDealingModule() override;

    void InitializeModuleInfo() override;
    int DoInitialize(bool first) override;
    int CoreStartModule(ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int OnCreateInterface(ZQ_WPARAM argc, ZQ_LPARAM argv) override;
    int OnMainWindowLoading() override;
    int OnMainWindowClosing() override;
    int OnStopModule() override;
    int DoReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;
    int DoCoreReciveEvent(const ZQEvent& event) override;

    static double getStartDepo() { return 5000.0; }
    // Any thread: a dealing port could not be opened.
    void OnBusyListenPort(int port);
    void StartServer(int dealerPort, int dataPort);
    void StopServer();
    void switchToGameOff(int port);
    bool IsServerRunning() const { return m_worker != nullptr; }

    // The text of a key of the module's zone; the English text while no translation is known.
    QString Text(const char* key) const;

private:
    std::unique_ptr<CEventer> m_eventer;
    std::unique_ptr<main_work::CMainWorker> m_worker;
    bool m_quotesPaused = true;
};
