#pragma once

#include "framework/module/cmodule.h"

#include <type_traits>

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
        if constexpr (HasMetadata<Module>::value)
            static_cast<CModule*>(created)->InitializeModuleInfo(Module::Metadata);
        else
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
    template <class T, class = void> struct HasMetadata : std::false_type
    {
    };
    template <class T> struct HasMetadata<T, std::void_t<decltype(T::Metadata)>> : std::true_type
    {
    };

    static inline Module* m_Instance = nullptr;
    static inline bool bCreating = false;
};
