/*
 * Checks what the terminal reports about itself against values obtained independently of the code
 * under test. The UID is recomputed with the openssl program, the OS text with uname, and the
 * screen size comes from an environment variable. The body test then decrypts the framed message
 * and compares its attributes with a fresh CGetVersion, so it relies on the getters that the other
 * tests check. Tests whose machine data is absent are skipped.
 */
#include "common/settings/csettingsio.h"
#include "modules/dealing/core/scrambler.h"
#include "modules/dealing/link/info/cgetversion.h"
#include "modules/dealing/link/info/platform.h"
#include "modules/dealing/link/info/systeminfo.h"
#include "modules/dealing/protocol/tests/dealingtestmodule.h"

#include <QtTest>
#include <xercesc/util/PlatformUtils.hpp>

namespace {
// A program that cannot start yields a marker text, so the comparison fails with a readable value
// instead of an empty string. Closing the write channel gives the child end of input, and trimming
// drops the newline that uname prints.
QString run(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray())
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForStarted())
        return QStringLiteral("<not started>");
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished();
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}
} // namespace

// What a session tells the dealing server about the terminal (type 217).
class tst_TerminalInfo : public QObject
{
    Q_OBJECT

private slots:
    // Xerces-C needs Initialize before other use of the library, with a matching Terminate once
    // the last test is done.
    void initTestCase() { xercesc::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { xercesc::XMLPlatformUtils::Terminate(); }
    void uidIsTheFixedTextUnderTheMachineKey();
    void osTextComesFromUname();
    void resolutionIsHeightByWidth();
    void body();
};

void tst_TerminalInfo::uidIsTheFixedTextUnderTheMachineKey()
{
    QFile id(QStringLiteral("/etc/machine-id"));
    if (!id.open(QIODevice::ReadOnly))
        QSKIP("no /etc/machine-id");
    // Two hex digits make a byte, so the key is the first 16 digits of the machine id.
    QByteArray key = QByteArray::fromHex(id.readAll().trimmed()).left(8);
    QCOMPARE(key.size(), 8);
    // The coder reads key bits least significant first: standard DES sees each byte mirrored.
    for (char& byte : key) {
        unsigned char mirrored = 0;
        // Bit 0 moves to bit 7, bit 1 to bit 6 and so on: 0x12 becomes 0x48.
        for (int bit = 0; bit < 8; ++bit)
            mirrored |= ((uchar(byte) >> bit) & 1) << (7 - bit);
        byte = char(mirrored);
    }
    // The coder enciphers the text's UTF-16 units and a trailer {1, length}.
    const QString text = QLatin1String(VersionCommon::CGetVersion::UidText);
    QCOMPARE(text.size(), 8);
    QByteArray plain(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    // The length is in bytes: 8 characters give 16, or 0x10, as a little-endian 32-bit number
    // after the 1.
    plain.append(QByteArray("\x01\x00\x00\x00\x10\x00\x00\x00", 8));
    QProcess openssl;
    // OpenSSL 3 keeps single DES in its legacy provider, and naming one provider stops the default
    // from loading by itself. The input is 16 + 8 = 24 bytes, three whole blocks; without -nopad a
    // fourth would follow and the 48 hex digits checked below would become 64.
    openssl.start(QStringLiteral("openssl"),
        { "enc", "-des-ecb", "-provider", "legacy", "-provider", "default", "-nopad", "-K", key.toHex() });
    QVERIFY(openssl.waitForStarted());
    openssl.write(plain);
    openssl.closeWriteChannel();
    QVERIFY(openssl.waitForFinished());
    const QByteArray expected = openssl.readAllStandardOutput().toHex();
    QCOMPARE(expected.size(), 48);
    QCOMPARE(VersionCommon::CGetVersion().GetUID().toLower(), QString::fromLatin1(expected));
}

void tst_TerminalInfo::osTextComesFromUname()
{
    const QString expected = run("uname", { "-s" }) + ' ' + run("uname", { "-m" }) + ", "
        + run("uname", { "-v" }) + ", " + run("uname", { "-r" });
    QCOMPARE(Utils::SystemInfo::GetOSVersion(), expected);
    QCOMPARE(VersionCommon::CGetVersion().GetOSExtension(), expected);
}

void tst_TerminalInfo::resolutionIsHeightByWidth()
{
    // The run names the screen it gives the program.
    const QString screen = qEnvironmentVariable("ZQ_TEST_SCREEN");
    if (screen.isEmpty())
        QSKIP("the run names no screen");
    // A screen of 1920x1080 must be reported as 1080x1920.
    const QStringList size = screen.split(QLatin1Char('x'));
    QCOMPARE(VersionCommon::CGetVersion().GetDesktopResolution(), size.value(1) + 'x' + size.value(0));
}

void tst_TerminalInfo::body()
{
    const Information::Platform info;
    const QByteArray text = info.Xml().toLocal8Bit();
    QVERIFY(text.size() > 100);
    QCOMPARE(info.Length(), int(text.size()) + 3);
    const auto* b = reinterpret_cast<const unsigned char*>(info.Body());
    QCOMPARE(int(b[0]), 1);
    // The length is little-endian after the leading 1: 300 bytes arrive as 0x2C, 0x01, and 44 |
    // 256 gives 300. These three header bytes are the 3 added to Length above.
    QCOMPARE(b[1] | b[2] << 8, int(text.size()));
    QByteArray plain(text.size() + 1, 0);
    IdsModule::Decrypt(info.Body() + 3, static_cast<unsigned long>(text.size()), plain.data());
    plain.chop(1);
    QCOMPARE(plain, text);

    Common::CSettingsIO tree(Common::CSettings::ReturnDummy, QStringLiteral("P"));
    QVERIFY(tree.Parse(QString::fromLocal8Bit(plain), Common::CSettings::ReturnDummy));
    const VersionCommon::CGetVersion version;
    QCOMPARE(tree.GetAttribute(QStringLiteral("Terminal")), QStringLiteral("Solvane"));
    QCOMPARE(tree.GetAttribute(QStringLiteral("TerminalExtension")), QStringLiteral("Solvane 2.4.2 (114)"));
    QCOMPARE(tree.GetAttribute(QStringLiteral("OS")), QStringLiteral("Mac_Os_X"));
    QCOMPARE(tree.GetAttribute(QStringLiteral("OSExtension")), version.GetOSExtension());
    QCOMPARE(tree.GetAttribute(QStringLiteral("DesktopResolution")), version.GetDesktopResolution());
    QCOMPARE(tree.GetAttribute(QStringLiteral("FormFactor")), QStringLiteral("desktop"));
    QCOMPARE(tree.GetAttribute(QStringLiteral("UID")), version.GetUID());
}

QTEST_MAIN(tst_TerminalInfo)
#include "tst_terminalinfo.moc"
