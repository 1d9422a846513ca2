#include "core/config/clistconfigitem.h"

#include "common/text/fixedcopy.h"
#include "core/config/cconfigenvironment.h"
#include "core/config/cconfigxmlfile.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <cstring>

namespace {
template <size_t N> void copyLocal(char (&dst)[N], const QString& text)
{
    Common::CopyFixed(dst, text.toLocal8Bit().constData());
}

// A zero descriptor with a name, a description and the core interface version.
MODULE_INFO fixedDescriptor(const QString& name, const QString& description)
{
    MODULE_INFO descriptor;
    std::memset(&descriptor, 0, sizeof(descriptor));
    copyLocal(descriptor.name, name);
    copyLocal(descriptor.description, description);
    descriptor.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
    return descriptor;
}

} // namespace

CListConfigItem::CListConfigItem(const QString& filePath)
    : m_filePath(filePath)
    , m_name(QStringLiteral("No name config"))
    , m_title(QStringLiteral("No title config"))
{
}

CListConfigItem::CListConfigItem(const QString& filePath, const QString& name, const QString& title, int kind)
    : m_filePath(filePath)
    , m_name(name)
    , m_title(title)
    , m_kind(kind)
{
}

CListConfigItem::CListConfigItem(const QString& filePath, const QString& sourcePath)
    : CListConfigItem(filePath)
{
    ReadFromXML(sourcePath, false);
}

CListConfigItem::CListConfigItem(const CListConfigItem& other)
{
    *this = other;
}

CListConfigItem& CListConfigItem::operator=(const CListConfigItem& other)
{
    if (this == &other)
        return *this;
    m_filePath = other.m_filePath;
    m_name = other.m_name;
    m_title = other.m_title;
    m_kind = other.m_kind;
    m_minor = other.m_minor;
    m_middle = other.m_middle;
    m_major = other.m_major;
    m_startGameMode = other.m_startGameMode;
    m_items.clear();
    for (const auto& item : other.m_items)
        m_items.push_back(std::make_unique<CConfigItem>(*item));
    return *this;
}

CListConfigItem::~CListConfigItem() = default;

void CListConfigItem::ReadFromXML(const QString& path, bool zeroMissing)
{
    CConfigXmlFile file(path);
    if (!file.isOpen())
        throw CConfigTextError(QStringLiteral("Error in <CListConfigItem::ReadFromXML> XML not creating."));
    std::unique_ptr<CXMLWorkData> root = file.root("ConfigDlls");
    std::unique_ptr<CXMLWorkData> list(root ? root->createNode("ListDlls", 0) : nullptr);
    if (!list)
        return;
    m_name = list->readString("InternalName", QString());
    m_title = list->readString("Title", QStringLiteral("Solvane"));
    m_kind = list->readInteger("Type", TavrinConfigDefault);
    m_minor = list->readInteger("MinorVersion", 0);
    m_middle = list->readInteger("MidleVersion", 0);
    m_major = list->readInteger("MajorVersion", 0);
    m_startGameMode = list->readInteger("StartGameMode", 0) == 1;
    for (std::unique_ptr<CXMLWorkData> node(list->getFirstNode("ConfigItem")); node;
         node.reset(list->getNextNode())) {
        try {
            auto item = std::make_unique<CConfigItem>();
            item->ReadFromXML(node.get());
            if (!item->isExecutableFile())
                continue;
            if (zeroMissing && !item->existModule())
                item->clearVersion();
            m_items.push_back(std::move(item));
        } catch (const CConfigTextError& e) {
            CConfigEnvironment::ReportError(e.text());
        } catch (...) {
            CConfigEnvironment::ReportError(
                QStringLiteral("Config: an item could not be read and was left out"));
        }
    }
}

void CListConfigItem::SaveToXML() const
{
    CConfigXmlFile file(m_filePath);
    std::unique_ptr<CXMLWorkData> root = file.root("ConfigDlls");
    std::unique_ptr<CXMLWorkData> list(root ? root->createNode("ListDlls", 0) : nullptr);
    if (!list)
        return;
    list->clearNode();
    list->writeString("InternalName", m_name);
    list->writeString("Title", m_title);
    list->writeInteger("Type", m_kind);
    list->writeInteger("MinorVersion", m_minor);
    list->writeInteger("MidleVersion", m_middle);
    list->writeInteger("MajorVersion", m_major);
    // Written only when set, so a configuration without it stays as it was.
    if (m_startGameMode)
        list->writeInteger("StartGameMode", 1);
    for (const auto& item : m_items)
        item->SaveToXML(list.get());
    list->writeParameters();
}

CConfigItem* CListConfigItem::operator[](int position) const
{
    if (position < 0 || position >= count())
        return nullptr;
    return m_items[size_t(position)].get();
}

CListConfigItem::Items::const_iterator CListConfigItem::getDataForOffset(int position) const
{
    if (position < 0 || position >= count())
        return m_items.end();
    return m_items.begin() + position;
}

void CListConfigItem::addGMInConfig()
{
    const QString folder = CConfigEnvironment::Folder(ZqFoldPrefix) + QStringLiteral("/GM");
    const QString name = QStringLiteral("GMData.qgf");
    MODULE_INFO descriptor = fixedDescriptor(name, name);
    if (QFileInfo::exists(folder + QLatin1Char('/') + name))
        descriptor.majorVersion = std::max(CConfigEnvironment::GMFileVersion(), 0);
    addConfigItem(new CConfigItem(folder, name, ConfigItemData, descriptor, nullptr));
}

void CListConfigItem::addGMCongigInConfig()
{
    const QString folder = CConfigEnvironment::Folder(ZqFoldPrefix);
    const QString name = QStringLiteral("gm.cfg");
    MODULE_INFO descriptor = fixedDescriptor(name, name);
    descriptor.majorVersion = QFileInfo::exists(folder + QLatin1Char('/') + name) ? 1 : 0;
    addConfigItem(new CConfigItem(folder, name, ConfigItemData, descriptor, nullptr));
}

void CListConfigItem::addUpdaterInConfig()
{
    const MODULE_INFO descriptor
        = fixedDescriptor(QStringLiteral("Updater"), QStringLiteral("Updater Program"));
    addConfigItem(new CConfigItem(CConfigEnvironment::Folder(ZqFoldBin), QStringLiteral("updater.exe"),
        ConfigItemProgram, descriptor, nullptr));
}

void CListConfigItem::fillQtVersion(MODULE_INFO& descriptor) const
{
    std::memset(&descriptor, 0, sizeof(descriptor));
    const QStringList fields = QString::fromLatin1(qVersion()).split(QLatin1Char('.'));
    descriptor.majorVersion = fields.value(0).toInt();
    descriptor.middleVersion = fields.value(1).toInt();
    descriptor.minorVersion = fields.value(2).toInt();
    descriptor.coreInterfaceVersion = ZQ_CORE_INTERFACE_VERSION;
}

void CListConfigItem::addConfigItem(CConfigItem* item)
{
    if (item)
        m_items.emplace_back(item);
}

int CListConfigItem::isItExistName(const QString& fileName) const
{
    for (int i = 0; i < count(); ++i) {
        if (m_items[size_t(i)]->isMyName(fileName))
            return i;
    }
    return -1;
}

void CListConfigItem::delConfigItem(const QString& fileName)
{
    delConfigItem(isItExistName(fileName));
}

void CListConfigItem::delConfigItem(int position)
{
    if (position >= 0 && position < count())
        m_items.erase(m_items.begin() + position);
}

void CListConfigItem::changePath(const QString& folder)
{
    for (const auto& item : m_items)
        item->setPath(folder);
}

void CListConfigItem::updateConfigForModule(const CListConfigItem& other, int)
{
    for (int i = count() - 1; i >= 0; --i) {
        const CConfigItem& item = *m_items[size_t(i)];
        if (item.type() == 0 && !other.isExistName(item.fileName()))
            m_items.erase(m_items.begin() + i);
    }
    std::vector<const CConfigItem*> remembered;
    for (const auto& theirs : other.m_items) {
        const int position = isItExistName(theirs->fileName());
        if (position >= 0)
            *m_items[size_t(position)] = *theirs;
        else
            remembered.push_back(theirs.get());
    }
    for (const CConfigItem* item : remembered) {
        try {
            m_items.push_back(std::make_unique<CConfigItem>(*item));
        } catch (const CConfigTextError& e) {
            CConfigEnvironment::ReportError(e.text());
        }
    }
    m_minor = other.m_minor;
    m_middle = other.m_middle;
    m_major = other.m_major;
    SaveToXML();
}

void CListConfigItem::setVersion(int major, int middle, int minor)
{
    m_major = major;
    m_middle = middle;
    m_minor = minor;
}

void CListConfigItem::fillInfoData(coreNameConfig& record) const
{
    copyLocal(record.name, m_name);
    record.minorVersion = m_minor;
    record.middleVersion = m_middle;
    record.majorVersion = m_major;
    record.itemCount = count();
    record.kind = m_kind;
    copyLocal(record.title, m_title);
}

void CListConfigItem::fillListModulesData(coreListConfigModule* record) const
{
    if (!record || !record->list)
        return;
    const int capacity = record->count;
    int filled = 0;
    for (; filled < capacity && filled < count(); ++filled)
        m_items[size_t(filled)]->fillInfoData(record->list[filled]);
    record->count = filled;
}

bool CListConfigItem::findDescModule(coreNameModuleConfig* record) const
{
    if (!record)
        return false;
    for (const auto& item : m_items) {
        if (item->isMyDesc(record->descriptor.name)) {
            item->fillInfoData(*record);
            return true;
        }
    }
    return false;
}

bool CListConfigItem::findDescVersionModule(coreNameModuleConfig* record) const
{
    if (!record)
        return false;
    MODULE_INFO wanted;
    std::memcpy(&wanted, &record->descriptor, sizeof(wanted));
    for (const auto& item : m_items) {
        if (item->isMyDescAndVersion(wanted)) {
            item->fillInfoData(*record);
            return true;
        }
    }
    return false;
}
