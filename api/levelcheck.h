#pragma once

// The level negotiation: before the program changes its user level, the shell asks every module
// (3570 inside a broadcast, answered at once) and the subscribers of "DelayChangeLevelEvent"
// (answered at once or later); each answers through the callback the record carries.

#include <QString>

#include <cstdint>
#include <functional>

constexpr unsigned MWI_CHECK_LEVEL_CHANGE = 3570; // p1 mwiCheckItemLevel* with a LevelCheckCallback
constexpr int32_t ZQ_DELAY_CHANGE_LEVEL_EVENT = 3574;
constexpr const char* ZQ_DELAY_CHANGE_LEVEL_EVENT_NAME = "DelayChangeLevelEvent";

// What a module answers about a level change.
enum CallbackStatus : int32_t {
    CallbackNotAnswered = 0,
    CallbackReady = 1,        // the change may go on
    CallbackError = 2,        // it must not; the text says why
    CallbackWaiter = 4,       // wants the delayed check and the user's consent
    CallbackSilentWaiter = 5, // wants the delayed check without asking the user
    CallbackRegistration = 6, // a registration is needed first
};

// The answer to 3570, valid while the module handles the message.
typedef std::function<void(const QString& text, CallbackStatus status)> LevelCheckCallback;
// The answer to "DelayChangeLevelEvent", with the object the module subscribed under; valid
// until the shell's next level change or delayed check.
typedef std::function<void(const QString& text, CallbackStatus status, void* object)>
    DelayedLevelCheckCallback;

#pragma pack(push, 1)

// p1 of 3570 and the payload of "DelayChangeLevelEvent".
struct mwiCheckItemLevel
{
    const void* callback; // LevelCheckCallback* for 3570, DelayedLevelCheckCallback* for the event
    int32_t currentLevel;
    int32_t newLevel;
};
static_assert(sizeof(mwiCheckItemLevel) == 16, "mwiCheckItemLevel layout");

#pragma pack(pop)
