#pragma once

#include "api/zqtypes.h"

#include <QString>
#include <vector>

class CCore;
struct coreStateCompetitionMode;
struct coreStateStartGameMode;
struct TransportConfig;
struct ZQEvent;

// The switch between the broker's servers, the local game-mode servers and the competition
// servers. The core switches no connection itself: it reads the addresses that apply and
// announces each switch on a named event with them as payload.
class CGameMode
{
public:
    explicit CGameMode(CCore* core)
        : m_core(core)
    {
    }

    int GameModeTurnOn(coreStateStartGameMode* state);
    int GameModeTurnOff();
    int CompModeTurnOn(coreStateCompetitionMode* state);
    int CompModeTurnOff();
    int GameModePrepareBeforeTurnOn(void* event);
    // The version at the start of the game data file; -1 when there is none.
    int GetGMFileVersion() const;

    // The message ids the core routes to ReceiveMessage.
    static const std::vector<unsigned>& Messages();
    // Answers 3188, 3189, 3196 and 3197; handled is false for any other message.
    int ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled);

private:
    QString configFolder() const;
    void* event(const char* name) const;
    void readConfig(const char* file, TransportConfig& record, const char* node) const;
    void announce(void* event, ZQEvent& record);
    void* gameModeServer() const;

    CCore* m_core;
};
