#pragma once

#include "framework/module/cmodule.h"
#include "framework/module/messagetable.h"

#include <QObject>

#include <memory>

// The module's built-in texts.
extern const DefaultTranslation kGameDealingTranslations[];
extern const size_t kGameDealingTranslationCount;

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

    // The zone name is longer than the descriptor's field: it fills it with no terminator.
    static constexpr ModuleMetadata Metadata { "CGmDealingModule", "Ovmar.GameDealing module",
        "Imitation Dealing", 2, 4, 2, 63, "CTranslateDealingDemo", ModuleMetadata::ZoneAtInitialize,
        kGameDealingTranslations, &kGameDealingTranslationCount };

    CGmDealingModule();
    ~CGmDealingModule() override;

    int DoInitialize(bool first) override;
    int OnStartModule() override;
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
    int ChangeQuote(ZQ_WPARAM p1, ZQ_LPARAM p2);

    std::unique_ptr<CEventer> m_eventer;
    std::unique_ptr<main_work::CMainWorker> m_worker;
    bool m_quotesPaused = true;
    MessageTable m_messages;
};
