/*
 * Describes one configuration module by file name, folder, type and descriptor, and moves that
 * data between XML nodes and the flat record filled by fillInfoData. The MD5 of the file is worked
 * out late: RecomputeHash only notes the path, and GetHash reads the file when the hash is first
 * wanted. Code that changes the name or folder must therefore call RecomputeHash afterwards, or
 * the hash stays that of the former file.
 */
#include "core/config/cconfigitem.h"

#include "common/text/fixedcopy.h"
#include "core/config/cconfigenvironment.h"
#include "framework/xml/cxmlworkdata.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <cstring>

namespace {
// The size comes from the array type, so this takes real arrays only, not pointers. Characters
// that the local 8-bit encoding lacks are lost.
template <size_t N> void copyLocal(char (&dst)[N], const QString& text)
{
    Common::CopyFixed(dst, text.toLocal8Bit().constData());
}

// strnlen stops at the field's end, so a name that fills the array without a closing NUL is still
// read within bounds.
QString nameOf(const MODULE_INFO& descriptor)
{
    return QString::fromLocal8Bit(
        descriptor.name, qsizetype(strnlen(descriptor.name, sizeof(descriptor.name))));
}
} // namespace

CConfigItem::CConfigItem()
{
    std::memset(&m_descriptor, 0, sizeof(m_descriptor));
    RecomputeHash();
}

CConfigItem::CConfigItem(const QString& folder, const QString& fileName, int type,
    const MODULE_INFO& descriptor, std::shared_ptr<Core::CLibrary> library)
    : m_fileName(fileName)
    , m_folder(folder)
    , m_descriptor(descriptor)
    , m_library(std::move(library))
    , m_type(type)
{
    RecomputeHash();
}

// The hash depends on the file's path and not on the descriptor, so it needs no renewal here.
void CConfigItem::setDescriptor(const MODULE_INFO& descriptor)
{
    m_descriptor = descriptor;
}

void CConfigItem::clearVersion()
{
    m_descriptor.minorVersion = 0;
    m_descriptor.middleVersion = 0;
    m_descriptor.majorVersion = 0;
}

void CConfigItem::ReadFromXML(CXMLWorkData* node)
{
    if (!node)
        return;
    m_fileName = node->readString("NameFile", QString());
    // An empty name passes and means that there is no file to hash; IsPlainName alone would refuse
    // it.
    if (!m_fileName.isEmpty() && !CConfigEnvironment::IsPlainName(m_fileName))
        throw CConfigTextError(
            QStringLiteral("Error in <CConfigItem::ReadFromXML> file name refused: ") + m_fileName);
    copyLocal(m_descriptor.name, node->readString("Desc", QString()));
    m_descriptor.minorVersion = node->readInteger("MinorVersion", 0);
    // The key is spelled "MidleVersion" here and in SaveToXML; changed on one side only, the value
    // would come back as 0.
    m_descriptor.middleVersion = node->readInteger("MidleVersion", 0);
    m_descriptor.majorVersion = node->readInteger("MajorVersion", 0);
    m_type = node->readInteger("ModuleType", ConfigItemModule);
    m_folder = node->readString("Path", QString());
    if (m_folder.isEmpty()) {
        m_folder = CConfigEnvironment::Folder(ZqFoldLib);
        // The default folder is stored in the node only if the module is found, so a wrong guess
        // does not become a fixed setting.
        if (existModule()) {
            node->writeString("Path", m_folder);
            node->writeParameters();
        }
    }
    // Comes last because the path to hash needs the final name and folder.
    RecomputeHash();
}

void CConfigItem::SaveToXML(CXMLWorkData* parent) const
{
    // Items of another type are skipped without an error and leave no node.
    if (!parent || m_type != ConfigItemModule)
        return;
    std::unique_ptr<CXMLWorkData> node(parent->createNode("ConfigItem", 1));
    if (!node)
        return;
    node->writeString("NameFile", m_fileName);
    node->writeString("Path", m_folder);
    node->writeString("Desc", nameOf(m_descriptor));
    node->writeInteger("MinorVersion", m_descriptor.minorVersion);
    node->writeInteger("MidleVersion", m_descriptor.middleVersion);
    node->writeInteger("MajorVersion", m_descriptor.majorVersion);
    node->writeInteger("ModuleType", m_type);
    node->writeParameters();
}

bool CConfigItem::existModule() const
{
    return QFileInfo::exists(getFullNameFile());
}

bool CConfigItem::isExecutableFile() const
{
    // "mod.dll" gives true; "mod.LNG" and "mod" give false, as case is ignored and a suffix is
    // required.
    const QString suffix = QFileInfo(m_fileName).suffix();
    return !suffix.isEmpty() && suffix.toLower() != QLatin1String("lng");
}

bool CConfigItem::isMyName(const QString& name) const
{
    return m_fileName.toUpper() == name.toUpper();
}

bool CConfigItem::isMyDesc(const char* name) const
{
    return name && std::strncmp(m_descriptor.name, name, sizeof(m_descriptor.name)) == 0;
}

bool CConfigItem::isMyDescAndVersion(const MODULE_INFO& descriptor) const
{
    return std::strncmp(m_descriptor.name, descriptor.name, sizeof(m_descriptor.name)) == 0
        && m_descriptor.majorVersion == descriptor.majorVersion
        && m_descriptor.middleVersion == descriptor.middleVersion
        && m_descriptor.minorVersion == descriptor.minorVersion;
}

bool CConfigItem::isVersionCorrect() const
{
    // One non-zero part is enough: 0.0.1 counts as a version, 0.0.0 does not.
    return m_descriptor.majorVersion != 0 || m_descriptor.middleVersion != 0
        || m_descriptor.minorVersion != 0;
}

void CConfigItem::RecomputeHash()
{
    m_hash.clear();
    m_hashSource = m_fileName.isEmpty() ? QString() : getFullNameFile();
    m_hashPending = !m_hashSource.isEmpty();
}

// A const call that fills a cache, so threads sharing an item must not make the first call at the
// same time.
const QString& CConfigItem::GetHash() const
{
    if (!m_hashPending)
        return m_hash;
    // Cleared before the file is opened, so an unreadable file yields an empty hash and is not
    // tried again until RecomputeHash.
    m_hashPending = false;
    QFile file(m_hashSource);
    if (!file.open(QIODevice::ReadOnly))
        return m_hash;
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (md5.addData(&file))
        m_hash = QString::fromLatin1(md5.result().toHex());
    return m_hash;
}

void CConfigItem::fillInfoData(coreNameModuleConfig& record) const
{
    copyLocal(record.fileName, m_fileName);
    copyLocal(record.fullFileName, getFullNameFile());
    // This may read the whole module file if the hash is still pending.
    copyLocal(record.hash, GetHash());
    std::memcpy(&record.descriptor, &m_descriptor, sizeof(m_descriptor));
    // The int32_t copy fixes the number of bytes written at four, whatever the declared type of
    // record.type.
    const int32_t type = m_type;
    std::memcpy(&record.type, &type, sizeof(type));
}
