/*
 * Keeps one core for the whole test process and gives the tests a plain handle to it. Start writes
 * the folders and language files first and then builds the core over them, since the core is to
 * find its languages there. Send passes a message on to the global bus function, and Stop does
 * nothing when no core is held.
 */
#include "modules/dealing/protocol/tests/languagecore.h"

#include "core/host/ccore.h"
#include "testsupport/inprocesscore.h"

#include <QDir>
#include <QFile>
#include <xercesc/util/PlatformUtils.hpp>

#include <memory>

namespace LanguageCore {

namespace {
// Owns the core, so a handle from Start is valid only until the next Start or Stop.
std::unique_ptr<ZqTest::InProcessCore> g_core;
}

void* Start(const QString& prefix, const QStringList& languages, const QString& uiLanguage)
{
    Stop();
    xercesc::XMLPlatformUtils::Initialize();
    QDir().mkpath(prefix + QStringLiteral("/PlugIns"));
    QDir().mkpath(prefix + QStringLiteral("/home/etc"));
    QDir().mkpath(prefix + QStringLiteral("/Resources/l10n"));
    qputenv("HOME", (prefix + QStringLiteral("/home")).toLocal8Bit());
    for (const QString& language : languages) {
        QFile file(prefix + QStringLiteral("/Resources/l10n/") + language + QStringLiteral(".lng"));
        if (!file.open(QIODevice::WriteOnly))
            return nullptr;
        file.write("[Set]\nLanguage=" + language.toLatin1() + "\nZONE=CTranslateMainGui\n");
    }
    g_core = std::make_unique<ZqTest::InProcessCore>();
    CCore* core = g_core->get();
    // The folders must point under `prefix` before the configuration and the localization are
    // read.
    core->folders().setCurrentDir();
    core->folders().manager().SetPreffix(prefix);
    core->folders().manager().SetPreffixData(prefix + QStringLiteral("/Resources"));
    core->folders().manager().SetHomeTavrin(prefix + QStringLiteral("/home"));
    core->ReadConfiguration();
    core->localization().languages().SetUILanguagesSource(
        [uiLanguage] { return QStringList { uiLanguage }; });
    core->ReadLocalization();
    // No modules: the core's own send and its interfaces.
    g_core->Load({});
    core->UpdateLocalization();
    return core;
}

void Stop()
{
    if (!g_core)
        return;
    // The core goes before Terminate, because nothing of Xerces-C may be used after it.
    g_core.reset();
    xercesc::XMLPlatformUtils::Terminate();
}

int Send(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    return ::SendMessage(object, message, p1, p2);
}

} // namespace LanguageCore
