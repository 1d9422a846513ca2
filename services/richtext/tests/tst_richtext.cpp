/*
 * Tests the rich text items and the text edit's context menu. initTestCase loads one QML form into
 * a view, and the tests for links, selection and news share its two items, so a test that changes
 * their state affects later ones. The remaining tests create their own objects, which need no
 * window. Mouse tests get their coordinates from Centre, which asks the document layout where a
 * word lies.
 */
#include "framework/module/moduleexports.h"
#include "services/richtext/czqtextedit.h"
#include "services/richtext/qmlnewsbodyedit.h"
#include "services/richtext/qmltextedit.h"
#include "testsupport/testmetadata.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDesktopServices>
#include <QMenu>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

namespace {
// A stub module whose handlers do nothing and return 0.
class RichTextTestModule : public CModule
{
public:
    static constexpr ModuleMetadata Metadata = ZqTest::TestMetadata("RichTextTestModule");
    int DoReceiveMessageWrap(void*, unsigned, ZQ_WPARAM, ZQ_LPARAM) override { return 0; }
    int DoInitialize(bool) override { return 0; }
};

// The message lies at the form's origin and the news item starts at y 150, below the message's 100
// units, so the two do not overlap. The message holds one web link and one link to a local file,
// for the click test.
const char* const Form = R"(
import QtQuick
import ZqComponent 1.0
Rectangle {
    width: 400; height: 300
    QmlTextEdit {
        objectName: "message"
        width: 300; height: 100
        textFormat: QmlTextEdit.RichText
        text: "<p>Read the <a href='https://example.com/terms'>terms</a> and the <a href='file:///etc/passwd'>file</a>.</p>"
    }
    QmlNewsBodyEdit {
        objectName: "news"
        y: 150; width: 300; height: 100
    }
}
)";
} // namespace

ZQ_DECLARE_MODULE(RichTextTestModule)

class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // Must remain a slot with this name and a QUrl parameter, because QDesktopServices finds it by
    // the string "open".
    void open(const QUrl& url) { opened << url; }
};

// The rich text items of the QML forms, shown in a QQuickWidget offscreen.
class tst_RichText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void formShowsRichTextWithLinks();
    void hoverAndClickOnLinks();
    void selectionFollowsTheFlag();
    void settingTextAlwaysSignals();
    void formatAppliesToLaterTexts();
    void heightFollowsTheText();
    void newsSpacesAreKept_data();
    void newsSpacesAreKept();
    void newsFontMeasures();
    void contextMenuOfReadOnlyText();
    void contextMenuCaptionsAndActions();

private:
    QPoint Centre(const QString& anchorText) const;
    QQuickWidget* m_view = nullptr;
    Common::QmlTextEdit* m_message = nullptr;
    Common::QmlNewsBodyEdit* m_news = nullptr;
};

void tst_RichText::initTestCase()
{
    // Has to come before the form is loaded, since the form imports ZqComponent.
    Common::QmlTextEdit::RegisterTypes();
    m_view = new QQuickWidget;
    m_view->setResizeMode(QQuickWidget::SizeViewToRootObject);
    QQmlComponent component(m_view->engine());
    component.setData(Form, QUrl());
    // A QML error in the form stops the run here with its message, before a null root object is
    // used.
    QVERIFY2(component.isReady(), qPrintable(component.errorString()));
    m_view->setContent(QUrl(), &component, component.create());
    m_view->show();
    // Painting and mouse events need a window that is really shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The lookup is by objectName and gives null if the name or the type does not match.
    m_message = m_view->rootObject()->findChild<Common::QmlTextEdit*>("message");
    m_news = m_view->rootObject()->findChild<Common::QmlNewsBodyEdit*>("news");
    QVERIFY(m_message);
    QVERIFY(m_news);
}

void tst_RichText::cleanupTestCase()
{
    // The two item pointers refer to objects inside the view's form, so they are not deleted on
    // their own.
    delete m_view;
}

// Where the text of a link is laid out, in the form's coordinates.
QPoint tst_RichText::Centre(const QString& anchorText) const
{
    QTextDocument* document = m_message->Document();
    // One past the first letter, so the point lies inside the word and not on its border. "terms"
    // begins at 9 in "Read the terms and the file.", which gives position 10.
    const int at = document->toPlainText().indexOf(anchorText) + 1;
    QTextCursor cursor(document);
    cursor.setPosition(at);
    const QTextBlock block = cursor.block();
    // A block's layout counts from the start of the block, hence the subtraction of its position.
    const QTextLine line = block.layout()->lineForTextPosition(at - block.position());
    const QPointF inBlock(line.cursorToX(at - block.position()), line.y() + line.height() / 2);
    // The point goes from line to block to document. With a document margin of 0 that is already
    // the item's coordinate, and mapToScene takes it to the form.
    const QPointF inItem = inBlock + document->documentLayout()->blockBoundingRect(block).topLeft();
    return m_message->mapToScene(inItem).toPoint();
}

void tst_RichText::formShowsRichTextWithLinks()
{
    // The form writes the attribute in single quotes; toHtml produces double quotes, which shows
    // that the text was parsed and written out again.
    QVERIFY(m_message->text().contains(QLatin1String("href=\"https://example.com/terms\"")));
    QCOMPARE(m_message->Document()->toPlainText(), QStringLiteral("Read the terms and the file."));
    const QImage frame = m_view->grabFramebuffer();
    bool dark = false;
    // Black text on white must give at least one pixel darker than mid grey in the upper left 200
    // by 30 pixels, where the first line starts.
    for (int x = 0; x < 200 && !dark; ++x)
        for (int y = 0; y < 30 && !dark; ++y)
            dark = qGray(frame.pixel(x, y)) < 128;
    QVERIFY2(dark, "the text is painted");
}

void tst_RichText::hoverAndClickOnLinks()
{
    QSignalSpy over(m_message, &Common::RichTextItem::isMouseOverLinkChanged);
    const QPoint terms = Centre(QStringLiteral("terms"));
    const QPoint plain = Centre(QStringLiteral("Read"));
    QVERIFY(!m_message->AnchorAt(m_message->mapFromScene(plain)).size());
    QCOMPARE(
        m_message->AnchorAt(m_message->mapFromScene(terms)), QStringLiteral("https://example.com/terms"));
    // Starting on plain text leaves the flag false and emits nothing, so the two signals counted
    // below are one for entering the link and one for leaving it.
    QTest::mouseMove(m_view, plain);
    QTest::mouseMove(m_view, terms);
    // The wait lets the event loop deliver the hover event before the check fails.
    QTRY_VERIFY(m_message->isMouseOverLink());
    QTest::mouseMove(m_view, plain);
    QTRY_VERIFY(!m_message->isMouseOverLink());
    QCOMPARE(over.count(), 2);

    LinkCatcher catcher;
    // With a handler set for both schemes, Qt passes the address to the catcher instead of
    // starting a program. An address of either scheme that gets through is therefore recorded.
    for (const char* scheme : { "https", "file" })
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");
    QTest::mouseClick(m_view, Qt::LeftButton, {}, terms);
    QTest::mouseClick(m_view, Qt::LeftButton, {}, Centre(QStringLiteral("file")));
    // The handlers are removed while the catcher still exists, as it is a local object.
    for (const char* scheme : { "https", "file" })
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    // A link to a local file is not opened.
    QCOMPARE(catcher.opened, QList<QUrl>({ QUrl(QStringLiteral("https://example.com/terms")) }));
}

void tst_RichText::selectionFollowsTheFlag()
{
    const QPoint from = Centre(QStringLiteral("Read"));
    const QPoint to = Centre(QStringLiteral("and"));
    // The press sets the anchor at "Read" and the move extends the selection towards "and"; the
    // release changes nothing.
    QTest::mousePress(m_view, Qt::LeftButton, {}, from);
    QTest::mouseMove(m_view, to);
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, to);
    QVERIFY(!m_message->SelectedText().isEmpty());

    QSignalSpy flag(m_message, &Common::QmlTextEdit::isSelectionEnabledChanged);
    // Switching the flag off must also clear the selection made just above.
    m_message->setIsSelectionEnabled(false);
    QVERIFY(m_message->SelectedText().isEmpty());
    QTest::mousePress(m_view, Qt::LeftButton, {}, from);
    QTest::mouseMove(m_view, to);
    QTest::mouseRelease(m_view, Qt::LeftButton, {}, to);
    // With the flag off the press still places the cursor, but the move returns early, so no range
    // arises.
    QVERIFY(m_message->SelectedText().isEmpty());
    // The value is already false, so this second call must not signal and the count stays at 1.
    m_message->setIsSelectionEnabled(false);
    QCOMPARE(flag.count(), 1);
    // Restores the shared item for the tests that follow.
    m_message->setIsSelectionEnabled(true);
}

void tst_RichText::settingTextAlwaysSignals()
{
    Common::QmlTextEdit item;
    QSignalSpy changed(&item, &Common::RichTextItem::textChanged);
    item.setText(QStringLiteral("same"));
    // Setting an equal text is still a change to listeners, unlike the colour below.
    item.setText(QStringLiteral("same"));
    QCOMPARE(changed.count(), 2);
    QSignalSpy colour(&item, &Common::QmlTextEdit::textBackgroundChanged);
    // White is the initial background, so this call is silent and the single signal comes from
    // yellow.
    item.setTextBackground(Qt::white);
    item.setTextBackground(Qt::yellow);
    QCOMPARE(colour.count(), 1);
}

void tst_RichText::formatAppliesToLaterTexts()
{
    Common::QmlTextEdit item;
    item.setTextFormat(Common::RichTextItem::PlainText);
    // As plain text the tags are shown literally.
    item.setText(QStringLiteral("<b>bold</b>"));
    QCOMPARE(item.Document()->toPlainText(), QStringLiteral("<b>bold</b>"));
    QSignalSpy format(&item, &Common::RichTextItem::textFormatChanged);
    // The switch is expected to be silent and to leave the shown document alone. What changes at
    // once is text(), which now returns the document as HTML; the tags are parsed when the text is
    // set again.
    item.setTextFormat(Common::RichTextItem::RichText);
    QCOMPARE(format.count(), 0);
    QCOMPARE(item.Document()->toPlainText(), QStringLiteral("<b>bold</b>"));
    QVERIFY(item.text().startsWith(QLatin1String("<!DOCTYPE HTML")));
    item.setText(QStringLiteral("<b>bold</b>"));
    QCOMPARE(item.Document()->toPlainText(), QStringLiteral("bold"));
    // No format is forced here, so the tags themselves cause the text to be read as HTML.
    item.setTextFormat(Common::RichTextItem::AutoText);
    item.setText(QStringLiteral("<i>detected</i>"));
    QCOMPARE(item.Document()->toPlainText(), QStringLiteral("detected"));
}

void tst_RichText::heightFollowsTheText()
{
    Common::QmlTextEdit item;
    // The width comes first, because it decides where the longer text wraps.
    item.setWidth(120);
    item.setHeightAutoAdjust(true);
    item.setText(QStringLiteral("one"));
    const qreal oneLine = item.height();
    QVERIFY(oneLine > 0);
    item.setText(QStringLiteral("one two three four five six seven eight nine ten eleven twelve"));
    QVERIFY(item.height() > oneLine);
    const qreal wrapped = item.height();
    // No text is set here: the new width alone must lead to a new layout and a lower item, since
    // twelve short words need fewer lines at 2000 than at 120.
    item.setWidth(2000);
    QVERIFY(item.height() < wrapped);
}

void tst_RichText::newsSpacesAreKept_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("two spaces") << "rates  rise"
                                << "rates&nbsp;&nbsp;rise";
    // A single entity becomes an ordinary space, at which the line can wrap.
    QTest::newRow("one nbsp") << "rates&nbsp;rise"
                              << "rates rise";
    // An odd count covers the last replacement: after the pair is converted, one space remains
    // behind an entity.
    QTest::newRow("three spaces") << "a   b"
                                  << "a&nbsp;&nbsp;&nbsp;b";
}

void tst_RichText::newsSpacesAreKept()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(Common::QmlNewsBodyEdit::NormaliseSpaces(text), shown);
    // The signal is tested on the form's item, while the conversion above is static and needs
    // none.
    QSignalSpy changed(m_news, &Common::RichTextItem::textChanged);
    m_news->setText(text);
    QCOMPARE(changed.count(), 1);
}

void tst_RichText::newsFontMeasures()
{
    // Long enough to wrap in an item 300 wide, so the font size affects the number of lines as
    // well as their height.
    m_news->setText(
        QStringLiteral("Central bank keeps rates unchanged for the third month in a row, analysts say"));
    QSignalSpy font(m_news, &Common::QmlNewsBodyEdit::fontChanged);
    QFont big = m_news->font();
    big.setPixelSize(30);
    m_news->setFont(big);
    // The same font again returns early, so one signal is expected for two calls.
    m_news->setFont(big);
    QCOMPARE(font.count(), 1);
    const qreal large = m_news->height();
    big.setPixelSize(10);
    m_news->setFont(big);
    QVERIFY(m_news->height() < large);
    // Measuring sets both heights to the same value, so a QML layout reading the implicit one
    // agrees with the item.
    QCOMPARE(m_news->implicitHeight(), m_news->height());
}

void tst_RichText::contextMenuOfReadOnlyText()
{
    Common::CZqTextEdit edit(nullptr, "some text");
    edit.setReadOnly(true);
    // Declared after the edit, the menu is destroyed before it and leaves its parent's child list,
    // so it is not deleted twice.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu(QPoint()));
    QStringList captions;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            captions << action->text();
    QCOMPARE(captions, QStringList({ "Copy", "Select all" }));
    // Nothing is selected, so there is nothing to copy, while the text is not empty and can be
    // selected.
    QVERIFY(!menu->actions().at(0)->isEnabled());
    QVERIFY(menu->actions().at(1)->isEnabled());
}

void tst_RichText::contextMenuCaptionsAndActions()
{
    Common::CZqTextEdit edit(nullptr, "some text");
    // Null strings keep the defaults, so only the first and sixth captions change.
    edit.setPopupMenuText(QStringLiteral("Rückgängig"), QString(), QString(), QString(), QString(),
        QStringLiteral("Leeren"), QString());
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu(QPoint()));
    QStringList captions;
    for (QAction* action : menu->actions())
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    QCOMPARE(captions,
        QStringList({ "Rückgängig", "Redo", "-", "Cut", "Copy", "Paste", "Leeren", "-", "Select all" }));
    // Selects all, copies, clears and pastes, in this order: each step needs the result of the one
    // before, and the text must come back by way of the clipboard.
    edit.clickMenuItem(6);
    QCOMPARE(edit.textCursor().selectedText(), QStringLiteral("some text"));
    edit.clickMenuItem(3);
    edit.clickMenuItem(5);
    QVERIFY(edit.document()->isEmpty());
    edit.clickMenuItem(4);
    QCOMPARE(edit.toPlainText(), QStringLiteral("some text"));
    // An index without an entry falls to the default case and must do nothing.
    edit.clickMenuItem(42);
}

// QTEST_MAIN provides the application object that the widgets and the clipboard need. The moc
// output is included because classes with Q_OBJECT are defined in this .cpp file.
QTEST_MAIN(tst_RichText)
#include "tst_richtext.moc"
