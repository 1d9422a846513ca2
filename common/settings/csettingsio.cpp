/*
 * Loads a settings document from a file or a text, keeps it in m_document and makes this object
 * the handle on its root. Loading parses into a separate document first and installs it through
 * UseDocument only on success; a failure installs an empty tree instead. m_path says where Save
 * writes, and m_unreadablePath blocks writing over content that was not understood. Creating
 * lookups on the derived handles raise m_needSave, which the destructor checks.
 */
#include "common/settings/csettingsio.h"

#include "common/files/savefile.h"
#include "common/settings/conversion/converttoxml.h"
#include "common/settings/private/csettingsioxml.h"
#include "common/settings/private/csettingsxml.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcCommonSettings, "zq.settings")

namespace Common {

using Private::CSettingsIOXml;

namespace {

bool SamePath(const QString& a, const QString& b)
{
    // Absolute paths let a relative name match its full form, and the file need not exist.
    // Symbolic links are not followed.
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

// The base class gets the address of m_needSave before that member is initialised, which works
// because it only stores the pointer. Its placeholder implementation is replaced as soon as the
// empty document is in use.
CSettingsIO::CSettingsIO(ActionOnNotExist action, const QString& rootName)
    : CSettings(nullptr, &m_needSave, action)
    , m_needSave(false)
    , m_rootName(rootName)
{
    UseEmptyDocument();
}

CSettingsIO::~CSettingsIO()
{
    // Direct edits such as SetAttribute do not raise this flag, so they need an explicit Save.
    if (m_needSave)
        Save();
}

// Takes ownership of the document and frees the former one. The swap gives this object the new
// root handle, and the old handle is destroyed with the local.
void CSettingsIO::UseDocument(Private::CSettingsIOImpl* document)
{
    m_document.reset(document);
    CSettings root(m_document->GetRoot(), &m_needSave, GetActionOnNotExist(UseDefault));
    Swap(root);
}

void CSettingsIO::UseEmptyDocument()
{
    CSettingsIOXml* document = new CSettingsIOXml;
    CSettingsIOXml::Create(m_rootName, document);
    UseDocument(document);
}

// Returns false in every case, so that callers can log, reset the tree and report the failure in
// one return statement.
bool CSettingsIO::Failed(const QString& what, const QString& why)
{
    qCWarning(lcFiles).noquote() << "cannot read" << what << "-" << why << "- its defaults are used";
    UseEmptyDocument();
    return false;
}

bool CSettingsIO::FailedText(const QString& why)
{
    qCWarning(lcCommonSettings).noquote() << "cannot read XML text -" << why;
    UseEmptyDocument();
    return false;
}

bool CSettingsIO::Open(const QString& path, ActionOnNotExist)
{
    m_path = path;
    if (!QFileInfo::exists(path)) {
        // A missing file is not a failure: the tree held so far stays in use. Under Create it is
        // written out and then read back below like an existing file.
        if (GetActionOnNotExist(UseDefault) != Create || path.isEmpty() || !CreatePathIfNotExist(path))
            return true;
        if (!Save())
            return true;
    }
    if (IsIni(path))
        ConvertToXml(path);

    std::unique_ptr<CSettingsIOXml> document(new CSettingsIOXml);
    if (!CSettingsIOXml::Open(path, document.get())) {
        // A broken file that will be written is set aside first and the defaults take its
        // place. One only read stays as it is and is never written over, as does an old INI
        // form the conversion could not carry: that one is not broken.
        if (GetActionOnNotExist(UseDefault) == Create && !IsIni(path)
            && !SetAsideFile(path, document->FailureText()).isEmpty()) {
            // The old content now lies elsewhere, so the path is free and a later Save may write
            // the defaults there.
            m_unreadablePath.clear();
            UseEmptyDocument();
            return true;
        }
        // Makes Save refuse this path; saving under another path still works.
        m_unreadablePath = path;
        return Failed(path, document->FailureText());
    }
    m_unreadablePath.clear();
    UseDocument(document.release());
    return true;
}

bool CSettingsIO::OpenReadOnly(const QString& path)
{
    // With no path Save() returns false, so even a creating lookup followed by the destructor
    // leaves the file untouched.
    m_path.clear();
    if (!QFileInfo::exists(path))
        return true;
    QByteArray text;
    if (IsIni(path)) {
        if (!IniToXml(path, text))
            return Failed(path, QStringLiteral("an INI form XML cannot carry"));
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return Failed(path, file.errorString());
        text = file.readAll();
    }
    std::unique_ptr<CSettingsIOXml> document(new CSettingsIOXml);
    if (!CSettingsIOXml::Parse(QString::fromUtf8(text), document.get()))
        return Failed(path, document->FailureText());
    UseDocument(document.release());
    return true;
}

// m_path is not changed: after an earlier Open, Save writes the parsed text to that file, and on a
// fresh object it has no target.
bool CSettingsIO::Parse(const QString& text, ActionOnNotExist)
{
    std::unique_ptr<CSettingsIOXml> document(new CSettingsIOXml);
    if (!CSettingsIOXml::Parse(text, document.get()))
        return FailedText(document->FailureText());
    UseDocument(document.release());
    return true;
}

bool CSettingsIO::Serialize(QString& out) const
{
    if (!m_document)
        return false;
    // GetRoot hands over an object the caller must free, hence the unique_ptr here and in Save.
    std::unique_ptr<Private::CSettingsImpl> implementation(m_document->GetRoot());
    return m_document->Serialize(out, implementation.get());
}

bool CSettingsIO::Save()
{
    if (m_path.isEmpty() || !m_document)
        return false;
    if (!m_unreadablePath.isEmpty() && SamePath(m_path, m_unreadablePath)) {
        qCWarning(lcFiles).noquote() << "not saving over" << m_path << "- its content could not be read";
        return false;
    }
    if (!CreatePathIfNotExist(m_path))
        return false;
    std::unique_ptr<Private::CSettingsImpl> root(m_document->GetRoot());
    return m_document->Save(m_path, root.get());
}

bool CSettingsIO::Save(const QString& path)
{
    // The path is kept for later saves, including the one in the destructor.
    m_path = path;
    return Save();
}

// Decides by the first byte that is not white space: a line break, a space and "[Main]" give true,
// while "<", an empty file or one that cannot be opened gives false.
bool CSettingsIO::IsIni(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    char byte = 0;
    while (file.getChar(&byte)) {
        // Where char is signed, the byte 0xA0 would be -96 and never equal 0xA0 without this cast.
        const unsigned char code = static_cast<unsigned char>(byte);
        if ((code >= 9 && code <= 13) || code == ' ' || code == 0xA0)
            continue;
        return byte == '[';
    }
    return false;
}

bool CSettingsIO::CreatePathIfNotExist(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists. For a bare file name the folder is the
    // current directory.
    return QDir().mkpath(folder) && QFileInfo(folder).isDir();
}

} // namespace Common
