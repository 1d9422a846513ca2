/*
 * Loads and saves a window's settings as one node of the desktop's XML, and answers
 * account-number, login and sound questions from the program's own properties. ReadData and
 * WriteData move only the members; the property getters bypass them. generateNextNumber belongs
 * after ReadData, and before WriteData if the new number is to be saved.
 */
#include "modules/dealing/session/settings/component.h"

#include "framework/levels/propertymanager.h"
#include "framework/module/cmodule.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"

#include <any>

namespace Property {

namespace {
const char* const kNode = "IDSVANTOR_PROP";
// The casts keep the ARGB bits in a signed int: the loss colour 0xFFFF0000 is held and saved as
// -65536.
constexpr int kColorProfit = int(0xFF07BE14u);
constexpr int kColorLoss = int(0xFFFF0000u);
constexpr int kFirstNumber = 81;
constexpr int kLastNumber = 140;
constexpr int kSoundGroup = 7;

// Looked up at each call rather than kept; the result is null without a module, so callers test
// it.
std::shared_ptr<levels::PropertyManager> PropertyManager()
{
    CModule* module = GetModule();
    return module ? module->GetProvider<levels::PropertyManager>() : nullptr;
}
} // namespace

Component::Component()
    : Component(std::weak_ptr<IdsVantor::ComponentProperties>())
{
}

Component::Component(const std::weak_ptr<IdsVantor::ComponentProperties>& properties)
    : m_componentProperties(properties)
{
    InitSkinSoundToPropertyMap();
    m_mainProperties = CMainWindowModuleWrapper().GetMainPropertyContainer();
}

// The notice flags, the number and the property links stay the target's own, whereas the copy
// constructor takes them all.
Component& Component::operator=(const Component& other)
{
    m_savePlaceWindow = other.m_savePlaceWindow;
    m_colorProfit = other.m_colorProfit;
    m_colorLoss = other.m_colorLoss;
    return *this;
}

void Component::InitSkinSoundToPropertyMap()
{
    // The position plus one is the element, the value its property id in the sound group: element
    // 3 maps to 8, element 4 to 2 and element 9 to 6.
    const int ids[] = { 0, 1, 8, 2, 3, 4, 7, 5, 6 };
    SkinSoundElement element = 1;
    for (int id : ids)
        m_soundMap.emplace(element++, id);
}

void Component::ReadData(CXMLWorkData* data)
{
    if (!data)
        return;
    // The node is owned here and freed on return. Without one the members keep their values.
    std::unique_ptr<CXMLWorkData> node(data->createNode(kNode, 0));
    if (!node)
        return;
    m_savePlaceWindow = node->readBool("SAVEPLACEWIN", true);
    m_colorProfit = node->readInteger("COLORPROFIT", kColorProfit);
    m_colorLoss = node->readInteger("COLORLOSS", kColorLoss);
    m_showWizard = node->readBool("SHOWWIZARD", true);
    m_showBanner = node->readBool("SHOWBANNER", true);
    m_firstEnter = node->readBool("ENTERFIRST", false);
    m_addMoneyFirst = node->readBool("ADDMONEYFIRST", false);
    m_delMoneyFirst = node->readBool("DELMONEYFIRST", false);
    m_overturnFirst = node->readBool("OVERTURNFIRST", false);
    const int number = node->readInteger("NUMBERABOUT", -1);
    m_startNumberAbout = m_currentNumberAbout = number;
    // No saved number: start 80 differs from current 81, so generateNextNumber leaves 81 to be
    // shown first. A number out of range, say 200, sets both to 81, and the next call moves on to
    // 82.
    if (number == -1) {
        m_currentNumberAbout = kFirstNumber;
        m_startNumberAbout = kFirstNumber - 1;
    } else if (number < kFirstNumber || number > kLastNumber) {
        m_startNumberAbout = m_currentNumberAbout = kFirstNumber;
    }
}

void Component::WriteData(CXMLWorkData* data)
{
    if (!data)
        return;
    std::unique_ptr<CXMLWorkData> node(data->createNode(kNode, 0));
    if (!node)
        return;
    node->writeBool("SAVEPLACEWIN", m_savePlaceWindow);
    node->writeInteger("COLORPROFIT", m_colorProfit);
    node->writeInteger("COLORLOSS", m_colorLoss);
    node->writeBool("SHOWWIZARD", m_showWizard);
    node->writeBool("SHOWBANNER", m_showBanner);
    // The first-time notice shows in a block no desktop has been read into.
    node->writeBool("ENTERFIRST", false);
    node->writeBool("ADDMONEYFIRST", m_addMoneyFirst);
    node->writeBool("DELMONEYFIRST", m_delMoneyFirst);
    node->writeBool("OVERTURNFIRST", m_overturnFirst);
    // The current number is saved and becomes the start of the next read: 90 read, 91 saved, 92
    // the time after.
    node->writeInteger("NUMBERABOUT", m_currentNumberAbout);
    node->writeParameters();
}

void Component::generateNextNumber()
{
    // The two are equal only until the number has moved: from 90 and 90 the first call gives 91,
    // and later calls stop here. After 140 it wraps to 81.
    if (m_startNumberAbout != m_currentNumberAbout)
        return;
    m_currentNumberAbout = m_currentNumberAbout >= kLastNumber ? kFirstNumber : m_currentNumberAbout + 1;
}

bool Component::GetMemNumAccount() const
{
    // True is the answer both without a container and as the property's default.
    return m_mainProperties ? m_mainProperties->GetBoolProperty(0, 2, true) : true;
}

void Component::SetMemNumAccount(bool remember)
{
    if (m_mainProperties)
        m_mainProperties->SetBoolProperty(0, 2, remember);
}

bool Component::GetLevelProperty(int group, int id, bool defaultValue) const
{
    const auto manager = PropertyManager();
    // Without a manager or provider the answer is false; defaultValue serves only the lookup
    // below.
    if (!manager || !manager->GetProvider())
        return false;
    return manager->GetProvider()->GetProperties().GetProperty<bool>(group, id, defaultValue);
}

bool Component::GetShowStateNumAccount() const
{
    return GetLevelProperty(0, 0, true);
}

bool Component::GetShowNumAccount() const
{
    return GetLevelProperty(0, 1, true);
}

bool Component::GetIsProgramSoundsEnabled() const
{
    return GetLevelProperty(2, 3, true);
}

bool Component::getSoundForPath(SkinSoundElement element, QString& path, bool& enabled) const
{
    const auto mapped = m_soundMap.find(element);
    if (mapped == m_soundMap.end())
        return false;
    const auto manager = PropertyManager();
    if (!manager)
        return false;
    const levels::Property property = manager->GetProperty(kSoundGroup, mapped->second);
    if (property.IsDummy())
        return false;
    // The pointer form of any_cast gives null for a value of another type instead of throwing.
    const QString* file = std::any_cast<QString>(&property.GetValue());
    if (!file)
        return false;
    path = *file;
    // A file found counts as enabled; IsProgramSoundsEnabled is a separate question for the
    // caller.
    enabled = true;
    return true;
}

} // namespace Property
