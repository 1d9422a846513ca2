// Login, desk and logout with the shell, the fixture dealing module (its scripted login service
// and dealing panel) and the fixture quotes table loaded into a real core of this process; every
// message is recorded on its way through the core.

#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/dealingmessages.h"
#include "api/folderrecords.h"
#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "api/registrymessages.h"
#include "api/transportmessages.h"
#include "core/host/ccore.h"
#include "framework/api/frameworkmessages.h"
#include "testsupport/fixtures/fixturedealing.h"
#include "testsupport/inprocesscore.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>

namespace {

ZqTest::InProcessCore* g_core = nullptr;
int g_refuseClose = 0;

// The core's bus with the kit's record; while set, the question whether the program may close
// (3176 of 3175) is answered "no" without the modules.
int RefusingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (message == CORE_BROADCAST_TO_INTERFACES && p1 && g_refuseClose && g_core) {
        g_core->log().record(object, message, p1, p2);
        const auto* ask = reinterpret_cast<const coreBroadcastMessage*>(p1);
        if (ask->message == CORE_CAN_CLOSE_PROGRAM)
            *reinterpret_cast<int*>(ask->p2) = 0;
        return 0;
    }
    return ZqTest::InProcessCore::Record(object, message, p1, p2);
}

// For 3083 and 3176 the inner message, for 3062 the loading state.
void KeepInner(ZqTest::MessageLog& log)
{
    log.copyRecord(CORE_BROADCAST_MESSAGE, sizeof(coreBroadcastMessage));
    log.copyRecord(CORE_BROADCAST_TO_INTERFACES, sizeof(coreBroadcastMessage));
    log.copyRecord(CORE_SYSTEM_IS_LOADING, sizeof(coreStateLoading));
}

// The messages of interest in order: 3083 and 3176 as "message/inner", 3062 as "3062:state",
// a series recalculated after its time limits were applied as "3015".
QStringList Trace()
{
    QStringList trace;
    for (const auto& s : g_core->messages()) {
        if (s.message == CORE_BROADCAST_MESSAGE || s.message == CORE_BROADCAST_TO_INTERFACES)
            trace << QStringLiteral("%1/%2").arg(s.message).arg(
                s.record.isEmpty() ? 0u : unsigned(s.as<coreBroadcastMessage>().message));
        else if (s.message == CORE_SYSTEM_IS_LOADING)
            trace << QStringLiteral("3062:%1").arg(
                s.record.isEmpty() ? 0u : unsigned(s.as<coreStateLoading>().state));
        else if (s.message == CORE_MAIN_WINDOW_IS_CLOSING)
            trace << QStringLiteral("3081");
        else if (s.message == CORE_CALCULATE_DPA)
            trace << QStringLiteral("3015");
    }
    return trace;
}

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

QString Lint(const QString& path, const QString& expression)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"), { QStringLiteral("--xpath"), expression, path });
    lint.waitForFinished();
    return QString::fromUtf8(lint.readAllStandardOutput()).trimmed();
}

} // namespace

class tst_ShellLogin : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<ZqTest::InProcessCore> m_core;

    CCore* Core() const { return m_core->get(); }
    void* Window() const { return Core()->mainWindowInterface(); }
    void* Dealing() const { return m_core->Interface("DEALING", "QUORVEL", "VantorDealingQuorvel"); }
    // An EURUSD hourly item of the link module's price source.
    void* PriceItem() const
    {
        void* price = m_core->Interface("CANDLE", "QUORVEL", "CANDLE_QUORVEL");
        if (!price)
            return nullptr;
        coreDemandsIndicator request {};
        request.owner = price;
        const char16_t name[] = u"EURUSD";
        std::memcpy(request.name.name, name, sizeof name);
        std::strcpy(request.name.type, "EURUSD");
        request.name.period = { 'I', 60, 0 };
        return ::SendMessage(Core(), CORE_CREATE_DPA_ITEM, P(&request), 0) == 0 ? request.item : nullptr;
    }
    QString Folder(int kind) const
    {
        coreGetTypeFolder record {};
        record.kind = kind;
        ::SendMessage(Core(), CORE_GET_TYPE_FOLDER, P(&record), 0);
        return QString::fromUtf16(record.path);
    }
    QMainWindow* MainWindow() const
    {
        QWidget* window = nullptr;
        ::SendMessage(Window(), MWI_GET_WINDOW_HANDLE, P(&window), 0);
        return qobject_cast<QMainWindow*>(window);
    }
    // The module's classes live in its own library: they are found by class name.
    QObject* Find(const char* className) const
    {
        for (QObject* child : MainWindow()->findChildren<QObject*>())
            if (child->inherits(className))
                return child;
        return nullptr;
    }
    QObject* LoginForm() const
    {
        QObject* form = Find("MainGui::FormAuthorization");
        return form && qobject_cast<QWidget*>(form)->isVisible() ? form : nullptr;
    }
    QWidget* Frame(const char* name) const { return MainWindow()->findChild<QWidget*>(QLatin1String(name)); }
    QLabel* Quotes() const
    {
        for (QLabel* label : MainWindow()->findChildren<QLabel*>())
            if (label->text() == QLatin1String("component QuoteVantorTable"))
                return label;
        return nullptr;
    }
    void Open()
    {
        QVERIFY(m_core->StartMainWindow());
        QVERIFY(MainWindow());
    }
    QString GeometryFile() const { return Folder(ZqFoldLocalTemp) + QStringLiteral("/maindesktop.xml"); }
    // Closes the main window; `answer` acts on the dialog that asks, with the dialog's form.
    bool Close(const std::function<void(QWidget* form)>& answer)
    {
        bool asked = false;
        QTimer poll;
        poll.setInterval(20);
        connect(&poll, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(top);
                if (!dialog || !dialog->isVisible() || asked)
                    continue;
                for (QWidget* child : dialog->findChildren<QWidget*>()) {
                    if (child->inherits("QQuickWidget")) {
                        asked = true;
                        poll.stop();
                        answer(child);
                        return;
                    }
                }
            }
        });
        poll.start();
        QCloseEvent event;
        QCoreApplication::sendEvent(MainWindow(), &event);
        poll.stop();
        return asked && event.isAccepted();
    }
    static void Key(QWidget* form, Qt::Key key)
    {
        form->window()->activateWindow();
        form->setFocus();
        static_cast<QQuickWidget*>(form)->rootObject()->forceActiveFocus();
        QTest::keyClick(form, key);
    }
    static void Press(QWidget* form, const char* name)
    {
        auto* view = static_cast<QQuickWidget*>(form);
        QQuickItem* item = view->rootObject()->findChild<QQuickItem*>(QLatin1String(name));
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(form, Qt::LeftButton, {}, centre.toPoint());
    }

    void Login(const QString& login)
    {
        QObject* form = LoginForm();
        QVERIFY(form);
        QTRY_COMPARE(form->property("status").toInt(), 0);
        QVERIFY(QMetaObject::invokeMethod(
            form, "LoginClicked", Q_ARG(QString, login), Q_ARG(QString, QStringLiteral("pw"))));
        QTRY_VERIFY(Frame("QuoteVantorTable") && Frame("DealingVantor") && !LoginForm());
        QTRY_VERIFY(Quotes());
    }
    void Logout()
    {
        ::SendMessage(Dealing(), FIXTURE_DEALING_EMIT_ACCOUNT, ZqDealingDelAccount, 0);
        QTRY_VERIFY(LoginForm());
        QTRY_VERIFY(!Frame("QuoteVantorTable"));
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
        qputenv("ZQ_FIXTURE_COMPONENTS", "QuoteVantorTable");
        // The fixture dealing module would end the event loop once the main window is up.
        qputenv("ZQ_FIXTURE_STAY", "1");
        qputenv("ZQ_FIXTURE_LOG", (m_home.path() + QStringLiteral("/fixture.log")).toLocal8Bit());
    }

    void init()
    {
        g_refuseClose = 0;
        m_core = std::make_unique<ZqTest::InProcessCore>();
        g_core = m_core.get();
        KeepInner(m_core->log());
        Core()->folders().setCurrentDir();
        QStringList modules { QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_DEALING_FIXTURE),
            QStringLiteral(ZQ_COMPONENT_FIXTURE) };
        // The link module keeps one object for the life of the process and is started only once:
        // only the case about it loads it.
        if (QByteArray(QTest::currentTestFunction()) == "linkModuleFollowsLimitsAfterTheDeskLoad")
            modules << QStringLiteral(ZQ_LINK_MODULE);
        QCOMPARE(m_core->Load(modules, &RefusingSend), 0);
        m_core->StartObjects();
    }

    void cleanup()
    {
        // What the stopped modules posted (the link module's status reports) still finds its core.
        m_core.reset();
        g_core = nullptr;
    }

    void loginDeskLogout()
    {
        Open();
        QVERIFY(LoginForm());
        QCOMPARE(MainWindow()->windowTitle(), QStringLiteral("Solvane"));
        m_core->log().clear();
        Login(QStringLiteral("alpha"));
        // Both the account event and the completed login re-initialise every module; the desk
        // load is one loading phase.
        const QStringList trace = Trace();
        QCOMPARE(trace.count(QStringLiteral("3083/%1").arg(MWI_REINITIALIZE)), 2);
        const int loading = trace.indexOf(QStringLiteral("3062:1"));
        QVERIFY(loading > trace.lastIndexOf(QStringLiteral("3083/%1").arg(MWI_REINITIALIZE)));
        QVERIFY(trace.indexOf(QStringLiteral("3062:0")) > loading);
        QCOMPARE(trace.count(QStringLiteral("3062:1")), 1);

        // The default desk: quotes left of the dealing panel above the bottom frame.
        QWidget* quotes = Frame("QuoteVantorTable");
        QWidget* dealing = Frame("DealingVantor");
        QWidget* bottom = Frame("bottomFrameElement");
        QVERIFY(bottom);
        QCOMPARE(quotes->maximumWidth(), 440);
        QCOMPARE(dealing->minimumWidth(), 200);
        QVERIFY(dealing->findChild<QLabel*>()
            && dealing->findChild<QLabel*>()->text() == QLatin1String("dealing panel"));
        QTRY_VERIFY(quotes->isVisible() && dealing->isVisible() && bottom->isVisible());
        QVERIFY(quotes->geometry().right() <= dealing->geometry().left());
        QCOMPARE(quotes->parentWidget(), dealing->parentWidget());
        QVERIFY(bottom->mapTo(MainWindow(), QPoint()).y() > quotes->mapTo(MainWindow(), QPoint()).y());

        m_core->log().clear();
        Logout();
        QVERIFY(Trace().contains(QStringLiteral("3083/%1").arg(CORE_MWINDOW_SESSION_CLOSE)));
        // A next login gets a fresh desk.
        Login(QStringLiteral("alpha"));
        QVERIFY(Frame("QuoteVantorTable") != quotes);
    }

    // The link module ignores new time limits while the system loads; once the desk load ends,
    // the core's 3049 for its EURUSD item is applied and the series recalculated.
    void linkModuleFollowsLimitsAfterTheDeskLoad()
    {
        Open();
        m_core->log().clear();
        QVERIFY(PriceItem());
        QCoreApplication::processEvents();
        QVERIFY(!Trace().contains(QStringLiteral("3015")));
        Login(QStringLiteral("alpha"));
        QTRY_VERIFY(Trace().contains(QStringLiteral("3015")));
        const QStringList trace = Trace();
        const int loading = trace.indexOf(QStringLiteral("3062:1"));
        const int loaded = trace.indexOf(QStringLiteral("3062:0"));
        QVERIFY(loading >= 0 && loaded > loading);
        QVERIFY2(trace.indexOf(QStringLiteral("3015")) > loaded, qPrintable(trace.join(QLatin1Char(' '))));
    }

    void accountDesktops()
    {
        const QString users = Folder(ZqFoldUsers);
        int saved[2] = {};
        Open();
        const QStringList accounts { QStringLiteral("alpha"), QStringLiteral("beta") };
        for (int i = 0; i < 2; ++i) {
            Login(accounts[i]);
            QCOMPARE(::SendMessage(Window(), MWI_SAVE_ACCOUNT_DESKTOP, 0, 0), 0);
            saved[i] = Quotes()->property("state").toInt();
            const QString file = users + QLatin1Char('/') + accounts[i] + QStringLiteral("/userdesktop.xml");
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QCOMPARE(Lint(file, QStringLiteral("count(/MainWindow/ComponentsPage/RootMarigane)")),
                QStringLiteral("1"));
            QCOMPARE(Lint(file, QStringLiteral("string(//Component[@FName='QuoteVantorTable']/@State)")),
                QString::number(saved[i]));
            // One more save moves the component's state on: the next login must bring back the file's.
            Quotes()->setProperty("state", 1000 + i);
            Logout();
        }
        for (int i = 0; i < 2; ++i) {
            Login(accounts[i]);
            QCOMPARE(Quotes()->property("state").toInt(), saved[i]);
            Logout();
        }
    }

    void unsafeAccountNameNamesNoFolder()
    {
        Open();
        Login(QStringLiteral("../escape"));
        QCOMPARE(::SendMessage(Window(), MWI_SAVE_ACCOUNT_DESKTOP, 0, 0), 0);
        QVERIFY(!QFile::exists(Folder(ZqFoldUsers) + QStringLiteral("/../escape/userdesktop.xml")));
        QVERIFY(!QFile::exists(Folder(ZqFoldUsers) + QStringLiteral("/escape/userdesktop.xml")));
    }

    void closeRefusedByAnInterface()
    {
        Open();
        g_refuseClose = 1;
        m_core->log().clear();
        QCloseEvent event;
        QCoreApplication::sendEvent(MainWindow(), &event);
        QVERIFY(!event.isAccepted());
        QVERIFY(MainWindow()->isVisible());
        QCOMPARE(Trace(), QStringList { QStringLiteral("3176/3175") });
    }

    // Run offscreen and on virtual X screens of 1366 x 768 and 1024 x 768: whatever the screen,
    // the window fits it. A first start opens maximized; a saved size the screen cannot hold
    // opens maximized; a smaller one opens as saved, moved onto the screen where it stood off it.
    void geometry_data()
    {
        QTest::addColumn<QByteArray>("saved"); // empty: no file
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("maximized"); // as saved, before the screen is asked

        QTest::newRow("first start: maximized") << QByteArray() << QPoint() << QSize() << true;
        QTest::newRow("normal window") << QByteArray(
            "<StateWindow><Position ScreenCount=\"1\" ScreenPositionX=\"30\" ScreenPositionY=\"20\" "
            "Width=\"1022\" Height=\"680\" State=\"0\"/></StateWindow>")
                                       << QPoint(30, 20) << QSize(1022, 680) << false;
        QTest::newRow("saved larger than the screen") << QByteArray(
            "<StateWindow><Position ScreenCount=\"1\" ScreenPositionX=\"0\" ScreenPositionY=\"0\" "
            "Width=\"1600\" Height=\"1000\" State=\"0\"/></StateWindow>")
                                                      << QPoint(0, 0) << QSize(1600, 1000) << false;
        QTest::newRow("no State: maximized") << QByteArray(
            "<StateWindow><Position ScreenPositionX=\"30\" ScreenPositionY=\"20\" Width=\"1100\" "
            "Height=\"700\"/></StateWindow>") << QPoint(30, 20)
                                             << QSize(1100, 700) << true;
        QTest::newRow("minimized off every screen: maximized on the primary one")
            << QByteArray("<StateWindow><Position ScreenPositionX=\"-40000\" ScreenPositionY=\"-40000\" "
                          "Width=\"1100\" "
                          "Height=\"700\" State=\"1\"/></StateWindow>")
            << QGuiApplication::primaryScreen()->availableGeometry().topLeft() << QSize(1100, 700) << true;
    }

    void geometry()
    {
        QFETCH(QByteArray, saved);
        QFETCH(QPoint, position);
        QFETCH(QSize, size);
        QFETCH(bool, maximized);
        QFile::remove(GeometryFile());
        QDir().mkpath(Folder(ZqFoldLocalTemp));
        if (!saved.isEmpty()) {
            QFile file(GeometryFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + saved);
        }
        Open();
        QMainWindow* window = MainWindow();
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        const bool fits = !size.isValid()
            || (size.expandedTo(window->minimumSize()).width() <= room.width()
                && size.expandedTo(window->minimumSize()).height() <= room.height());
        QCOMPARE(window->isMaximized(), maximized || !fits);
        QVERIFY(!window->isMinimized());
        // The normal geometry, the one un-maximizing gives back, lies on the screen when it can.
        const QRect normal
            = window->normalGeometry().isValid() ? window->normalGeometry() : window->geometry();
        QVERIFY(normal.width() >= window->minimumWidth() && normal.height() >= window->minimumHeight());
        if (saved.isEmpty()) {
            // Most of the screen, centred, never under the minimum nor above the screen's top left.
            QVERIFY(normal.width() >= std::min(room.width() * 3 / 4, window->minimumWidth()));
            QVERIFY(normal.x() >= room.left() && normal.y() >= room.top());
        } else if (!maximized && fits) {
            // Moved only as far as the screen's edge asks.
            const QPoint onScreen(std::clamp(position.x(), room.left(), room.right() + 1 - size.width()),
                std::clamp(position.y(), room.top(), room.bottom() + 1 - size.height()));
            QCOMPARE(normal.topLeft(), onScreen);
            QCOMPARE(normal.size(), size);
            QVERIFY(room.contains(normal));
        }
        // An accepted close writes the geometry back: a normal window where it was moved to, a
        // maximized one as maximized (a screen with no window manager keeps a window maximized).
        const bool stayMaximized = window->isMaximized();
        if (!stayMaximized) {
            window->move(40, 25);
            window->resize(1200, 800);
        }
        QVERIFY(Close([](QWidget* form) { Key(form, Qt::Key_Return); }));
        if (!stayMaximized) {
            QCOMPARE(Lint(GeometryFile(), QStringLiteral("string(/StateWindow/Position/@ScreenPositionX)")),
                QStringLiteral("40"));
            QCOMPARE(Lint(GeometryFile(), QStringLiteral("string(/StateWindow/Position/@Width)")),
                QStringLiteral("1200"));
        }
        QCOMPARE(Lint(GeometryFile(), QStringLiteral("string(/StateWindow/Position/@State)")),
            stayMaximized ? QStringLiteral("2") : QStringLiteral("0"));
    }

    void closeAsks_data()
    {
        QTest::addColumn<QString>("login"); // empty: none; "guest": a temporary account
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("closes");

        QTest::newRow("confirmation, Return") << QString() << QStringLiteral("Return") << true;
        QTest::newRow("confirmation, Escape") << QString() << QStringLiteral("Escape") << false;
        QTest::newRow("confirmation, No") << QStringLiteral("alpha") << QStringLiteral("no") << false;
        QTest::newRow("confirmation, Yes") << QStringLiteral("alpha") << QStringLiteral("yes") << true;
        QTest::newRow("registration offer, stay")
            << QStringLiteral("guest") << QStringLiteral("stay") << false;
        QTest::newRow("registration offer, close")
            << QStringLiteral("guest") << QStringLiteral("quit") << true;
    }

    void closeAsks()
    {
        QFETCH(QString, login);
        QFETCH(QString, answer);
        QFETCH(bool, closes);
        Open();
        if (login == QLatin1String("guest")) {
            QVERIFY(QMetaObject::invokeMethod(LoginForm(), "LoginWithoutRegistration", Q_ARG(int, 1)));
            QTRY_VERIFY(Frame("QuoteVantorTable") && !LoginForm());
        } else if (!login.isEmpty()) {
            Login(login);
        }
        m_core->log().clear();
        QString shown;
        const bool closed = Close([&](QWidget* form) {
            shown = QString::fromLatin1(form->metaObject()->className());
            if (answer == QLatin1String("Return"))
                Key(form, Qt::Key_Return);
            else if (answer == QLatin1String("Escape"))
                Key(form, Qt::Key_Escape);
            else
                Press(form, answer.toLatin1().constData());
        });
        QCOMPARE(closed, closes);
        QCOMPARE(shown,
            login == QLatin1String("guest") ? QStringLiteral("Gui::ExitRequestRegistration")
                                            : QStringLiteral("Gui::FormConfirmExit"));
        QCOMPARE(Trace().contains(QStringLiteral("3081")), closes);
        QCOMPARE(MainWindow()->isVisible(), !closes);
        QCOMPARE(Trace().first(), QStringLiteral("3176/3175"));
        // The desks of the working accounts are saved on the way out.
        if (closes && login == QLatin1String("alpha"))
            QVERIFY(QFile::exists(Folder(ZqFoldUsers) + QStringLiteral("/alpha/userdesktop.xml")));
    }
};

QTEST_MAIN(tst_ShellLogin)
#include "tst_shelllogin.moc"
