// The level negotiation with the shell and the level fixture module loaded into a real core of
// this process: the immediate check inside the broadcast, the delayed check of the subscribers of
// "DelayChangeLevelEvent", the forms that show the outcome, and the announcement.

#include "api/corerecords.h"
#include "api/levelcheck.h"
#include "api/mainwindowmessages.h"
#include "api/mainwindowrecords.h"
#include "api/modulemessages.h"
#include "api/registrymessages.h"
#include "core/host/ccore.h"
#include "fixtures/levels/levelfixture.h"
#include "framework/api/frameworkmessages.h"
#include "framework/levels/property.h"
#include "testsupport/inprocesscore.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cstring>
#include <memory>

namespace {

// While true, RecordingSend swallows the level announcement and returns 0, as if it had been
// delivered.
bool g_dropOwnAnnouncement = false;
// Grows through the whole run and is not reset by init, so a test must compare it with a value
// saved beforehand.
int g_announcements = 0;

// The send function handed to Load. It looks inside broadcasts for MWI_LEVEL_CHANGED and passes
// everything else on with its result unchanged. The check of p1 comes before the cast, so a
// broadcast without a record is forwarded and not dereferenced.
int RecordingSend(void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2)
{
    if (message == CORE_BROADCAST_MESSAGE && p1
        && reinterpret_cast<const coreBroadcastMessage*>(p1)->message == MWI_LEVEL_CHANGED) {
        // Counted before the drop is decided, so a swallowed announcement still counts as sent.
        ++g_announcements;
        if (g_dropOwnAnnouncement)
            return 0;
    }
    return ::SendMessage(object, message, p1, p2);
}

template <class T> ZQ_WPARAM P(T* p)
{
    return reinterpret_cast<ZQ_WPARAM>(p);
}

// Pairs of status and delay, one for each delayed answer.
typedef QList<QPair<int, int>> Delayed;

} // namespace

// Lets test rows and QFETCH carry the list. The alias is needed because the comma in QPair<int,
// int> would split the macro's argument.
Q_DECLARE_METATYPE(Delayed)

class tst_LevelSwitch : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<ZqTest::InProcessCore> m_core;
    QStringList m_forms;
    // Taken from the front, one key for each form in the order the forms are noted.
    QList<int> m_keys;
    QTimer m_poll;

    void* Interface(const char* type, const char* provider, const char* name) const
    {
        return m_core->Interface(type, provider, name);
    }
    // Valid only between initTestCase and cleanupTestCase, as are the helpers below that go
    // through it.
    CCore* Core() const { return m_core->get(); }
    void* Window() const { return Core()->mainWindowInterface(); }
    void* Fixture() const { return Interface("FIXTURE", "QUORVEL", "LevelFixture"); }
    QMainWindow* MainWindow() const
    {
        QWidget* window = nullptr;
        ::SendMessage(Window(), MWI_GET_WINDOW_HANDLE, P(&window), 0);
        return qobject_cast<QMainWindow*>(window);
    }
    FixtureLevelCounts Counts() const
    {
        // Zeroed first, so a message that fills nothing in reads as zero counts. Tests compare two
        // snapshots, since init does not reset the counters.
        FixtureLevelCounts counts {};
        ::SendMessage(Fixture(), FIXTURE_LEVEL_COUNTS, P(&counts), 0);
        return counts;
    }
    // The shell's level, told by its level properties: news from 2, the level-5 features at 5.
    int Level() const
    {
        const auto property = [this](int id) {
            corePropertyAddress address { 0, id, 1 };
            levels::Property value(0, id);
            ::SendMessage(
                Window(), CORE_GET_MODULE_PROPERTY, P(&address), reinterpret_cast<ZQ_LPARAM>(&value));
            // The pointer form of any_cast gives null when the value is no bool, so an unset
            // property reads as false and does not throw.
            const bool* flag = std::any_cast<bool>(&value.GetValue());
            return flag && *flag;
        };
        // The higher feature is asked first, because news is there at level 5 as well. Only 1, 2
        // and 5 can be returned: levels 3 and 4 would read as 2.
        return property(6) ? 5 : property(0) ? 2 : 1;
    }
    // Replaces the fixture's answers for the next switch. Both lists are sent even when empty,
    // which is how init clears those of the previous row.
    void Configure(const QList<int>& immediate, const Delayed& delayed)
    {
        std::vector<int32_t> statuses(immediate.begin(), immediate.end());
        ::SendMessage(Fixture(), FIXTURE_LEVEL_SET_IMMEDIATE, P(statuses.data()), ZQ_LPARAM(statuses.size()));
        // The pairs are flattened, but the count sent is that of pairs: { 1, 0 }, { 1, 60 }
        // becomes 1, 0, 1, 60 with a count of 2.
        std::vector<int32_t> pairs;
        for (const auto& [status, delay] : delayed) {
            pairs.push_back(status);
            pairs.push_back(delay);
        }
        ::SendMessage(Fixture(), FIXTURE_LEVEL_SET_DELAYED, P(pairs.data()), ZQ_LPARAM(delayed.size()));
    }
    // The result 0 is expected for a refused switch too, so the outcome has to be read from
    // Level(). A failed check here returns only from this helper; the calling test runs on, though
    // marked as failed.
    void Switch(int level, bool force)
    {
        if (force)
            QVERIFY(QMetaObject::invokeMethod(
                MainWindow(), "LevelChanged", Q_ARG(int, level), Q_ARG(bool, true)));
        else
            QCOMPARE(::SendMessage(Window(), MWI_SWITCH_TO_LEVEL, ZQ_WPARAM(level), 0), 0);
    }
    // Notes each form shown over the main window and answers it with the next key.
    void WatchForms()
    {
        // Runs on each tick of m_poll, also inside the nested event loop of a modal dialog, so a
        // form can be answered while the call that opened it has not returned.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            auto* form = dialog && dialog->isVisible() ? dialog->findChild<QQuickWidget*>() : nullptr;
            // A form whose QML root is not there yet is left for a later tick. The "seen" mark
            // keeps a form that is still open from being noted twice and using up a second key.
            if (!form || !form->rootObject() || dialog->property("seen").toBool())
                continue;
            dialog->setProperty("seen", true);
            const QString message = form->rootContext()->contextProperty("message").toString();
            const bool error = form->source().toString().endsWith(QLatin1String("FormLevelErrorDialog.qml"));
            m_forms << (error ? QStringLiteral("error:") + message : QStringLiteral("confirm:") + message);
            // An unplanned form is closed by Escape so that it does not block the run. It still
            // stands in m_forms, where it no longer matches the expected list.
            const int key = m_keys.isEmpty() ? Qt::Key_Escape : m_keys.takeFirst();
            // The key is sent from the event loop, after this walk over the windows has ended,
            // because it may close the dialog. With the form as context, the call is dropped if
            // the form is destroyed first.
            QTimer::singleShot(0, form, [form, key] {
                // The key must reach the QML item, so focus goes down step by step: window,
                // widget, root item.
                form->window()->activateWindow();
                form->setFocus();
                form->rootObject()->forceActiveFocus();
                QTest::keyClick(form, Qt::Key(key));
            });
        }
    }

private slots:
    void initTestCase()
    {
        qputenv("HOME", m_home.path().toLocal8Bit());
        qputenv("XDG_DATA_HOME", (m_home.path() + QStringLiteral("/data")).toLocal8Bit());
        m_core = std::make_unique<ZqTest::InProcessCore>();
        Core()->folders().setCurrentDir();
        // Passing RecordingSend here lets the test count or drop the announcement. The test's own
        // calls use ::SendMessage directly and are not recorded.
        QCOMPARE(m_core->Load(
                     { QStringLiteral(ZQ_SHELL_MODULE), QStringLiteral(ZQ_LEVEL_FIXTURE) }, &RecordingSend),
            0);
        m_core->StartObjects();
        QVERIFY(m_core->StartMainWindow());
        QVERIFY(MainWindow() && Fixture());
        m_poll.setInterval(20);
        connect(&m_poll, &QTimer::timeout, this, &tst_LevelSwitch::WatchForms);
    }

    // Ends the core here, while the application and the temporary folder still exist.
    void cleanupTestCase() { m_core.reset(); }

    // Runs before each row and brings the shell back to level 1. The drop flag and the old answers
    // must be cleared before the switch: a swallowed announcement or a leftover error would keep
    // the level where it was.
    void init()
    {
        m_poll.stop();
        m_forms.clear();
        m_keys.clear();
        g_dropOwnAnnouncement = false;
        Configure({}, {});
        Switch(1, false);
        QCOMPARE(Level(), 1);
        // Started last, so that each test begins with an empty list of forms and its own keys.
        m_poll.start();
    }

    void negotiation_data()
    {
        // The rows show what an immediate status does: 1, 3 and 6 leave the switch alone, 2
        // refuses it with an error form, 4 asks for confirmation before the delayed check, and 5
        // goes to that check without a form.
        QTest::addColumn<QList<int>>("immediate");
        QTest::addColumn<Delayed>("delayed");
        QTest::addColumn<bool>("force");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<bool>("changed");
        const int enter = Qt::Key_Return;
        const int escape = Qt::Key_Escape;
        const QString confirm
            = QStringLiteral("confirm:Some of the market prices analysis means are not supported at "
                             "level 2. Switching to level 2 you will lose your formations.");
        QTest::newRow("no answers") << QList<int>() << Delayed() << false << QList<int>() << QStringList()
                                    << true;
        QTest::newRow("ready and an unknown kind are ignored")
            << QList<int>({ 1, 3 }) << Delayed() << false << QList<int>() << QStringList() << true;
        QTest::newRow("registration of a full account is ignored")
            << QList<int>({ 6 }) << Delayed() << false << QList<int>() << QStringList() << true;
        QTest::newRow("an error, closed by Enter")
            << QList<int>({ 2 }) << Delayed() << false << QList<int>({ enter })
            << QStringList({ "error:immediate 2" }) << false;
        // Both texts share one form, so one key is enough.
        QTest::newRow("two errors, closed by Escape")
            << QList<int>({ 2, 2 }) << Delayed() << false << QList<int>({ escape })
            << QStringList({ "error:immediate 2<br><br>immediate 2" }) << false;
        // Force does not get past an immediate error; the last row shows that it does skip the
        // delayed check.
        QTest::newRow("forced with an error")
            << QList<int>({ 2 }) << Delayed() << true << QList<int>({ enter })
            << QStringList({ "error:immediate 2" }) << false;
        QTest::newRow("a waiter, refused by Escape")
            << QList<int>({ 4 }) << Delayed({ { 1, 0 } }) << false << QList<int>({ escape })
            << QStringList({ confirm }) << false;
        // With 4 and 5 together there is still just one question.
        QTest::newRow("a waiter, accepted by Enter")
            << QList<int>({ 4, 5 }) << Delayed({ { 1, 0 } }) << false << QList<int>({ enter })
            << QStringList({ confirm }) << true;
        // With nobody to wait for, accepting the question is enough to change the level.
        QTest::newRow("a waiter and no subscriber")
            << QList<int>({ 4 }) << Delayed() << false << QList<int>({ enter }) << QStringList({ confirm })
            << true;
        QTest::newRow("a silent waiter, answered at once")
            << QList<int>({ 5 }) << Delayed({ { 1, 0 }, { 1, 0 } }) << false << QList<int>() << QStringList()
            << true;
        QTest::newRow("a silent waiter, answered later")
            << QList<int>({ 5 }) << Delayed({ { 1, 0 }, { 1, 60 } }) << false << QList<int>() << QStringList()
            << true;
        // The text carries the index of the answer in the list: the first entry agrees, and the
        // second, index 1, sends the error.
        QTest::newRow("a delayed error, closed by Enter")
            << QList<int>({ 5 }) << Delayed({ { 1, 0 }, { 2, 40 } }) << false << QList<int>({ enter })
            << QStringList({ "error:delayed 1" }) << false;
        // The bare "error:" is a marker for negotiation(), which then accepts the two texts in
        // either order.
        QTest::newRow("two delayed errors, closed by Escape")
            << QList<int>({ 5 }) << Delayed({ { 2, 30 }, { 2, 0 } }) << false << QList<int>({ escape })
            << QStringList({ "error:" }) << false;
        // Status 6 is ignored as an immediate answer, yet as a delayed one it stops the switch,
        // and without a form.
        QTest::newRow("a delayed registration") << QList<int>({ 5 }) << Delayed({ { 6, 0 }, { 1, 30 } })
                                                << false << QList<int>() << QStringList() << false;
        QTest::newRow("forced past the waiting")
            << QList<int>({ 5 }) << Delayed({ { 2, -1 } }) << true << QList<int>() << QStringList() << true;
    }
    void negotiation()
    {
        QFETCH(QList<int>, immediate);
        QFETCH(Delayed, delayed);
        QFETCH(bool, force);
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, forms);
        QFETCH(bool, changed);
        Configure(immediate, delayed);
        m_keys = keys;
        // Taken after Configure and right before the switch, so the differences below belong to
        // this switch alone.
        const FixtureLevelCounts before = Counts();
        Switch(2, force);
        // The waiting also runs the event loop, which m_poll needs to note a form that opens after
        // Switch has returned.
        QTRY_COMPARE(m_forms.size(), forms.size());
        for (int i = 0; i < forms.size(); ++i) {
            if (forms[i] == QLatin1String("error:"))
                QVERIFY2(m_forms[i].contains(QLatin1String("delayed 0<br><br>delayed 1"))
                        || m_forms[i].contains(QLatin1String("delayed 1<br><br>delayed 0")),
                    qPrintable(m_forms[i]));
            else
                QCOMPARE(m_forms[i], forms[i]);
        }
        // Every answer that comes later has come.
        QTest::qWait(0);
        const FixtureLevelCounts after = Counts();
        // One check for each switch, whether it is accepted, refused or forced.
        QCOMPARE(after.checks, before.checks + 1);
        QCOMPARE(after.currentLevel, 1);
        QCOMPARE(after.newLevel, 2);
        if (changed)
            QTRY_COMPARE(Level(), 2);
        else
            QCOMPARE(Level(), 1);
        // Reads fresh counts, not "after", because a delayed switch may be announced later than
        // that snapshot. A refused switch must add nothing.
        QTRY_COMPARE(Counts().announcements, before.announcements + (changed ? 1 : 0));
        // Subscribers are asked only in an unforced switch with a waiter, and not once the
        // question is refused. Status 4 with Escape therefore adds no events, while status 5 with
        // two pairs adds 2.
        const bool delayedCheck = !force && (immediate.contains(4) || immediate.contains(5))
            && !delayed.isEmpty() && !(immediate.contains(4) && keys.value(0) == Qt::Key_Escape);
        QCOMPARE(after.events, before.events + (delayedCheck ? int(delayed.size()) : 0));
    }

    // An answer for an object that was not asked neither counts nor ends the check.
    void answerForNoOne()
    {
        // A single subscriber agrees after a delay of 60, which leaves a span where the check is
        // still open.
        Configure({ 5 }, { { 1, 60 } });
        ::SendMessage(Fixture(), FIXTURE_LEVEL_ANSWER_UNKNOWN, 0, 0);
        Switch(2, false);
        // Still 1 right after the switch: the stray answer has not stood in for the one awaited.
        // The level moves when the real answer comes.
        QCOMPARE(Level(), 1);
        QTRY_COMPARE(Level(), 2);
    }

    // The shell's level moves with its own announcement coming back, not with sending it.
    void levelFollowsTheReturningAnnouncement()
    {
        // The announcement is swallowed on its way out, so the shell sends it but does not get it
        // back.
        g_dropOwnAnnouncement = true;
        const int sent = g_announcements;
        Switch(2, false);
        QCOMPARE(g_announcements, sent + 1);
        QCOMPARE(Level(), 1);
        g_dropOwnAnnouncement = false;
        // The same request again, now with delivery. No answers are configured, so the level has
        // moved by the time Switch returns and needs no retries.
        Switch(2, false);
        QCOMPARE(Level(), 2);
    }
};

QTEST_MAIN(tst_LevelSwitch)
#include "tst_levelswitch.moc"
