#include "api/coremessages.h"
#include "api/corerecords.h"
#include "framework/module/moduleexports.h"
#include "services/sound/soundplayer.h"
#include "testsupport/fakecore.h"
#include "testsupport/testmetadata.h"

#include <QFile>
#include <QtTest>

class CSoundTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("CSoundTestModule");
    int DoInitialize(bool) override { return 0; }
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
};

ZQ_DECLARE_MODULE(CSoundTestModule)

namespace {

// Whether a library whose file name holds `name` is mapped into this process.
bool Mapped(const char* name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

} // namespace

// The player maps the sound library, and Qt Multimedia with it, at the first sound; on a machine
// without a sound output (this test names a sound server that is not there) the first sound says
// so once in the log, nothing reaches the console and every sound is skipped.
class tst_SoundPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_core.copyRecord(CORE_OUT_TO_LOGFILE, [](ZQ_WPARAM p1, ZQ_LPARAM) {
            const auto* line = reinterpret_cast<const coreLogMessage*>(p1);
            return line && line->text ? QByteArray(line->text) : QByteArray();
        });
        QVERIFY(m_core.start<CSoundTestModule>());
    }

    void firstSoundMapsTheLibrary()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("audio device|PulseAudio")));
        Sound::Player player;
        QCOMPARE(player.Source(), QString());
        QVERIFY(!Mapped("libZqSound.so"));
        QVERIFY(!Mapped("libQt6Multimedia"));
        const QString path = QStringLiteral(ZQ_SOUND_FOLDER "/mail.wav");
        player.Play(path);
        QCOMPARE(player.Source(), path);
        QVERIFY(Mapped("libZqSound.so"));
        QVERIFY(Mapped("libQt6Multimedia"));
    }

    void noOutputIsLoggedOnceAndSoundsAreSkipped()
    {
        QTest::failOnWarning(QRegularExpression(QStringLiteral("audio device|PulseAudio")));
        const QString mail = QStringLiteral(ZQ_SOUND_FOLDER "/mail.wav");
        const QString deal = QStringLiteral(ZQ_SOUND_FOLDER "/ConfDeal.wav");
        Sound::Player first;
        Sound::Player second;
        first.Play(mail);
        second.Play(deal);
        first.Play(deal);
        QVERIFY(!first.Plays());
        QVERIFY(!second.Plays());
        QCOMPARE(first.Source(), deal);
        QCOMPARE(second.Source(), deal);
        // Said once, when the first test's player met the machine.
        QStringList said;
        for (const auto& message : m_core.take(CORE_OUT_TO_LOGFILE))
            if (message.record.startsWith("Sounds:"))
                said << QString::fromUtf8(message.record);
        QCOMPARE(said, QStringList { "Sounds: this machine has no sound output, sounds are not played" });
    }

private:
    ZqTest::FakeCore m_core;
};

int main(int argc, char** argv)
{
    // A sound server that is not there: the machine has no sound output, whatever it has.
    qputenv("PULSE_SERVER", "unix:/nonexistent/zq-no-sound-server");
    QCoreApplication app(argc, argv);
    tst_SoundPlayer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_soundplayer.moc"
