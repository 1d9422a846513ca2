// A serializer file whose writer is killed in the middle of writing holds either the old
// or the new tree, never a broken or missing file.
#include "api/xmlrecords.h"
#include "api/zqtypes.h"
#include "common/tests/killedwriter.h"
#include "common/text/fixedcopy.h"
#include "core/xml/serialize.h"

#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

namespace {

// A tree large enough that one write takes a while.
bool write(const QString& path, int version)
{
    xml::Serialize sz(path, 1);
    xml::Tag* none = nullptr;
    xml::Tag* root = sz.CreateNode(none, "State", 0);
    for (int i = 0; i < 2000; ++i) {
        xml::Tag* row = sz.CreateNode(root, "Row", 1);
        const std::u16string text = QString("row %1 of version %2").arg(i).arg(version).toStdU16String();
        r2::coreSzItem item {};
        Common::CopyFixed(item.name, "text");
        std::u16string value = text;
        item.buffer = value.data();
        item.capacity = int32_t(value.size() + 1);
        r2::coreSzArrayItem array { 1, &item };
        sz.CopyFromArray(row, &array);
    }
    return sz.WriteToFile(QString());
}

// The child: writes the two versions over the watched file in turn until it is killed.
int runWriter(const QString& path)
{
    XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize();
    for (int round = 0;; ++round) {
        if (!write(path, round % 2))
            return 1;
        if (round == 0)
            KilledWriter::announceReady();
    }
}

} // namespace

class tst_XmlKill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate(); }
    void killedWriteLeavesOldOrNewFile();
};

void tst_XmlKill::killedWriteLeavesOldOrNewFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("state.xml");
    QVERIFY(write(dir.filePath("zero.xml"), 0));
    QVERIFY(write(dir.filePath("one.xml"), 1));
    QVERIFY(QFile::copy(dir.filePath("zero.xml"), path));
    KilledWriter::verify(path, KilledWriter::readAll(dir.filePath("zero.xml")),
        KilledWriter::readAll(dir.filePath("one.xml")));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (KilledWriter::isWriter(argc, argv))
        return runWriter(QString::fromLocal8Bit(argv[2]));
    tst_XmlKill test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_xmlkill.moc"
