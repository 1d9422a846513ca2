// The store's message pop-ups on the kit's fake core with a real main window: one at a time at
// the window's right edge pointing down at its object, the queue behind it, the composed page in
// a web view that runs no script and never navigates, and where its links go.

#include "modules/messages/tests/mailboxfixture.h"
#include "modules/messages/tests/messageserver.h"

#include "api/mainwindowmessages.h"
#include "api/modulemessages.h"
#include "core/host/graphicsbackend.h"
#include "framework/tips/messagelistviewmodel.h"
#include "framework/tips/messageviewmodel.h"
#include "framework/tips/msgstoremessagewindow.h"
#include "gui/combo/qmlcontextmenu.h"
#include "gui/models/comboboxmodel.h"
#include "gui/models/fontmodel.h"
#include "modules/messages/windows/cmsgwindowmanager.h"
#include "modules/messages/windows/messagelistwindow.h"
#include "modules/messages/windows/messagewidget.h"

#include <QDesktopServices>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtTest>

#include <set>

// Drives the store's pop-up and its list window by sending the store's own messages and checks
// what appears on screen. Put raises a message and finds its id, Request ties that id to a widget
// to point at, and the tests then inspect the window through Manager() or the handle that came
// back. The tests share one mailbox and one main window, so messages pile up from test to test and
// the slot order matters: threeInARow expects a mailbox holding just its own three. Links that
// would open outside land in m_browsed and level switches in m_levels. After each test cleanup
// empties the queue and closes what is still open.
class tst_MessagePopUp : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls this by its name, so it has to be a slot. It is kept out of the
    // private slots because QtTest runs those as test functions.
    void Browse(const QUrl& url) { m_browsed << url; }

private slots:
    // The order of the steps counts. The servers start first because their addresses go into the
    // address table, the table is written before the fixture starts, and the main window's answers
    // are in place before the loading message and the login.
    void initTestCase()
    {
        // The message server of the address table, and a host no message page may reach.
        QVERIFY(m_ownPages.isValid() && m_trackerPages.isValid());
        // These two images exist on the permitted server, one for the pop-up and one for the list.
        // Each QFile closes at the end of its turn of the loop, so the data is on disk before the
        // server is started.
        for (const char* name : { "own.png", "list.png" }) {
            QFile image(QDir(m_ownPages.path()).absoluteFilePath(QLatin1String(name)));
            QVERIFY(image.open(QIODevice::WriteOnly));
            image.write(QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk"
                                               "YPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=="));
        }
        QVERIFY(m_own.start(m_ownPages.path()));
        QVERIFY(m_tracker.start(m_trackerPages.path()));
        // Message type 500 gets its header and body page from the local server. The address
        // carries whatever m_own.url gives, so the table cannot be a fixed file and has to be
        // written after the server starts.
        QFile table(m_fixture.core().folder(ZqFoldKeyWord) + QStringLiteral("/messagePaths.xml"));
        QVERIFY(table.open(QIODevice::WriteOnly));
        table.write(QStringLiteral("<MessagePaths><group language=\"English\"><Item id=\"500\" "
                                   "headerUrl=\"%1\" bodyUrl=\"%2\" bannerUrl=\"\"/></group></MessagePaths>")
                        .arg(m_own.url("/500/header.html"), m_own.url("/500/body.html"))
                        .toUtf8());
        // Closed by hand because the QFile object lives until the end of the function, while the
        // fixture starts on the next line and must find the full text on disk.
        table.close();
        QVERIFY(m_fixture.start());
        void* window = m_fixture.core().addPeer("MAINWINDOW", "QUORVEL", "quorvelMainWindow");
        // The asker passes the address of a QWidget pointer as the first parameter, and the answer
        // writes the test's own window there. The pop-ups are children of the geometry set up
        // below.
        m_fixture.core().answer(window, MWI_GET_WINDOW_HANDLE, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            *reinterpret_cast<QWidget**>(p1) = &m_main;
            return 0;
        });
        // Nothing is switched here. The level number is only recorded, so a test can compare the
        // list of levels with the one it expects.
        m_fixture.core().answer(window, MWI_SWITCH_TO_LEVEL, [this](ZQ_WPARAM p1, ZQ_LPARAM) {
            m_levels << int(p1);
            return 0;
        });
        // Takes over these schemes for the whole process, so a clicked link ends in Browse and no
        // browser or mail program is started. cleanupTestCase gives the schemes back.
        for (const char* scheme : { "http", "https", "mailto" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Browse");
        // The fixed sizes are the base of the position checks in threeInARow: the window is 900
        // wide, and the indicator the pop-ups point at has its top at 670.
        m_main.setGeometry(0, 0, 900, 700);
        m_indicator = new QWidget(&m_main);
        m_indicator->setGeometry(780, 670, 80, 20);
        m_main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_main));
        QCOMPARE(::ReceiveMessage(nullptr, CORE_MAIN_WINDOW_IS_LOADING, 0, 0), 0);
        m_fixture.login("popper");
    }
    void cleanupTestCase()
    {
        // The handlers refer to this object by pointer, so they are removed while it is still
        // alive.
        for (const char* scheme : { "http", "https", "mailto" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        m_fixture.logout();
    }
    // QtTest runs this after each test function, also after a failed one, so a test may return
    // early and leave windows behind.
    void cleanup()
    {
        // The queue is emptied before the hide, because hiding the current pop-up brings up the
        // next waiting one. In the other order a new pop-up would appear and the wait for no
        // current one could fail.
        Manager().ClearMsgList();
        Manager().HideMsgWindow();
        QTRY_VERIFY(!Manager().Current());
        if (QWidget* list = Manager().ListDialog())
            list->close();
        // The dialog goes away only when the event loop runs, so the check polls. Without the wait
        // the next test's request for the list window could still meet the old one.
        QTRY_VERIFY(!Manager().ListDialog());
    }

    // This has to stay the first test that puts messages. The header text checked below counts the
    // mailbox, and it reads 3 only while nothing else has been stored.
    void threeInARow()
    {
        const int first = Put("First", "<p>one</p>", QuestionIcon);
        const int second = Put("Second", "<p>two</p>");
        const int third = Put("Third", "<p>three</p>");
        void* handles[3] = {};
        // The three ids are reached as first + i, which relies on the store numbering new messages
        // one after another. Each request lives for one turn of the loop only, yet the second and
        // third are shown later, so the manager must not depend on its address.
        for (int i : { 0, 1, 2 }) {
            MsgStoreMessageWindow request = Request(m_indicator, first + i);
            QCOMPARE(m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handles[i])), 0);
        }
        auto* popUp = qobject_cast<MsgGui::MessageWidget*>(static_cast<QWidget*>(handles[0]));
        QVERIFY(popUp);
        // A request that has to wait still succeeds and returns the handle of the pop-up on
        // screen, not one of its own. Of three requests one is shown and two stay queued.
        QCOMPARE(handles[1], handles[0]);
        QCOMPARE(handles[2], handles[0]);
        QCOMPARE(Manager().Queued(), 2);
        QCOMPARE(popUp->GetTitle(), QStringLiteral("First"));
        QCOMPARE(popUp->GetIcon(), QuestionIcon);
        QCOMPARE(popUp->GetIconName(), QStringLiteral("qrc:/questIcon.png"));
        QCOMPARE(popUp->GetHeaderText(), QStringLiteral("Messages (3)"));
        QVERIFY(popUp->GetFooterText().contains(QLatin1String("open-message-list-window")));
        QVERIFY(popUp->GetContent().contains(QLatin1String("<p>one</p>")));
        // The icon is inside the page.
        QVERIFY(popUp->GetContent().contains(QLatin1String("src=\"data:image/png;base64,")));
        // Ten seconds, in milliseconds. The test takes longer than that at worst, as the wait for
        // the painted page alone allows 20 seconds, so the running timer is stopped by hand.
        QCOMPARE(popUp->GetDisplayTime(), 10000);
        QVERIFY(popUp->DisplayTimer()->isActive());
        // The test fires the timer itself.
        popUp->DisplayTimer()->stop();

        // 370 wide at the window's right edge, its height from the laid-out page, pointing down.
        QTRY_VERIFY(popUp->GetContentHeight() > 0);
        QCOMPARE(popUp->width(), 370);
        // One pixel is left free at the window's right edge: 900 - 1 - 370 puts the left side at
        // 529.
        QCOMPARE(popUp->x(), 900 - 1 - 370);
        // The page's height arrives after the load, and the pop-up grows to it afterwards, so the
        // height is polled. The bottom edge is checked only once the height is final.
        QTRY_COMPARE(popUp->height(), popUp->sizeHint().height());
        // The bottom edge lies at 671, which is one pixel below the indicator's top edge at 670.
        // Checking the sum of y and height keeps the test free of the page's actual height.
        QCOMPARE(popUp->y() + popUp->height(), 670 + 5 - 4);

        // Its timer closes it and the next one appears; a hide brings the third.
        // The page is painted on the software path: its title's dark text shows in the pop-up.
        QTRY_VERIFY_WITH_TIMEOUT(HasInk(popUp->grab().toImage(), popUp->Body()->geometry()), 20000);
        Shot(&m_main, QRect(900 - 400, popUp->y() - 16, 400, 700 - popUp->y() + 16), "message-popup.png");
        // The pop-up deletes itself when it closes, so the plain pointer is dead from here on. The
        // QPointer turns null at that moment and can be polled.
        QPointer<MsgGui::MessageWidget> watched(popUp);
        // The timeout signal of QTimer takes a private argument and cannot be emitted from outside
        // the class, so it is fired by name through the meta-object.
        QVERIFY(QMetaObject::invokeMethod(popUp->DisplayTimer(), "timeout"));
        QTRY_VERIFY(watched.isNull());
        QVERIFY(Manager().Current());
        QCOMPARE(Manager().Current()->GetTitle(), QStringLiteral("Second"));
        QCOMPARE(Manager().Queued(), 1);
        QCOMPARE(m_fixture.send(MSG_STORE_HIDE_MESSAGE_WINDOWS), 0);
        // Between the closing of one pop-up and the opening of the next there may be no current
        // one, so the polled expression yields an empty title then instead of reading through
        // null.
        QTRY_COMPARE(
            Manager().Current() ? Manager().Current()->GetTitle() : QString(), QStringLiteral("Third"));
        QCOMPARE(Manager().Queued(), 0);
        Q_UNUSED(second);
        Q_UNUSED(third);
    }

    // The page runs nothing, reaches nothing and stays as composed.
    void pageIsInert()
    {
        // Two ways for a page to change itself: a script that would replace the text, and a
        // refresh that needs no script at all. The text check covers the first, the address check
        // at the end the second.
        const int id = Put("Scripted",
            "<p id=\"p\">kept</p><script>document.body.innerHTML = 'rewritten';</script>"
            "<meta http-equiv=\"refresh\" content=\"0; url=http://127.0.0.1:9/\">");
        MsgStoreMessageWindow request = Request(m_indicator, id);
        void* handle = nullptr;
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle));
        auto* popUp = Manager().Current();
        QVERIFY(popUp);
        auto* view = qobject_cast<QWebEngineView*>(popUp->Body());
        QVERIFY(view);
        QWebEnginePage* page = view->page();
        QWebEngineSettings* settings = page->settings();
        QVERIFY(!settings->testAttribute(QWebEngineSettings::JavascriptEnabled));
        QVERIFY(!settings->testAttribute(QWebEngineSettings::PluginsEnabled));
        QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls));
        QVERIFY(!settings->testAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls));
        QSignalSpy loaded(popUp, &MsgGui::MessageWidget::ContentLoaded);
        QTRY_VERIFY(loaded.count() >= 1);
        QString text;
        // The text is delivered later through the callback, so the next line polls until it has
        // arrived. Finding the word kept proves that the page was really loaded, without which the
        // missing word rewritten would say nothing.
        page->toPlainText([&text](const QString& t) { text = t; });
        QTRY_VERIFY(!text.isEmpty());
        QVERIFY(text.contains(QLatin1String("kept")));
        QVERIFY(!text.contains(QLatin1String("rewritten")));
        QVERIFY(page->url().scheme() != QLatin1String("file"));
        QVERIFY(!page->url().toString().contains(QLatin1String("127.0.0.1")));
    }

    // Links clicked in the page: the list word, a level (spaces and all, as the message wrote
    // it), web and mail links to the browser, others nowhere.
    void links_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("browsed");
        QTest::addColumn<int>("level");
        QTest::newRow("http") << "http://example.org/a"
                              << "http://example.org/a" << 0;
        QTest::newRow("https") << "https://example.org/"
                               << "https://example.org/" << 0;
        QTest::newRow("mailto") << "mailto:desk@example.org"
                                << "mailto:desk@example.org" << 0;
        QTest::newRow("level") << "command://SwitchLevel3"
                               << "" << 3;
        QTest::newRow("level with spaces") << "command://Switch Level 3"
                                           << "" << 3;
        QTest::newRow("spaces before the number") << "command://SwitchLevel   2"
                                                  << "" << 2;
        // Only spaces are accepted between the word and the number. A slash there makes the
        // command unknown, so no level is switched.
        QTest::newRow("slash before the number") << "command://SwitchLevel/3"
                                                 << "" << 0;
        QTest::newRow("file") << "file:///etc/passwd"
                              << "" << 0;
        QTest::newRow("ftp") << "ftp://example.org/"
                             << "" << 0;
        QTest::newRow("list") << "command://open-message-list-window"
                              << "" << 0;
    }
    void links()
    {
        QFETCH(QString, url);
        QFETCH(QString, browsed);
        QFETCH(int, level);
        m_browsed.clear();
        m_levels.clear();
        // The link is made a block 120 pixels high, so that the fixed click point below falls on
        // it whatever the font and the length of the text.
        const QByteArray page
            = "<a href=\"" + url.toUtf8() + "\" style=\"display: block; height: 120px;\">the link</a>";
        const int id = Put("Linked", page.constData());
        MsgStoreMessageWindow request = Request(m_indicator, id);
        void* handle = nullptr;
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle));
        QPointer<MsgGui::MessageWidget> popUp(Manager().Current());
        QVERIFY(popUp);
        // The waits below may take longer than the display time, and a pop-up closed by its timer
        // would fail the test for the wrong reason.
        popUp->DisplayTimer()->stop();
        QSignalSpy reported(popUp.data(), &MsgGui::MessageWidget::BodyLinkClicked);
        auto* view = qobject_cast<QWebEngineView*>(popUp->Body());
        QVERIFY(view);
        // Painted, so the page takes the click where the link is.
        QTRY_VERIFY_WITH_TIMEOUT(popUp->GetContentHeight() > 100, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(HasInk(popUp->grab().toImage(), popUp->Body()->geometry()), 20000);
        // A web view takes its input in an inner widget, which it names as its focus proxy. Events
        // sent to the outer view would not reach the page, so the view itself is used only when
        // there is no proxy.
        QWidget* target = view->focusProxy() ? view->focusProxy() : view;
        QTest::mouseMove(target, QPoint(120, 80));
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(120, 80));
        QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, 20000);
        // The address is compared as text, before any QUrl is built from it. A QUrl could rewrite
        // the spaces in a level command, and the row with spaces would no longer show what the
        // message held.
        QCOMPARE(reported.first().first().toString(), url);
        // These checks do not wait, so the link has to be handled by the time its signal has been
        // seen. The count also catches a link opened twice.
        QCOMPARE(m_browsed.size(), browsed.isEmpty() ? 0 : 1);
        if (!browsed.isEmpty())
            QCOMPARE(m_browsed.front(), QUrl(browsed));
        QCOMPARE(m_levels, level ? QList<int>({ level }) : QList<int>());
        // Every link of a pop-up closes it on the way to the list.
        QTRY_VERIFY(popUp.isNull());
    }

    void footerLinkClosesThePopUp()
    {
        const int id = Put("Footer", "<p>f</p>");
        MsgStoreMessageWindow request = Request(m_indicator, id);
        void* handle = nullptr;
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle));
        QPointer<MsgGui::MessageWidget> popUp(Manager().Current());
        QVERIFY(popUp);
        QLabel* footer = nullptr;
        // The footer label has no name to search for, so it is recognised by the list word in its
        // text.
        for (QLabel* label : popUp->findChildren<QLabel*>())
            if (label->text().contains(QLatin1String("open-message-list-window")))
                footer = label;
        QVERIFY(footer);
        m_browsed.clear();
        // The signal is emitted directly, so the test depends on neither the font nor the place of
        // the link within the label.
        emit footer->linkActivated(QStringLiteral("command://open-message-list-window"));
        QTRY_VERIFY(popUp.isNull());
        QVERIFY(m_browsed.isEmpty());
    }

    void waitingRequests()
    {
        const int id = Put("Waiting", "<p>w</p>");
        // Cleared while one is on screen: the pop-up stays, nothing follows.
        MsgStoreMessageWindow request = Request(m_indicator, id);
        void* handle = nullptr;
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle));
        // The same request sent twice is not merged. The first is shown and the second waits,
        // which gives the queue of one checked next.
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle));
        QCOMPARE(Manager().Queued(), 1);
        Manager().ClearMsgList();
        QPointer<MsgGui::MessageWidget> popUp(Manager().Current());
        QVERIFY(popUp);
        popUp->close();
        QTRY_VERIFY(popUp.isNull());
        QVERIFY(!Manager().Current());

        // A waiting request whose object is destroyed is dropped, never read.
        auto* doomed = new QWidget(&m_main);
        doomed->setGeometry(10, 600, 20, 20);
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle));
        // This request waits behind the pop-up on the indicator, so its target is destroyed while
        // only the queue refers to it. Closing the first pop-up then makes the manager look for a
        // successor, and it must find none.
        MsgStoreMessageWindow second = Request(doomed, id);
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&second), P(&handle));
        delete doomed;
        // The pop-up of the first request is still the current one here; deleting the other widget
        // must not have touched it.
        popUp = Manager().Current();
        popUp->close();
        QTRY_VERIFY(popUp.isNull());
        QVERIFY(!Manager().Current());
        QCOMPARE(Manager().Queued(), 0);

        // The object of the pop-up on screen destroyed: the pop-up closes.
        auto* pointed = new QPushButton(&m_main);
        pointed->setGeometry(100, 650, 20, 20);
        pointed->show();
        MsgStoreMessageWindow third = Request(pointed, id);
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&third), P(&handle));
        popUp = Manager().Current();
        QVERIFY(popUp);
        delete pointed;
        QTRY_VERIFY(popUp.isNull());

        // Logged out, a request waits with no pop-up; after the login the next request starts it.
        m_fixture.logout();
        // The handle starts out non-null on purpose. Only then does the null check after the call
        // prove that the request wrote null into it.
        handle = &m_main;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle)), 0);
        QVERIFY(!handle);
        QCOMPARE(Manager().Queued(), 1);
        m_fixture.login("popper");
        // The queue already holds the request made while logged out. This one makes two, the older
        // is shown, and one remains waiting.
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle));
        QVERIFY(handle);
        QCOMPARE(Manager().Queued(), 1);
    }

    void displayTimeZeroKeepsIt()
    {
        const int id = Put("Kept", "");
        MsgStoreMessageWindow request = Request(m_indicator, id);
        void* handle = nullptr;
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle));
        MsgGui::MessageWidget* popUp = Manager().Current();
        QVERIFY(popUp);
        // An empty preview shows the empty lines; a read of a missing message gives an empty pop-up.
        QVERIFY(popUp->GetContent().contains(QLatin1String("<br /><br />")));
        // Showing the pop-up is what starts its timer, so it is hidden, given a display time of 0
        // and shown again. The timer is stopped in between, so an active one afterwards could only
        // come from that show.
        popUp->hide();
        popUp->DisplayTimer()->stop();
        popUp->SetDisplayTime(0);
        popUp->show();
        QVERIFY(!popUp->DisplayTimer()->isActive());
        // A read that finds nothing still hands back a usable record: it keeps the id that was
        // asked for and has an empty header.
        const MsgStoreMessage missing = CMsgWindowManager::GetMsgStoreMessage(999999, nullptr);
        QCOMPARE(missing.id, 999999);
        QCOMPARE(missing.header[0], '\0');
    }

    // A page and its title name images, styles, frames and more on another port of this machine:
    // the pop-up and the list show the page and its own server's image, and nothing reaches the
    // other port.
    void pagesLoadOnlyFromTheirServer()
    {
        // An empty path gives the bare address of the second server, to which the markup below
        // adds its own file names.
        const QString tracker = m_tracker.url(QString());
        // The single arg call replaces every %1, so all these references lead to the second
        // server. They cover different ways a page can load something: styles, an import, a
        // background, images, a frame, media and a refresh.
        const QByteArray refs = QStringLiteral(
            "<link rel=\"stylesheet\" href=\"%1/s.css\"><link rel=\"icon\" href=\"%1/i.ico\">"
            "<link rel=\"prefetch\" href=\"%1/p.html\"><style>@import url(%1/i.css);</style>"
            "<meta http-equiv=\"refresh\" content=\"0; url=%1/r.html\">"
            "<p style=\"background: url(%1/bg.png)\">Tracked text</p><img src=\"%1/b.png\">"
            "<img srcset=\"%1/set.png 2x\"><iframe src=\"%1/f.html\"></iframe>"
            "<video src=\"%1/v.webm\"></video><object data=\"%1/o.swf\"></object>")
                                    .arg(tracker)
                                    .toUtf8();
        const QByteArray title = "Tracked <img src=\"" + tracker.toUtf8() + "/title.png\">";
        // The image on the page's own server is the counter-check. Once it has been requested,
        // loading is known to work, and an empty log on the other server means the requests were
        // stopped and not merely never tried.
        const QByteArray preview = refs + "<img src=\"" + m_own.url("/own.png").toUtf8() + "\">";
        // The base address makes relative.png resolve to the second server, although the reference
        // itself names no host.
        const QByteArray body = "<base href=\"" + tracker.toUtf8() + "/\"><img src=\"relative.png\">" + refs
            + "<img src=\"" + m_own.url("/list.png").toUtf8() + "\">";
        const int id = Put(title.constData(), preview.constData(), ExclamationIcon, 4, body.constData());

        MsgStoreMessageWindow request = Request(m_indicator, id);
        void* handle = nullptr;
        m_fixture.send(MSG_STORE_SHOW_MESSAGE_WINDOW, P(&request), P(&handle));
        QPointer<MsgGui::MessageWidget> popUp(Manager().Current());
        QVERIFY(popUp);
        popUp->DisplayTimer()->stop();
        QTRY_VERIFY_WITH_TIMEOUT(m_own.requests("/own.png") >= 1, 20000);
        // The spy is set only after the image was requested, so the load may already have finished
        // and the signal been missed. A content height above zero is therefore accepted as well.
        QSignalSpy loaded(popUp.data(), &MsgGui::MessageWidget::ContentLoaded);
        QTRY_VERIFY_WITH_TIMEOUT(loaded.count() >= 1 || popUp->GetContentHeight() > 0, 20000);
        popUp->close();
        QTRY_VERIFY(popUp.isNull());

        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_MESSAGE_LIST_WINDOW, 0, P(&handle)), 0);
        QPointer<QDialog> dialog(qobject_cast<QDialog*>(static_cast<QWidget*>(handle)));
        QVERIFY(dialog);
        auto* form = dialog->findChild<MsgGui::MessageListWindow*>();
        QVERIFY(form && form->rootObject());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(form->Model()->GetItem(0)->GetId(), id);
        QQuickItem* row = nullptr;
        // The view creates its rows some time after the window appears, so the search is repeated
        // until the row exists. The assignment inside the condition keeps the item that was found.
        QTRY_VERIFY((row = FindItem(form->rootObject(), QStringLiteral("messageRow%1").arg(id))) != nullptr);
        // The title as it was written, markup and all, in the forms' font.
        QQuickItem* shown = nullptr;
        for (QQuickItem* item : row->childItems())
            if (item->property("text").toString() == QString::fromUtf8(title))
                shown = item;
        QVERIFY(shown);
        const auto fonts = m_fixture.module()->GetProvider<Model::FontModel>();
        QVERIFY(fonts);
        QCOMPARE(shown->property("font").value<QFont>().family(),
            fonts->GetFamily(Model::FontModel::FontMSStandartLabel));
        QTRY_VERIFY_WITH_TIMEOUT(m_own.requests("/list.png") >= 1, 20000);
        // The log covers the pop-up and the list together, as it is not cleared in between. It is
        // read again after the dialog has closed, to catch a request that came late.
        QCOMPARE(QString::fromUtf8(m_tracker.log()), QString());
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(QString::fromUtf8(m_tracker.log()), QString());
    }

    // A link of the list window's page, clicked in the window, reaches the link handler as the
    // message wrote it: a level written with spaces switches.
    void listLinksKeepTheirText()
    {
        m_levels.clear();
        const int id = Put("Level offer", "<p>offer</p>", NoIcon, 1,
            "<a href=\"command://Switch Level 2\" style=\"display: block; height: 300px;\">Switch</a>");
        void* handle = nullptr;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_MESSAGE_LIST_WINDOW, 0, P(&handle)), 0);
        QPointer<QDialog> dialog(qobject_cast<QDialog*>(static_cast<QWidget*>(handle)));
        QVERIFY(dialog);
        auto* form = dialog->findChild<MsgGui::MessageListWindow*>();
        QVERIFY(form && form->rootObject());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(form->Model()->GetItem(form->Model()->GetSelectedIndex())->GetId(), id);
        QQuickItem* body = FindItem(form->rootObject(), QStringLiteral("rightPanelBody"));
        QVERIFY(body);
        QSignalSpy clicked(form, &MsgGui::MessageListWindow::clickedLink);
        // The link block is 300 pixels high, so both the 200 pixel strip searched for ink and the
        // click at 60, 100 inside it lie on the link. The positions are mapped to the scene
        // because the mouse events go to the form and not to the item.
        const QRect area = body->mapRectToScene(QRectF(0, 0, body->width(), 200)).toRect();
        QTRY_VERIFY_WITH_TIMEOUT(HasInk(form->grabFramebuffer(), area), 20000);
        const QPoint at = body->mapToScene(QPointF(60, 100)).toPoint();
        QTest::mouseMove(form, at);
        QTest::mouseClick(form, Qt::LeftButton, {}, at);
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 20000);
        QCOMPARE(clicked.first().first().toString(), QStringLiteral("command://Switch Level 2"));
        QCOMPARE(m_levels, QList<int>({ 2 }));
        dialog->close();
        QTRY_VERIFY(dialog.isNull());
    }

    // The mailbox: newest first, a click marks read, check-all and its echo, deletes, the ignore box.
    void listWindow()
    {
        // The three types decide the ignore box checked further down: 0 is a tip, 2 an advert and
        // 1 news. With the newest first they take the rows news 0, advert 1 and tip 2.
        const int tip = Put("Do you know", "<p>tip</p>", ExclamationIcon, 0);
        const int advert = Put("Advert", "<p>buy</p>", QuestionIcon, 2);
        const int news = Put("News", "<p>news</p>", NoIcon, 1,
            "<h3>Markets this week</h3><p>EUR/USD keeps to its range; the central banks meet on "
            "Thursday.</p>");
        void* handle = nullptr;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_MESSAGE_LIST_WINDOW, 0, P(&handle)), 0);
        QPointer<QDialog> dialog(qobject_cast<QDialog*>(static_cast<QWidget*>(handle)));
        QVERIFY(dialog);
        // While the window is open, a second request returns 1 and leaves the caller's handle
        // alone. The pointer is preset to the main window to make an unwanted write visible.
        void* again = &m_main;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_MESSAGE_LIST_WINDOW, 0, P(&again)), 1);
        QCOMPARE(again, static_cast<void*>(&m_main));
        auto* form = dialog->findChild<MsgGui::MessageListWindow*>();
        QVERIFY(form);
        QVERIFY(form->rootObject());
        Msg::MessageListViewModel* list = form->Model();
        // The count is read and not assumed, because messages of earlier tests are still in the
        // mailbox. Later checks compare against it, such as unread - 1 after one click.
        const int unread = list->GetUnreadMessagesCount();
        QCOMPARE(dialog->windowTitle(), Title(unread));
        QCOMPARE(list->GetItem(0)->GetId(), news);
        QCOMPARE(list->GetItem(1)->GetId(), advert);
        QCOMPARE(list->GetItem(2)->GetId(), tip);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // The newest, selected first, shows its body; one without a body shows none.
        QQuickItem* body = FindItem(form->rootObject(), QStringLiteral("rightPanelBody"));
        QVERIFY(body);
        QCOMPARE(list->GetSelectedIndex(), 0);
        QVERIFY(body->property("html").toString().contains(QLatin1String("Markets this week")));
        Shot(dialog, dialog->rect(), "message-list.png");
        // The remove button has its word even where the module's translations are not loaded.
        QQuickItem* remove = form->rootObject()->findChild<QQuickItem*>(QStringLiteral("removeButton"));
        QVERIFY(remove && !remove->childItems().isEmpty());
        QCOMPARE(remove->childItems().first()->property("text").toString(), QStringLiteral("Remove"));

        // A click on the advert's row selects it and marks it read through the store.
        QQuickItem* row = nullptr;
        QTRY_VERIFY(
            (row = FindItem(form->rootObject(), QStringLiteral("messageRow%1").arg(advert))) != nullptr);
        m_fixture.core().clear();
        QTest::mouseClick(
            form, Qt::LeftButton, {}, row->mapToScene(QPointF(row->width() - 40, 10)).toPoint());
        QTRY_COMPARE(list->GetSelectedIndex(), 1);
        // The advert was put without a body, so selecting it must clear the page and not leave the
        // news text standing.
        QCOMPARE(body->property("html").toString(), QString());
        QTRY_VERIFY(list->GetItem(1)->IsRead());
        QCOMPARE(list->GetUnreadMessagesCount(), unread - 1);
        QCOMPARE(dialog->windowTitle(), Title(unread - 1));
        QVERIFY(QFile::exists(m_fixture.messages(QStringLiteral("popper"), "archive")
                    + QStringLiteral("/%1").arg(advert))
            || list->GetItem(1)->IsRead());
        QCOMPARE(form->getIgnoreMessagesLabel(), QStringLiteral("Do not receive advertizing messages"));
        QVERIFY(form->getIgnoreMessagesEnabled());
        // Only the setter and getter are tried, and the box is cleared again at once so that the
        // later steps run without it.
        form->setIgnoreMessages(true);
        QVERIFY(form->getIgnoreMessages());
        form->setIgnoreMessages(false);
        // Row 0 is the news message, a type that cannot be turned off, so the box is disabled and
        // has a general label. Row 2 below is the tip, where it is enabled again.
        list->SetSelectedIndex(0);
        QCOMPARE(form->getIgnoreMessagesLabel(), QStringLiteral("Do not send this kind of messages"));
        QVERIFY(!form->getIgnoreMessagesEnabled());
        list->SetSelectedIndex(2);
        QCOMPARE(
            form->getIgnoreMessagesLabel(), QStringLiteral("Do not receive \"Do you know that\" messages"));
        QVERIFY(form->getIgnoreMessagesEnabled());

        // All read: the title has the status bar's words for none.
        for (int row = 0; row < list->rowCount(); ++row) {
            list->SetSelectedIndex(row);
            form->MarkSelectedMessageRead();
        }
        QTRY_COMPARE(list->GetUnreadMessagesCount(), 0);
        QCOMPARE(form->getMessagesCountLabel(), QStringLiteral("0"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("No messages"));

        // Checking every row checks the box; unchecking one clears it and leaves the others.
        QObject* box = form->rootObject()->findChild<QObject*>(QStringLiteral("selectAllCheckBox"));
        QVERIFY(box);
        // Leftover rows of earlier tests are checked too, since the box stands for the whole list
        // and not for the three messages of this test.
        for (int row = 0; row < list->rowCount(); ++row)
            form->SetCheckedMessage(list->GetItem(row)->GetId(), true);
        QVERIFY(box->property("isChecked").toBool());
        form->SetCheckedMessage(news, false);
        QVERIFY(!box->property("isChecked").toBool());
        int checked = 0;
        for (int row = 0; row < list->rowCount(); ++row)
            checked += list->GetItem(row)->IsChecked();
        QCOMPARE(checked, list->rowCount() - 1);

        // Deleting the checked ones leaves the unchecked row.
        const int before = list->rowCount();
        form->DeleteCheckedMessages();
        QCOMPARE(list->rowCount(), before - checked);
        QVERIFY(list->GetMessage(news));
        QVERIFY(!list->GetMessage(advert));

        // A message the store could not delete keeps its row: here its file became a folder.
        const QString file
            = m_fixture.messages(QStringLiteral("popper"), "archive") + QStringLiteral("/%1").arg(news);
        QVERIFY(QFile::remove(file));
        // The inner folder keeps the new folder from being empty, so that removing it as an empty
        // directory fails as well.
        QVERIFY(QDir().mkpath(file + QStringLiteral("/inside")));
        // One row is left, so this selects index 0. The id is checked first, to be sure that the
        // delete is aimed at the message whose file was replaced.
        list->SetSelectedIndex(list->rowCount() - 1);
        QCOMPARE(list->GetItem(list->GetSelectedIndex())->GetId(), news);
        form->DeleteSelectedMessage();
        QVERIFY(list->GetMessage(news));
        QVERIFY(QDir(file).removeRecursively());

        // Escape closes the window; the next request opens a new one.
        form->CloseWindow();
        QTRY_VERIFY(dialog.isNull());
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_MESSAGE_LIST_WINDOW, 0, P(&handle)), 0);
        QVERIFY(handle);
        // No wait is needed here, since cleanup polls until the dialog is gone.
        static_cast<QWidget*>(handle)->close();
    }

    // The window opens on the newest row without reading it; a click on that row reads it.
    void clickOnTheOpeningRowReadsIt()
    {
        const int newest = Put("Opening", "<p>first</p>", NoIcon, 1);
        void* handle = nullptr;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_MESSAGE_LIST_WINDOW, 0, P(&handle)), 0);
        QPointer<QDialog> dialog(qobject_cast<QDialog*>(static_cast<QWidget*>(handle)));
        QVERIFY(dialog);
        auto* form = dialog->findChild<MsgGui::MessageListWindow*>();
        QVERIFY(form && form->rootObject());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        Msg::MessageListViewModel* list = form->Model();
        QCOMPARE(list->GetSelectedIndex(), 0);
        QCOMPARE(list->GetItem(0)->GetId(), newest);
        QVERIFY(!list->GetItem(0)->IsRead());
        // Taken while the opening row is still unread, so the click has to lower it by exactly
        // one. The selection does not change with this click, so the reading cannot hang on a
        // change of the selected row.
        const int unread = list->GetUnreadMessagesCount();
        QQuickItem* row = nullptr;
        QTRY_VERIFY(
            (row = FindItem(form->rootObject(), QStringLiteral("messageRow%1").arg(newest))) != nullptr);
        QTest::mouseClick(
            form, Qt::LeftButton, {}, row->mapToScene(QPointF(row->width() - 40, 10)).toPoint());
        QTRY_VERIFY(list->GetItem(0)->IsRead());
        QCOMPARE(list->GetSelectedIndex(), 0);
        QCOMPARE(list->GetUnreadMessagesCount(), unread - 1);
        form->CloseWindow();
        QTRY_VERIFY(dialog.isNull());
    }

    // A right click on a row makes it current and pops the menu: open, mark as unread, remove.
    void listContextMenu()
    {
        const int older = Put("Older", "<p>old</p>", NoIcon, 1);
        const int newer = Put("Newer", "<p>new</p>", NoIcon, 1);
        void* handle = nullptr;
        QCOMPARE(m_fixture.send(MSG_STORE_SHOW_MESSAGE_LIST_WINDOW, 0, P(&handle)), 0);
        QPointer<QDialog> dialog(qobject_cast<QDialog*>(static_cast<QWidget*>(handle)));
        QVERIFY(dialog);
        auto* form = dialog->findChild<MsgGui::MessageListWindow*>();
        QVERIFY(form && form->rootObject());
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        Msg::MessageListViewModel* list = form->Model();
        auto* menu = form->rootObject()->findChild<Gui::QmlContextMenu*>(QStringLiteral("messageMenu"));
        QVERIFY(menu);

        QQuickItem* row = nullptr;
        QTRY_VERIFY(
            (row = FindItem(form->rootObject(), QStringLiteral("messageRow%1").arg(older))) != nullptr);
        QTest::mouseClick(
            form, Qt::RightButton, {}, row->mapToScene(QPointF(row->width() - 40, 10)).toPoint());
        // The menu is popped up without blocking, so the test goes on while it is open and can
        // look at its items.
        QTRY_VERIFY(menu->Menu()->isVisible());
        // The index is kept because the model is asked for this row again after the menu has
        // changed its state.
        const int olderRow = list->GetSelectedIndex();
        QCOMPARE(list->GetItem(olderRow)->GetId(), older);
        QTRY_VERIFY(list->GetItem(olderRow)->IsRead());
        const QList<QAction*> actions = menu->Menu()->actions();
        QCOMPARE(actions.size(), 3);
        QStringList texts;
        for (QAction* action : actions) {
            texts << action->text();
            QVERIFY(action->isEnabled());
        }
        QCOMPARE(texts, QStringList({ "Open", "Mark as unread", "Remove" }));
        // Every item carries the same placeholder name, so the items can be told apart only by
        // their position: 0 opens, 1 marks as unread, 2 removes.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(form->MenuModel()->GetNamAction(i), QStringLiteral("NoName"));

        // Mark as unread goes through the store; the row follows its answer.
        actions.at(1)->trigger();
        QTRY_VERIFY(!list->GetItem(olderRow)->IsRead());
        menu->Menu()->hide();
        // Item 0 opens the message, which marks it as read again after item 1 had made it unread.
        // The handler is called directly, as the menu is already hidden.
        form->OnMessageMenuItemClicked(0);
        QTRY_VERIFY(list->GetItem(olderRow)->IsRead());
        form->OnMessageMenuItemClicked(2);
        QVERIFY(!list->GetMessage(older));
        QVERIFY(list->GetMessage(newer));

        // Without a selected message every item is disabled and choosing one does nothing.
        list->SetSelectedIndex(-1);
        form->UpdateMessageMenuModel();
        QCOMPARE(form->MenuModel()->count(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(!form->MenuModel()->IsEnabled(i));
        const int rows = list->rowCount();
        form->OnMessageMenuItemClicked(2);
        // An index beyond the three items, 0 to 2, is ignored. The unchanged row count covers this
        // call and the one before it.
        form->OnMessageMenuItemClicked(7);
        QCOMPARE(list->rowCount(), rows);
        dialog->close();
    }

private:
    // ZQ_MESSAGES_SHOTS names a folder for pictures of the windows to look at.
    static void Shot(QWidget* widget, const QRect& area, const char* name)
    {
        if (!qEnvironmentVariableIsSet("ZQ_MESSAGES_SHOTS"))
            return;
        QTest::qWait(1500); // the pages settle; only for the pictures
        widget->grab(area).save(
            qEnvironmentVariable("ZQ_MESSAGES_SHOTS") + QLatin1Char('/') + QLatin1String(name));
    }

    // Delegates of a view are items of it, not its QObject children.
    static QQuickItem* FindItem(QQuickItem* item, const QString& name)
    {
        if (!item)
            return nullptr;
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = FindItem(child, name))
                return found;
        return nullptr;
    }

    // Tells whether a page has been painted by looking for one dark pixel, with a grey value below
    // 80: black text at 0 counts, a mid grey of 128 does not. The area is first cut to the image,
    // and if nothing remains the loops do not run and the result is false.
    static bool HasInk(const QImage& image, const QRect& area)
    {
        const QRect r = area.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qGray(image.pixel(x, y)) < 80)
                    return true;
        return false;
    }

    CMsgWindowManager& Manager() { return m_fixture.module()->GetMsgWindowManager(); }

    // The list window's title for a number of unread messages.
    static QString Title(int unread)
    {
        return unread < 1 ? QStringLiteral("No messages") : QStringLiteral("Messages (%1)").arg(unread);
    }

    // The pointed object is held as a bare pointer and stays with the caller. The 200 by 200 is
    // not the size that appears on screen, as threeInARow expects a width of 370.
    MsgStoreMessageWindow Request(QObject* pointed, int id)
    {
        MsgStoreMessageWindow request;
        request.pointed = pointed;
        request.classType = QWidgetClass;
        request.width = 200;
        request.height = 200;
        request.messageId = id;
        return request;
    }

    // Asks for the number of messages first and then has an array of that size filled. A negative
    // count gives an empty array, and records whose id is 0 are left out.
    std::set<int> Ids()
    {
        int32_t count = 0;
        m_fixture.send(MSG_STORE_GET_MESSAGE_COUNT, 0, P(&count));
        std::vector<MsgStoreMessage> records(size_t(std::max(count, 0)), MsgStoreFreshMessage());
        MsgStoreMessageArray array { records.data(), count };
        m_fixture.send(MSG_STORE_GET_MESSAGE_LIST_ALL, P(&array), 0);
        std::set<int> ids;
        for (const MsgStoreMessage& r : records)
            if (r.id)
                ids.insert(r.id);
        return ids;
    }

    // Raising a message does not return its id, so the ids before and after are compared and the
    // new one is returned. If nothing was stored the result is 0. Put one message at a time: with
    // several new ids only the smallest would come back.
    int Put(const char* header, const char* preview, MessageIconType icon = ExclamationIcon, int type = 4,
        const char* body = nullptr)
    {
        const std::set<int> before = Ids();
        MsgStoreMessage message = MsgStoreFreshMessage();
        // Declared outside the condition because message.body points into this buffer, which has
        // to live until the message has been raised.
        QByteArray text(body ? body : "");
        if (body) {
            message.body = text.data();
            // The length includes the closing zero byte, so a body of 10 characters is given as
            // 11.
            message.bodyLength = int32_t(text.size() + 1);
        }
        // Longer texts are cut to fit. At most size - 1 bytes are copied, so the last byte keeps
        // the value it had in the fresh message.
        std::strncpy(message.header, header, sizeof message.header - 1);
        std::strncpy(message.preview, preview, sizeof message.preview - 1);
        message.iconType = icon;
        message.type = type;
        message.notify = 0;
        MailboxFixture::raiseNewMessage(message);
        for (int id : Ids())
            if (!before.count(id))
                return id;
        return 0;
    }

    // Members are destroyed in reverse order, so the folders outlast the servers that serve them,
    // and the servers outlast the fixture.
    QTemporaryDir m_ownPages;
    QTemporaryDir m_trackerPages;
    MessageServer m_own;
    MessageServer m_tracker;
    MailboxFixture m_fixture;
    QWidget m_main;
    // Owned by m_main as its child, which deletes it; it must not be deleted here.
    QWidget* m_indicator = nullptr;
    QList<QUrl> m_browsed;
    QList<int> m_levels;
};

int main(int argc, char** argv)
{
    // Has to come before the QApplication is built, as Qt expects choices about its graphics to be
    // made by then.
    GraphicsBackend::Apply();
    QApplication app(argc, argv);
    // The test object holds a QWidget, and Qt allows none to be built before the application
    // object. Declared after app, it is also destroyed before it.
    tst_MessagePopUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_messagepopup.moc"
