#pragma once

#include "framework/levels/propertymanager.h"

// The manager of the main properties: a type of its own so the module finds it apart from its
// plain property manager. The proxy's password never goes into "properties.qvd": it lives in the
// desktop's secret store, or, with none, only as long as the session.
class MainPropertyManager : public levels::PropertyManager
{
    Q_OBJECT
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::MainPropertyManagerType;
    // What the file holds in the password's place while the store keeps the password.
    static constexpr const char* kInStore = "@keystore";

    explicit MainPropertyManager(std::shared_ptr<const levels::BasePropertyProviderFactory> factory);

    int ProcessTheMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) override;

private:
    int Save(ZQ_WPARAM p1, ZQ_LPARAM p2);
    int Load(ZQ_WPARAM p1, ZQ_LPARAM p2);

    // Whether the store holds a password of ours: only then does an empty one remove it.
    bool m_inStore = false;
};
