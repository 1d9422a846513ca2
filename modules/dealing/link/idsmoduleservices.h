#pragma once

struct AddressServer;

namespace ids {

// What the sessions ask of the dealing module object, which registers itself at start.
// Until it does, the company type reads as none of the brands (-1) and no login has addresses.
class IdsModuleServices
{
public:
    virtual ~IdsModuleServices() = default;
    // The branding's company type from the core (3157): 0, 1 or other.
    virtual int GetCompanyType() const = 0;
    // The server addresses of a login, null when none.
    virtual const AddressServer* GetAddressForName(const char* login, int kind) const = 0;

    static IdsModuleServices* Instance() { return s_instance; }
    static void SetInstance(IdsModuleServices* services) { s_instance = services; }
    static int CompanyType() { return s_instance ? s_instance->GetCompanyType() : -1; }
    static const AddressServer* AddressForName(const char* login, int kind)
    {
        return s_instance ? s_instance->GetAddressForName(login, kind) : nullptr;
    }

private:
    static inline IdsModuleServices* s_instance = nullptr;
};

} // namespace ids
