// A settings file whose writer is killed in the middle of saving holds either the old or
// the new document, never a broken or missing one.
#include "common/settings/csettingsio.h"
#include "common/tests/killedwriter.h"

#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

using Common::CSettings;
using Common::CSettingsIO;

namespace {

// A document large enough that one save takes a while.
bool save(const QString& path, int version)
{
    CSettingsIO io(CSettings::Create, "Settings");
    if (!io.Open(path, CSettings::Create))
        return false;
    io.SetAttribute("version", QString::number(version));
    for (int i = 0; i < 2000; ++i) {
        CSettings row = io.AddChild("Row");
        row.SetAttribute("id", QString::number(i));
        row.SetAttribute("text", QString("row %1 of version %2").arg(i).arg(version));
    }
    return io.Save();
}

// The child: saves the two versions over the watched file in turn until it is killed.
int runWriter(const QString& path)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    for (int round = 0;; ++round) {
        const QString next = path + ".next";
        QFile::remove(next);
        if (!save(next, round % 2))
            return 1;
        CSettingsIO io(CSettings::Create, "Settings");
        if (!io.Open(next, CSettings::Create) || !io.Save(path))
            return 1;
        if (round == 0)
            KilledWriter::announceReady();
    }
}

} // namespace

class tst_SettingsKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate(); }
    void killedSaveLeavesOldOrNewFile();
};

void tst_SettingsKill::killedSaveLeavesOldOrNewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.xml");
    QVERIFY(save(dir.filePath("zero.xml"), 0));
    QVERIFY(save(dir.filePath("one.xml"), 1));
    QVERIFY(QFile::copy(dir.filePath("zero.xml"), path));
    KilledWriter::verify(path, KilledWriter::readAll(dir.filePath("zero.xml")),
        KilledWriter::readAll(dir.filePath("one.xml")));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (KilledWriter::isWriter(argc, argv))
        return runWriter(QString::fromLocal8Bit(argv[2]));
    tst_SettingsKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_settingskill.moc"
