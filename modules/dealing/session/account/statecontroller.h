/*
 * Keeps the session's state as independent values that callers set and ask for. Setters only
 * store: none checks the earlier value or touches another field, so the caller has to make the
 * changes that belong together, for example resetting the login and the initialisation state
 * separately.
 */
#pragma once

namespace State {

// The session's state: logged in, initialised, messages, game mode and six progress flags.
class Controller
{
public:
    void SetLogIn() { m_login = 1; }
    void SetLogOut() { m_login = 0; }
    bool IsLogIn() const { return m_login == 1; }

    // Three values share m_init: 0 waiting, 1 initialised, 2 lost.
    void SetWaitInitialization() { m_init = 0; }
    void SetInitialized() { m_init = 1; }
    void SetInitializationLost() { m_init = 2; }
    bool IsWaitInitialization() const { return m_init == 0; }
    bool IsInitialized() const { return m_init == 1; }
    bool IsInitializationLost() const { return m_init == 2; }
    // True for 1 and 2, so a lost initialisation also counts as no longer waiting.
    bool IsNotWaitInitialization() const { return m_init != 0; }
    // True for 0 and 2, so it differs from IsWaitInitialization: after a loss this is true and
    // that is false.
    bool IsNotInitialized() const { return m_init != 1; }

    void SetEnableMessage() { m_messages = 1; }
    void SetDisableMessage() { m_messages = 0; }
    bool IsEnabledMessage() const { return m_messages == 1; }

    void SetGameModeOn() { m_gameMode = 1; }
    void SetGameModeOff() { m_gameMode = 0; }
    bool IsInGameMode() const { return m_gameMode == 1; }

    void SetNeedToEmitAccountEvent(bool on) { m_needToEmitAccountEvent = on; }
    bool IsNeedToEmitAccountEvent() const { return m_needToEmitAccountEvent; }
    void SetAuthorizationChangeLevel(bool on) { m_authorizationChangeLevel = on; }
    bool IsAuthorizationChangeLevel() const { return m_authorizationChangeLevel; }
    void SetIsLogoutInProcessing(bool on) { m_logoutInProcessing = on; }
    bool IsLogoutInProcessing() const { return m_logoutInProcessing; }
    void SetIsLogingInProcessing(bool on) { m_loginInProcessing = on; }
    bool IsLoginInProcessing() const { return m_loginInProcessing; }
    void SetIsRestoringConnection(bool on) { m_restoringConnection = on; }
    bool IsRestoringConnection() const { return m_restoringConnection; }
    void SetIsAuthorizationCompleted(bool on) { m_authorizationCompleted = on; }
    bool IsAuthorizationCompleted() const { return m_authorizationCompleted; }

private:
    int m_login = 0;
    // A new controller starts out waiting, not lost.
    int m_init = 0;
    int m_messages = 0;
    int m_gameMode = 0;
    bool m_needToEmitAccountEvent = false;
    bool m_authorizationChangeLevel = false;
    bool m_logoutInProcessing = false;
    bool m_loginInProcessing = false;
    bool m_restoringConnection = false;
    bool m_authorizationCompleted = false;
};

} // namespace State
