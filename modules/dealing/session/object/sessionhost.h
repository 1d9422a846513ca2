#pragma once

#include <QString>

class CIdsObject;
class CPositionNlf;
struct zqdOrder;
struct zqdPosition;

namespace instruments {
class Item;
}

namespace ids {

// What an account session asks of its dealing window and, through it, of the dealing module.
class SessionHost
{
public:
    virtual ~SessionHost() = default;
    // The main window's interface, for the link status reports; null without one.
    virtual void* GetMainWindowInterface() const = 0;
    // The dealing module's event interface, word 0 of the account record.
    virtual void* GetModuleEventInterface() const = 0;
    // The password the local dealing server takes for "GameMode".
    virtual QString GetGameModePassword() const = 0;
    // The module plays in game (1) or competition (2) mode, or neither (0).
    virtual int GetModuleMode() const = 0;
    virtual void ExitGameMode() = 0;
    virtual void InitCompetitionMode(CIdsObject* session) = 0;
    virtual void InstrumentsChanged(CIdsObject* session) = 0;
    // The translation of a text key.
    virtual QString Text(const char* key) const = 0;
    // The module's own text of a key, empty for a key it does not have.
    virtual QString BuiltInText(const char* key) const = 0;
    virtual QString GetTavrinRef() const = 0;
    // The broker's client-support page.
    virtual QString GetSiteSupportLink() const = 0;
    // How amounts are written: the module's money position (0 sign before) and currency sign.
    virtual int GetMoneyPosition() const = 0;
    virtual QString GetCurrencySign() const = 0;
    virtual void CloseMainWindowDialogs() const = 0;
    // The program takes the account's skill level; the module skips a level it already has.
    virtual void SwitchProgramToSkillLevel(int level) = 0;
    // A skill-level answer came; `found` when it answered the session's pending request.
    virtual void ServerSkillLevelChanged(bool found) = 0;
    // The window waits for the server or shows an external link.
    virtual bool IsBusy() const = 0;
    // Closes the dealing forms that wait for no answer (`all`: every one of them).
    virtual void CloseNotProcessedDealingForms(bool all) = 0;
    // The dealing module's position (16011-16013) and order (16008-16010) events of the session.
    virtual void EmitEventPosition(zqdPosition& record, int event) const = 0;
    virtual void EmitEventOrder(zqdOrder& record, int event) const = 0;
    // The operating system as the game statistics name it.
    virtual QString GetInfoOS() const = 0;
    // An account event of the window (16002, 16003, 16053, 16063) with its value.
    virtual void SendChangeAccount(int event, int value) = 0;
    // The window's setting that shows the account number in titles.
    virtual bool IsShowNumAccount() const = 0;
    // p1 of the main window's partner-account message 3540.
    virtual void SendBrennicAccount(bool partner) = 0;
    // The module's remember-password setting (property group 0, id 3); fallback when it is unset.
    virtual bool GetRememberPassword(bool fallback) const = 0;
    // Stores that setting, tells its listeners and has the main window save the properties.
    virtual void SetRememberPassword(bool remember) = 0;
    // The window's forms and services; a host without them shows and keeps nothing.
    // A modal message form over the window.
    virtual void ShowErrorDialog(int, const QString&, int, const QString&) { }
    // The modal "please login" message over the window.
    virtual void ShowNoLoginErrorDialog() { }
    // The position selected in the window's positions list and its instrument; null for none.
    virtual const CPositionNlf* GetCurrentExPosition() const { return nullptr; }
    virtual const instruments::Item* GetCurrentExInstr() const { return nullptr; }
    // The main window's chart page of the instrument.
    virtual void ShowPageGraph(const QString&) { }
    // Puts a mail into the message store ("New message event", 3012), shown at once with `show`.
    virtual void SendMessageToStore(const QString&, const QString&, bool) { }
    // The first-time notices of adding, withdrawing and turning over money.
    virtual void CheckAddMoneyMessage() { }
    virtual void CheckDelMoneyMessage() { }
    virtual void CheckOverTurnMoneyMessage() { }
    // Offers a temporary account the registration; false when no offer could be shown, `result`
    // takes the offer's answer.
    virtual bool ShowFormDemoRequestRegistration(bool, int&) { return false; }
    // The registration window, which switches the program to the level when it is done.
    virtual void ShowRegistrationForLevel(int) { }
    // The module moves the session to game mode, when it may start it.
    virtual void InitGameMode(CIdsObject*) { }
    // Shows the link of a kind the server handed out.
    virtual void ShowExternalLink(unsigned short, const QString&) { }
    // A game-mode statistics operation of the account (2: a deal made in game mode).
    virtual void CreateGameModeInstant(const QString&, const QString&, int) { }
};

} // namespace ids
