/*
 * Joins a provider factory to the one provider in use and gives derived managers the shared
 * property access. The constructor leaves the provider empty, so a derived class must install one
 * through SetProvider before properties can be stored.
 */
#pragma once

#include "framework/levels/basepropertyprovider.h"
#include "framework/levels/basepropertyproviderfactory.h"
#include "framework/proxies/cmodulewrapper.h"

#include <memory>

namespace levels {

enum ManagerType { PropertyManagerKind = 0, LevelsManagerKind = 1 };

// A factory and the provider it made; the provider may be missing.
class BasePropertyManager
{
public:
    BasePropertyManager(std::shared_ptr<const BasePropertyProviderFactory> factory, ManagerType type)
        : m_factory(std::move(factory))
        , m_type(type)
    {
    }
    virtual ~BasePropertyManager() = default;

    void SetProperty(const Property& property);
    Property GetProperty(int group, int id) const;
    ManagerType GetManagerType() const { return m_type; }
    // Still owned by the manager, and null when there is no provider.
    BasePropertyProvider* GetProvider() const { return m_provider.get(); }

    // One of the properties of the module behind the handle, of this manager's kind.
    template <class T> T GetModuleProperty(void* handle, int group, int id, const T& defaultValue) const
    {
        return CModuleWrapper(handle).GetProperty<T>(group, id, defaultValue, m_type);
    }

protected:
    const std::shared_ptr<const BasePropertyProviderFactory>& Factory() const { return m_factory; }
    // Destroys the previous provider, so pointers taken earlier from GetProvider or into its
    // container become invalid.
    void SetProvider(std::unique_ptr<BasePropertyProvider> provider) { m_provider = std::move(provider); }
    int MessageGetModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    int MessageSetModuleProperty(ZQ_WPARAM p1, ZQ_LPARAM p2);

private:
    // Kept after construction so that a derived manager can make another provider later.
    std::shared_ptr<const BasePropertyProviderFactory> m_factory;
    std::unique_ptr<BasePropertyProvider> m_provider;
    ManagerType m_type;
};

} // namespace levels
