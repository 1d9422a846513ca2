/*
 * Checks when the sandbox variable has to be set: first the bare decision, fed with a user id, the
 * variable's presence and the flags text, then the real effect on this process's environment. The
 * decision is table-driven and so covers root without running as root, while the second test
 * expects whatever fits the effective user it runs under.
 */
#include "core/host/webenginesandbox.h"

#include <QtTest>

#include <unistd.h>

class tst_WebEngineSandbox : public QObject
{
    Q_OBJECT
private slots:
    void mustDisable_data()
    {
        QTest::addColumn<uint>("user");
        QTest::addColumn<bool>("variableSet");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<bool>("disable");
        QTest::newRow("root, nothing set") << 0u << false << QByteArray() << true;
        QTest::newRow("root, other flags") << 0u << false << QByteArray("--disable-gpu") << true;
        QTest::newRow("root, variable set") << 0u << true << QByteArray() << false;
        // Two blanks stand before the flag, so it has to be found behind an empty piece;
        // --no-sandboxing in the next row must not match by its beginning.
        QTest::newRow("root, flag given")
            << 0u << false << QByteArray("--disable-gpu  --no-sandbox") << false;
        QTest::newRow("root, a longer flag") << 0u << false << QByteArray("--no-sandboxing") << true;
        QTest::newRow("user") << 1000u << false << QByteArray() << false;
        QTest::newRow("user, variable set") << 1000u << true << QByteArray() << false;
    }
    void mustDisable()
    {
        QFETCH(uint, user);
        QFETCH(bool, variableSet);
        QFETCH(QByteArray, flags);
        QFETCH(bool, disable);
        QCOMPARE(WebEngineSandbox::MustDisable(uid_t(user), variableSet, flags), disable);
    }

    // The process's own start: as root the variable is set, for anyone else it stays unset; a
    // second start leaves what the first one set.
    void applySetsTheVariableForRootOnly()
    {
        const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        // Either variable, if inherited, could make Apply return false for root, so both are
        // cleared first.
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        const bool root = ::geteuid() == 0;
        QCOMPARE(WebEngineSandbox::Apply(), root);
        QCOMPARE(qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"), root);
        QVERIFY(!WebEngineSandbox::Apply());
        if (!flags.isNull())
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    }
};

QTEST_GUILESS_MAIN(tst_WebEngineSandbox)
#include "tst_webenginesandbox.moc"
