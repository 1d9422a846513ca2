/*
 * Takes a connection through greeting, login and options, one handler at a time.
 * InternalStateFinish, given the handler that is done, moves the step on and starts the next one;
 * after the options it tells the client that the whole work is finished.
 */
#include "modules/news/protocol/cstateinitwork.h"

#include "modules/news/client/newsbaseclient.h"
#include "modules/news/protocol/cstate.h"

namespace NewsfeedModule {

void CStateInitWork::Start(CStateWork* predecessor)
{
    CStateWork::Start(predecessor);
    Restart();
}

void CStateInitWork::Restart()
{
    // Lines go to the greeting handler again. InitWork only prepares the handlers here; StartWork
    // waits until the login or the options have their turn.
    m_step = 0;
    for (CState* handler : { m_handShake, m_login, m_options }) {
        if (handler)
            handler->InitWork();
    }
}

void CStateInitWork::InternalStateFinish(const CState* handler)
{
    // Handlers are told apart by address, so one that is none of the three changes nothing.
    if (handler == m_handShake) {
        m_step = 1;
        if (m_login)
            m_login->StartWork();
    } else if (handler == m_login) {
        m_step = 2;
        if (m_options)
            m_options->StartWork();
    } else if (handler == m_options) {
        m_client.FinishState(this, m_predecessor);
    }
}

int CStateInitWork::DoWork(const Communication::Buffer& line)
{
    CState* handler = m_step == 0 ? m_handShake : m_step == 1 ? m_login : m_options;
    return handler ? handler->DoWork(line) : 0;
}

void CStateInitWork::setHandShake(CState* handler)
{
    m_handShake = handler;
    handler->SetWork(this);
}

void CStateInitWork::setLogin(CState* handler)
{
    m_login = handler;
    handler->SetWork(this);
}

void CStateInitWork::setOptions(CState* handler)
{
    m_options = handler;
    handler->SetWork(this);
}

} // namespace NewsfeedModule
