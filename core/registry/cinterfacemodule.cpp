/*
 * Passes a message to the module's receive function with the stored object as first argument,
 * answering -1 without a module and 1 without such a function.
 */
#include "core/registry/cinterfacemodule.h"

#include "core/modules/cconnectedmodule.h"

int CInterfaceModule::SendMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    if (!m_module)
        return -1;
    ZQ_RECEIVE_MESSAGE receive = m_module->receiveFunction();
    if (!receive)
        return 1;
    return receive(m_object, message, p1, p2);
}
