/*
 * Stands in for three parties at once: the widget a panel can have as parent, the receiver of the
 * panel's actions and the host a session talks to. Requests from both sides are appended to one
 * list in the order of the calls, so a test can check a click and the session's answer to it
 * together. Nothing here empties the list.
 */
#pragma once

// A dealing window as the positions panel sees it: it records what the panel asks of it and
// answers the session's questions with defaults, busy when the test says so.

#include "modules/dealing/api/positionrecords.h"
#include "modules/dealing/core/instruments/item.h"
#include "modules/dealing/frontend/positions/positionactions.h"
#include "modules/dealing/protocol/cpositionnlf.h"
#include "modules/dealing/session/object/sessionhost.h"

#include <QByteArray>
#include <QStringList>
#include <QWidget>

namespace PositionsTest {

class PositionsWindow : public QWidget, public Gui::PositionActions, public ids::SessionHost
{
public:
    // One line per request: its name and the instrument id of its position, or "-" without one.
    QStringList requests;
    // Read afresh at each IsBusy call, so a test may switch it between two steps.
    bool busy = false;

    void ShowDealDialog(const CPositionNlf* position, const instruments::Item*, bool) override
    {
        // The instrument and the flag are dropped, so a deal asked for with an instrument alone is
        // recorded as "deal -".
        Record("deal", position);
    }
    void ShowChangeDialog(const CPositionNlf* position) override { Record("change", position); }
    void ShowCloseDialog(const CPositionNlf* position) override { Record("close", position); }
    void ShowLimitDialog(const CPositionNlf* position) override { Record("limits", position); }
    void ShowStartReport() override { requests << QStringLiteral("report"); }
    void ShowReplenishMoneyDialog() override { requests << QStringLiteral("deposit"); }

    void* GetMainWindowInterface() const override { return nullptr; }
    void* GetModuleEventInterface() const override { return nullptr; }
    QString GetGameModePassword() const override { return QString(); }
    int GetModuleMode() const override { return 0; }
    void ExitGameMode() override { }
    void InitCompetitionMode(CIdsObject*) override { }
    void InstrumentsChanged(CIdsObject*) override { }
    // Gives back the key itself, so texts made through this host show keys and need no translator.
    QString Text(const char* key) const override { return QString::fromLatin1(key); }
    QString BuiltInText(const char*) const override { return QString(); }
    QString GetTavrinRef() const override { return QString(); }
    QString GetSiteSupportLink() const override { return QString(); }
    int GetMoneyPosition() const override { return 0; }
    QString GetCurrencySign() const override { return QStringLiteral("$"); }
    void CloseMainWindowDialogs() const override { }
    void SwitchProgramToSkillLevel(int) override { }
    void ServerSkillLevelChanged(bool) override { }
    bool IsBusy() const override { return busy; }
    void CloseNotProcessedDealingForms(bool) override { }
    void EmitEventPosition(zqdPosition&, int) const override { }
    void EmitEventOrder(zqdOrder&, int) const override { }
    QString GetInfoOS() const override { return QString(); }
    void SendChangeAccount(int, int) override { }
    bool IsShowNumAccount() const override { return true; }
    void SendBrennicAccount(bool) override { }
    // Nothing is stored, so the caller gets its own default back, even after SetRememberPassword.
    bool GetRememberPassword(bool fallback) const override { return fallback; }
    void SetRememberPassword(bool) override { }
    void ShowErrorDialog(int, const QString&, int, const QString&) override
    {
        // Code and texts are dropped: a test sees that an error was shown, not which one.
        requests << QStringLiteral("error");
    }
    // A position request of a session that is not logged in.
    void ShowNoLoginErrorDialog() override { requests << QStringLiteral("no login"); }
    const CPositionNlf* GetCurrentExPosition() const override { return nullptr; }
    const instruments::Item* GetCurrentExInstr() const override { return nullptr; }
    void ShowPageGraph(const QString&) override { }
    void CreateGameModeInstant(const QString&, const QString&, int) override { }

private:
    // Reads the id during the call and keeps no pointer, so the position may go away afterwards. A
    // change request for instrument 1 gives "change 1"; a null position gives "change -".
    void Record(const char* name, const CPositionNlf* position)
    {
        requests << QStringLiteral("%1 %2").arg(
            QLatin1String(name), position ? QString::number(position->getInstrId()) : QStringLiteral("-"));
    }
};

} // namespace PositionsTest
