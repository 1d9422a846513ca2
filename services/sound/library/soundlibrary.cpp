// The sound library's entry: a module maps this library, and Qt Multimedia with it, when it plays
// its first sound.
#include "services/sound/soundeffect.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <atomic>

namespace {

QtMessageHandler g_previous = nullptr;

// Qt Multimedia's sound server backend says its connection failed on a machine without a sound
// server; whether the machine has an output is logged once by the caller instead.
void ServerRefusalOff(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("PulseAudioService: pa_context_connect() failed"))
        return;
    if (g_previous)
        g_previous(type, context, message);
}

bool HasOutput()
{
    static const bool has = [] {
        g_previous = qInstallMessageHandler(&ServerRefusalOff);
        const bool any = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(g_previous);
        return any;
    }();
    return has;
}

class SoundEffect : public Sound::Effect
{
public:
    void Play(const QString& path) override
    {
        m_effect.stop();
        const QUrl source = QUrl::fromLocalFile(path);
        if (m_effect.source() != source)
            m_effect.setSource(source);
        m_effect.play();
    }

private:
    QSoundEffect m_effect;
};

std::atomic<bool> g_refused { false };

} // namespace

extern "C" __attribute__((visibility("default"))) Sound::Effect* ZqSoundEffect(bool* firstRefusal)
{
    if (HasOutput())
        return new SoundEffect;
    if (firstRefusal)
        *firstRefusal = !g_refused.exchange(true);
    return nullptr;
}
