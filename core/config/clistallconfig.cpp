#include "core/config/clistallconfig.h"

#include "api/coremessages.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "core/config/cconfigenvironment.h"
#include "core/config/cconfigxmlfile.h"
#include "core/modules/clibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {
const QString DefaultName = QStringLiteral("QuorvelTerminal");

QString configFolder()
{
    return CConfigEnvironment::Folder(ZqFoldUserConf);
}

QString fixedText(const char* text, size_t width)
{
    return QString::fromLocal8Bit(text, qsizetype(strnlen(text, width)));
}

void release(Core::CLibrary* library)
{
    library->unload();
    delete library;
}
} // namespace

CListAllConfig::CListAllConfig()
    : m_messages(BuildMessages())
{
}

// The copy answers from its own table; the lists are copied as an assignment copies them.
CListAllConfig::CListAllConfig(const CListAllConfig& other)
    : m_messages(BuildMessages())
{
    *this = other;
}

CListAllConfig& CListAllConfig::operator=(const CListAllConfig& other)
{
    if (this == &other)
        return *this;
    const bool hadCurrent = m_current != nullptr;
    const QString currentName = hadCurrent ? m_current->name() : QString();
    m_configs.clear();
    m_current = nullptr;
    m_selectedName = other.m_selectedName;
    m_save = other.m_save;
    for (const auto& configuration : other.m_configs) {
        if (!isExistName(configuration->name()))
            m_configs.push_back(std::make_unique<CListConfigItem>(*configuration));
    }
    if (hadCurrent)
        m_current = isExistName(currentName);
    else
        m_current = isExistName(QString());
    return *this;
}

CListAllConfig::~CListAllConfig() = default;

int CListAllConfig::ReadFromXML()
{
    m_selectedName.clear();
    if (!m_configs.empty()) {
        if (CListConfigItem* selected = isExistName(m_selectedName)) {
            m_current = selected;
            return 0;
        }
    }
    m_current = isExistName(DefaultName);
    if (!m_current) {
        try {
            CListConfigItem* created = createUserConfig(
                configFolder() + QLatin1Char('/') + DefaultName + QStringLiteral(".xml"), DefaultName);
            if (created) {
                CListConfigItem* added = addConfig(created);
                if (added != created)
                    delete created;
                m_current = added;
                createAllFilesCfg(m_current, CConfigEnvironment::Folder(ZqFoldLib));
                m_current->setVersion(2, 4, 2);
            }
        } catch (const CConfigTextError& e) {
            CConfigEnvironment::ReportError(e.text());
        } catch (...) {
            CConfigEnvironment::ReportError(
                QStringLiteral("Config: the default configuration could not be made"));
        }
    }
    if (!m_current)
        return 1;
    m_selectedName = m_current->name();
    SaveNameConfig();
    m_current->SaveToXML();
    return 0;
}

QStringList CListAllConfig::KnownModules()
{
    static const char* const names[] = { "ArenaDealing", "ArenaModule", "BarStoreModule", "ChartModule2",
        "DealDeskModule", "DrawingModule", "LinkModule", "MailboxModule", "NewsfeedModule", "NewsPanel",
        "PositionsModule", "QuotesModule", "ShellModule", "StudyCalcModule", "TestShellModule" };
    QStringList list;
    for (const char* name : names) {
        const QString n = QLatin1String(name);
        list << QStringLiteral("lib") + n + QStringLiteral(".dylib") << n + QStringLiteral(".dll")
             << QStringLiteral("lib") + n + QStringLiteral(".so");
    }
    return list;
}

CListConfigItem* CListAllConfig::createUserConfig(const QString& path, const QString& name)
{
    std::unique_ptr<CListConfigItem> configuration;
    try {
        if (!CConfigEnvironment::IsPlainName(name))
            throw CConfigTextError(
                QStringLiteral("Error in <CListAllConfig::createUserConfig> name refused: ") + name);
        const QStringList known = KnownModules();
        configuration
            = std::make_unique<CListConfigItem>(path, name, QStringLiteral("Solvane"), TavrinConfigDefault);
        CreateMaskFiles(CConfigEnvironment::Folder(ZqFoldLib), known, *configuration);
    } catch (const CConfigTextError& e) {
        CConfigEnvironment::ReportError(e.text());
        return nullptr;
    } catch (...) {
        return nullptr;
    }
    return configuration.release();
}

void CListAllConfig::createAllFilesCfg(CListConfigItem* configuration, const QString& folder)
{
    if (configuration)
        scan(folder, *configuration, nullptr);
}

void CListAllConfig::CreateMaskFiles(
    const QString& folder, const QStringList& names, CListConfigItem& configuration)
{
    scan(folder, configuration, &names);
}

void CListAllConfig::scan(const QString& folder, CListConfigItem& configuration, const QStringList* names)
{
    try {
        for (const QFileInfo& file : GetAcceptedModuleList(folder)) {
            const QString name = file.fileName();
            const bool selected = names ? names->contains(name) : !configuration.isExistName(name);
            if (!selected)
                continue;
            MODULE_INFO descriptor;
            std::memset(&descriptor, 0, sizeof(descriptor));
            if (Core::CLibrary* library = isDllTavrin2(file.filePath(), descriptor))
                configuration.addConfigItem(new CConfigItem(file.path(), name, ConfigItemModule, descriptor,
                    std::shared_ptr<Core::CLibrary>(library)));
        }
    } catch (const CConfigTextError& e) {
        CConfigEnvironment::ReportError(e.text());
    } catch (...) {
        CConfigEnvironment::ReportError(QStringLiteral("Config: the search for modules stopped on an error"));
    }
}

QFileInfoList CListAllConfig::GetAcceptedModuleList(const QString& folder) const
{
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    const QStringList filters { QStringLiteral("*.dll"), QStringLiteral("*.so"), QStringLiteral("*.dylib") };
    return IgnoreSomeMainModule(dir.entryInfoList(filters, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QFileInfoList CListAllConfig::IgnoreSomeMainModule(const QFileInfoList& list) const
{
    QFileInfoList kept;
    for (const QFileInfo& file : list) {
        const QString name = file.fileName();
        // The test shell stands in for the real shell in test setups only.
        if (name == QLatin1String("libTestShellModule.dylib")
            || name == QLatin1String("libTestShellModule.so"))
            continue;
        kept << file;
    }
    return kept;
}

Core::CLibrary* CListAllConfig::isDllTavrin2(const QString& path, MODULE_INFO& descriptor)
{
    Core::CLibrary* library = nullptr;
    try {
        library = new Core::CLibrary(path);
        // As the loader does: module code stays mapped until the process ends.
        library->setLoadHints(QLibrary::PreventUnloadHint);
    } catch (...) {
        delete library;
        return nullptr;
    }
    if (!library->load()) {
        delete library;
        return nullptr;
    }
    auto bind = [library](const char* plain, const char* underscored) {
        QFunctionPointer f = library->resolve(plain);
        return f ? f : library->resolve(underscored);
    };
    auto getInfo = reinterpret_cast<ZQ_GET_MODULE_INFO>(bind("GetModuleInfo", "_GetModuleInfo"));
    if (!getInfo) {
        release(library);
        return nullptr;
    }
    Common::CopyFixed(descriptor.name, "<Unknown module>");
    try {
        getInfo(&descriptor);
    } catch (...) {
        // A module that throws out of its descriptor is checked on what it wrote.
        qWarning("CListAllConfig: the descriptor of %s threw", qPrintable(path));
    }
    descriptor.name[sizeof(descriptor.name) - 1] = 0;
    descriptor.description[sizeof(descriptor.description) - 1] = 0;
    descriptor.translationZone[sizeof(descriptor.translationZone) - 1] = 0;
    if (!bind("Initialize", "_Initialize") || !bind("ReceiveMessage", "_ReceiveMessage")
        || descriptor.coreInterfaceVersion != ZQ_CORE_INTERFACE_VERSION) {
        release(library);
        return nullptr;
    }
    return library;
}

CListConfigItem* CListAllConfig::operator[](int position) const
{
    if (position < 0 || position >= count())
        return nullptr;
    return m_configs[size_t(position)].get();
}

CListAllConfig::Configurations::const_iterator CListAllConfig::getDataForOffset(int position) const
{
    if (position < 0 || position >= count())
        return m_configs.end();
    return m_configs.begin() + position;
}

CListConfigItem* CListAllConfig::isExistName(const QString& name) const
{
    for (const auto& configuration : m_configs) {
        if (configuration->name() == name)
            return configuration.get();
    }
    return nullptr;
}

CListConfigItem* CListAllConfig::addConfig(CListConfigItem* configuration)
{
    if (!configuration)
        return nullptr;
    if (CListConfigItem* existing = isExistName(configuration->name()))
        return existing;
    m_configs.emplace_back(configuration);
    return configuration;
}

int CListAllConfig::AddToCurrentConfig(CConfigItem* item)
{
    if (!m_current || !item)
        return 1;
    m_current->addConfigItem(item);
    return 0;
}

bool CListAllConfig::deleteConfig(const QString& name, bool removeFile)
{
    for (size_t i = 0; i < m_configs.size(); ++i) {
        if (m_configs[i]->name() != name)
            continue;
        if (removeFile)
            QFile::remove(m_configs[i]->filePath());
        if (m_current == m_configs[i].get())
            m_current = nullptr;
        m_configs.erase(m_configs.begin() + qsizetype(i));
        return true;
    }
    return false;
}

int CListAllConfig::deleteConfig(int position)
{
    if (position < 0 || position >= count())
        return position;
    if (m_current == m_configs[size_t(position)].get())
        m_current = nullptr;
    m_configs.erase(m_configs.begin() + position);
    return 0;
}

void CListAllConfig::freeAllData()
{
    m_configs.clear();
    // Nothing may point into the emptied list.
    m_current = nullptr;
}

void CListAllConfig::setNameConfig(const QString& name)
{
    m_selectedName = name;
    SaveNameConfig();
}

void CListAllConfig::SaveNameConfig()
{
    if (!m_save)
        return;
    CConfigXmlFile file(configFolder() + QStringLiteral("/MainCfg.qxf"));
    std::unique_ptr<CXMLWorkData> root = file.root("ConfigDefaults");
    if (!root)
        return;
    root->clearNode();
    root->writeString("NameConfig", m_selectedName);
    root->writeParameters();
}

void CListAllConfig::SaveToXML(bool all)
{
    if (!m_save)
        return;
    SaveNameConfig();
    if (!all)
        return;
    SaveListToXML();
    if (m_current)
        m_current->SaveToXML();
}

void CListAllConfig::SaveListToXML()
{
    for (const auto& configuration : m_configs)
        configuration->SaveToXML();
}

void CListAllConfig::ReadListFromXML()
{
    const QDir dir(configFolder());
    const QFileInfoList files
        = dir.entryInfoList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        try {
            auto configuration = std::make_unique<CListConfigItem>(file.filePath());
            configuration->ReadFromXML(file.filePath(), true);
            if (!isExistName(configuration->name()))
                addConfig(configuration.release());
        } catch (const CConfigTextError& e) {
            CConfigEnvironment::ReportError(e.text());
        } catch (...) {
            CConfigEnvironment::ReportError(
                QStringLiteral("Config: the configuration %1 could not be read and was left out")
                    .arg(file.filePath()));
        }
    }
}

int CListAllConfig::getAllListConfig(coreGetAllConfig* record) const
{
    if (!record || !record->list)
        return 1;
    const int capacity = record->count;
    if (capacity < 1)
        return 1;
    int filled = 0;
    for (; filled < capacity && filled < count(); ++filled) {
        coreNameConfig& out = record->list[filled];
        const CListConfigItem* configuration = m_configs[size_t(filled)].get();
        configuration->fillInfoData(out);
        out.position = filled;
        out.current = configuration == m_current ? 1 : 0;
    }
    record->count = filled;
    return 0;
}

int CListAllConfig::getListModules(coreListConfigModule* record) const
{
    if (!record || !record->list || record->count <= 0)
        return 1;
    const CListConfigItem* configuration = (*this)[record->position];
    if (!configuration)
        return 1;
    configuration->fillListModulesData(record);
    return 0;
}

int CListAllConfig::findDescModule(coreNameModuleConfig* record) const
{
    if (!record)
        return 1;
    for (int i = 0; i < count(); ++i) {
        if (m_configs[size_t(i)]->findDescVersionModule(record)) {
            record->position = i;
            return 0;
        }
    }
    record->position = -1;
    return 1;
}

int CListAllConfig::addExistConfig(const QString& path)
{
    try {
        const QString fileName = QFileInfo(path).fileName();
        if (!CConfigEnvironment::IsPlainName(fileName) || !QFileInfo(path).isFile())
            throw CConfigTextError(
                QStringLiteral("Error in <CListAllConfig::addExistConfig> no file: ") + path);
        auto imported = std::make_unique<CListConfigItem>(configFolder() + QLatin1Char('/') + fileName, path);
        imported->changePath(CConfigEnvironment::Folder(ZqFoldLib));
        if (CListConfigItem* existing = isExistName(imported->name()))
            existing->updateConfigForModule(*imported, 0);
        else
            addConfig(imported.release());
        if (m_save) {
            SaveNameConfig();
            SaveListToXML();
            if (m_current)
                m_current->SaveToXML();
        }
        return 0;
    } catch (const CConfigTextError& e) {
        CConfigEnvironment::ReportError(e.text());
    } catch (...) {
        CConfigEnvironment::ReportError(QStringLiteral("Config: the configuration could not be imported"));
    }
    return 1;
}

int CListAllConfig::addModuleInConfig(const coreAddModuleInConfig* record)
{
    if (!record)
        return 1;
    const QFileInfo module(fixedText(record->path, sizeof(record->path)));
    const QString fileName = module.fileName();
    CListConfigItem* configuration = isExistName(fixedText(record->configName, sizeof(record->configName)));
    if (!configuration || !CConfigEnvironment::IsPlainName(fileName))
        return 1;
    MODULE_INFO descriptor;
    std::memcpy(&descriptor, &record->descriptor, sizeof(descriptor));
    if (CConfigItem* item = (*configuration)[configuration->isItExistName(fileName)]) {
        item->setDescriptor(descriptor);
    } else {
        if (record->updateOnly != 0)
            return 1;
        try {
            configuration->addConfigItem(
                new CConfigItem(module.path(), fileName, ConfigItemModule, descriptor, nullptr));
        } catch (const CConfigTextError& e) {
            CConfigEnvironment::ReportError(e.text());
            return 1;
        } catch (...) {
            return 1;
        }
    }
    configuration->SaveToXML();
    for (const auto& other : m_configs) {
        if (other.get() == configuration)
            continue;
        if (CConfigItem* item = (*other)[other->isItExistName(fileName)]) {
            item->setDescriptor(descriptor);
            other->SaveToXML();
        }
    }
    return 0;
}

int CListAllConfig::getPathToConfigFile(coreConfigFilePath* record) const
{
    if (!record)
        return 1;
    const CListConfigItem* configuration = isExistName(fixedText(record->name, sizeof(record->name)));
    if (!configuration)
        return 1;
    const QString& path = configuration->filePath();
    // A cut path would name another file.
    if (path.size() >= kZqPathUnits)
        return 1;
    Common::SetFixedUtf16Text(
        static_cast<void*>(record->path), kZqPathUnits, path, Common::FixedOverflow::Cut);
    return 0;
}

MessageTable CListAllConfig::BuildMessages()
{
    using P1 = ZQ_WPARAM;
    using P2 = ZQ_LPARAM;
    MessageTable table {
        { CORE_GET_CONFIG_COUNT,
            [this](P1 p1, P2) {
                if (!p1)
                    return 1;
                // The int may sit unaligned inside the sender's record.
                const int32_t n = count();
                std::memcpy(reinterpret_cast<void*>(p1), &n, sizeof(n));
                return 0;
            } },
        MessageTable::On(CORE_GET_CONFIG_LIST, this, &CListAllConfig::getAllListConfig),
        MessageTable::On(CORE_GET_ALL_MODULES_CONFIG, this, &CListAllConfig::getListModules),
        MessageTable::On(CORE_FIND_DESC_MODULE, this, &CListAllConfig::findDescModule),
        { CORE_ADD_EXIST_CONFIG,
            [this](P1 p1, P2) {
                if (!p1)
                    return 1;
                return addExistConfig(QString::fromLocal8Bit(reinterpret_cast<const char*>(p1)));
            } },
        MessageTable::On(CORE_ADD_MODULE_IN_CONFIG, this, &CListAllConfig::addModuleInConfig),
        MessageTable::On(CORE_GET_PATH_TO_CONFIG_FILE, this, &CListAllConfig::getPathToConfigFile),
    };
    table.SetFailure([](unsigned) { return 1; });
    return table;
}

int CListAllConfig::ReceiveMessage(unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2, bool* handled)
{
    return m_messages.Answer(message, p1, p2, handled);
}
