/*
 * Plays sounds through an effect object made by a library that is looked up at run time. A
 * player's first Play fetches the library's entry from Entry and keeps the effect it makes; later
 * calls go straight to that effect. The outcome of the lookup is shared by the whole process,
 * while each effect belongs to one player.
 */
#include "services/sound/soundplayer.h"

#include "framework/module/cmodule.h"
#include "services/files/bundlelibrary.h"
#include "services/sound/soundeffect.h"

#include <QStringList>

namespace Sound {

namespace {

const char kLibraryName[] = "/Sound/libZqSound.so";

void Log(const QString& text)
{
    if (CModule* module = GetModule())
        module->ShowLogInfo(LogTypeInfo, LogLevel5, text);
}

EffectEntry Entry()
{
    static EffectEntry entry = nullptr;
    static bool tried = false;
    // A failed lookup is remembered too, so later players get null without another search or log
    // line.
    if (tried)
        return entry;
    tried = true;
    QStringList errors;
    entry = reinterpret_cast<EffectEntry>(
        Common::ResolveBundleLibrary(kLibraryName, ZQ_SOUND_EFFECT_ENTRY, errors));
    if (!entry)
        Log(QStringLiteral("Sounds: the sound library is missing, sounds are not played %1")
                .arg(errors.join(QLatin1String("; "))));
    return entry;
}

} // namespace

Player::Player() = default;

Player::~Player() = default;

void Player::Play(const QString& path)
{
    m_source = path;
    // Asked once per player: one that got no effect skips its later sounds without calling the
    // entry again.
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
