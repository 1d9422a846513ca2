#pragma once

#include "api/zqtypes.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/property.h"

struct mwiLevelChanged;

// Base of the proxies: finds its target lazily and sends to it with the module's send function.
class CAbstractModuleWrapper
{
public:
    CAbstractModuleWrapper() = default;
    virtual ~CAbstractModuleWrapper() = default;

    void Init() const;
    void* GetHandle() const;
    void* GetCoreHandle() const { return m_coreHandle; }

    int SendMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    bool SendMessageWrap(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    int SendCoreMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    bool SendCoreMessageWrap(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const;
    bool ConvertToBool(int answer) const { return answer == 0; }
    bool CoreStartModule() const;
    // Tells the target that the user's level changed.
    bool LevelChanged(const mwiLevelChanged* change) const;

    // One property of the target module's property manager (0) or levels manager (1); the
    // default when the module has none under (group, id).
    template <class T> T GetProperty(int group, int id, const T& defaultValue, int managerType) const
    {
        corePropertyAddress address { group, id, managerType };
        levels::Property property(group, id);
        SendMessage(CORE_GET_MODULE_PROPERTY, reinterpret_cast<ZQ_WPARAM>(&address),
            reinterpret_cast<ZQ_LPARAM>(&property));
        if ((property.GetGroup() == -1 && property.GetId() == -1) || !property.GetValue().has_value())
            return defaultValue;
        return std::any_cast<T>(property.GetValue());
    }

protected:
    virtual void* InitHandle() const = 0;
    // The module's send function, null before Initialize.
    static ZQ_SEND_MESSAGE SendFunction();

private:
    mutable void* m_handle = nullptr;
    mutable void* m_coreHandle = nullptr;
};
