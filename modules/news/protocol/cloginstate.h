#pragma once

#include "modules/news/protocol/cstate.h"

namespace NewsfeedModule {

// "USER login password" and its answer.
class CLoginState : public CState
{
public:
    using CState::CState;
    void StartWork() override;
    void InitWork() override;
    int DoWork(const Communication::Buffer& line) override;

private:
    QString m_login;
    QString m_password;
};

} // namespace NewsfeedModule
