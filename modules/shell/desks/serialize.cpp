#include "modules/shell/desks/serialize.h"

#include "api/folderrecords.h"
#include "common/files/savefile.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace serialize_user_data {

namespace {

const char kUserDesktop[] = "userdesktop.xml";
const char kMainDesktop[] = "maindesktop.xml";

// Why a non-empty file is not a desk: an XML document whose root element is `rootName`,
// nested no deeper than the readers take. Empty when it is one.
QString WhyNotADesk(const QByteArray& bytes, const QString& rootName)
{
    QXmlStreamReader reader(bytes);
    bool rootSeen = false;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::EndElement)
            --depth;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (++depth > Common::MaxXmlDepth)
            return QStringLiteral("elements nested too deep");
        if (!rootSeen) {
            if (reader.name() != rootName)
                return QStringLiteral("not a desk");
            rootSeen = true;
        }
    }
    if (reader.hasError())
        return reader.errorString();
    return rootSeen ? QString() : QStringLiteral("not a desk");
}

const char kCopyPrefix[] = "deskcopy.";

// Where read copies are made: the work folder's Temp/, else the desk's own folder, never a
// folder outside the user's. A copy a killed run left there is removed by the first read of
// the next run: one run at a time uses a work folder.
QString CopyFolder(const QString& deskFolder)
{
    QString folder = CCoreModuleWrapper().GetTypeFolder(ZqFoldLocalTemp);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        folder = deskFolder;
    static bool swept = false;
    if (!swept) {
        swept = true;
        QDir dir(folder);
        for (const QString& stale :
            dir.entryList({ QLatin1String(kCopyPrefix) + QLatin1Char('*') }, QDir::Files))
            dir.remove(stale);
    }
    return folder;
}

} // namespace

Serialize::~Serialize()
{
    Close();
}

bool Serialize::Open(const QString& folder, const QString& rootName, const QString& fileName, Mode mode)
{
    Close();
    m_setAside.clear();
    m_mode = mode;
    const QString path = folder + QLatin1Char('/') + fileName;
    m_path = path;
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    file.close();
    const QString broken = bytes.trimmed().isEmpty() ? QString() : WhyNotADesk(bytes, rootName);
    if (mode == ReadWrite) {
        if (!broken.isEmpty()) {
            m_setAside = Common::SetAsideFile(path, broken);
            if (m_setAside.isEmpty())
                return false;
        }
        m_serializer = CCoreModuleWrapper().CoreSzStart(path);
    } else {
        // A broken desk is read as an empty one; it is set aside when the desk is next saved.
        if (!broken.isEmpty()) {
            qCWarning(Common::lcFiles).noquote()
                << QStringLiteral("cannot read %1 - %2 - its defaults are used").arg(path, broken);
            bytes.clear();
        }
        // The serializer reads a copy and writes the copy back on close; the file stays as it is.
        m_copy = std::make_unique<QTemporaryFile>(
            CopyFolder(folder) + QLatin1Char('/') + QLatin1String(kCopyPrefix) + QStringLiteral("XXXXXX"));
        if (!m_copy->open() || m_copy->write(bytes) != bytes.size() || !m_copy->flush())
            return false;
        m_serializer = CCoreModuleWrapper().CoreSzStart(m_copy->fileName());
    }
    if (!m_serializer)
        return false;
    const QByteArray root = rootName.toLocal8Bit();
    m_root = std::make_unique<CXMLWorkData>(
        GetModule()->GetCoreHandle(), m_serializer, root.constData(), GetModule()->GetSendFunction());
    return true;
}

bool Serialize::OpenUserDesktop(const QString& folder, Mode mode)
{
    return Open(folder, QStringLiteral("MainWindow"), QLatin1String(kUserDesktop), mode);
}

bool Serialize::OpenMainDesktop(const QString& folder, Mode mode)
{
    return Open(folder, QStringLiteral("StateWindow"), QLatin1String(kMainDesktop), mode);
}

void Serialize::Close()
{
    if (!m_serializer)
        return;
    if (m_mode == ReadWrite)
        m_root->writeParameters();
    // The core's log says why; this names the desk.
    if (!CCoreModuleWrapper().CoreSzStop(m_serializer) && m_mode == ReadWrite && GetModule())
        GetModule()->ShowLogInfo(
            LogTypeError, LogLevel4, QStringLiteral("The desk %1 was not saved").arg(m_path));
    m_copy.reset();
    m_root.reset();
    m_serializer = nullptr;
}

} // namespace serialize_user_data
