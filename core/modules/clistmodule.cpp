/*
 * Keeps the loaded modules and walks them to start them, pass messages, describe them or unload
 * them. AddModule appends a module once its load has succeeded, so the other methods meet modules
 * in load order and none whose load failed. Walks that call a module's initialize or receive
 * function run over a copy of the shared pointers; lookups read the member itself.
 */
#include "core/modules/clistmodule.h"

#include "core/config/cconfigitem.h"
#include "core/host/ccore.h"

#include <QDebug>
#include <cstring>

CListModule::CListModule(CCore* core)
    : m_core(core)
{
}

int CListModule::AddModule(const QString& path, CConfigItem* item)
{
    auto module = std::make_shared<CConnectedModule>(m_core, path);
    qDebug().noquote() << "Loading: " + path;
    const int result = module->Load(item ? item->library() : nullptr);
    // The item's library pointer is cleared whether the load succeeded or not, so take nothing
    // from it after this call.
    if (item)
        item->setLibrary(nullptr);
    if (result != CConnectedModule::LoadOk) {
        qDebug().noquote() << "Error: Couldn't load '" + path + "'";
        return result;
    }
    if (item)
        std::memcpy(&item->descriptor(), &module->descriptor(), sizeof(MODULE_INFO));
    m_modules.push_back(module);
    qDebug().noquote() << "Loaded: " + path;
    return result;
}

void CListModule::Initialize(ZQ_SEND_MESSAGE send, void* core)
{
    // The copy keeps the walk valid if an init function makes m_modules grow; modules added
    // meanwhile are not visited here.
    const auto modules = m_modules;
    for (const auto& m : modules) {
        if (ZQ_INITIALIZE init = m->initializeFunction())
            init(send, core, m.get());
    }
}

bool CListModule::IsMyModule(const void* moduleHandle) const
{
    for (const auto& m : m_modules) {
        if (m.get() == moduleHandle)
            return true;
    }
    return false;
}

int CListModule::GetListModuleInfo(coreListModuleInfo* list, int first) const
{
    if (!list || !list->list || list->capacity <= 0)
        return 1;
    // Counts slots of the caller's array, not modules: with first 2, capacity 4 and three modules,
    // slots 2 and 3 are filled, the third module is dropped and the result is still 0.
    int index = first;
    for (const auto& m : m_modules) {
        if (index >= list->capacity)
            break;
        std::memcpy(&list->list[index], &m->descriptor(), sizeof(MODULE_INFO));
        ++index;
    }
    return 0;
}

CConnectedModule* CListModule::GetHandleModuleForLocale(const char* zone) const
{
    if (!zone)
        return nullptr;
    for (const auto& m : m_modules) {
        // The length test refuses a zone that does not fit the field with its terminator, which
        // strncmp alone could match on the leading bytes.
        if (std::strncmp(m->descriptor().translationZone, zone, sizeof(MODULE_INFO::translationZone)) == 0
            && std::strlen(zone) < sizeof(MODULE_INFO::translationZone))
            return m.get();
    }
    return nullptr;
}

void CListModule::UnloadModules()
{
    // Unloaded modules stay in the list, so GetCount and IsMyModule still cover them.
    for (const auto& m : m_modules)
        m->Unload();
}

int CListModule::SendMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    const auto modules = m_modules;
    for (const auto& m : modules) {
        if (ZQ_RECEIVE_MESSAGE receive = m->receiveFunction())
            receive(nullptr, message, p1, p2);
    }
    return 0;
}

int CListModule::SendBroadcastMessage(const coreBroadcastMessage* record) const
{
    if (!record)
        return 1;
    const auto modules = m_modules;
    for (const auto& m : modules) {
        if (m.get() == record->module)
            continue;
        if (ZQ_RECEIVE_MESSAGE receive = m->receiveFunction())
            receive(nullptr, record->message, record->p1, record->p2);
    }
    return 0;
}
