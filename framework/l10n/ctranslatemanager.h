#pragma once

#include "framework/module/basemoduleprovider.h"
#include "framework/module/cmodule.h"

#include <QObject>
#include <QString>

// A module's handle on the core's translator: texts by key in the module's translation zone.
// Registered as the module's service of kind 3 and reached through CModule::tr.
class CTranslateManager : public QObject, public BaseModuleProvider
{
    Q_OBJECT
public:
    static constexpr CModule::ProviderTypes ProviderKind = CModule::TranslateManagerType;

    explicit CTranslateManager(const QString& contextName);

    QString GetContextName() const { return m_contextName; }

    // The application's text for the key in this zone; the key itself when nothing answers.
    QString Translate(const char* key, const char* comment) const;
    // Registers a text with the core (3019); 0 without a send function, else the core's answer.
    int InsertTranslate(const char* zone, const char* key, const char* text) const;
    int InsertTranslate(const char* key, const char* text) const;

    // The core changed the language: forms and models re-read their texts.
    void SystemLanguageUpdated();

signals:
    void LocalizationLanguageUpdated();

private:
    QString m_contextName;
    QByteArray m_context;
};
