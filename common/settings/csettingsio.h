#pragma once

#include "common/settings/csettings.h"

#include <QString>

#include <memory>

namespace Common {

namespace Private {
class CSettingsIOImpl;
}

// One settings document (a file, or an XML text in memory), and the handle on its
// root element. Old INI-style files are converted to XML when opened. A file that
// cannot be parsed is never saved over: the caller gets the empty tree and the
// original stays on disk.
class CSettingsIO : public CSettings
{
public:
    CSettingsIO(ActionOnNotExist action, const QString& rootName);
    CSettingsIO(const CSettingsIO&) = delete;
    CSettingsIO& operator=(const CSettingsIO&) = delete;
    // Saves when a creating lookup changed the tree.
    ~CSettingsIO() override;

    // A missing file is created only when the constructor's action is Create; the
    // action argument takes no part. False when the file or text could not be parsed.
    bool Open(const QString& path, ActionOnNotExist action);
    bool Parse(const QString& text, ActionOnNotExist action);
    // Reads a file that is not to be written, such as one of the program's folder: an INI file
    // is converted in memory, nothing is created, and a later Save needs a path of its own.
    bool OpenReadOnly(const QString& path);
    // The document as UTF-8 text, one character per byte, without declaration.
    bool Serialize(QString& out) const;
    bool Save();
    bool Save(const QString& path);
    bool IsIni(const QString& path) const;

    // Creates the folder of the file `path` with its missing parents.
    static bool CreatePathIfNotExist(const QString& path);

private:
    bool Failed(const QString& what, const QString& why);
    bool FailedText(const QString& why);
    void UseDocument(Private::CSettingsIOImpl* document);
    void UseEmptyDocument();

    std::unique_ptr<Private::CSettingsIOImpl> m_document;
    QString m_path;
    bool m_needSave;
    QString m_rootName;
    // The file whose content failed to parse; saving over it is refused.
    QString m_unreadablePath;
};

} // namespace Common
