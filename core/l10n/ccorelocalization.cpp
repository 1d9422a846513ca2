#include "core/l10n/ccorelocalization.h"

#include "api/coremessages.h"
#include "api/datetimerecords.h"
#include "api/languagerecords.h"
#include "common/time/datetimetext.h"
#include "core/host/ccore.h"
#include "core/l10n/languagefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextCodec>

#include <cstring>

const char* const CCoreLocalization::CoreZone = "CoreTranslate";

namespace {
struct BuiltInText
{
    const char* key;
    const char* text;
};

const BuiltInText kBuiltInTexts[] = {
    { "CO0001", "Configurations" },
    { "C0071Warn", "Warning" },
    { "M0047", "Edit" },
    { "M0102", "Add" },
    { "C0015Delete", "Delete" },
    { "C0028Name", "Name" },
    { "C0086", "Version" },
    { "C0081", "Help" },
    { "C0128", "Activate" },
    { "C0007Cancel", "Cancel" },
    { "C0049Ok", "Ok" },
    { "CO0002", "List of configurations" },
    { "CO0003", "List of modules" },
    { "CO0004", "Delete configuration" },
    { "CO0005", "Delete module" },
    { "CO0006", "Do you want to delete" },
    { "CO0007", "Library" },
    { "CO0008", "already exists in config" },
    { "CO0009", "cannot be loaded" },
    { "CO0010", "Add/Change the confuguration name" },
    { "CO0011", "Configuration name" },
    { "CO0012Message",
        "Below there is a list of all configurations. You can create your own configurations placing the "
        "modules "
        "you need into them." },
    { "CO0013", "Date" },
    { "CO0014", "Time" },
    { "CO0015", "Module" },
    { "CO0016", "Type" },
    { "CO0017", "Message" },
    { "CO0018", "File" },
    { "CO0019", "Line" },
};

const char* const kMonthKeys[]
    = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
const char* const kShortMonths[]
    = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
const char* const kLongMonths[] = { "January", "February", "March", "April", "May", "June", "July", "August",
    "September", "October", "November", "December" };

template <class T> T* record(ZQ_WPARAM p)
{
    return reinterpret_cast<T*>(p);
}

QString CoreKeyText(const char* key)
{
    return lpDataCore ? lpDataCore->localization().getTranslateCore(key) : QString::fromLocal8Bit(key);
}

void CoreDateTimeToString(const QDateTime* time, const QString* pattern, QString* out)
{
    if (time && pattern && out)
        *out = Common::DateTime::toString(*time, *pattern, &CoreKeyText);
}

void CoreTimetToString(int64_t seconds, const QString* pattern, bool utc, QString* out)
{
    if (pattern && out)
        *out = Common::DateTime::toString(seconds, *pattern, utc, &CoreKeyText);
}
} // namespace

CCoreLocalization::CCoreLocalization(CCore* core)
    : m_core(core)
    , m_translator(std::make_unique<CTranslator>())
{
    Core::LocalizationHost host;
    host.translator = m_translator.get();
    host.ownerOfZone = [core](const QString& zone) -> const void* {
        if (zone == QLatin1String(CoreZone))
            return core;
        return core->modules().GetHandleModuleForLocale(zone.toLatin1().constData());
    };
    host.addToConfig = [core](const QString& folder, const QString& fileName, const MODULE_INFO& info) {
        core->AddLanguageItemToConfig(folder, fileName, info);
    };
    m_languages = std::make_unique<Core::SystemLocalization>(std::move(host));
}

// The translator goes first, before anything that might still translate through it.
CCoreLocalization::~CCoreLocalization()
{
    m_menuTranslator.reset();
    m_translator.reset();
}

void CCoreLocalization::GetLocalizationPaths(QString& languagesFolder, QString& settingsFile) const
{
    languagesFolder = QDir(m_core->GetNameFolderForType(ZqFoldL10n)).absolutePath();
    settingsFile = m_core->GetNameFolderForType(ZqFoldUserConf) + QStringLiteral("/localize.cfg");
}

void CCoreLocalization::ReadLocalization()
{
    QString folder, settingsFile;
    GetLocalizationPaths(folder, settingsFile);
    m_languages->InitLanguageSystem(folder);
    m_current = m_languages->ReadActiveLanguage(settingsFile);
    if (!m_languages->LangExistInList(m_current))
        m_current = QStringLiteral("English");
    UpdateLocalization();
}

void CCoreLocalization::UpdateLocalization()
{
    m_core->folders().manager().SetLocalization(m_current);
    m_languages->AddToTranslate(m_current);
    m_core->customization().Update(m_current);
    m_core->modules().ChangeLanguage([this](const CConnectedModule& module) {
        return m_languages->LangModuleExistInList(m_current, &module);
    });
    if (!m_languages->LangModuleExistInList(m_current, m_core))
        FillTranslateInfo();
}

void CCoreLocalization::ChangeLanguage(const QString& language)
{
    if (!m_languages->LangExistInList(language))
        return;
    QString folder, settingsFile;
    GetLocalizationPaths(folder, settingsFile);
    m_languages->WriteActiveLanguage(language, settingsFile);
    m_current = language;
    UpdateLocalization();
}

QString CCoreLocalization::findTranslateCore(const char* key) const
{
    return key ? m_translator->translate(CoreZone, key, nullptr) : QString();
}

QString CCoreLocalization::getTranslateCore(const char* key) const
{
    const QString text = m_translator->translate(CoreZone, key, nullptr);
    return text.isEmpty() ? QString::fromLocal8Bit(key ? key : "") : text;
}

void CCoreLocalization::InsertTranslateCore(const char* key, const QString& text, const char* zone)
{
    m_translator->insert(zone, key, text);
}

int CCoreLocalization::InsertTranslate(const char* zone, const char* key, const char* text)
{
    // Module texts are UTF-8 sources, whatever the process locale.
    m_translator->insert(zone, key, QString::fromUtf8(text ? text : ""));
    return 0;
}

void CCoreLocalization::FillTranslateInfo()
{
    for (const BuiltInText& entry : kBuiltInTexts)
        InsertTranslateCore(entry.key, QString::fromLatin1(entry.text), CoreZone);
    for (int month = 0; month < 12; ++month) {
        const QByteArray shortKey = QByteArray("CO00") + kMonthKeys[month];
        const QByteArray longKey = QByteArray("CO01") + kMonthKeys[month];
        InsertTranslateCore(shortKey.constData(), QString::fromLatin1(kShortMonths[month]), CoreZone);
        InsertTranslateCore(longKey.constData(), QString::fromLatin1(kLongMonths[month]), CoreZone);
    }
}

int CCoreLocalization::addToTranslator(const coreMessageFile* r)
{
    if (!r)
        return 0;
    const QString path = QString::fromLocal8Bit(r->path, int(strnlen(r->path, sizeof(r->path))));
    const Core::LanguageFile file(path);
    if (!file.exists())
        return 0;
    QTextCodec* codec = file.Codec();
    const QByteArray zone = file.Value("Set", "ZONE", "GlobalZone");
    for (const auto& entry : file.Entries("Translate", 254))
        m_translator->insert(zone.constData(), entry.first.constData(), codec->toUnicode(entry.second));
    return 0;
}

bool CCoreLocalization::InstallApplicationMenuTranslator(const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("appmenu_%1.qm").arg(m_languages->GetDefaultLanguageCode());
    if (!translator->load(name, folder))
        return false;
    if (m_menuTranslator)
        QCoreApplication::removeTranslator(m_menuTranslator.get());
    m_menuTranslator = std::move(translator);
    QCoreApplication::installTranslator(m_menuTranslator.get());
    return true;
}

// The ids the core routes to ReceiveMessage, in numeric order.
const std::vector<unsigned>& CCoreLocalization::Messages()
{
    static const std::vector<unsigned> ids {
        CORE_INSERT_TRANSLATE,
        CORE_ADD_TRANSLATE_FILE,
        CORE_GET_COUNT_LANGUAGES,
        CORE_GET_LIST_LANGUAGES,
        CORE_CHANGE_LANG,
        CORE_GET_DATETIME_FORMATTERS,
    };
    return ids;
}

int CCoreLocalization::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM, bool* handled)
{
    *handled = true;
    switch (message) {
    case CORE_INSERT_TRANSLATE: {
        auto* r = record<coreInsertTranslate>(p1);
        if (!r)
            return 1;
        // Each field ends at its width even when the sender filled it to the last byte.
        const QByteArray zone(r->zone, int(strnlen(r->zone, sizeof(r->zone))));
        const QByteArray key(r->key, int(strnlen(r->key, sizeof(r->key))));
        const QByteArray text(r->text, int(strnlen(r->text, sizeof(r->text))));
        // Module texts are UTF-8 sources.
        m_translator->insert(zone.constData(), key.constData(), QString::fromUtf8(text));
        return 0;
    }
    case CORE_ADD_TRANSLATE_FILE:
        return addToTranslator(record<coreMessageFile>(p1));
    case CORE_GET_COUNT_LANGUAGES: {
        if (!p1)
            return 1;
        const int32_t count = m_languages->GetCount();
        std::memcpy(reinterpret_cast<void*>(p1), &count, sizeof(count));
        return 0;
    }
    case CORE_GET_LIST_LANGUAGES: {
        auto* list = record<coreLanguageList>(p1);
        if (!list)
            return 1;
        m_languages->GetListLang(*list, m_current);
        return 0;
    }
    case CORE_CHANGE_LANG: {
        const char* name = reinterpret_cast<const char*>(p1);
        if (!name)
            return 1;
        ChangeLanguage(QString::fromLatin1(name));
        return 0;
    }
    case CORE_GET_DATETIME_FORMATTERS: {
        auto* formatters = record<coreDateTimeFormatters>(p1);
        if (!formatters)
            return 1;
        formatters->CoreDateTimeToString = &CoreDateTimeToString;
        formatters->CoreTimetToString = &CoreTimetToString;
        return 0;
    }
    default:
        *handled = false;
        return 0;
    }
}
