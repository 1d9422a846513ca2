#include "services/sound/soundplayer.h"

#include "framework/module/cmodule.h"
#include "services/sound/soundeffect.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QStringList>

#include <dlfcn.h>

namespace Sound {

namespace {

const char kLibraryName[] = "/Sound/libZqSound.so";

void Anchor() { }

void Log(const QString& text)
{
    if (CModule* module = GetModule())
        module->ShowLogInfo(LogTypeInfo, LogLevel5, text);
}

// Beside the library this code is in (the plug-in), then in the bundle's plug-in folder.
QStringList Candidates()
{
    QStringList paths;
    Dl_info info {};
    if (dladdr(reinterpret_cast<void*>(&Anchor), &info) && info.dli_fname)
        paths << QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath()
                + QLatin1String(kLibraryName);
    paths << QCoreApplication::applicationDirPath() + QStringLiteral("/../PlugIns")
            + QLatin1String(kLibraryName);
    return paths;
}

EffectEntry Entry()
{
    static EffectEntry entry = nullptr;
    static bool tried = false;
    if (tried)
        return entry;
    tried = true;
    QStringList errors;
    for (const QString& path : Candidates()) {
        if (!QFileInfo::exists(path))
            continue;
        // The library stays mapped for the rest of the run.
        QLibrary library(path);
        entry = reinterpret_cast<EffectEntry>(library.resolve(ZQ_SOUND_EFFECT_ENTRY));
        if (entry)
            return entry;
        errors << library.errorString();
    }
    Log(QStringLiteral("Sounds: the sound library is missing, sounds are not played %1")
            .arg(errors.join(QLatin1String("; "))));
    return nullptr;
}

} // namespace

Player::Player() = default;

Player::~Player() = default;

void Player::Play(const QString& path)
{
    m_source = path;
    if (!m_asked) {
        m_asked = true;
        if (const EffectEntry entry = Entry()) {
            bool firstRefusal = false;
            m_effect.reset(entry(&firstRefusal));
            if (firstRefusal)
                Log(QStringLiteral("Sounds: this machine has no sound output, sounds are not played"));
        }
    }
    if (m_effect)
        m_effect->Play(path);
}

} // namespace Sound
