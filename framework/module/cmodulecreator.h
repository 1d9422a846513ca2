#pragma once

#include "framework/module/cmodule.h"

// Creates the library's one module object on first use and destroys it when the library goes.
template <class Module> class CModuleCreator
{
public:
    static Module* CreateInstance()
    {
        // A module constructor that reaches GetModule() sees no object rather than a second one.
        if (m_Instance || bCreating)
            return m_Instance;
        bCreating = true;
        Module* created = new Module;
        if (m_Instance != created) {
            delete m_Instance;
            m_Instance = created;
        }
        bCreating = false;
        created->InitializeModuleInfo();
        m_Instance->Check();
        return m_Instance;
    }

    static void DestroyInstance()
    {
        Module* instance = m_Instance;
        m_Instance = nullptr;
        delete instance;
    }

private:
    static inline Module* m_Instance = nullptr;
    static inline bool bCreating = false;
};
