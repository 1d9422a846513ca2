// The news windows on the kit's fake core, offscreen: the body window a news request opens, its
// links and its lifetime.

#include "api/brandingmessages.h"
#include "api/brandingrecords.h"
#include "api/mainwindowmessages.h"
#include "api/newsmessages.h"
#include "api/transportconfig.h"
#include "api/transportmessages.h"
#include "gui/combo/qmlcombobox.h"
#include "gui/models/fontmodel.h"
#include "gui/quick/qmltypes.h"
#include "modules/news/module/cnewsfeedmodule.h"
#include "modules/news/store/cnewsmanager.h"
#include "modules/news/store/csinglelanguagenewsmanager.h"
#include "modules/news/store/csinglenews.h"
#include "modules/news/tests/newsexports.h"
#include "modules/news/windows/formnewsbody.h"
#include "modules/news/windows/newsformdialog.h"
#include "modules/news/windows/newsmodel.h"
#include "modules/news/windows/newsvotewidget.h"
#include "modules/news/windows/zqfooternews.h"
#include "services/richtext/qmlnewsbodyedit.h"
#include "testsupport/fakecore.h"
#include "testsupport/qmllint.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <cstring>

using namespace NewsfeedModule;

namespace {

// AddNews() adds the id to this in seconds, so news 1 is stamped 10:00:01 UTC and each id gets a
// time of its own.
constexpr int64_t kTime = 1767607200; // 2026-01-05 10:00 UTC

// Catches what the program hands the system browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // setUrlHandler() finds this by the name "open" through the meta-object, so it has to stay a
    // slot taking one QUrl. A rename must reach the string in initTestCase() too.
    void open(const QUrl& url) { urls << url; }
};

// Counts visible windows alone, so a dialog that is hidden but not yet deleted is already out of
// the list. The order is that of topLevelWidgets(), which promises none.
QList<NewsFormDialog*> BodyWindows()
{
    QList<NewsFormDialog*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<NewsFormDialog*>(widget); dialog && dialog->isVisible())
            windows << dialog;
    return windows;
}

// Searches the whole item tree by objectName. Null means either that the QML has no root object or
// that no item bears the name.
QQuickItem* Item(QQuickWidget* view, const char* name)
{
    return view->rootObject() ? view->rootObject()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

// The centre of an item in the view's coordinates.
QPoint Centre(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// The first point of the body text over a link, in the view's coordinates.
QPoint LinkPoint(Common::QmlNewsBodyEdit* body)
{
    // Scans row by row on a grid of 3 pixels and tests each point with AnchorAt(). With no hit the
    // result is (-1, -1), which bodyLinks() recognises by its negative x.
    for (int y = 2; y < int(body->height()); y += 3)
        for (int x = 2; x < int(body->width()); x += 3)
            if (!body->AnchorAt(QPointF(x, y)).isEmpty())
                return body->mapToScene(QPointF(x, y)).toPoint();
    return QPoint(-1, -1);
}

} // namespace

// All tests share one fake core and one started module, so a test must not rely on news or windows
// left by another: cleanup() closes the windows, empties the browser's list and destroys the
// stores after each test function and each data row.
class tst_NewsWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void bodyWindow();
    void bodyLinks_data();
    void bodyLinks();
    void bodyWindowsPerRequest();
    void bodyTextInTheFormsFace();
    void hugeItemOpensCutWithANote();
    void bodyCutsBetweenTagsAndEntities_data();
    void bodyCutsBetweenTagsAndEntities();
    void voteClicks_data();
    void voteClicks();
    void votePictures();
    void footer();
    void formsLint();

private:
    // Valid once initTestCase() has started the module. The cast gives null if GetModule() holds
    // nothing or some other type.
    CNewsfeedModule* module() const { return dynamic_cast<CNewsfeedModule*>(GetModule()); }
    CSingleLanguageNewsManager* store()
    {
        // Test news goes into the "eng" container, and NI_SHOW_NEWS then asks for it by id alone.
        return module()->GetNewsManager()->GetNewsContainer(QStringLiteral("eng"));
    }
    void AddNews(int id, const QString& title, const QStringList& body)
    {
        auto news = std::make_shared<CSingleNews>(
            id, long(kTime + id), title, false, std::vector<QString>(), true, true, body.join(QString()));
        // The fragments are handed over ready made, so a test decides itself where they split and
        // which of them are links. hugeItemOpensCutWithANote() goes through SetNewsBody() instead,
        // to have the store do that work.
        news->SetBodyHTMLList(body);
        store()->AddNews(news, true);
    }

    ZqTest::FakeCore m_core;
    // QDesktopServices does not own its handler, so cleanupTestCase() unregisters this object
    // before it is destroyed.
    UrlCatcher m_browser;
};

void tst_NewsWindows::initTestCase()
{
    QVERIFY(m_core.start<CNewsfeedModule>());
    // The module's question for the product name is answered by filling the struct that p1 points
    // to. bodyWindow() expects this name as the title of each window.
    m_core.answer(CORE_GET_CUSTOMIZE_NAME, [](ZQ_WPARAM p1, ZQ_LPARAM) {
        auto* name = reinterpret_cast<csmNameCompany*>(p1);
        const QString product = QStringLiteral("NewsTestTerminal");
        // memcpy() counts bytes and UTF-16 takes two per unit: the 16 characters of the name make
        // 32 bytes.
        std::memcpy(name->productName, product.utf16(), size_t(product.size()) * 2);
        return 0;
    });
    // Only loopback servers, though no client runs without the module's thread.
    TransportConfig config;
    // Zeroing first gives the fields not set below a defined value and ends the strings.
    std::memset(&config, 0, sizeof config);
    std::strcpy(config.newsHostFirst, "127.0.0.1");
    config.newsPortFirst = 9;
    std::strcpy(config.newsHostSecond, "127.0.0.1");
    config.newsPortSecond = 9;
    ZQEvent event;
    std::memset(static_cast<void*>(&event), 0, sizeof event);
    event.code = 1001;
    event.data = &config;
    // The event only points to config, a local variable, so config must stay in scope until this
    // call returns.
    QCOMPARE(module()->DoCoreReciveEvent(event), 0);
    // "file" is caught as well, so that a file link opened by mistake shows up in the list and
    // fails bodyLinks() instead of reaching the desktop.
    for (const char* scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_browser, "open");
}

void tst_NewsWindows::cleanupTestCase()
{
    for (const char* scheme : { "http", "https", "mailto", "file" })
        QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void tst_NewsWindows::cleanup()
{
    ::ReceiveMessage(nullptr, CORE_MWINDOW_SESSION_CLOSE, 0, 0);
    // Closing may need the event loop, so this waits. The windows go before DestroyStores() takes
    // the news away; if one stays, the macro returns here and the rest of the cleanup is skipped.
    QTRY_VERIFY(BodyWindows().isEmpty());
    m_browser.urls.clear();
    module()->GetNewsManager()->DestroyStores();
}

void tst_NewsWindows::bodyWindow()
{
    const QString shortTitle = QStringLiteral("EUR rises");
    const QString longTitle
        = QStringLiteral("A headline long enough to wrap over several lines of the body "
                         "window: EUR rises against the dollar while GBP falls, "
                         "and the metals stay where they were all week long, as the desks "
                         "expected before the figures of the morning came out");
    AddNews(1, shortTitle, { QStringLiteral("The body.") });
    AddNews(2, longTitle, { QStringLiteral("The body.") });
    QCOMPARE(::ReceiveMessage(nullptr, NI_SHOW_NEWS, 1, 0), 0);
    QCOMPARE(::ReceiveMessage(nullptr, NI_SHOW_NEWS, 2, 0), 0);
    QTRY_COMPARE(BodyWindows().size(), 2);
    NewsFormDialog* first = BodyWindows().at(0);
    NewsFormDialog* second = BodyWindows().at(1);
    // The list of windows has no fixed order, so the title decides which is which. The context
    // property begins with the bare title, while the headline item puts the time in front of it.
    if (!first->Body()->rootContext()->contextProperty("newsTitle").toString().startsWith(shortTitle))
        std::swap(first, second);
    for (NewsFormDialog* dialog : { first, second }) {
        QCOMPARE(dialog->minimumSize(), QSize(640, 480));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("NewsTestTerminal"));
        dialog->resize(640, 480);
    }
    // The QML root takes the new size only after the resize has been handled. The geometry
    // compared below is meaningful only when both windows have reached 480.
    QTRY_COMPARE(first->Body()->rootObject()->height(), 480.0);
    QTRY_COMPARE(second->Body()->rootObject()->height(), 480.0);
    // AddNews() stamped news 1 with kTime + 1. The text is in local time, as the window's is, so
    // the test holds in any time zone; under UTC it reads "10:00 05.01".
    const QString time = QDateTime::fromSecsSinceEpoch(kTime + 1).toString(QStringLiteral("hh:mm dd.MM"));
    QQuickItem* headline = Item(first->Body(), "headlineText");
    QVERIFY(headline);
    QCOMPARE(headline->property("text").toString(), time + QStringLiteral("  ") + shortTitle);
    // The long headline wraps and pushes the body down by what it grew.
    QQuickItem* shortFrame = Item(first->Body(), "bodyFrame");
    QQuickItem* longFrame = Item(second->Body(), "bodyFrame");
    QQuickItem* longHeadline = Item(second->Body(), "headlineText");
    // Makes sure that the long title really wraps at this width. Without it the comparisons below
    // could pass with a growth of zero.
    QVERIFY(longHeadline->height() > 2 * headline->height());
    const qreal grown = longHeadline->height() - headline->height();
    QCOMPARE(longFrame->y(), shortFrame->y() + grown);
    // The frame loses in height what it gained in y, so its bottom edge stays put: a headline
    // taller by 60 moves the top down by 60 and leaves 60 less for the body.
    QCOMPARE(longFrame->height(), shortFrame->height() - grown);
    QVERIFY(longFrame->y() >= Item(second->Body(), "headline")->y() + longHeadline->height());
    // The frame follows the window's height.
    first->resize(700, 600);
    // The second window is still 480 high, so its frame's height plus grown is what the first
    // frame had before. The step from 480 to 600 adds the 120.
    QTRY_COMPARE(shortFrame->height(), longFrame->height() + grown + 120);
    // Close closes, and the window goes once its holder lets it go.
    QPointer<NewsFormDialog> closing(first);
    QTest::mouseClick(first->Body(), Qt::LeftButton, {}, Centre(Item(first->Body(), "closeButton")));
    // The QPointer turns null when the dialog is destroyed, so this waits for its deletion and not
    // just for its hiding. From here on first and the items taken from its view are dangling.
    QTRY_VERIFY(closing.isNull());
    QCOMPARE(BodyWindows().size(), 1);
}

// An empty "opened" means that the browser must get nothing. "shown" is the plain text expected of
// the whole body, with the fragments joined and tags and entities resolved.
void tst_NewsWindows::bodyLinks_data()
{
    QTest::addColumn<QStringList>("body");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("shown");
    const QString web = QStringLiteral("http://news.example/eur?a=1&b=2");
    // The href is written with &amp; as HTML wants it, and the browser must get the decoded
    // address with a plain & between a=1 and b=2.
    QTest::newRow("http link") << QStringList { QStringLiteral("See "),
        QStringLiteral("<a href=\"http://news.example/eur?a=1&amp;b=2\">EUR</a>"), QStringLiteral(" now") }
                               << web << QStringLiteral("See EUR now");
    QTest::newRow("mailto link") << QStringList { QStringLiteral(
        "<a href=\"mailto:desk@news.example\">desk</a>") }
                                 << QStringLiteral("mailto:desk@news.example") << QStringLiteral("desk");
    // This is still a real anchor, so LinkPoint() finds it and the click is made. What is tested
    // is that the click opens nothing.
    QTest::newRow("file link is ignored")
        << QStringList { QStringLiteral("<a href=\"file:///etc/passwd\">passwd</a>") } << QString()
        << QStringLiteral("passwd");
    // The store escapes the server's text: markup in a body shows as text, nothing to click.
    QTest::newRow("escaped markup") << QStringList {
        QStringLiteral("&lt;a href=\"file:///etc/passwd\"&gt;x&lt;/a&gt;")
    } << QString() << QStringLiteral("<a href=\"file:///etc/passwd\">x</a>");
}

void tst_NewsWindows::bodyLinks()
{
    QFETCH(QStringList, body);
    QFETCH(QString, opened);
    QFETCH(QString, shown);
    AddNews(5, QStringLiteral("Links"), body);
    QCOMPARE(::ReceiveMessage(nullptr, NI_SHOW_NEWS, 5, 0), 0);
    QTRY_COMPARE(BodyWindows().size(), 1);
    NewsFormDialog* dialog = BodyWindows().first();
    dialog->resize(640, 480);
    auto* text = qobject_cast<Common::QmlNewsBodyEdit*>(Item(dialog->Body(), "bodyText"));
    QVERIFY(text);
    // LinkPoint() scans the item's width and height, so it would find nothing before the item has
    // been laid out.
    QTRY_VERIFY(text->width() > 100);
    QCOMPARE(text->Document()->toPlainText(), shown);
    const QPoint link = LinkPoint(text);
    // Having no link to click is accepted only if the row expects nothing to open and its body
    // holds no real anchor. Otherwise a link that failed to appear would pass unnoticed. The
    // escaped row ends here, since its body has "&lt;a " and not "<a ".
    if (link.x() < 0) {
        QVERIFY(opened.isEmpty());
        QVERIFY(!body.join(QString()).contains(QLatin1String("<a ")));
        return;
    }
    QTest::mouseClick(dialog->Body(), Qt::LeftButton, {}, link);
    if (opened.isEmpty())
        QVERIFY(m_browser.urls.isEmpty());
    else
        QCOMPARE(m_browser.urls, QList<QUrl> { QUrl(opened) });
    // The view stays where it is.
    QCOMPARE(text->Document()->toPlainText(), shown);
    QVERIFY(dialog->isVisible());
}

// The body is drawn in the face of the forms, not in the typewriter face of the body's own
// element.
void tst_NewsWindows::bodyTextInTheFormsFace()
{
    AddNews(6, QStringLiteral("Face"), { QStringLiteral("The body in the forms' face.") });
    QCOMPARE(::ReceiveMessage(nullptr, NI_SHOW_NEWS, 6, 0), 0);
    QTRY_COMPARE(BodyWindows().size(), 1);
    auto* text = qobject_cast<Common::QmlNewsBodyEdit*>(Item(BodyWindows().first()->Body(), "bodyText"));
    QVERIFY(text);
    Model::FontModel fonts;
    QCOMPARE(text->font().family(), fonts.GetFamily(Model::FontModel::FontNewsStandartLabel));
    QCOMPARE(text->font().pixelSize(), fonts.GetSize(Model::FontModel::FontNewsStandartLabel));
    // Guards the comparison above: if both fonts had the same family, the test could not tell
    // which of them the body uses.
    QVERIFY(text->font().family() != fonts.GetFamily(Model::FontModel::FontNewsBody));
    QVERIFY(!QFontInfo(text->font()).fixedPitch());
}

// A body of a megabyte under a headline of 200,000 characters: the window holds a bounded part
// of each, the body with a note that it was cut, and it answers its Close button.
void tst_NewsWindows::hugeItemOpensCutWithANote()
{
    const QString title = QStringLiteral("EUR ") + QString(200000, QLatin1Char('t'));
    QString body;
    // Round 0 adds 11 characters of "EUR link 0 ", 1000 letters and a space, 1012 in all. The 1024
    // rounds come to 1,038,250 characters.
    for (int i = 0; i < 1024; ++i)
        body += QStringLiteral("EUR link %1 ").arg(i) + QString(1000, QLatin1Char('b')) + QLatin1Char(' ');
    auto news = std::make_shared<CSingleNews>(
        8, long(kTime + 8), title, false, std::vector<QString>(), true, false, QString());
    // The item goes in without a body, and before SetNewsBody(), which names it only by its id.
    store()->AddNews(news, true);
    // As the client hands it over: the store links the body.
    store()->SetNewsBody(8, body);
    QCOMPARE(::ReceiveMessage(nullptr, NI_SHOW_NEWS, 8, 0), 0);
    QTRY_COMPARE(BodyWindows().size(), 1);
    NewsFormDialog* dialog = BodyWindows().first();
    dialog->resize(640, 480);
    auto* text = qobject_cast<Common::QmlNewsBodyEdit*>(Item(dialog->Body(), "bodyText"));
    QVERIFY(text);
    QTRY_VERIFY(text->width() > 100);
    const QString shown = text->Document()->toPlainText();
    // The text measured here includes the note at its end, so the note has to fit within the limit
    // too.
    QVERIFY2(shown.size() <= NewsfeedModule::FormNewsBody::MaxBodyCharacters,
        qPrintable(QString::number(shown.size())));
    QVERIFY(shown.endsWith(QStringLiteral("[") + QChar(0x2026) + QStringLiteral("]")));
    QVERIFY(shown.startsWith(QStringLiteral("EUR link 0 bbb")));
    const QString headline = Item(dialog->Body(), "headlineText")->property("text").toString();
    // The headline starts with the time, "hh:mm dd.MM" and two spaces, which is 13 characters. The
    // allowance of 20 leaves 7 to spare beyond the cut title.
    QVERIFY(headline.size() <= NewsfeedModule::FormNewsBody::MaxTitleCharacters + 20);
    QVERIFY(headline.contains(QStringLiteral("EUR tttt")));
    QPointer<NewsFormDialog> closing(dialog);
    QTest::mouseClick(dialog->Body(), Qt::LeftButton, {}, Centre(Item(dialog->Body(), "closeButton")));
    QTRY_VERIFY(closing.isNull());
}

void tst_NewsWindows::bodyCutsBetweenTagsAndEntities_data()
{
    QTest::addColumn<QStringList>("fragments");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("kept");
    // The note comes as a fragment of its own after the kept text, and the rows below show that
    // its length does not count towards the limit.
    const QString note = QStringLiteral("<br><br>[") + QChar(0x2026) + QStringLiteral("]");
    // 3 + 2 characters just reach the limit of 5. Nothing is lost, so no note is added.
    QTest::newRow("fits") << QStringList { "abc", "de" } << 5 << QStringList { "abc", "de" };
    QTest::newRow("in the text") << QStringList { "abcdef" } << 3 << QStringList { "abc", note };
    // Markup counts towards the limit: five characters reach "ab<a ", inside the tag, so the cut
    // moves back to before the "<" and keeps "ab".
    QTest::newRow("in a tag") << QStringList { "ab<a href=\"x\">c</a>" } << 5 << QStringList { "ab", note };
    // Four characters would end at "ab&a". Half an entity would show as stray text, so the cut
    // moves back to before the "&".
    QTest::newRow("in an entity") << QStringList { "ab&amp;c" } << 4 << QStringList { "ab", note };
    // The limit runs over all fragments together: "abc" uses 3 of 5, which leaves 2 for "de".
    QTest::newRow("in the second fragment")
        << QStringList { "abc", "defg" } << 5 << QStringList { "abc", "de", note };
    // The limit falls exactly between two fragments. The second is dropped whole, with no empty
    // fragment in its place, but the note still tells of it.
    QTest::newRow("at a fragment's end") << QStringList { "abc", "def" } << 3 << QStringList { "abc", note };
}

void tst_NewsWindows::bodyCutsBetweenTagsAndEntities()
{
    QFETCH(QStringList, fragments);
    QFETCH(int, limit);
    QFETCH(QStringList, kept);
    QCOMPARE(NewsfeedModule::FormNewsBody::CutBody(fragments, limit), kept);
}

// Asking twice for the same news opens two windows; the first is not reused.
void tst_NewsWindows::bodyWindowsPerRequest()
{
    AddNews(9, QStringLiteral("Twice"), { QStringLiteral("Body") });
    QCOMPARE(::ReceiveMessage(nullptr, NI_SHOW_NEWS, 9, 0), 0);
    QCOMPARE(::ReceiveMessage(nullptr, NI_SHOW_NEWS, 9, 0), 0);
    QTRY_COMPARE(BodyWindows().size(), 2);
    QPointer<NewsFormDialog> a(BodyWindows().at(0));
    QPointer<NewsFormDialog> b(BodyWindows().at(1));
    // An unknown id opens nothing.
    QCOMPARE(::ReceiveMessage(nullptr, NI_SHOW_NEWS, 404, 0), 0);
    QCOMPARE(BodyWindows().size(), 2);
    // The session's end deletes the holders, and each its window.
    QCOMPARE(::ReceiveMessage(nullptr, CORE_MWINDOW_SESSION_CLOSE, 0, 0), 0);
    // Checked without waiting: the windows must be gone by the time the session message returns,
    // not at some later turn of the event loop.
    QVERIFY(a.isNull());
    QVERIFY(b.isNull());
}

void tst_NewsWindows::voteClicks_data()
{
    QTest::addColumn<QString>("clicks"); // "1": first button, "2": second
    // 0 is the first button, 1 the second and 2 no vote.
    QTest::addColumn<int>("mark");
    QTest::addColumn<int>("finished");
    QTest::newRow("none") << QString() << 2 << 0;
    QTest::newRow("first") << QStringLiteral("1") << 0 << 1;
    // A second click on the chosen button does not release it, yet it signals editingFinished
    // again, hence 2 signals with the mark still 0.
    QTest::newRow("first twice keeps it") << QStringLiteral("11") << 0 << 2;
    QTest::newRow("first then second") << QStringLiteral("12") << 1 << 2;
    QTest::newRow("second then first") << QStringLiteral("21") << 0 << 2;
}

void tst_NewsWindows::voteClicks()
{
    QFETCH(QString, clicks);
    QFETCH(int, mark);
    QFETCH(int, finished);
    NewsfeedModule::NewsVoteWidget widget(QSize(230, 25), QStringLiteral("EUR"));
    QCOMPARE(widget.size(), QSize(230, 25));
    QCOMPARE(widget.sizeHint(), QSize(230, 25));
    QCOMPARE(widget.FirstButton()->text(), GetModule()->tr("ne0005") + QStringLiteral(" EUR"));
    QCOMPARE(widget.SecondButton()->text(), GetModule()->tr("ne0006") + QStringLiteral(" EUR"));
    QCOMPARE(widget.FirstButton()->size(), QSize(96, 16));
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy done(&widget, &NewsfeedModule::NewsVoteWidget::editingFinished);
    for (QChar click : clicks)
        QTest::mouseClick(
            click == QLatin1Char('1') ? widget.FirstButton() : widget.SecondButton(), Qt::LeftButton);
    QCOMPARE(widget.mark(), mark);
    QCOMPARE(widget.FirstButton()->isChecked(), mark == 0);
    QCOMPARE(widget.SecondButton()->isChecked(), mark == 1);
    // Compared before setMark(5) below, so the count covers the clicks alone.
    QCOMPARE(done.count(), finished);
    // Anything but 0 and 1 is no vote.
    widget.setMark(5);
    QCOMPARE(widget.mark(), 2);
    QVERIFY(!widget.FirstButton()->isChecked() && !widget.SecondButton()->isChecked());
}

// The buttons draw the normal pictures, and the pressed ones once chosen.
void tst_NewsWindows::votePictures()
{
    NewsfeedModule::NewsVoteWidget widget(QSize(230, 25), QString());
    // grab() renders the widget into a picture by itself, so this test needs no shown window. It
    // is taken anew on each call and so follows setMark().
    const auto middle = [&widget](QPushButton* button) {
        // Left of the title, in the first row inside the border.
        return widget.grab().toImage().pixelColor(
            button->geometry().left() + 5, button->geometry().top() + 1);
    };
    // Row 1 of the picture matches the row that middle() samples. Column 0 can stand for the
    // button's column 5 as long as the picture has one colour along that row.
    const auto piece = [](const char* name) { return QImage(QLatin1String(name)).pixelColor(0, 1); };
    const QColor forNormal = piece(":/middleButtonForNormal.png");
    const QColor forPressed = piece(":/middleButtonForPressed.png");
    const QColor againstNormal = piece(":/middleButtonAgainstNormal.png");
    const QColor againstPressed = piece(":/middleButtonAgainstPressed.png");
    // A missing picture gives an invalid colour, and two missing ones would compare equal. This
    // stops the test before such colours make the checks below meaningless.
    QVERIFY(forPressed.isValid() && forPressed != forNormal && againstPressed != againstNormal);
    QCOMPARE(middle(widget.FirstButton()), forNormal);
    QCOMPARE(middle(widget.SecondButton()), againstNormal);
    widget.setMark(0);
    QCOMPARE(middle(widget.FirstButton()), forPressed);
    QCOMPARE(middle(widget.SecondButton()), againstNormal);
    widget.setMark(1);
    QCOMPARE(middle(widget.FirstButton()), forNormal);
    QCOMPARE(middle(widget.SecondButton()), againstPressed);
}

void tst_NewsWindows::footer()
{
    ZqFooterNews footer;
    // Only the width is set here. The footer brings its own height, which must be that of its
    // background picture.
    footer.resize(400, footer.height());
    QCOMPARE(footer.height(), QImage(QStringLiteral(":/backgroundFooterNews.png")).height());
    const auto label = [&footer](const char* name) { return footer.findChild<QLabel*>(QLatin1String(name)); };
    for (const char* name : { "forValue", "againstValue", "totalValue" })
        QCOMPARE(label(name)->text(), QStringLiteral("0"));
    QCOMPARE(label("forValue")->palette().color(QPalette::WindowText), QColor(QStringLiteral("#259c30")));
    QCOMPARE(label("againstValue")->palette().color(QPalette::WindowText), QColor(QStringLiteral("#cb2f2f")));
    const QImage background(QStringLiteral(":/backgroundFooterNews.png"));
    // Column 390 is right of every label.
    const auto at = [&footer](int y) { return footer.grab().toImage().pixelColor(390, y); };
    // Before any votes the footer is plain, with a grey line on top and white below, and the
    // picture is not drawn.
    QCOMPARE(at(0), QColor(226, 226, 226));
    QCOMPARE(at(10), QColor(Qt::white));
    footer.SetProperties(1, 0, 1, QStringLiteral("Buy"));
    QCOMPARE(label("forValue")->text(), QStringLiteral("1"));
    QCOMPARE(label("recommendation")->text(), QStringLiteral("Buy"));
    // With a total of 1 the picture appears. Its column 0 is compared with the footer's column
    // 390, so each row of it has to keep one colour across the width.
    QCOMPARE(at(0), background.pixelColor(0, 0));
    QCOMPARE(at(10), background.pixelColor(0, 10));
    // The total decides and not the single votes: 1 for and 1 against with a total of 0 bring the
    // white back.
    footer.SetProperties(1, 1, 0, QStringLiteral("Even"));
    QCOMPARE(label("totalValue")->text(), QStringLiteral("0"));
    QCOMPARE(at(10), QColor(Qt::white));
}

// The news window's and the body window's forms.
void tst_NewsWindows::formsLint()
{
    // Without the tool the test fails instead of being skipped, so an incomplete setup cannot pass
    // for clean forms.
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    Gui::QmlTypes::RegisterComponents();
    Gui::QmlTypes::RegisterToggleButton();
    // qmllint reads the documents without running the program, so it cannot see types registered
    // from C++. These entries describe them from their meta-objects, with the QML name and the
    // base type.
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &NewsfeedModule::NewsModel::staticMetaObject, "NewsModel", "QAbstractListModel", false },
        { &Common::RichTextItem::staticMetaObject, "RichTextItem", "QQuickPaintedItem", false },
        { &Common::QmlNewsBodyEdit::staticMetaObject, "QmlNewsBodyEdit", "Common::RichTextItem", true },
        { &Gui::QmlBaseComboBox::staticMetaObject, "QmlBaseComboBox", "QQuickPaintedItem", false },
        { &Gui::QmlComboBox::staticMetaObject, "QmlComboBox", "Gui::QmlBaseComboBox", true } });
    // ZQ_NEWS_QML_DIR must be defined by the build as a string literal, since QStringLiteral needs
    // one at compile time.
    const QString source = QStringLiteral(ZQ_NEWS_QML_DIR);
    const QStringList files = ZqTest::QmlLint::Documents(source);
    // Without this check a wrong or empty directory would leave little or nothing to lint, and the
    // test could pass without reading these forms.
    for (const char* name :
        { "FormNews.qml", "FormNewsBody.qml", "BaseRowNewsTable.qml", "BaseRowBodyNewsTable.qml" })
        QVERIFY(files.contains(QDir(source).filePath(QLatin1String(name))));
    QByteArray output;
    QVERIFY2(lint.Run(files, { source }, &output), output.constData());
}

// With the widgets module in use this macro creates a QApplication, which the dialogs need. The
// .moc include has to follow because the Q_OBJECT classes are declared in this .cpp.
QTEST_MAIN(tst_NewsWindows)
#include "tst_newswindows.moc"
