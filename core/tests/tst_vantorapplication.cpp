/*
 * Sends events through a VantorApplication by hand and checks what comes back when a handler
 * throws and when a close event reaches the application itself. An event filter supplies the
 * exceptions; one window that refuses to close and one that accepts supply the two answers to the
 * close. main builds the application before the test object, so both tests run with it in place.
 */
#include "core/host/vantorapplication.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QtTest>
#include <stdexcept>

namespace {
class Thrower : public QObject
{
public:
    bool standard = true;
    int others = 0;

protected:
    // QEvent::User throws either a runtime_error or an int, which no handler for std::exception
    // catches. User + 1 is counted and, like other types, returns false, so it goes on to the
    // target.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Type(QEvent::User + 1))
            ++others;
        if (e->type() != QEvent::User)
            return false;
        if (standard)
            throw std::runtime_error("broken handler");
        throw 42;
    }
};

class StubbornWindow : public QMainWindow
{
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};
} // namespace

// Qt's application classes need argc and argv to stay valid as long as the application lives,
// hence globals; the real arguments go to qExec alone.
int g_argc = 1;
char g_arg0[] = "tst_vantorapplication";
char* g_argv[] = { g_arg0, nullptr };

// The application object: exceptions out of handlers and the quit request.
class tst_VantorApplication : public QObject
{
    Q_OBJECT

private slots:
    void exceptionsAreLoggedAndTheProgramGoesOn();
    void closeRequestGoesToTheMainWindow();
};

void tst_VantorApplication::exceptionsAreLoggedAndTheProgramGoesOn()
{
    Thrower filter;
    QObject target;
    target.installEventFilter(&filter);
    QEvent e(QEvent::User);
    // Has to stand before the call that logs; an expected message that never arrives fails the
    // test.
    QTest::ignoreMessage(QtDebugMsg, "VantorApplication::notify: broken handler");
    QCOMPARE(QCoreApplication::sendEvent(&target, &e), false);
    filter.standard = false;
    QTest::ignoreMessage(QtDebugMsg, "VantorApplication::notify: unknown exception");
    QCOMPARE(QCoreApplication::sendEvent(&target, &e), false);
    // Ordinary events still flow.
    QEvent other(QEvent::Type(QEvent::User + 1));
    QCoreApplication::sendEvent(&target, &other);
    QCOMPARE(filter.others, 1);
}

void tst_VantorApplication::closeRequestGoesToTheMainWindow()
{
    StubbornWindow stubborn;
    stubborn.show();
    QCloseEvent close;
    QVERIFY(QCoreApplication::sendEvent(qApp, &close));
    QVERIFY(!close.isAccepted());
    QVERIFY(stubborn.isVisible());

    stubborn.hide();
    QMainWindow willing;
    willing.show();
    QCloseEvent again;
    QCoreApplication::sendEvent(qApp, &again);
    QVERIFY(!willing.isVisible());
}

int main(int argc, char** argv)
{
    VantorApplication app(g_argc, g_argv);
    tst_VantorApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_vantorapplication.moc"
