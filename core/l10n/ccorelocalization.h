#pragma once

#include "api/zqtypes.h"
#include "core/l10n/ctranslator.h"
#include "core/l10n/systemlocalization.h"

#include <QString>

#include <memory>
#include <vector>

class CCore;
struct coreMessageFile;

// The core's languages: its translator, the installed languages, the current language and
// the language messages (3019, 3023, 3116-3118) and the date-time formatters (3207).
class CCoreLocalization
{
public:
    // The core's own translation zone.
    static const char* const CoreZone;

    explicit CCoreLocalization(CCore* core);
    ~CCoreLocalization();
    CCoreLocalization(const CCoreLocalization&) = delete;
    CCoreLocalization& operator=(const CCoreLocalization&) = delete;

    CTranslator* translator() const { return m_translator.get(); }
    Core::SystemLocalization& languages() { return *m_languages; }
    const QString& currentLanguage() const { return m_current; }

    void GetLocalizationPaths(QString& languagesFolder, QString& settingsFile) const;
    void ReadLocalization();
    void UpdateLocalization();
    void ChangeLanguage(const QString& language);

    QString getTranslateCore(const char* key) const;
    // The core zone's text of the key; empty when no language file gives one.
    QString findTranslateCore(const char* key) const;
    void InsertTranslateCore(const char* key, const QString& text, const char* zone);
    int InsertTranslate(const char* zone, const char* key, const char* text);
    void FillTranslateInfo();
    int addToTranslator(const coreMessageFile* record);

    // Loads "appmenu_<code>.qm" of the platform's default language from the folder and
    // installs it in the application; false when there is no such file.
    bool InstallApplicationMenuTranslator(const QString& folder);

    // The message ids the core routes to ReceiveMessage.
    static const std::vector<unsigned>& Messages();
    // Answers the language messages; handled is false for any other message.
    int ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled);

private:
    CCore* m_core;
    std::unique_ptr<CTranslator> m_translator;
    std::unique_ptr<Core::SystemLocalization> m_languages;
    std::unique_ptr<QTranslator> m_menuTranslator;
    QString m_current = QStringLiteral("English");
};
