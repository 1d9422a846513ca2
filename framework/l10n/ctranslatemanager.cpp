/*
 * Looks up and registers texts under one translation zone, which is the context name given at
 * construction, and passes language changes on as a signal.
 */
#include "framework/l10n/ctranslatemanager.h"

#include <QCoreApplication>

// The Latin-1 copy is kept as a member because Qt's translate takes the context as a char pointer.
CTranslateManager::CTranslateManager(const QString& contextName)
    : m_contextName(contextName)
    , m_context(contextName.toLatin1())
{
}

QString CTranslateManager::Translate(const char* key, const char* comment) const
{
    if (!key)
        return QString();
    return QCoreApplication::translate(m_context.constData(), key, comment);
}

int CTranslateManager::InsertTranslate(const char* zone, const char* key, const char* text) const
{
    CModule* module = GetModule();
    return module ? module->InsertTranslate(zone, key, text) : 0;
}

int CTranslateManager::InsertTranslate(const char* key, const char* text) const
{
    return InsertTranslate(m_context.constData(), key, text);
}

void CTranslateManager::SystemLanguageUpdated()
{
    emit LocalizationLanguageUpdated();
}
