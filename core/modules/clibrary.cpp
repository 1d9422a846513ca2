/*
 * Wraps a heap-allocated QLibrary and forwards each call to it, adding a debug message when
 * loading fails. The wrapper owns the QLibrary from construction to destruction.
 */
#include "core/modules/clibrary.h"

#include <QDebug>

namespace Core {

CLibrary::CLibrary()
    : m_library(new QLibrary)
{
}

CLibrary::CLibrary(const QString& fileName)
    : m_library(new QLibrary(fileName))
{
}

CLibrary::CLibrary(const QString& fileName, int version)
    : m_library(new QLibrary(fileName, version))
{
}

CLibrary::CLibrary(const QString& fileName, const QString& version)
    : m_library(new QLibrary(fileName, version))
{
}

CLibrary::~CLibrary()
{
    // Deleting a QLibrary does not unload the library; that takes an explicit unload().
    delete m_library;
}

bool CLibrary::load()
{
    const bool ok = m_library->load();
    if (!ok)
        qDebug().noquote() << "Error: Loading error '" + m_library->errorString() + "'";
    return ok;
}

bool CLibrary::unload()
{
    return m_library->unload();
}

// QLibrary tries to load the library first if that has not been done, and returns null when the
// symbol is not found.
QFunctionPointer CLibrary::resolve(const char* symbol)
{
    return m_library->resolve(symbol);
}

bool CLibrary::isLoaded() const
{
    return m_library->isLoaded();
}

QString CLibrary::fileName() const
{
    return m_library->fileName();
}

QString CLibrary::errorString() const
{
    return m_library->errorString();
}

QLibrary::LoadHints CLibrary::loadHints() const
{
    return m_library->loadHints();
}

// Hints must be set before load(), since they have no effect on a library that is already loaded.
void CLibrary::setLoadHints(QLibrary::LoadHints hints)
{
    m_library->setLoadHints(hints);
}

void CLibrary::setFileName(const QString& fileName)
{
    m_library->setFileName(fileName);
}

void CLibrary::setFileNameAndVersion(const QString& fileName, int version)
{
    m_library->setFileNameAndVersion(fileName, version);
}

void CLibrary::setFileNameAndVersion(const QString& fileName, const QString& version)
{
    m_library->setFileNameAndVersion(fileName, version);
}

} // namespace Core
