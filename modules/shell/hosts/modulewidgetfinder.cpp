/*
 * Asks the core once, at construction, for the triple behind a handle, then compares that copy
 * with the head of each node it is called on. All three strings must be equal, case included.
 */
#include "modules/shell/hosts/modulewidgetfinder.h"

#include "api/corerecords.h"
#include "api/registrymessages.h"
#include "framework/module/cmodule.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/hosts/componentmessage.h"

#include <cstring>

namespace Private {

ModuleWidgetFinder::ModuleWidgetFinder(void* interfaceHandle)
{
    std::memset(m_kind, 0, sizeof m_kind);
    std::memset(m_provider, 0, sizeof m_provider);
    std::memset(m_name, 0, sizeof m_name);
    // For a null handle the strings stay empty, so only a node with an empty head matches.
    if (!interfaceHandle)
        return;
    coreInterfaceTriple triple {};
    Gui::SendComponentMessage(GetModule()->GetCoreHandle(), CORE_GET_INFO_INTERFACE,
        reinterpret_cast<ZQ_WPARAM>(interfaceHandle), reinterpret_cast<ZQ_LPARAM>(&triple));
    // Copies 254 of the 255 bytes; the last one keeps its zero from memset and ends the string.
    std::memcpy(m_kind, triple.type, sizeof m_kind - 1);
    std::memcpy(m_provider, triple.provider, sizeof m_provider - 1);
    std::memcpy(m_name, triple.name, sizeof m_name - 1);
}

bool ModuleWidgetFinder::operator()(CXMLWorkData& node) const
{
    char kind[255] = {};
    char provider[255] = {};
    char name[255] = {};
    node.readHeadNode(kind, provider, name);
    return std::strncmp(kind, m_kind, sizeof kind) == 0
        && std::strncmp(provider, m_provider, sizeof provider) == 0
        && std::strncmp(name, m_name, sizeof name) == 0;
}

} // namespace Private
