/*
 * Declares the opening phase of a connection, which passes each line to one of three handlers,
 * chosen by the current step.
 */
#pragma once

#include "modules/news/protocol/cstatework.h"

namespace NewsfeedModule {

// Greeting, login, options.
class CStateInitWork : public CStateWork
{
public:
    using CStateWork::CStateWork;

    void Start(CStateWork* predecessor) override;
    void InternalStateFinish(const CState* handler) override;
    int DoWork(const Communication::Buffer& line) override;
    void Restart() override;

    void setHandShake(CState* handler);
    void setLogin(CState* handler);
    void setOptions(CState* handler);
    int GetStep() const { return m_step; }

private:
    // 0 greeting, 1 login, 2 options; it stays 2 after the options until Restart.
    int m_step = 0;
    // The three handlers are set from outside and not deleted here.
    CState* m_handShake = nullptr;
    CState* m_login = nullptr;
    CState* m_options = nullptr;
};

} // namespace NewsfeedModule
