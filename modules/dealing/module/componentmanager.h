#pragma once

#include "api/zqtypes.h"
#include "framework/module/messagetable.h"

#include <vector>

class CIdsModule;
class CIdsObject;
class CWidgetIdsStandart;
struct coreSzNode;
struct mwiCheckItemLevel;
struct zqdListDealAccount;
struct zqtrUpdateQuote;
struct zqwcNameCompUnicode;
namespace instruments {
class Item;
}

// The registry of dealing windows and the window component ("Windowcomponent", "QUORVEL",
// "DealingVantor"). The first window is the active one; the registry owns its windows.
class ComponentManager
{
public:
    ComponentManager();
    ComponentManager(const ComponentManager&) = delete;
    ComponentManager& operator=(const ComponentManager&) = delete;
    ~ComponentManager();

    void SetModule(CIdsModule* module) { m_module = module; }
    // Registers the window component with the manager as its object.
    void CreateInterface(void* moduleHandle);
    void* GetInterface() const { return m_interface; }

    // A message to the window component.
    int ReceiveMessageWrap(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2);

    int GetWindowCount() const { return int(m_windows.size()); }
    int GetCountWorkingIds() const;
    void GetListWorkingIds(zqdListDealAccount* list) const;
    bool IsExist(const CWidgetIdsStandart* window) const;
    bool IsExistIdsObject(const void* session) const;
    // The live session at that address, or null.
    CIdsObject* FindIdsObject(const void* session) const;
    CWidgetIdsStandart* FindWindow(const CIdsObject* session) const;
    CWidgetIdsStandart* GetActiveIdsWidget() const;
    CIdsObject* GetActiveIdsObject() const;
    CWidgetIdsStandart* GetLastAddedIdsWidget() const;
    bool IsComponentQuote(const instruments::Item* item) const;
    // The first window that refuses the level stops the check; its callback said why.
    void CheckLevelChange(const mwiCheckItemLevel* record) const;
    // "DelayChangeLevelEvent" for the subscriber `handle`: every window hears it.
    void StartDelaySwitchLevel(void* handle, mwiCheckItemLevel* record) const;
    void StartGameMode();
    void StopGameMode();
    // 16047: the first window whose session is logged in asks for the link of the kind.
    void ShowExternalLink(unsigned short id) const;
    // A window going away by other hands (its host deleted it) leaves the registry.
    void Forget(const CWidgetIdsStandart* window);
    // Deletes every window.
    void clear();

private:
    MessageTable BuildMessages();
    // The rows of the window component's table, one a message.
    int CoreLoadRequest(ZQ_WPARAM window, ZQ_LPARAM node);
    int CoreSaveRequest(ZQ_WPARAM window, ZQ_LPARAM node);
    int MwiAutoLevelSwitchMessage(ZQ_WPARAM value, ZQ_LPARAM);
    int PropertyChangeData(ZQ_WPARAM change, ZQ_LPARAM);
    int StoreAutosalesBanner(ZQ_WPARAM record, ZQ_LPARAM);
    int ZqtrChangeQuote(ZQ_WPARAM item, ZQ_LPARAM quote);
    int ZqWindowComponentCreate(ZQ_WPARAM record, ZQ_LPARAM);
    int ZqWindowComponentDelete(ZQ_WPARAM window, ZQ_LPARAM);
    int ZqWindowComponentShow(ZQ_WPARAM window, ZQ_LPARAM);
    int ZqWindowComponentEnableHideCaption(ZQ_WPARAM answer, ZQ_LPARAM);
    int ZqWindowComponentGetUName(ZQ_WPARAM record, ZQ_LPARAM);
    // 3020 (load) and 3021 (save) of a window's settings.
    int Serialize(CWidgetIdsStandart* window, const coreSzNode* node, bool load);

    void* m_interface = nullptr;
    CIdsModule* m_module = nullptr;
    std::vector<CWidgetIdsStandart*> m_windows;
    MessageTable m_messages;
};
