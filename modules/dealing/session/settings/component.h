#pragma once

#include "modules/dealing/session/sounds/skinsoundelement.h"

#include <QString>

#include <map>
#include <memory>

class CXMLWorkData;
namespace IdsVantor {
class ComponentProperties;
}
namespace levels {
class PropertyContainer;
}

namespace Property {

// A dealing window's settings block: the values saved with the desktop as "IDSVANTOR_PROP",
// and the way to the module's account-number, sound and remember-login settings.
class Component
{
public:
    Component();
    explicit Component(const std::weak_ptr<IdsVantor::ComponentProperties>& properties);
    Component(const Component& other) = default;

    // Only the placement flag and the two colours.
    Component& operator=(const Component& other);

    void ReadData(CXMLWorkData* data);
    void WriteData(CXMLWorkData* data);
    // Moves the did-you-know number on once a run.
    void generateNextNumber();

    bool GetMemNumAccount() const;
    void SetMemNumAccount(bool remember);
    bool GetShowStateNumAccount() const;
    bool GetShowNumAccount() const;
    bool GetIsProgramSoundsEnabled() const;
    // The element's file from the module's sound properties; path and enabled are left alone
    // when there is none.
    bool getSoundForPath(SkinSoundElement element, QString& path, bool& enabled) const;

    bool IsSavePlaceWindow() const { return m_savePlaceWindow; }
    int GetColorProfit() const { return m_colorProfit; }
    int GetColorLoss() const { return m_colorLoss; }
    void SetColorProfit(int argb) { m_colorProfit = argb; }
    void SetColorLoss(int argb) { m_colorLoss = argb; }
    bool IsShowBanner() const { return m_showBanner; }
    bool IsShowWizard() const { return m_showWizard; }
    bool IsFirstEnter() const { return m_firstEnter; }
    bool IsAddMoneyFirst() const { return m_addMoneyFirst; }
    void SetAddMoneyFirst(bool shown) { m_addMoneyFirst = shown; }
    bool IsDelMoneyFirst() const { return m_delMoneyFirst; }
    void SetDelMoneyFirst(bool shown) { m_delMoneyFirst = shown; }
    bool IsOverturnFirst() const { return m_overturnFirst; }
    void SetOverturnFirst(bool shown) { m_overturnFirst = shown; }
    int GetStartNumberAbout() const { return m_startNumberAbout; }
    int GetCurrentNumberAbout() const { return m_currentNumberAbout; }
    std::weak_ptr<IdsVantor::ComponentProperties> GetComponentProperties() const
    {
        return m_componentProperties;
    }

private:
    void InitSkinSoundToPropertyMap();
    bool GetLevelProperty(int group, int id, bool defaultValue) const;

    bool m_savePlaceWindow = true;
    int m_colorProfit = int(0xFF07BE14u);
    int m_colorLoss = int(0xFFFF0000u);
    bool m_showBanner = true;
    bool m_showWizard = true;
    bool m_firstEnter = true;
    bool m_addMoneyFirst = false;
    bool m_delMoneyFirst = false;
    bool m_overturnFirst = false;
    int m_startNumberAbout = 80;
    int m_currentNumberAbout = 81;
    levels::PropertyContainer* m_mainProperties = nullptr;
    std::weak_ptr<IdsVantor::ComponentProperties> m_componentProperties;
    std::map<SkinSoundElement, int> m_soundMap;
};

} // namespace Property
