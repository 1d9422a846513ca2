#pragma once

#include <QString>
#include <QStringList>

namespace Core {

// Gives the user a data folder of their own on the first start and fills it with the
// desktops and settings shipped in the bundle's Resources folder.
class CUserDirectoryManager
{
public:
    virtual ~CUserDirectoryManager();
    CUserDirectoryManager(const CUserDirectoryManager&) = delete;
    CUserDirectoryManager& operator=(const CUserDirectoryManager&) = delete;

    // The manager of this platform (Windows: one that does nothing) for the bundle prefix, the home folder
    // and the user data folder the folder manager resolved; owned by the caller.
    static CUserDirectoryManager* Create(const QString& prefix, const QString& home, const QString& userData);

    // True when the folder was filled by this call, false when nothing was done.
    bool Execute() const { return DoExecute(); }
    // The user's copy of "transport.cfg" marks a filled folder.
    bool ExistTavrinDirectory() const;
    bool CreateDirectory(const QString& base, const QString& sub) const;
    // True when the whole file was copied; a failed copy leaves nothing at the destination.
    bool CopyFile(const QString& from, const QString& to) const;
    // Copies the files (never the subfolders) of one folder: all of them when both lists
    // are empty, otherwise those whose suffix or whole name is part of a listed one.
    void CopyDirectoryFile(
        const QString& from, const QString& to, const QStringList& suffixes, const QStringList& names) const;

    const QString& GetPrefix() const { return m_prefix; }
    const QString& GetHome() const { return m_home; }
    const QString& GetDirectoryTavrin() const { return m_tavrin; }
    const QString& GetDirectoryTavrinDesktops() const { return m_desktops; }
    const QString& GetDirectoryTavrinEtc() const { return m_etc; }

protected:
    CUserDirectoryManager(const QString& prefix, const QString& home, const QString& userData);

private:
    virtual bool DoExecute() const = 0;

    QString m_prefix;
    QString m_home;
    QString m_tavrin;
    QString m_desktops;
    QString m_etc;
};

} // namespace Core
