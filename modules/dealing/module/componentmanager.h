#pragma once

#include "core/api/zqtypes.h"

struct zqdListDealAccount;
struct zqwcNameCompUnicode;

// The registry of dealing windows and the window component ("Windowcomponent", "QUORVEL",
// "DealingVantor"). Dealing windows come with the account session; until then the registry holds
// none and answers every request as an empty list does.
class ComponentManager
{
public:
    // Registers the window component with the manager as its object.
    void CreateInterface(void* moduleHandle);
    void* GetInterface() const { return m_interface; }

    // A message to the window component.
    int ReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

    int GetWindowCount() const { return 0; }
    int GetCountWorkingIds() const { return 0; }
    void GetListWorkingIds(zqdListDealAccount* list) const;
    bool IsExistIdsObject(const void* session) const;
    void* GetActiveIdsObject() const { return nullptr; }
    // Deletes every window.
    void clear() { }

private:
    int ZqWindowComponentGetUName(zqwcNameCompUnicode* record) const;

    void* m_interface = nullptr;
};
