/*
 * Declares the module list, which shares ownership of its modules through shared pointers and
 * hands out raw ones. ChangeLanguage is a template, so its body stands in the header, below the
 * two includes that define the message number and the record it sends.
 */
#pragma once

#include "core/modules/cconnectedmodule.h"

#include <memory>
#include <vector>

class CConfigItem;
struct coreBroadcastMessage;
struct coreListModuleInfo;

// The loaded modules in load order; the order of every broadcast.
class CListModule
{
public:
    explicit CListModule(CCore* core);

    int AddModule(const QString& path, CConfigItem* item);
    void Initialize(ZQ_SEND_MESSAGE send, void* core);
    bool IsMyModule(const void* moduleHandle) const;
    int GetCount() const { return int(m_modules.size()); }
    // The index is not checked; it must lie between 0 and GetCount() - 1.
    CConnectedModule* module(int index) const { return m_modules[size_t(index)].get(); }
    int GetListModuleInfo(coreListModuleInfo* list, int first) const;
    CConnectedModule* GetHandleModuleForLocale(const char* zone) const;
    void UnloadModules();

    int SendMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    int SendBroadcastMessage(const coreBroadcastMessage* record) const;
    // 3115 to every module; hasFile tells whether a language file exists for a module.
    template <class HasFile> void ChangeLanguage(HasFile&& hasFile) const;

private:
    CCore* m_core;
    std::vector<std::shared_ptr<CConnectedModule>> m_modules;
};

#include "api/coremessages.h"
#include "api/corerecords.h"

template <class HasFile> void CListModule::ChangeLanguage(HasFile&& hasFile) const
{
    const auto modules = m_modules;
    for (const auto& m : modules) {
        // The record lives on the stack for one pass of the loop, so a receiver may use the
        // pointer only during the call. Its second value is 0 when hasFile is true and 1 when it
        // is false.
        coreGlobalParameters record { ZQ_GLOBAL_PARAMETERS_LANGUAGE, hasFile(*m) ? 0 : 1 };
        if (ZQ_RECEIVE_MESSAGE receive = m->receiveFunction())
            receive(nullptr, CORE_CHANGE_GLOBAL_PARAMETERS, reinterpret_cast<ZQ_WPARAM>(&record), 0);
    }
}
