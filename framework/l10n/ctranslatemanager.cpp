#include "framework/l10n/ctranslatemanager.h"

#include "core/api/coremessages.h"
#include "core/api/corerecords.h"

#include <QCoreApplication>

#include <cstring>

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
    ZQ_SEND_MESSAGE send = module ? module->GetSendFunction() : nullptr;
    if (!send)
        return 0;
    coreInsertTranslate record;
    std::memset(&record, 0, sizeof(record));
    // A text of the full field width fills it without a terminator; the core stops at the field.
    auto copy = [](char* field, const char* value) {
        if (value)
            std::memcpy(field, value, strnlen(value, 1024));
    };
    copy(record.zone, zone);
    copy(record.key, key);
    copy(record.text, text);
    return send(module->GetCoreHandle(), CORE_INSERT_TRANSLATE, reinterpret_cast<ZQ_WPARAM>(&record), 0);
}

int CTranslateManager::InsertTranslate(const char* key, const char* text) const
{
    return InsertTranslate(m_context.constData(), key, text);
}

void CTranslateManager::SystemLanguageUpdated()
{
    emit LocalizationLanguageUpdated();
}
