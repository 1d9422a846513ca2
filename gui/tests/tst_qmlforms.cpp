/*
 * Checks the forms that show a QML document and the dialogs that host them: size and title,
 * closing, changing forms, and the ready-made message and confirmation boxes. Most host tests
 * write a small document to a temporary folder, load it through TextForm and give the form to a
 * dialog, which then owns it. Control runs both ways, since the form can end the dialog with its
 * Accept and Reject signals, while the dialog asks the form before the window is closed. The
 * folder, the link recorder and the font manager live in the test object and are set up once,
 * before the first test.
 */
#include "fonts/createmanager.h"
#include "gui/qml/baseqmlform.h"
#include "gui/qml/qmlbaseformdialog.h"
#include "gui/qml/qmlformdialog.h"
#include "gui/qml/qmlmessagebox.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "gui/qml/simpleqmlformdialog.h"
#include "qmltestmodule.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// A form over a document given as text; the document is written to a temporary folder.
class TextForm : public Gui::BaseQmlForm
{
public:
    // A counter gives each document a file name of its own. The QML engine keeps compiled
    // documents by address, so a reused name could bring back the text of an earlier test.
    TextForm(const QTemporaryDir& dir, const QByteArray& document)
    {
        static int serial = 0;
        const QString path = dir.filePath(QStringLiteral("Form%1.qml").arg(++serial));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(document);
        // Closing writes out what is still buffered, so it has to come before Init loads the file.
        file.close();
        Init(QUrl::fromLocalFile(path).toString(), QStringLiteral("formModel"));
    }
    // The host asks this when its window is closed. The answer comes from a public flag, so a test
    // can change it while the form is already hosted.
    bool IsCanBeClosed() const override { return closable; }
    bool closable = true;
};

// Looks up an item by its objectName below the root; the root itself is not searched. The result
// is nullptr when the document did not load as well as when no item has the name.
QQuickItem* Item(Gui::BaseQmlForm* form, const char* name)
{
    return form->rootObject() ? form->rootObject()->findChild<QQuickItem*>(QLatin1String(name)) : nullptr;
}

// Items cannot receive widget events, so the click goes to the form at the place where the item
// lies. Scene coordinates are the widget's coordinates here. A failed check leaves only this
// helper and not the calling test, which then fails on its own wait for the finished signal.
void Click(Gui::BaseQmlForm* form, const char* name)
{
    QQuickItem* item = Item(form, name);
    QVERIFY2(item, name);
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(form, Qt::LeftButton, {}, centre.toPoint());
}

// Records which links reach the system's handlers.
class LinkRecorder : public QObject
{
    Q_OBJECT
public slots:
    // QDesktopServices calls the handler by its name, so it has to be a slot that takes a QUrl.
    void open(const QUrl& url) { opened.append(url.toString()); }

public:
    QStringList opened;
};

} // namespace

class tst_QmlForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hostTakesSizeAndTitle_data();
    void hostTakesSizeAndTitle();
    void hostFollowsRootSize();
    void formClosesHost_data();
    void formClosesHost();
    void closeButtonAsksForm_data();
    void closeButtonAsksForm();
    void takeAndReplaceForms();
    void formWithoutSizeGoesQuietly_data();
    void formWithoutSizeGoesQuietly();
    void reusedHostShowsSuccessiveForms();
    void simpleHostResizesFreely();
    void placeToCenter();
    void activationIsReported();
    void messageBoxErrorFlag_data();
    void messageBoxErrorFlag();
    void messageBoxCloses_data();
    void messageBoxCloses();
    void messageBoxLongBodyScrolls();
    void messageBoxLooksDiffer();
    void messageBoxTakesTheTablesFonts_data();
    void messageBoxTakesTheTablesFonts();
    void messageBoxDrawsWhole();
    void messageBoxOpensOnlyWebAndMailLinks_data();
    void messageBoxOpensOnlyWebAndMailLinks();
    void confirmationAnswers_data();
    void confirmationAnswers();

private:
    QTemporaryDir m_dir;
    // The URL handlers point at this object for as long as they are registered, so it is a member
    // and not a local of one test.
    LinkRecorder m_links;
    // Kept so that a test which removes the font providers can put the same manager back.
    std::shared_ptr<TestFontManager> m_fonts;
};

void tst_QmlForms::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_fonts = RegisterQmlServices();
    // The schemes that must be refused get a handler too. A link that slips through is then
    // recorded and counted, rather than handed to the system of the machine running the tests.
    for (const char* scheme : { "http", "https", "mailto", "file", "ftp", "zq", "javascript" })
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &m_links, "open");
}

void tst_QmlForms::hostTakesSizeAndTitle_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("title");
    // An empty size marks the rows whose document has no usable root; the test replaces it with
    // the form's own size, which is not known here.
    const QSize widget(0, 0);
    QTest::newRow("sized root") << QByteArray("import QtQuick 2.15\nRectangle { width: 300; height: 200 }")
                                << QSize(300, 200) << "host";
    QTest::newRow("form title") << QByteArray("import QtQuick 2.15\nItem { width: 200; height: 100; "
                                              "property string formTitle: \"Deposit\" }")
                                << QSize(200, 100) << "Deposit";
    // A title property that exists but is empty must not wipe out the title the host already has.
    QTest::newRow("empty form title") << QByteArray("import QtQuick 2.15\nItem { width: 200; height: 100; "
                                                    "property string formTitle: \"\" }")
                                      << QSize(200, 100) << "host";
    QTest::newRow("root is not an item") << QByteArray("import QtQml 2.15\nQtObject {}") << widget << "host";
    QTest::newRow("document fails") << QByteArray("import QtQuick 2.15\nItem { width: }") << widget << "host";
}

// Equal minimum and maximum sizes mean that the user cannot resize the host. The window title is
// set before the form goes in, which shows whether the form replaced it or left it alone.
void tst_QmlForms::hostTakesSizeAndTitle()
{
    QFETCH(QByteArray, document);
    QFETCH(QSize, size);
    QFETCH(QString, title);
    auto* form = new TextForm(m_dir, document);
    // Without a usable root the form's own widget size stands.
    if (size.isEmpty())
        size = form->size();
    Gui::ResizableQmlFormDialog dialog(nullptr, nullptr);
    dialog.setWindowTitle(QStringLiteral("host"));
    dialog.SetForm(form);
    QCOMPARE(dialog.GetForm(), form);
    // The host has become the parent of the form, so the test does not delete it.
    QCOMPARE(form->parent(), &dialog);
    QCOMPARE(dialog.minimumSize(), size);
    QCOMPARE(dialog.maximumSize(), size);
    QCOMPARE(dialog.windowTitle(), title);
}

void tst_QmlForms::hostFollowsRootSize()
{
    const QByteArray document = "import QtQuick 2.15\nRectangle { width: 300; height: 350 }";
    Gui::ResizableQmlFormDialog dialog(nullptr, new TextForm(m_dir, document));
    dialog.show();
    QCOMPARE(dialog.maximumSize(), QSize(300, 350));
    // The limits of the dialog follow the root at once. The form itself is resized by the layout,
    // which may wait for the event loop, so its height is checked with a retry.
    dialog.GetForm()->rootObject()->setHeight(420);
    QCOMPARE(dialog.maximumSize(), QSize(300, 420));
    QTRY_COMPARE(dialog.GetForm()->height(), 420);

    // A form that replaced the first is followed too.
    dialog.ReplaceForm(new TextForm(m_dir, "import QtQuick 2.15\nRectangle { width: 250; height: 100 }"));
    QCOMPARE(dialog.maximumSize(), QSize(250, 100));
    // Here the width changes instead of the height, which shows that both are followed and that
    // the new root is connected, not only the first one.
    dialog.GetForm()->rootObject()->setWidth(260);
    QCOMPARE(dialog.maximumSize(), QSize(260, 100));
    // The signal alone, without a new size, must leave the limits as they are.
    emit dialog.GetForm()->FormHeightChanged();
    QCOMPARE(dialog.maximumSize(), QSize(260, 100));
    dialog.OnMoveFormDialog(5, -3);
}

void tst_QmlForms::formClosesHost_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("result");
    QTest::newRow("accept") << true << int(QDialog::Accepted);
    QTest::newRow("reject") << false << int(QDialog::Rejected);
}

void tst_QmlForms::formClosesHost()
{
    QFETCH(bool, accept);
    QFETCH(int, result);
    Gui::ResizableQmlFormDialog dialog(
        nullptr, new TextForm(m_dir, "import QtQuick 2.15\nItem { width: 50; height: 50 }"));
    // exec blocks until the dialog ends, so the signal is queued first and sent by the dialog's
    // own event loop. The form is the context of the timer, so the call is dropped should the form
    // be gone by then.
    QTimer::singleShot(0, dialog.GetForm(), [&dialog, accept] {
        if (accept)
            emit dialog.GetForm()->Accept();
        else
            emit dialog.GetForm()->Reject();
    });
    QCOMPARE(dialog.exec(), result);
}

// The number in the form column has three meanings: 1 is a form that allows closing, 0 a form that
// refuses, and -1 a host without a form, which has nobody to ask and yet stays open.
void tst_QmlForms::closeButtonAsksForm_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("closes");
    QTest::newRow("closable form") << 1 << true;
    QTest::newRow("form vetoes") << 0 << false;
    QTest::newRow("empty host") << -1 << false;
}

void tst_QmlForms::closeButtonAsksForm()
{
    QFETCH(int, form);
    QFETCH(bool, closes);
    TextForm* hosted = nullptr;
    if (form >= 0) {
        hosted = new TextForm(m_dir, "import QtQuick 2.15\nItem { width: 50; height: 50 }");
        hosted->closable = form == 1;
    }
    Gui::ResizableQmlFormDialog dialog(nullptr, hosted);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    // close returns false when the close event was refused. In that case the dialog has to stay
    // visible and must not report that it finished.
    QCOMPARE(dialog.close(), closes);
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(finished.count(), closes ? 1 : 0);
    // Closing the window counts as rejecting, the same as a cancel.
    if (closes)
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_QmlForms::takeAndReplaceForms()
{
    Gui::BaseQmlFormDialog dialog(nullptr, nullptr);
    // Taking from an empty host is allowed and gives nullptr.
    QCOMPARE(dialog.TakeForm(), nullptr);

    QPointer<TextForm> first = new TextForm(m_dir, "import QtQuick 2.15\nItem { width: 40; height: 30 }");
    dialog.SetForm(first);
    // TakeForm clears the parent and hands the form to the caller, who must delete it, so it goes
    // straight into a unique_ptr. The layout entry has to go too, or the host would keep space for
    // a form it no longer has.
    std::unique_ptr<Gui::BaseQmlForm> taken(dialog.TakeForm());
    QCOMPARE(taken.get(), first.data());
    QCOMPARE(taken->parent(), nullptr);
    QCOMPARE(dialog.GetForm(), nullptr);
    QCOMPARE(dialog.layout()->count(), 0);
    // A form given away no longer closes its old host.
    dialog.show();
    // The dialog is visible at this point, so a connection left over from hosting would hide it.
    emit taken->Reject();
    QVERIFY(dialog.isVisible());

    QPointer<TextForm> second = new TextForm(m_dir, "import QtQuick 2.15\nItem { width: 40; height: 30 }");
    dialog.SetForm(second);
    // Replacing with nullptr empties the host and deletes the old form at once: no event loop runs
    // before the check, so a deferred deletion would not pass.
    dialog.ReplaceForm(nullptr);
    QVERIFY(second.isNull());
    QCOMPARE(dialog.GetForm(), nullptr);

    QPointer<TextForm> third = new TextForm(m_dir, "import QtQuick 2.15\nItem { width: 40; height: 30 }");
    {
        // The host goes out of scope with the form still inside and must take it along.
        Gui::BaseQmlFormDialog scoped(nullptr, third);
    }
    QVERIFY(third.isNull());
}

// The first size applies while the form is set up, the second just before it is deleted. Only the
// last row changes it, from 80 by 30 to nothing, so that a form which has already painted is freed
// without an area.
void tst_QmlForms::formWithoutSizeGoesQuietly_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("last");
    QTest::newRow("hidden, as in a tab never opened") << false << QSize(80, 30) << QSize(80, 30);
    QTest::newRow("shown without a size") << true << QSize(0, 0) << QSize(0, 0);
    QTest::newRow("shown without a height") << true << QSize(120, 0) << QSize(120, 0);
    QTest::newRow("shown whole") << true << QSize(80, 30) << QSize(80, 30);
    QTest::newRow("collapsed after it painted") << true << QSize(80, 30) << QSize(0, 0);
}

// A form with nothing painted yet frees its scene without painting into an empty picture.
void tst_QmlForms::formWithoutSizeGoesQuietly()
{
    QFETCH(bool, shown);
    QFETCH(QSize, size);
    QFETCH(QSize, last);
    QWidget host;
    host.resize(160, 60);
    // The root has no size of its own, so the geometry set by the test stands.
    auto* form = new TextForm(m_dir, "import QtQuick 2.15\nRectangle { color: \"red\" }");
    form->setParent(&host);
    form->setGeometry(QRect(QPoint(), size));
    form->setVisible(shown);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // A hidden form must not have been created as a window yet, while a shown one must be, even at
    // size zero. Each row thus reaches the deletion in the state its name describes.
    QTRY_COMPARE(form->testAttribute(Qt::WA_WState_Created), shown);
    // Grabbing makes the form render, so the rows with a real size have painted before they are
    // freed.
    if (!size.isEmpty() && shown)
        QCOMPARE(form->grabFramebuffer().size(), size);
    form->resize(last);
    // Set only now, so that just the painter warnings raised while the form is deleted fail the
    // test. The form is deleted by hand while its host is still on screen.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("QPainter")));
    delete form;
}

// The second form is taller than the first, so the fixed size left by 120 must be lifted to reach
// 180. Each form rejects the dialog once, and a connection left from the first form or made twice
// would disturb the total of two.
void tst_QmlForms::reusedHostShowsSuccessiveForms()
{
    Gui::QmlFormDialog dialog(nullptr, nullptr);
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    for (int height : { 120, 180 }) {
        QPointer<TextForm> form = new TextForm(m_dir,
            QStringLiteral("import QtQuick 2.15\nItem { width: 200; height: %1; property string formTitle: "
                           "\"Deal %1\" }")
                .arg(height)
                .toUtf8());
        // The second time round this also deletes the form of the first round, which stayed in the
        // host after it was rejected.
        dialog.ReplaceForm(form);
        dialog.show();
        QCOMPARE(dialog.maximumSize(), QSize(200, height));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Deal %1").arg(height));
        emit form->Reject();
        QVERIFY(!dialog.isVisible());
    }
    QCOMPARE(rejected.count(), 2);
}

// Here the size runs the other way from the host with fixed limits: the dialog is free, and its
// 640 by 480 stretches a root declared as 300 by 200. The title comes from the window title of the
// form.
void tst_QmlForms::simpleHostResizesFreely()
{
    auto* form = new TextForm(m_dir, "import QtQuick 2.15\nRectangle { width: 300; height: 200 }");
    form->setWindowTitle(QStringLiteral("Statement"));
    Gui::SimpleQmlFormDialog dialog(nullptr, form);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Statement"));
    QCOMPARE(form->parent(), &dialog);
    dialog.resize(640, 480);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(640, 480));
    QTRY_COMPARE(form->rootObject()->width(), 640.0);
    QCOMPARE(form->rootObject()->height(), 480.0);
    // The answer is asked for at each close, so one dialog first refuses and then agrees.
    form->closable = false;
    QVERIFY(!dialog.close());
    form->closable = true;
    QVERIFY(dialog.close());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void tst_QmlForms::placeToCenter()
{
    QWidget window;
    window.setGeometry(100, 100, 400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    Gui::BaseQmlFormDialog dialog(
        &window, new TextForm(m_dir, "import QtQuick 2.15\nItem { width: 200; height: 100 }"));
    // The margins are (400 - 200) / 2 = 100 across and (300 - 100) / 2 = 100 down, which is the
    // point compared below. geometry leaves out the window frame, so the result does not depend on
    // the decoration.
    dialog.PlaceToCenter(&window);
    // The client area, 200 by 100, sits centred over the 400 by 300 window.
    QCOMPARE(dialog.geometry().topLeft(), window.mapToGlobal(QPoint(100, 100)));
    // Without a window to centre on, the call only has to return.
    dialog.PlaceToCenter(nullptr);
}

void tst_QmlForms::activationIsReported()
{
    TextForm form(m_dir, "import QtQuick 2.15\nItem { width: 20; height: 20 }");
    QSignalSpy spy(&form, &Gui::BaseQmlForm::activeWindowChanged);
    // The events are sent directly, so the test does not depend on the window system activating
    // anything. Sending them does not change the real state, and the signal is expected to carry
    // that state, not the kind of event.
    QEvent activate(QEvent::WindowActivate);
    QEvent deactivate(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(&form, &activate);
    QCoreApplication::sendEvent(&form, &deactivate);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toBool(), form.isActiveWindow());
}

void tst_QmlForms::messageBoxErrorFlag_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("error");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("1") << 1 << false;
    QTest::newRow("2") << 2 << true;
    QTest::newRow("3") << 3 << true;
    QTest::newRow("4") << 4 << false;
}

// The status is cast from a plain number so that the table can name values directly. The flag is
// read twice, from the C++ getter and from the context property that the document sees, because
// the two must agree.
void tst_QmlForms::messageBoxErrorFlag()
{
    QFETCH(int, status);
    QFETCH(bool, error);
    Gui::QmlMessageBox box(
        Gui::MessageStatus(status), QStringLiteral("body"), QStringLiteral("title"), QStringLiteral("OK"));
    QVERIFY(box.rootObject());
    QCOMPARE(box.IsShowIconError(), error);
    QCOMPARE(box.rootContext()->contextProperty(QStringLiteral("isShowIconError")).toBool(), error);
    QCOMPARE(box.rootObject()->property("width").toInt(), 480);
}

// Positive numbers are Qt key codes, 0 clicks the button in the document and -1 closes the host
// window.
void tst_QmlForms::messageBoxCloses_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("button") << 0;
    QTest::newRow("close button") << -1;
}

// A message box has nothing to accept, so all five ways end in Rejected, the button and Return
// included.
void tst_QmlForms::messageBoxCloses()
{
    QFETCH(int, way);
    auto* box = new Gui::QmlMessageBox(
        Gui::MessageError, QStringLiteral("The game has ended."), QStringLiteral("Game mode"), QString());
    Gui::ResizableQmlFormDialog dialog(nullptr, box);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    // Keys reach the items of the document only while the widget has the focus, so this comes
    // before the key press.
    box->setFocus();
    if (way > 0)
        QTest::keyClick(box, Qt::Key(way));
    else if (way == 0)
        Click(box, "button");
    else
        dialog.close();
    // The click and the keys pass through the QML scene, so the end of the dialog is awaited. The
    // signal carries the result code as its first argument.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), int(QDialog::Rejected));
}

void tst_QmlForms::messageBoxLongBodyScrolls()
{
    QStringList lines;
    // Forty lines are well above the 150 pixels the text area may take, so the long box has to
    // scroll.
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("Line %1 of a long message.").arg(i);
    Gui::QmlMessageBox shortBox(
        Gui::MessageInformation, QStringLiteral("One line."), QStringLiteral("Title"), QStringLiteral("OK"));
    Gui::QmlMessageBox longBox(Gui::MessageInformation, lines.join(QStringLiteral("<br>")),
        QStringLiteral("Title"), QStringLiteral("OK"));
    QQuickItem* shortScroll = Item(&shortBox, "scroll");
    QQuickItem* shortBody = Item(&shortBox, "body");
    QQuickItem* longScroll = Item(&longBox, "scroll");
    QQuickItem* longBody = Item(&longBox, "body");
    QVERIFY(shortScroll && shortBody && longScroll && longBody);
    // A short text gets an area of exactly its own height and uses the full width.
    QCOMPARE(shortScroll->height(), shortBody->height());
    QCOMPARE(shortBody->width(), shortScroll->width());
    QCOMPARE(longScroll->height(), 150.0);
    QVERIFY(longBody->height() > 150);
    // A scrolling text is 20 pixels narrower than its area, while the short one gives up nothing.
    QCOMPARE(longBody->width(), longScroll->width() - 20);
    QVERIFY(longScroll->property("scrollable").toBool());
    // The box grows with the body only up to the area's 150 pixels: title, spacing, area, footer, margins.
    QQuickItem* title = Item(&longBox, "title");
    QVERIFY(title);
    // Apart from the title the parts add up to 242, so a title 24 pixels high would give a box of
    // 266. The title is measured because its height depends on the font.
    QCOMPARE(longBox.GetPreferredSize().height(), int(title->height()) + 8 + 150 + 44 + 20 + 20);
}

void tst_QmlForms::messageBoxLooksDiffer()
{
    Gui::QmlMessageBox error(
        Gui::MessageError, QStringLiteral("Body"), QStringLiteral("Title"), QStringLiteral("OK"));
    Gui::QmlMessageBox information(
        Gui::MessageInformation, QStringLiteral("Body"), QStringLiteral("Title"), QStringLiteral("OK"));
    for (Gui::QmlMessageBox* box : { &error, &information }) {
        // The colours are read from rendered frames, so both boxes are shown as windows of their
        // own, without a host.
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box));
    }
    // A point inside both icons, clear of their marks.
    const QPoint inIcon(20 + 16, 20 + 36);
    // A frame not painted yet has no red in it, so waiting for red also waits for the first real
    // picture.
    QTRY_VERIFY(QColor(error.grabFramebuffer().pixel(inIcon)).red() > 150);
    const QColor errorColour = error.grabFramebuffer().pixel(inIcon);
    const QColor informationColour = information.grabFramebuffer().pixel(inIcon);
    // Both icons are strong in red, and green tells them apart: little of it makes the error icon
    // red, much of it gives the information icon a yellow tone.
    QVERIFY2(errorColour.green() < 100, qPrintable(errorColour.name()));
    QVERIFY2(informationColour.red() > 200 && informationColour.green() > 150,
        qPrintable(informationColour.name()));
    // The form's own background around them.
    QCOMPARE(QColor(error.grabFramebuffer().pixel(2, 2)), QColor(QStringLiteral("#ededed")));
}

void tst_QmlForms::messageBoxTakesTheTablesFonts_data()
{
    QTest::addColumn<bool>("moduleFonts");
    QTest::newRow("the module's table") << true;
    QTest::newRow("a module without fonts") << false;
}

// Title, body and button in the faces of a font table: the module's, or the platform's when the
// module registers none, never the view's default face.
void tst_QmlForms::messageBoxTakesTheTablesFonts()
{
    QFETCH(bool, moduleFonts);
    // Fetched before the reset below, since it could not be had from the module afterwards.
    const auto model = GetModule()->GetProvider(CModule::FontModelType);
    if (!moduleFonts) {
        GetModule()->ResetProvider(CModule::FontModelType);
        GetModule()->ResetProvider(CModule::FontManagerType);
    }
    // The table to compare with: the manager registered for the tests, or one made without a
    // module table, as the box is expected to use when the module has none.
    const std::shared_ptr<font::Manager> table
        = moduleFonts ? std::shared_ptr<font::Manager>(m_fonts) : font::CreateManager(QString());
    // The box has to be built between the reset and the restore, because the missing providers
    // matter while it is constructed.
    Gui::QmlMessageBox box(Gui::MessageError, QStringLiteral("Port 1048 is occupied."),
        QStringLiteral("Error"), QStringLiteral("Ok"));
    // The providers go back before the first check. A failing check returns from the test at once,
    // and the tests after it would then run without fonts.
    GetModule()->SetProvider(CModule::FontManagerType, m_fonts);
    GetModule()->SetProvider(CModule::FontModelType, model);
    QQuickItem* title = Item(&box, "title");
    QQuickItem* body = Item(&box, "body");
    QQuickItem* button = Item(&box, "button");
    QVERIFY(title && body && button);
    const auto check = [&table](QQuickItem* item, const char* property, font::elementCode code) {
        // Size is compared in pixels and cut to a whole number, as QFont stores it. A failing
        // comparison leaves only the lambda, but the test is still marked as failed.
        const QFont shown = item->property(property).value<QFont>();
        QCOMPARE(shown.family(), table->GetFamily(code));
        QCOMPARE(shown.pixelSize(), int(table->GetSize(code)));
        QCOMPARE(shown.bold(), table->IsBold(code));
    };
    check(title, "font", font::FontStandartBoldLabel);
    check(body, "font", font::FontStandartLabel);
    // The button has separate properties for family and size in place of a single font, so it
    // cannot go through the lambda.
    QCOMPARE(button->property("fontFamily").toString(), table->GetFamily(font::FontStandartButton));
    QCOMPARE(button->property("fontSize").toInt(), int(table->GetSize(font::FontStandartButton)));
}

// Shown in its dialog, every row of the window holds pixels of the box: none is left black under
// a first, smaller frame.
void tst_QmlForms::messageBoxDrawsWhole()
{
    auto* box = new Gui::QmlMessageBox(Gui::MessageError,
        QStringLiteral("Port 1048 is occupied by some other application. Maybe one more instance of "
                       "trading platform is running in GameMode."),
        QStringLiteral("Error"), QStringLiteral("Ok"));
    Gui::ResizableQmlFormDialog dialog(nullptr, box);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QQuickItem* root = box->rootObject();
    QVERIFY(root);
    // Waits until the window has its final size, since rows below a smaller first frame are what
    // the test looks for.
    QTRY_COMPARE(dialog.size(), QSize(int(root->width()), int(root->height())));
    QCOMPARE(box->geometry(), dialog.rect());
    const auto blackRows = [&dialog, box] {
        // On xcb the picture is taken from the screen, so it holds what the window system really
        // shows. Elsewhere the form's own frame has to do.
        QImage image = QGuiApplication::platformName() == QLatin1String("xcb")
            ? dialog.screen()->grabWindow(dialog.winId()).toImage()
            : box->grabFramebuffer();
        image = image.convertToFormat(QImage::Format_RGB32);
        // An image that could not be taken counts as -1, which is not the expected 0, so the check
        // is retried instead of passing on an empty picture.
        int rows = image.isNull() ? -1 : 0;
        for (int y = 0; y < image.height(); ++y) {
            bool black = true;
            // The inner loop stops at the first pixel with any colour, so a row counts only when
            // it is black from end to end. The mask drops the alpha byte, which would otherwise
            // make opaque black differ from 0.
            for (int x = 0; x < image.width() && black; ++x)
                black = (image.pixel(x, y) & 0xffffff) == 0;
            rows += black ? 1 : 0;
        }
        return rows;
    };
    QTRY_COMPARE_WITH_TIMEOUT(blackRows(), 0, 10000);
}

// The scheme alone does not decide: a web link without a host is refused as well, and so is a
// relative link, which has no scheme at all.
void tst_QmlForms::messageBoxOpensOnlyWebAndMailLinks_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("http") << "http://quorvel.com/help" << true;
    QTest::newRow("https") << "https://quorvel.com/" << true;
    QTest::newRow("mailto") << "mailto:support@quorvel.com" << true;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("ftp") << "ftp://quorvel.com/x" << false;
    QTest::newRow("custom scheme") << "zq://run" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("http without host") << "http:///etc/passwd" << false;
    QTest::newRow("relative") << "help.htm" << false;
}

void tst_QmlForms::messageBoxOpensOnlyWebAndMailLinks()
{
    QFETCH(QString, link);
    QFETCH(bool, opens);
    Gui::QmlMessageBox box(Gui::MessageInformation, QStringLiteral("<a href=\"%1\">here</a>").arg(link),
        QStringLiteral("Title"), QStringLiteral("OK"));
    // The recorder is shared by all rows, so the links of earlier rows are cleared before
    // counting.
    m_links.opened.clear();
    QQuickItem* body = Item(&box, "body");
    QVERIFY(body);
    // Raising the signal by name does what a click on the link would do, without having to find
    // the place of the word in the laid out text. It runs directly, so the recorder can be read
    // right after it.
    QMetaObject::invokeMethod(body, "linkActivated", Q_ARG(QString, link));
    QCOMPARE(m_links.opened.size(), opens ? 1 : 0);
}

// 1 clicks accept, 2 clicks reject and 0 closes the window; other numbers are Qt key codes, which
// are far larger for Return and Escape and cannot be mistaken for these. Return rejects here, so
// confirming takes a deliberate click.
void tst_QmlForms::confirmationAnswers_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("acceptLabel");
    QTest::addColumn<int>("result");
    QTest::newRow("accept button") << 1 << "Delete" << int(QDialog::Accepted);
    QTest::newRow("reject button") << 2 << "Delete" << int(QDialog::Rejected);
    QTest::newRow("Return rejects") << int(Qt::Key_Return) << "Delete" << int(QDialog::Rejected);
    QTest::newRow("Escape rejects") << int(Qt::Key_Escape) << "Delete" << int(QDialog::Rejected);
    QTest::newRow("close button") << 0 << "Delete" << int(QDialog::Rejected);
    QTest::newRow("no labels") << 1 << "" << int(QDialog::Accepted);
}

void tst_QmlForms::confirmationAnswers()
{
    QFETCH(int, way);
    QFETCH(QString, acceptLabel);
    QFETCH(int, result);
    // The row without an accept label leaves out the reject label too, and the accept button must
    // still be there to click.
    auto* form = new Gui::QmlBaseFormDialog(QStringLiteral("Desk"), QStringLiteral("Delete this cell?"),
        acceptLabel, acceptLabel.isEmpty() ? QString() : QStringLiteral("Cancel"));
    QVERIFY(form->rootObject());
    QCOMPARE(form->rootObject()->property("width").toInt(), 350);
    Gui::ResizableQmlFormDialog dialog(nullptr, form);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.activateWindow();
    // As with the message box, the keys need the focus on the form; the clicks and the close do
    // not.
    form->setFocus();
    if (way == 1)
        Click(form, "accept");
    else if (way == 2)
        Click(form, "reject");
    else if (way == 0)
        dialog.close();
    else
        QTest::keyClick(form, Qt::Key(way));
    // Exactly one finished signal is expected, so an answer that closes the dialog twice fails as
    // well.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toInt(), result);
}

QTEST_MAIN(tst_QmlForms)
#include "tst_qmlforms.moc"
