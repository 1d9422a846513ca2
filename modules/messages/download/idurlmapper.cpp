/*
 * Looks up the addresses of a message number in an XML table with one "group" per language and
 * "Item" entries inside. GetSettings opens the table on first use, LanguageGroup picks the group
 * of m_language, and the two lookups walk its items. InitProgramLanguage is separate and asks the
 * core for the language name.
 */
#include "modules/messages/download/idurlmapper.h"

#include "api/languagemessages.h"
#include "api/languagerecords.h"
#include "common/settings/csettingsio.h"
#include "framework/module/cmodule.h"

#include <cstring>
#include <utility>
#include <vector>

namespace MessageStorageModule {

IdUrlMapper::IdUrlMapper(const QString& path, const QString& language)
    : m_path(path)
    , m_language(language)
{
}

IdUrlMapper::~IdUrlMapper() = default;

// Asks for the count first, to size the buffer, and then for the list. An empty string means that
// the core could not be asked or gave no usable list.
QString IdUrlMapper::InitProgramLanguage()
{
    CModule* module = GetModule();
    if (!module || !module->GetSendFunction())
        return QString();
    int32_t count = 0;
    module->GetSendFunction()(
        module->GetCoreHandle(), CORE_GET_COUNT_LANGUAGES, reinterpret_cast<ZQ_WPARAM>(&count), 0);
    // The bounds keep a negative or absurd count from sizing the vector.
    if (count <= 0 || count > 1000)
        return QString();
    std::vector<coreLanguageItem> items;
    items.resize(size_t(count));
    std::memset(static_cast<void*>(items.data()), 0, items.size() * sizeof(coreLanguageItem));
    coreLanguageList list { count, items.data() };
    if (module->GetSendFunction()(
            module->GetCoreHandle(), CORE_GET_LIST_LANGUAGES, reinterpret_cast<ZQ_WPARAM>(&list), 0)
        != 0)
        return QString();
    QString language;
    // The core may change list.count, so the smaller count keeps the loop inside the buffer.
    for (int i = 0; i < std::min(list.count, count); ++i) {
        const coreLanguageItem& item = items[size_t(i)];
        // The first name is the fallback and an active one replaces it: A, B (active), C gives B.
        // With several active entries the last one wins.
        if (i == 0 || item.active == 1)
            language = QString::fromLatin1(item.name, qsizetype(strnlen(item.name, sizeof item.name)));
    }
    return language;
}

Common::CSettings IdUrlMapper::GetSettings()
{
    // The table is read once, so later changes to the file do not show in this object.
    if (!m_settings) {
        m_settings = std::make_unique<Common::CSettingsIO>(Common::CSettings::ReturnDummy, QString());
        m_settings->Open(m_path, Common::CSettings::ReturnDummy);
    }
    return *m_settings;
}

Common::CSettings IdUrlMapper::LanguageGroup()
{
    const Common::CSettings root = GetSettings();
    Common::CSettings group = root.GetChild(QStringLiteral("group"));
    // The language must match exactly; if no group does, the loop ends on an empty element, which
    // callers test as false.
    while (group && group.GetAttribute(QStringLiteral("language")) != m_language)
        group = std::as_const(group).GetNextSibling(QStringLiteral("group"));
    return group;
}

QStringList IdUrlMapper::GetServerAddresses()
{
    QStringList addresses;
    const Common::CSettings group = LanguageGroup();
    // Without a group the empty element itself starts the loop, which then does not run.
    for (Common::CSettings item = group ? std::as_const(group).GetChild(QStringLiteral("Item")) : group; item;
         item = std::as_const(item).GetNextSibling(QStringLiteral("Item")))
        for (const char* name : { "headerUrl", "bodyUrl", "bannerUrl" }) {
            const QString address = item.GetAttribute(QString::fromLatin1(name)).trimmed();
            if (!address.isEmpty() && !address.contains(QLatin1String("file://")))
                addresses << address;
        }
    return addresses;
}

Common::CSettings IdUrlMapper::GetUrlInfo(int id)
{
    const Common::CSettings group = LanguageGroup();
    Common::CSettings item = group ? std::as_const(group).GetChild(QStringLiteral("Item")) : group;
    while (item) {
        bool number = false;
        // toInt gives 0 for text that is no number, so without the `number` test such an entry
        // would match id 0. The comparison comes first because toInt sets the flag.
        if (item.GetAttribute(QStringLiteral("id")).trimmed().toInt(&number, 10) == id && number)
            return item;
        item = std::as_const(item).GetNextSibling(QStringLiteral("Item"));
    }
    return item;
}

} // namespace MessageStorageModule
