/*
 * Chooses the branding class for a language, has it fill its records once and afterwards hands out
 * copies. CreateManager constructs the derived object, whose records start zeroed, and then runs
 * UpdateCustomization, which calls the derived setters. The getters copy whole records, so a field
 * that no setter wrote reaches the caller as zeros, which reads as empty text.
 */
#include "core/branding/customizationmanager.h"

#include "common/utf16/fixedutf16.h"
#include "core/branding/nexa_englishcustomization.h"
#include "core/branding/nexa_russiancustomization.h"
#include "core/branding/orim_chinesecustomization.h"
#include "core/branding/orim_englishcustomization.h"
#include "core/branding/orim_portuguesecustomization.h"
#include "core/branding/orim_russiancustomization.h"
#include "core/branding/orim_spanishcustomization.h"

#include <algorithm>
#include <cstring>

namespace Core {

namespace {
// Clears raw bytes, so a record may hold only plain data; a member such as a QString would be
// corrupted.
template <class Record> void zero(Record& record)
{
    std::memset(static_cast<void*>(&record), 0, sizeof(Record));
}
} // namespace

CustomizationManager::CustomizationManager()
{
    Init();
}

CustomizationManager::~CustomizationManager()
{
    Init();
}

std::unique_ptr<CustomizationManager> CustomizationManager::CreateManager(const QString& language)
{
    auto manager = CreateORIMCustomizationManager(language);
    // Filling is a separate step because the setters are pure virtual: during the base constructor
    // the derived overrides cannot be reached yet.
    manager->UpdateCustomization();
    return manager;
}

std::unique_ptr<CustomizationManager> CustomizationManager::CreateORIMCustomizationManager(
    const QString& language)
{
    // The names must match exactly, including the spelling "Portugues"; anything else falls
    // through to English.
    if (language == QLatin1String("Russian"))
        return std::make_unique<ORIM_RussianCustomization>();
    if (language == QLatin1String("Chinese (Simplified)"))
        return std::make_unique<ORIM_ChineseCustomization>();
    if (language == QLatin1String("Portugues"))
        return std::make_unique<ORIM_PortugueseCustomization>();
    if (language == QLatin1String("Spanish"))
        return std::make_unique<ORIM_SpanishCustomization>();
    return std::make_unique<ORIM_EnglishCustomization>();
}

std::unique_ptr<CustomizationManager> CustomizationManager::CreateNEXACustomizationManager(
    const QString& language)
{
    if (language == QLatin1String("Russian"))
        return std::make_unique<NEXA_RussianCustomization>();
    return std::make_unique<NEXA_EnglishCustomization>();
}

void CustomizationManager::UpdateCustomization()
{
    // Nothing is cleared first, so on a second call a field that its setter skips would keep its
    // old value.
    SetNameCompany(m_name);
    SetAccountData(m_account);
    SetTypeCompany(m_type);
    SetWWWData(m_www);
    SetVersions(m_versions);
}

void CustomizationManager::Init()
{
    zero(m_name);
    zero(m_type);
    zero(m_account);
    zero(m_www);
    zero(m_versions);
}

void CustomizationManager::GetNameInfoData(csmNameCompany& out) const
{
    std::memcpy(static_cast<void*>(&out), &m_name, sizeof(out));
    // The version lives apart from the name record, so it has to be laid over the copy; doing this
    // before the copy above would lose it.
    const int32_t versions[3] = { m_versions.major, m_versions.middle, m_versions.minor };
    std::memcpy(out.versions, versions, sizeof(versions));
}

void CustomizationManager::GetAccountInfoData(csmNameGetAccountData& out) const
{
    std::memcpy(static_cast<void*>(&out), &m_account, sizeof(out));
}

void CustomizationManager::GetWwwInfoData(csmWWWData& out) const
{
    std::memcpy(static_cast<void*>(&out), &m_www, sizeof(out));
}

void CustomizationManager::GetInfoTypeCompany(csmTypeCompany& out) const
{
    std::memcpy(static_cast<void*>(&out), &m_type, sizeof(out));
}

void CustomizationManager::WriteStrInfo(char16_t* field, int width, const QString& text)
{
    // The width is tested before the cast because a negative int would turn into a huge size_t. A
    // field of 1024 units takes at most 1023 units of text.
    if (field && width > 0)
        Common::SetFixedUtf16Text(field, size_t(width), text, Common::FixedOverflow::Cut);
}

} // namespace Core
