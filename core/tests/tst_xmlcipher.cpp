/*
 * Writes a small tree as an enciphered file through the CCoreXml messages and reads it back with
 * the right key, a wrong key and a changed algorithm number. The write message fills in the
 * caller's key, and the read message takes the same eight bytes. A read hands out a serializer
 * through the record even when it returns 1, so the tests stop it in both cases. The tests share
 * one temporary folder but use different file names.
 */
#include "api/coremessages.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "core/xml/ccorexml.h"
#include "core/xml/serialize.h"

#include <QTemporaryDir>
#include <QtTest>

#include <xercesc/util/PlatformUtils.hpp>

#include <cstring>

namespace {

int send(unsigned message, const void* p1, const void* p2 = nullptr)
{
    // Both parameters are pointers packed into integers; the message number alone decides how the
    // receiver casts them back.
    return CCoreXml::ReceiveMessage(message, ZQ_WPARAM(p1), ZQ_LPARAM(p2));
}

coreSzCreate record(const QString& path)
{
    // The zeroed record supplies the terminator, because the copy takes only the characters of the
    // path, two bytes each. The path therefore has to be shorter than the array.
    coreSzCreate r {};
    std::memcpy(r.path, path.utf16(), size_t(path.size()) * 2);
    return r;
}

// A changed serializer holding <State a="x y!"><Child n="1"/></State>.
xml::Serialize* changedTree(const QString& path)
{
    auto* sz = new xml::Serialize(path, 1);
    // CreateNode takes the parent as a typed pointer; a null one makes the root.
    xml::Tag* none = nullptr;
    xml::Tag* root = sz->CreateNode(none, "State", 0);
    xml::Tag* child = sz->CreateNode(root, "Child", 0);
    char16_t value[] = u"x y!";
    r2::coreSzItem items[2] = {};
    Common::CopyFixed(items[0].name, "a");
    items[0].buffer = value;
    // Counts the terminator: four characters and a zero.
    items[0].capacity = 5;
    r2::coreSzArrayItem array { 1, items };
    sz->CopyFromArray(root, &array);
    Common::CopyFixed(items[1].name, "n");
    // The second item carries its value inside the record instead of pointing to a buffer, so the
    // text is copied to the offset of the value field. Between them the two items cover both ways
    // of passing a value.
    items[1].isInline = 1;
    const char16_t one[2] = { u'1', 0 };
    std::memcpy(reinterpret_cast<char*>(&items[1]) + offsetof(r2::coreSzItem, value), one, sizeof(one));
    r2::coreSzArrayItem second { 1, &items[1] };
    sz->CopyFromArray(child, &second);
    return sz;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString attr(const xml::Tag* tag, const char* name)
{
    const xml::Item* item = tag ? tag->GetAttr(name) : nullptr;
    return item ? item->value : QString("<none>");
}

} // namespace

class tst_XmlCipher : public QObject
{
    Q_OBJECT

private slots:
    // Xerces has to be initialized before its first use and terminated after its last, so this
    // brackets the whole run.
    void initTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Initialize(); }
    void cleanupTestCase() { XERCES_CPP_NAMESPACE::XMLPlatformUtils::Terminate(); }

    void writeGivesKeyAndLayout();
    void readWithTheKeyRestoresTheTree();
    void readWithAnotherKeyFails();
    void twoWritesDiffer();
    void nothingToWriteKeepsTheKey_data();
    void nothingToWriteKeepsTheKey();
    void plainFileIsNotEnciphered();
    void otherAlgorithmReadsEmpty();

private:
    QString write(const QString& name, unsigned char (&key)[8]);
    QTemporaryDir m_dir;
};

QString tst_XmlCipher::write(const QString& name, unsigned char (&key)[8])
{
    const QString path = m_dir.filePath(name);
    coreSzCipher cipher { key, 8 };
    // QCOMPARE leaves the enclosing function with a plain return, which a function returning
    // QString can't compile. Inside the lambda a failure is still recorded, and the path is
    // returned all the same.
    [&] { QCOMPARE(send(CORE_SZ_WRITE_CIPHER_FILE, changedTree(path), &cipher), 0); }();
    return path;
}

void tst_XmlCipher::writeGivesKeyAndLayout()
{
    unsigned char key[8] = {};
    const QString path = write("enc.xml", key);
    QVERIFY(std::any_of(std::begin(key), std::end(key), [](unsigned char b) { return b != 0; }));
    const QList<QByteArray> lines = fileBytes(path).split('\n');
    QCOMPARE(lines.value(1), QByteArray("<?quorvel subst=\"1.0\"?>"));
    QCOMPARE(lines.value(2), QByteArray());
    QCOMPARE(lines.value(3), QByteArray("<EncryptedData>"));

    xml::Serialize sz(path, 0);
    xml::Tag* root = sz.GetRoot();
    QVERIFY(root);
    QCOMPARE(attr(root->GetFirst("EncryptionMethod"), "Algorithm"), QString("1.0"));
    const QString keyValue = attr(root->GetFirst("KeyData"), "KeyValue");
    // 192 hex digits stand for 96 bytes.
    QCOMPARE(keyValue.size(), 192);
    QVERIFY(QRegularExpression("^[0-9a-f]+$").match(keyValue).hasMatch());
    QVERIFY(attr(root->GetFirst("CipherData"), "CipherValue").size() % 16 == 0);
    sz.Clear();

    coreSzFileName name { reinterpret_cast<const char16_t*>(path.utf16()) };
    // Starts at -1, a value neither answer has, to prove that the message stored one.
    int encoded = -1;
    QCOMPARE(send(CORE_SZ_CHECK_ENCODED, &name, &encoded), 0);
    QCOMPARE(encoded, 1);
}

void tst_XmlCipher::readWithTheKeyRestoresTheTree()
{
    unsigned char key[8] = {};
    const QString path = write("restore.xml", key);
    const QByteArray before = fileBytes(path);
    coreSzCreate r = record(path);
    coreSzCipher cipher { key, 8 };
    QCOMPARE(send(CORE_SZ_READ_CIPHER_FILE, &r, &cipher), 0);
    auto* sz = static_cast<xml::Serialize*>(r.serializer);
    QCOMPARE(sz->GetRoot()->Name(), QString("State"));
    QCOMPARE(attr(sz->GetRoot(), "a"), QString("x y!"));
    QCOMPARE(attr(sz->GetRoot()->GetFirst("Child"), "n"), QString("1"));
    send(CORE_SZ_STOP, sz);
    // Reading and stopping mustn't count as a change: the file stays enciphered, byte for byte,
    // and is not replaced by the plain tree.
    QCOMPARE(fileBytes(path), before);
}

void tst_XmlCipher::readWithAnotherKeyFails()
{
    unsigned char key[8] = {};
    const QString path = write("wrong.xml", key);
    // Flips four bits of one byte, so the key differs whatever the write produced.
    key[3] ^= 0x5A;
    coreSzCreate r = record(path);
    coreSzCipher cipher { key, 8 };
    QCOMPARE(send(CORE_SZ_READ_CIPHER_FILE, &r, &cipher), 1);
    QVERIFY(r.serializer);
    QVERIFY(!static_cast<xml::Serialize*>(r.serializer)->GetRoot());
    send(CORE_SZ_STOP, r.serializer);
}

void tst_XmlCipher::twoWritesDiffer()
{
    unsigned char first[8] = {};
    unsigned char second[8] = {};
    // Both files hold the same tree, so a difference in the bytes can come only from the write
    // itself, which makes a new key each time.
    const QByteArray a = fileBytes(write("one.xml", first));
    const QByteArray b = fileBytes(write("two.xml", second));
    QVERIFY(std::memcmp(first, second, 8) != 0);
    QVERIFY(a != b);
}

void tst_XmlCipher::nothingToWriteKeepsTheKey_data()
{
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("keyBytes");
    QTest::addColumn<bool>("folderExists");
    // In each row one condition for writing is missing: a change in the tree, a key buffer of 8
    // bytes, or a folder to write into.
    QTest::newRow("unchanged") << false << 8 << true;
    QTest::newRow("short key") << true << 4 << true;
    QTest::newRow("write fails") << true << 8 << false;
}

void tst_XmlCipher::nothingToWriteKeepsTheKey()
{
    QFETCH(bool, changed);
    QFETCH(int, keyBytes);
    QFETCH(bool, folderExists);
    const QString path = m_dir.filePath(folderExists ? "kept.xml" : "missing/kept.xml");
    xml::Serialize* sz = changed ? changedTree(path) : new xml::Serialize(path, 1);
    // Creating a node alone doesn't mark the tree as changed; changedTree gets its mark from
    // CopyFromArray.
    if (!changed) {
        xml::Tag* none = nullptr;
        sz->CreateNode(none, "State", 0);
    }
    // A key handed out for a file that was never written would be useless, so the caller's old
    // bytes have to survive. Sevens make any overwritten byte show.
    unsigned char key[8] = { 7, 7, 7, 7, 7, 7, 7, 7 };
    coreSzCipher cipher { key, unsigned(keyBytes) };
    QCOMPARE(send(CORE_SZ_WRITE_CIPHER_FILE, sz, &cipher), 1);
    QVERIFY(std::all_of(std::begin(key), std::end(key), [](unsigned char b) { return b == 7; }));
    // No row leaves a file behind, which also lets two rows share the name kept.xml.
    QVERIFY(!QFile::exists(path));
}

void tst_XmlCipher::plainFileIsNotEnciphered()
{
    const QString path = m_dir.filePath("plain.xml");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The marker line is the same as in an enciphered file; only the root element tells the two
    // apart.
    f.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<?quorvel subst=\"1.0\"?>\n<State a=\"1\">\n</State>\n");
    f.close();
    unsigned char key[8] = { 1, 2, 3, 4, 5, 6, 7, 8 };
    coreSzCreate r = record(path);
    coreSzCipher cipher { key, 8 };
    QCOMPARE(send(CORE_SZ_READ_CIPHER_FILE, &r, &cipher), 1);
    send(CORE_SZ_STOP, r.serializer);

    coreSzFileName name { reinterpret_cast<const char16_t*>(path.utf16()) };
    int encoded = -1;
    QCOMPARE(send(CORE_SZ_CHECK_ENCODED, &name, &encoded), 0);
    QCOMPARE(encoded, 0);
}

void tst_XmlCipher::otherAlgorithmReadsEmpty()
{
    unsigned char key[8] = {};
    const QString path = write("algorithm.xml", key);
    QByteArray text = fileBytes(path);
    // The key stays right, so only the algorithm number can make the read fail. The marker's
    // subst="1.0" doesn't match the search text and is left alone.
    text.replace("Algorithm=\"1.0\"", "Algorithm=\"2.0\"");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    coreSzCreate r = record(path);
    coreSzCipher cipher { key, 8 };
    QCOMPARE(send(CORE_SZ_READ_CIPHER_FILE, &r, &cipher), 1);
    send(CORE_SZ_STOP, r.serializer);
}

QTEST_GUILESS_MAIN(tst_XmlCipher)
#include "tst_xmlcipher.moc"
