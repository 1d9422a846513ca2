/*
 * Puts one QLibrary behind a raw pointer and offers its loading, symbol lookup, load hints and
 * error text through member functions.
 */
#pragma once

#include <QLibrary>
#include <QString>

namespace Core {

// A thin owner of one QLibrary.
class CLibrary
{
public:
    CLibrary();
    explicit CLibrary(const QString& fileName);
    CLibrary(const QString& fileName, int version);
    CLibrary(const QString& fileName, const QString& version);
    ~CLibrary();
    // Copying is off because a copied raw pointer would give the same QLibrary two owners.
    CLibrary(const CLibrary&) = delete;
    CLibrary& operator=(const CLibrary&) = delete;

    bool load();
    bool unload();
    QFunctionPointer resolve(const char* symbol);
    bool isLoaded() const;
    QString fileName() const;
    QString errorString() const;
    QLibrary::LoadHints loadHints() const;
    void setLoadHints(QLibrary::LoadHints hints);
    void setFileName(const QString& fileName);
    void setFileNameAndVersion(const QString& fileName, int version);
    void setFileNameAndVersion(const QString& fileName, const QString& version);

private:
    QLibrary* m_library;
};

} // namespace Core
