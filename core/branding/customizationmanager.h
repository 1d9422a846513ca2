#pragma once

#include "api/brandingrecords.h"
#include "common/ini/fileversions.h"

#include <QString>

#include <cstddef>
#include <memory>

namespace Core {

// The branding of the terminal for one brand and one language: four records that the core
// copies into the modules' records, filled once when the manager is built.
class CustomizationManager
{
public:
    virtual ~CustomizationManager();
    CustomizationManager(const CustomizationManager&) = delete;
    CustomizationManager& operator=(const CustomizationManager&) = delete;

    // The terminal's brand for a language name; an unknown name gives English.
    static std::unique_ptr<CustomizationManager> CreateManager(const QString& language);
    // These only construct; the records stay zero until UpdateCustomization.
    static std::unique_ptr<CustomizationManager> CreateORIMCustomizationManager(const QString& language);
    static std::unique_ptr<CustomizationManager> CreateNEXACustomizationManager(const QString& language);

    // Fills the records: name, account, type, site, then the version.
    void UpdateCustomization();
    // Zero-fills the four records and the version.
    void Init();

    void GetNameInfoData(csmNameCompany& out) const;
    void GetAccountInfoData(csmNameGetAccountData& out) const;
    void GetWwwInfoData(csmWWWData& out) const;
    void GetInfoTypeCompany(csmTypeCompany& out) const;
    const FileVersions& versions() const { return m_versions; }

    // Copies the text and zero-fills the rest of the field; a text of `width` units or more is
    // cut to width - 1 units so that the field always ends.
    static void WriteStrInfo(char16_t* field, int width, const QString& text);
    template <size_t N> static void WriteStrInfo(char16_t (&field)[N], const QString& text)
    {
        WriteStrInfo(field, int(N), text);
    }

protected:
    CustomizationManager();

    virtual void SetNameCompany(csmNameCompany& name) = 0;
    virtual void SetTypeCompany(csmTypeCompany& type) = 0;
    virtual void SetAccountData(csmNameGetAccountData& account) = 0;
    virtual void SetWWWData(csmWWWData& site) = 0;
    virtual void SetVersions(FileVersions& versions) = 0;

private:
    csmNameCompany m_name;
    csmTypeCompany m_type;
    csmNameGetAccountData m_account;
    csmWWWData m_www;
    FileVersions m_versions;
};

} // namespace Core
