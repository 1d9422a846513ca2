/*
 * Tests the dealing desk's form bases and its message, notice and deferred forms without a server:
 * the tests make sessions locally and emit their signals by hand in place of server traffic.
 * initTestCase loads the module into a fake core, and expected texts go through the module's own
 * translation, as the forms' texts do. NewSession gives a test its own session, whose sounds land
 * in one shared recorder, so tests that check sounds clear it first. Small helper classes record
 * what the forms and the queue call on them: closes, rejects, commands and opened links. Forms go
 * into a dialog where closing, focus or ownership matters; elsewhere they stand alone and their
 * Reject signal is counted.
 */
#include "api/coremessages.h"
#include "api/folderrecords.h"
#include "common/settings/csettingsio.h"
#include "framework/levels/propertymanager.h"
#include "gui/models/fontmodel.h"
#include "gui/qml/qmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "gui/validators/double.h"
#include "gui/validators/int.h"
#include "modules/dealing/forms/account/formnfachangepassword.h"
#include "modules/dealing/forms/account/formreplenish.h"
#include "modules/dealing/forms/bases/baseprocessform.h"
#include "modules/dealing/forms/bases/defferedformsmanager.h"
#include "modules/dealing/forms/commands/icommand.h"
#include "modules/dealing/forms/messages/formblockedaccount.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/messages/formotherloginplatform.h"
#include "modules/dealing/forms/messages/formserverversioninfo.h"
#include "modules/dealing/forms/notices/formdealermessage.h"
#include "modules/dealing/forms/notices/formlevelerror.h"
#include "modules/dealing/forms/notices/formweekendtime.h"
#include "modules/dealing/forms/registration/formdemorequestregistration.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/session/settings/component.h"
#include "modules/dealing/tests/sounds/recordingsoundplayer.h"
#include "services/richtext/qmltextedit.h"
#include "testsupport/fakecore.h"
#include "testsupport/qmllint.h"
#include "testsupport/quickitems.h"

#include <QColor>
#include <QDesktopServices>
#include <QImage>
#include <QPointer>
#include <QQmlContext>
#include <QQuickItem>
#include <QtTest>

#include <functional>

namespace {

QQuickItem* Find(Gui::BaseQmlForm* form, const char* name)
{
    return ZqTest::FindQuickItem(form->rootObject(), QLatin1String(name));
}

// The item's centre in scene coordinates, rounded to whole pixels. A button of 85 by 20 at (300,
// 150) gives (342.5, 160), which becomes (343, 160).
QPoint Centre(QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Expected texts pass through the module's tr(), so the comparisons hold whatever wording is
// loaded.
QString Text(const char* key)
{
    return GetModule()->tr(key);
}

// A property that was not set gives an empty string too, so comparing with an empty text does not
// prove that the form set it.
QString Context(Gui::BaseQmlForm* form, const char* name)
{
    return form->rootContext()->contextProperty(QLatin1String(name)).toString();
}

// Records where the system browser would have gone.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    // URL handlers apply to the whole process. The file and javascript schemes are caught as well,
    // so a link that should have been refused is recorded here instead of being passed to the
    // system.
    BrowserSpy()
    {
        for (const char* scheme : { "http", "https", "mailto", "file", "javascript" })
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    // Takes the handlers back, so that later calls do not go to an object that is gone.
    ~BrowserSpy() override
    {
        for (const char* scheme : { "http", "https", "mailto", "file", "javascript" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    QList<QUrl> opened;

public slots:
    // Found by its name through the meta-object system, so it has to remain a slot called Open.
    void Open(const QUrl& url) { opened << url; }
};

// A process form as a derived one uses the base.
class ProcessForm : public Gui::BaseProcessForm
{
    Q_OBJECT
public:
    explicit ProcessForm(ids::CIdsBase* session)
        : Gui::BaseProcessForm(session)
    {
        // Set before Init loads the document, whose bindings read these names. The form borrows
        // the server version document and gives it empty values.
        for (const char* name : { "versionProtocol", "dataServer", "dealerServer" })
            Context()->setContextProperty(QLatin1String(name), QString());
        Init(QStringLiteral("qrc:/FormServerVersionInfo.qml"), QStringLiteral("formServerVersionInfoModel"));
    }
    int closes = 0;
    struct Reject
    {
        int code;
        QString text;
        int subCode;
    };
    QList<Reject> rejects;

public slots:
    // Counts and does not close, so a test can tell that the form was asked from whether the
    // window went away.
    void CloseForm() override { ++closes; }

protected slots:
    // Keeps the three values as they arrive, so that rejects from different signals can be
    // compared field by field.
    void OnServerReject(int code, const QString& error, int subCode) override
    {
        rejects.append({ code, error, subCode });
    }
};

// A command that writes its name into a shared log.
class NamedCommand : public Command::ICommand
{
public:
    // The log is held by reference and has to outlive the command.
    NamedCommand(QStringList& log, QString name)
        : m_log(log)
        , m_name(std::move(name))
    {
    }
    // With a watched form, the entry says whether it was visible when the command ran.
    void Execute() override { m_log << (watched ? m_name + (watched->isVisible() ? "+" : "-") : m_name); }
    // Becomes null if the form is deleted; the entry is then the bare name, without "+" or "-".
    QPointer<QWidget> watched;

private:
    QStringList& m_log;
    QString m_name;
};

} // namespace

// The dealing desk's form bases, its deferred forms and its message and notice forms.
class tst_DealingForms : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void qmllintIsClean();
    void processFormStatusAndClosing();
    void rejectsReachOneHandler();
    void nullSessionMakesNoConnections();
    void closeDialogsAndStopSessionClose_data();
    void closeDialogsAndStopSessionClose();
    void deferredFormsShowFirstInFirstOut();
    void formDestroyedWhileQueuedLeavesTheQueue();
    void managerReleasesOnlyUnhostedForms();
    void messageTextAndSound_data();
    void messageTextAndSound();
    void messageTitleFallsBackAndButtonCloses();
    void linksOpenOnlyThroughTheBrowserHelper();
    void demoRequestRegistration_data();
    void demoRequestRegistration();
    void blockedAccountShowsTheServerMessage();
    void messageFormsOpenWithTheirButtonFocused_data();
    void messageFormsOpenWithTheirButtonFocused();
    void serverVersionsShowTheProtocol();
    void weekendOffer_data();
    void weekendOffer();
    void levelErrorsJoin_data();
    void levelErrorsJoin();
    void dealerMessagePlaysAndClosesAtStop();

private:
    // A session whose sounds the recorder hears.
    std::unique_ptr<CIdsObject> NewSession()
    {
        // The session is given a plain pointer to m_block, which the test object owns and which
        // therefore has to outlive the sessions. The player is shared, so one recorder hears all
        // of them.
        auto session = std::make_unique<CIdsObject>(nullptr, nullptr);
        session->SetComponentProperties(m_block.get());
        session->SetSoundPlayer(m_player);
        return session;
    }

    ZqTest::FakeCore m_core;
    std::unique_ptr<Property::Component> m_block;
    std::shared_ptr<ZqDealingTest::RecordingSoundPlayer> m_player
        = std::make_shared<ZqDealingTest::RecordingSoundPlayer>();
};

void tst_DealingForms::initTestCase()
{
    m_core.setReceiver([](void* object, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) {
        return ::ReceiveMessage(object, message, p1, p2);
    });
    QVERIFY(m_core.load<CModule>());
    // Has to exist before the first NewSession call, which passes it on.
    m_block = std::make_unique<Property::Component>();
}

void tst_DealingForms::qmllintIsClean()
{
    // Without the tool the test fails and is not skipped, so an incomplete setup does not look
    // like a pass.
    if (ZqTest::QmlLint::Program().isEmpty())
        QFAIL("qmllint is not installed (package qt6-declarative-dev-tools)");
    Gui::QmlTypes::RegisterComponents();
    // These C++ types are described to the linter from their meta-objects, so the documents are
    // checked against the members that the classes really have.
    const ZqTest::QmlLint lint({ { &Model::FontModel::staticMetaObject, "FontModel", "QObject", false },
        { &Common::RichTextItem::staticMetaObject, "RichTextItem", "QQuickPaintedItem", false },
        { &Common::QmlTextEdit::staticMetaObject, "QmlTextEdit", "Common::RichTextItem", true },
        { &Gui::BaseProcessForm::staticMetaObject, "BaseProcessForm", "QQuickWidget", false },
        { &Gui::FormNFAChangePassword::staticMetaObject, "FormNFAChangePassword", "Gui::BaseProcessForm",
            false },
        { &Gui::FormReplenish::staticMetaObject, "FormReplenish", "Gui::BaseProcessForm", false },
        { &Validator::Int::staticMetaObject, "QmlIntValidator", "QObject", true },
        { &Validator::Double::staticMetaObject, "QmlDoubleValidator", "QObject", true } });
    const QString source = QStringLiteral(ZQ_DEALINGFORMS_QML_DIR);
    const QStringList files = ZqTest::QmlLint::Documents(source);
    // Pins the number of documents: a wrong directory would otherwise give an empty list and
    // nothing to complain about. Adding or removing a document means changing this number.
    QCOMPARE(files.size(), 19);
    QByteArray output;
    QVERIFY2(lint.Run(files, { source }, &output), output.constData());
}

void tst_DealingForms::processFormStatusAndClosing()
{
    auto session = NewSession();
    // Made on the heap because the dialog below takes the form over. The session is declared
    // first, so it is destroyed after both.
    auto* form = new ProcessForm(session.get());
    QCOMPARE(form->status(), Gui::BaseProcessForm::Wait);
    QCOMPARE(form->rootContext()->contextProperty("baseProcessForm").value<QObject*>(), form);
    QVERIFY(form->rootContext()->contextProperty("conversionModel").value<QObject*>());
    QSignalSpy changed(form, &Gui::BaseProcessForm::statusChanged);
    // Setting the status it already has must emit nothing, otherwise bindings would be notified
    // for no change.
    form->setStatus(Gui::BaseProcessForm::Wait);
    QCOMPARE(changed.count(), 0);
    QVERIFY(form->IsCanBeClosed());

    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    form->setStatus(Gui::BaseProcessForm::Process);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!form->IsCanBeClosed());
    // The window's close button does nothing while the request is on its way.
    QVERIFY(!dialog.close());
    QVERIFY(dialog.isVisible());
    // Escape still reaches the form, which decides.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // CloseForm here only counts, so a window that is still visible afterwards shows that the
    // dialog did not close on its own.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(form->closes, 1);
    QVERIFY(dialog.isVisible());

    // Back in the waiting state, the same close() that was refused above succeeds.
    form->setStatus(Gui::BaseProcessForm::Wait);
    QCOMPARE(changed.count(), 2);
    QVERIFY(dialog.close());
}

// The session reports rejects by two signals, one with plain values and one with XML attributes;
// the base form has to bring both to OnServerReject.
void tst_DealingForms::rejectsReachOneHandler()
{
    auto session = NewSession();
    ProcessForm form(session.get());
    emit session->ServerReject(17, QStringLiteral("Binary"), 3);
    // Neither number is given, so the code and the subcode must both arrive as 0.
    Common::CSettingsIO onlyText(Common::CSettings::Create, QStringLiteral("P"));
    onlyText.SetAttribute(QStringLiteral("MSG"), QStringLiteral("Only the text"));
    emit session->XmlRejectMessage(onlyText);
    Common::CSettingsIO full(Common::CSettings::Create, QStringLiteral("P"));
    // ErrorId becomes the code and NoteType the subcode, so the handler gets 42 and 9.
    full.SetAttribute<int>(QStringLiteral("ErrorId"), 42);
    full.SetAttribute<int>(QStringLiteral("NoteType"), 9);
    full.SetAttribute(QStringLiteral("MSG"), QStringLiteral("Full"));
    emit session->XmlRejectMessage(full);
    // No event loop has run since the signals were emitted: the handler is called directly within
    // each emit.
    QCOMPARE(form.rejects.size(), 3);
    QCOMPARE(form.rejects[0].code, 17);
    QCOMPARE(form.rejects[0].text, QStringLiteral("Binary"));
    QCOMPARE(form.rejects[0].subCode, 3);
    QCOMPARE(form.rejects[1].code, 0);
    QCOMPARE(form.rejects[1].text, QStringLiteral("Only the text"));
    QCOMPARE(form.rejects[1].subCode, 0);
    QCOMPARE(form.rejects[2].code, 42);
    QCOMPARE(form.rejects[2].text, QStringLiteral("Full"));
    QCOMPARE(form.rejects[2].subCode, 9);
}

void tst_DealingForms::nullSessionMakesNoConnections()
{
    ProcessForm form(nullptr);
    QVERIFY(!form.getIdsMain());
    QVERIFY(!form.GetSession());
    QSignalSpy rejected(&form, &Gui::BaseQmlForm::Reject);
    // With a session an error message plays a sound. Here there is none to play it through, and
    // building the form must still work.
    Gui::FormMessage message(nullptr, Gui::Error, -118, QStringLiteral("Silent"), QString());
    QCOMPARE(rejected.count(), 0);
}

// The second column says whether the end of the session closes the form. In these rows only the
// process form and the dealer's message go; the others stay open to be read.
void tst_DealingForms::closeDialogsAndStopSessionClose_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<bool>("closesAtStop");
    QTest::newRow("message") << "message" << false;
    QTest::newRow("process") << "process" << true;
    QTest::newRow("dealer message") << "dealer" << true;
    QTest::newRow("weekend") << "weekend" << false;
    QTest::newRow("level error") << "level" << false;
    QTest::newRow("blocked") << "blocked" << false;
}

void tst_DealingForms::closeDialogsAndStopSessionClose()
{
    QFETCH(QString, form);
    QFETCH(bool, closesAtStop);
    auto session = NewSession();
    // Declared after the session, so the form is destroyed while its session still exists.
    std::unique_ptr<Gui::DealingBaseForm> made;
    if (form == "message")
        made = std::make_unique<Gui::FormMessage>(
            session.get(), Gui::Notice, -1, QStringLiteral("m"), QString());
    else if (form == "process")
        made = std::make_unique<ProcessForm>(session.get());
    else if (form == "dealer")
        made = std::make_unique<Gui::FormDealerMessage>(session.get(), QStringLiteral("d"), nullptr);
    else if (form == "weekend")
        made = std::make_unique<Gui::FormWeekendTime>(session.get(), QStringLiteral("w"), true);
    else if (form == "level")
        made = std::make_unique<Gui::FormLevelError>(session.get(), QStringList { "e" });
    else
        made = std::make_unique<Gui::FormBlockedAccount>(session.get(), QStringLiteral("b"));
    QSignalSpy rejected(made.get(), &Gui::BaseQmlForm::Reject);
    emit session->StopSession(0);
    // No dialog hosts the form, so Reject is only counted and the form lives on to hear the second
    // signal. The process form goes from 1 to 2, the plain message from 0 to 1.
    QCOMPARE(rejected.count(), closesAtStop ? 1 : 0);
    emit session->CloseDialogs();
    QCOMPARE(rejected.count(), closesAtStop ? 2 : 1);
}

void tst_DealingForms::deferredFormsShowFirstInFirstOut()
{
    Gui::DefferedFormsManager manager;
    // The dialogs become children of this widget, so those still open at the end are deleted with
    // it.
    QWidget parent;
    // Showing an empty queue has to do nothing.
    manager.ShowForms(&parent);
    QCOMPARE(manager.Count(), 0);

    QStringList log;
    NamedCommand a(log, "A"), b(log, "B"), c(log, "C");
    QList<QPointer<Gui::FormDealerMessage>> forms;
    for (NamedCommand* command : { &a, &b, &c }) {
        forms << new Gui::FormDealerMessage(nullptr, QStringLiteral("text"), command);
        // Set after the form is made, because the form takes the command in its constructor.
        command->watched = forms.last();
        manager.AddForm(forms.last(), nullptr);
        QVERIFY(!forms.last()->isVisible());
    }
    QCOMPARE(manager.Count(), 3);
    manager.ShowForms(&parent);
    QCOMPARE(manager.Count(), 0);
    // The letters prove the order, and each "+" proves that the form was already visible when its
    // command ran. Running the command before showing would give "A-".
    QCOMPARE(log, QStringList({ "A+", "B+", "C+" }));
    for (const auto& form : forms) {
        QVERIFY(form);
        QVERIFY(form->isVisible());
        auto* dialog = qobject_cast<QDialog*>(form->parentWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), &parent);
        QVERIFY(dialog->isVisible());
        // No caller keeps a pointer to these dialogs, so they have to delete themselves.
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    }
    // Without a caller's slot the dialog goes on close, and its form with it.
    qobject_cast<QDialog*>(forms[0]->parentWidget())->close();
    // Deletion on close is only posted. Sending the deferred deletes here carries it out without
    // returning to an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!forms[0]);
}

void tst_DealingForms::formDestroyedWhileQueuedLeavesTheQueue()
{
    Gui::DefferedFormsManager manager;
    auto* twice = new Gui::FormDealerMessage(nullptr, QStringLiteral("twice"), nullptr);
    auto* kept = new Gui::FormDealerMessage(nullptr, QStringLiteral("kept"), nullptr);
    manager.AddForm(twice, nullptr);
    manager.AddForm(kept, nullptr);
    // The same form may be queued more than once, and each call adds an entry.
    manager.AddForm(twice, nullptr);
    QCOMPARE(manager.Count(), 3);
    // Both entries of the form have to go with it, so the count drops from 3 to 1.
    delete twice;
    QCOMPARE(manager.Count(), 1);
    QWidget parent;
    // Touches only the form still there (a stale entry would be a use after free).
    manager.ShowForms(&parent);
    QCOMPARE(manager.Count(), 0);
    QVERIFY(kept->isVisible());
}

// Ownership depends on the slot. A form queued without one belongs to the manager, which deletes
// it if it was never shown; a form queued with one stays with the caller.
void tst_DealingForms::managerReleasesOnlyUnhostedForms()
{
    QPointer<Gui::FormDealerMessage> loose
        = new Gui::FormDealerMessage(nullptr, QStringLiteral("a"), nullptr);
    QPointer<Gui::FormDealerMessage> slotted
        = new Gui::FormDealerMessage(nullptr, QStringLiteral("b"), nullptr);
    QDialog* slot = nullptr;
    {
        Gui::DefferedFormsManager manager;
        manager.AddForm(loose, nullptr);
        manager.AddForm(slotted, &slot);
    }
    QVERIFY(!loose);
    QVERIFY(slotted);
    // The slot is filled only on showing, and nothing was shown.
    QVERIFY(!slot);
    // Never hosted in a dialog, so the test has to delete the form itself.
    delete slotted;

    // A slot filled when shown: the caller owns the dialog and the form.
    QPointer<Gui::FormDealerMessage> owned
        = new Gui::FormDealerMessage(nullptr, QStringLiteral("c"), nullptr);
    QWidget parent;
    {
        Gui::DefferedFormsManager manager;
        manager.AddForm(owned, &slot);
        manager.ShowForms(&parent);
    }
    QVERIFY(slot);
    // A dialog that deleted itself on close would leave the caller's pointer dangling.
    QVERIFY(!slot->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(owned->parentWidget(), slot);
    // The form is a child of the dialog and goes with it.
    delete slot;
    QVERIFY(!owned);
}

void tst_DealingForms::messageTextAndSound_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("sounds");
    // How the rows show a code: -1 adds no line, zero and above appear as they are, and other
    // negative codes appear as M and the number without its sign, so -118 reads M118. The success
    // rows show no code for 5 or -117. The sound follows the status alone: none for a notice, one
    // for an error and another for success.
    const QString text = QStringLiteral("Deal refused");
    QTest::newRow("notice, none") << 0 << -1 << text << "qrc:/FormMessage.qml" << QStringList();
    QTest::newRow("notice, server 12") << 0 << 12 << text + "<br>Event code: 12"
                                       << "qrc:/FormMessage.qml" << QStringList();
    QTest::newRow("error, own -118") << 2 << -118 << text + "<br>Event code: M118"
                                     << "qrc:/FormMessage.qml" << QStringList { "ConfMinus.wav" };
    QTest::newRow("error, server 0") << 2 << 0 << text + "<br>Event code: 0"
                                     << "qrc:/FormMessage.qml" << QStringList { "ConfMinus.wav" };
    QTest::newRow("error, -2") << 2 << -2 << text + "<br>Event code: M2"
                               << "qrc:/FormMessage.qml" << QStringList { "ConfMinus.wav" };
    QTest::newRow("error, none") << 2 << -1 << text << "qrc:/FormMessage.qml"
                                 << QStringList { "ConfMinus.wav" };
    QTest::newRow("success, 5") << 1 << 5 << text << "qrc:/FormMessageSuccess.qml"
                                << QStringList { "ConfDeal.wav" };
    QTest::newRow("success, -117") << 1 << -117 << text << "qrc:/FormMessageSuccess.qml"
                                   << QStringList { "ConfDeal.wav" };
}

void tst_DealingForms::messageTextAndSound()
{
    QFETCH(int, status);
    QFETCH(int, code);
    auto session = NewSession();
    m_player->played.clear();
    Gui::FormMessage form(session.get(), Gui::DealingMessageStatus(status), code,
        QStringLiteral("Deal refused"), QStringLiteral("T"));
    QFETCH(QString, shown);
    // The rows are written with a readable label, which is exchanged here for the module's own
    // text. Rows without a code line contain no label and stay as they are.
    QCOMPARE(Context(&form, "message"), QString(shown).replace("Event code", Text("id1332")));
    QTEST(form.source().toString(), "source");
    // The sound is played while the form is being built; nothing has been shown yet.
    QTEST(m_player->played, "sounds");
    QVERIFY(form.rootObject());
    QCOMPARE(Context(&form, "messageTitle"), QStringLiteral("T"));

    // Program sounds off: the form is silent.
    auto manager = GetModule()->GetProvider<levels::PropertyManager>();
    // The property manager belongs to the module and is shared by all tests, so the setting is
    // switched on again at the end of the method.
    manager->SetProperty(levels::Property(2, 3, std::any(false)));
    m_player->played.clear();
    Gui::FormMessage quiet(
        session.get(), Gui::DealingMessageStatus(status), code, QStringLiteral("x"), QString());
    QVERIFY(m_player->played.isEmpty());
    manager->SetProperty(levels::Property(2, 3, std::any(true)));
}

void tst_DealingForms::messageTitleFallsBackAndButtonCloses()
{
    // An empty title makes the form use its default one.
    auto* form = new Gui::FormMessage(nullptr, Gui::Notice, -1, QStringLiteral("Body"), QString());
    QCOMPARE(Context(form, "messageTitle"), Text("id1331"));
    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QQuickItem* button = Find(form, "closeButton");
    QVERIFY(button);
    QCOMPARE(button->width(), 85.0);
    QCOMPARE(button->property("text").toString(), Text("id0005"));
    QSignalSpy rejected(form, &Gui::BaseQmlForm::Reject);
    // The click goes to the Quick window behind the widget, where scene coordinates apply
    // directly.
    QTest::mouseClick(form->quickWindow(), Qt::LeftButton, {}, Centre(button));
    QTRY_COMPARE(rejected.count(), 1);
    QTRY_VERIFY(!dialog.isVisible());
}

// The practice-account invitation: its texts by caller; only the link registers.
void tst_DealingForms::demoRequestRegistration_data()
{
    QTest::addColumn<bool>("forLevels");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    for (bool levels : { false, true }) {
        const char* caller = levels ? "levels " : "reminder ";
        QTest::newRow(QByteArray(caller).append("link").constData()) << levels << "registerArea" << true;
        QTest::newRow(QByteArray(caller).append("button").constData()) << levels << "cancelButton" << false;
        QTest::newRow(QByteArray(caller).append("return").constData()) << levels << "return" << false;
        QTest::newRow(QByteArray(caller).append("escape").constData()) << levels << "escape" << false;
    }
}

void tst_DealingForms::demoRequestRegistration()
{
    QFETCH(bool, forLevels);
    QFETCH(QString, answer);
    QFETCH(bool, accepted);
    auto* form = new Gui::FormDemoRequestRegistration(nullptr, forLevels);
    Gui::QmlFormDialog dialog(nullptr, form);
    QSignalSpy accepts(form, &Gui::BaseQmlForm::Accept);
    QSignalSpy rejects(form, &Gui::BaseQmlForm::Reject);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(form->rootObject()->width(), 387.0);
    const QString header = Find(form, "header")->property("text").toString();
    // The text for the reminder has a %1 that the form fills with a name; the one for the levels
    // is used as it stands.
    QCOMPARE(header,
        forLevels ? Text("id1055") : Text("id1051").replace(QStringLiteral("%1"), QStringLiteral("Solvane")));
    QCOMPARE(Find(form, "subHeader")->isVisible(), forLevels);
    if (forLevels)
        QCOMPARE(Find(form, "subHeader")->property("text").toString(), Text("id1056"));
    QCOMPARE(Find(form, "cancelButton")->property("text").toString(), Text("id1054"));
    if (answer == QLatin1String("return") || answer == QLatin1String("escape")) {
        // The focus moves to the root first, so the form itself handles the key rather than a
        // control that holds the focus.
        form->rootObject()->forceActiveFocus();
        QTest::keyClick(
            form->quickWindow(), answer == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Escape);
    } else {
        QTest::mouseClick(
            form->quickWindow(), Qt::LeftButton, {}, Centre(Find(form, answer.toLatin1().constData())));
    }
    // Waits for one answer of either kind; the next line then tells which one it was.
    QTRY_COMPARE(accepts.size() + rejects.size(), 1);
    QCOMPARE(accepts.size(), accepted ? 1 : 0);
}

void tst_DealingForms::linksOpenOnlyThroughTheBrowserHelper()
{
    BrowserSpy browser;
    auto* form = new Gui::FormOtherLoginPlatform(nullptr, QStringLiteral("Another platform"),
        QStringLiteral("About"), QStringLiteral("https://example.test/about"));
    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(form->rootObject()->width(), 486.0);
    QCOMPARE(form->rootObject()->height(), 185.0);
    QQuickItem* link = Find(form, "aboutArea");
    QVERIFY(link);
    QTest::mouseClick(form->quickWindow(), Qt::LeftButton, {}, Centre(link));
    // The link can be handled after the click returns, so the spy is polled.
    QTRY_COMPARE(browser.opened.size(), 1);
    QCOMPARE(browser.opened[0], QUrl(QStringLiteral("https://example.test/about")));

    // A server's link of another kind is not opened.
    form->OnAboutTavrinClicked(QStringLiteral("file:///etc/passwd"));
    form->OnAboutTavrinClicked(QStringLiteral("javascript:alert(1)"));
    Gui::FormMessage message(nullptr, Gui::Success, -1, QStringLiteral("<a href=\"x\">x</a>"), QString());
    message.OpenLink(QStringLiteral("file:///etc/passwd"));
    message.OpenLink(QStringLiteral("https://example.test/help"));
    // Five links were followed in all, and only the two https ones reached the browser. Since
    // refused links would also be recorded, the count of 2 covers them.
    QCOMPARE(browser.opened.size(), 2);
    QCOMPARE(browser.opened[1], QUrl(QStringLiteral("https://example.test/help")));
}

void tst_DealingForms::blockedAccountShowsTheServerMessage()
{
    BrowserSpy browser;
    auto* form = new Gui::FormBlockedAccount(nullptr, QString());
    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(form->rootObject()->width(), 480.0);
    QCOMPARE(Find(form, "blocked")->property("text").toString(), Text("id1271"));
    QCOMPARE(Find(form, "supportLink")->property("text").toString(), Text("id1273"));
    QCOMPARE(Find(form, "serverMessage")->height(), 69.0);
    // Without a session there is no support address to open.
    QTest::mouseClick(form->quickWindow(), Qt::LeftButton, {}, Centre(Find(form, "supportArea")));
    // Lets pending events run first, so that a late opening would still be caught by the check.
    QTest::qWait(0);
    QVERIFY(browser.opened.isEmpty());
    // With the focus on the form rather than its button, the accept key does not close it; the
    // reject key does.
    QSignalSpy rejected(form, &Gui::BaseQmlForm::Reject);
    form->activateWindow();
    QTest::mouseClick(form->quickWindow(), Qt::LeftButton, {}, Centre(Find(form, "blocked")));
    // A precondition for the next step: while the button holds the focus, Return presses it and
    // closes the form.
    QTRY_VERIFY(!Find(form, "closeButton")->hasActiveFocus());
    QTest::keyClick(form->quickWindow(), Qt::Key_Return);
    QCOMPARE(rejected.count(), 0);
    QTest::keyClick(form->quickWindow(), Qt::Key_Escape);
    QTRY_COMPARE(rejected.count(), 1);
}

// Each message form opens with its button holding the focus, its frame drawn; Tab leaves the
// focus on it (the one control Tab reaches) and the button's keys close the form once.
void tst_DealingForms::messageFormsOpenWithTheirButtonFocused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("key");
    // Return and Enter are different key codes, the second being the one on the number pad, so
    // both are tried. With six kinds of form this makes 18 rows.
    const QList<QPair<const char*, int>> keys { { "Space", Qt::Key_Space }, { "Return", Qt::Key_Return },
        { "Enter", Qt::Key_Enter } };
    for (const char* kind :
        { "notice", "error", "success", "blocked account", "other platform", "server versions" })
        for (const auto& key : keys)
            QTest::newRow(QByteArray(kind).append(", ").append(key.first).constData())
                << QString::fromLatin1(kind) << key.second;
}

void tst_DealingForms::messageFormsOpenWithTheirButtonFocused()
{
    QFETCH(QString, kind);
    QFETCH(int, key);
    // Declared before the dialog, so the session outlives the form that the dialog deletes.
    auto session = NewSession();
    Gui::BaseQmlForm* form = nullptr;
    if (kind == QLatin1String("notice"))
        form = new Gui::FormMessage(
            session.get(), Gui::Notice, -1, QStringLiteral("Body"), QStringLiteral("T"));
    else if (kind == QLatin1String("error"))
        form = new Gui::FormMessage(session.get(), Gui::Error, -118, QStringLiteral("Body"), QString());
    else if (kind == QLatin1String("success"))
        form = new Gui::FormMessage(session.get(), Gui::Success, -1, QStringLiteral("Done"), QString());
    else if (kind == QLatin1String("blocked account"))
        form = new Gui::FormBlockedAccount(session.get(), QStringLiteral("Blocked by the dealer"));
    else if (kind == QLatin1String("other platform"))
        form = new Gui::FormOtherLoginPlatform(session.get(), QStringLiteral("Another platform"),
            QStringLiteral("About"), QStringLiteral("https://example.test/about"));
    else
        form = new Gui::FormServerVersionInfo(session.get());
    Gui::QmlFormDialog dialog(nullptr, form);
    QSignalSpy rejected(form, &Gui::BaseQmlForm::Reject);
    dialog.show();
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QQuickItem* button = Find(form, "closeButton");
    QVERIFY(button);
    // One frame is drawn, the button's, in the highlight colour just outside its left edge.
    const auto framed = [form, button] {
        QList<QQuickItem*> shown;
        const std::function<void(QQuickItem*)> collect = [&](QQuickItem* under) {
            for (QQuickItem* child : under->childItems()) {
                if (child->objectName() == QLatin1String("focusFrame") && child->isVisible())
                    shown << child;
                // Goes on below a match as well, so nested frames are counted.
                collect(child);
            }
        };
        collect(form->rootObject());
        return button->hasActiveFocus() && shown.size() == 1 && button->isAncestorOf(shown.first());
    };
    QTRY_VERIFY(framed());
    // One pixel left of the button, at half its height: for a height of 24 this is the button's
    // own point (-1, 12), mapped to the scene.
    const QPoint edge = button->mapToScene(QPointF(-1, button->height() / 2)).toPoint();
    // Reads the drawn pixel, because an item can count as visible and still be painted over or
    // clipped. The grabbed image is in device pixels, so the point matches at a display scale of
    // 1. The retry allows for a frame not yet rendered.
    QTRY_COMPARE(QColor(form->grabFramebuffer().pixel(edge)).name(), QStringLiteral("#3874d8"));

    // With a single stop in the tab order, both directions come back to the same button.
    QTest::keyClick(form, Qt::Key_Tab);
    QVERIFY(framed());
    QTest::keyClick(form, Qt::Key_Backtab);
    QVERIFY(framed());
    QCOMPARE(rejected.count(), 0);
    QTest::keyClick(form, Qt::Key(key));
    QTRY_COMPARE(rejected.count(), 1);
    QTRY_VERIFY(!dialog.isVisible());
    // Checked again once the dialog is gone: hiding it must not reject a second time.
    QCOMPARE(rejected.count(), 1);
}

void tst_DealingForms::serverVersionsShowTheProtocol()
{
    auto session = NewSession();
    auto* form = new Gui::FormServerVersionInfo(session.get());
    Gui::QmlFormDialog dialog(nullptr, form);
    // The dialog is not shown here; the texts are already in place once the document is loaded.
    QCOMPARE(Find(form, "protocol")->property("text").toString(), Text("id1302") + ": 163");
    // The form has to show what the session reports, so the expected text comes from the same
    // call.
    QCOMPARE(Find(form, "dataServer")->property("text").toString(),
        Text("id1303") + ": " + session->GetServerStringVersion(DataConnect));
    QCOMPARE(Find(form, "dealerServer")->property("text").toString(),
        Text("id1304") + ": " + session->GetServerStringVersion(DealerConnect));
    QCOMPARE(form->rootObject()->width(), 400.0);
}

// The key of the offer is given only where the game can be started; in the other rows its button
// is hidden and the text is not compared.
void tst_DealingForms::weekendOffer_data()
{
    QTest::addColumn<bool>("canStart");
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<QString>("offer");
    QTest::newRow("game mode") << true << false << "id1341";
    QTest::newRow("practice account") << true << true << "id1342";
    QTest::newRow("informs only") << false << false << QString();
    QTest::newRow("informs only, temporary") << false << true << QString();
}

void tst_DealingForms::weekendOffer()
{
    QFETCH(bool, canStart);
    QFETCH(bool, temporary);
    QFETCH(QString, offer);
    auto session = NewSession();
    auto* form = new Gui::FormWeekendTime(session.get(), QStringLiteral("The market is closed."), canStart);
    QCOMPARE(form->rootContext()->contextProperty("isTemporaryAccount").toBool(), false);
    // A fresh session is no temporary account; the row sets what the session would say.
    form->rootContext()->setContextProperty(QStringLiteral("isTemporaryAccount"), temporary);
    Gui::QmlFormDialog dialog(nullptr, form);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(form->rootObject()->width(), 480.0);
    QQuickItem* gameMode = Find(form, "gameModeButton");
    QQuickItem* close = Find(form, "closeButton");
    QCOMPARE(gameMode->isVisible(), canStart);
    QCOMPARE(close->width(), 98.0);
    const QPointF closeRight = close->mapToItem(form->rootObject(), QPointF(close->width(), 0));
    // The layout is measured from the right. In a form 480 wide, the close button ends at 460 and,
    // being 98 wide, starts at 362; the game button ends 10 before it, at 352.
    QCOMPARE(closeRight.x(), form->rootObject()->width() - 20);
    if (canStart) {
        QCOMPARE(gameMode->property("text").toString(), Text(offer.toLatin1().constData()));
        const QPointF gameRight = gameMode->mapToItem(form->rootObject(), QPointF(gameMode->width(), 0));
        QCOMPARE(gameRight.x() + 10, close->mapToItem(form->rootObject(), QPointF(0, 0)).x());
    }
    QSignalSpy accepted(form, &Gui::BaseQmlForm::Accept);
    QSignalSpy rejected(form, &Gui::BaseQmlForm::Reject);
    // Return takes the default answer: the offer where there is one, otherwise plain closing.
    QTest::keyClick(form->quickWindow(), Qt::Key_Return);
    QTRY_COMPARE(accepted.count() + rejected.count(), 1);
    QCOMPARE(accepted.count(), canStart ? 1 : 0);
}

// Texts are joined by an empty line, in their order. Equal texts are not merged, a single one gets
// no separator, and no errors give an empty message.
void tst_DealingForms::levelErrorsJoin_data()
{
    QTest::addColumn<QStringList>("errors");
    QTest::addColumn<QString>("shown");
    QTest::newRow("one") << QStringList { "Not yet" } << "Not yet";
    QTest::newRow("two equal") << QStringList { "Same", "Same" } << "Same<br><br>Same";
    QTest::newRow("three") << QStringList { "a", "b", "c" } << "a<br><br>b<br><br>c";
    QTest::newRow("none") << QStringList() << QString();
}

void tst_DealingForms::levelErrorsJoin()
{
    QFETCH(QStringList, errors);
    Gui::FormLevelError form(nullptr, errors);
    QTEST(Context(&form, "message"), "shown");
    QCOMPARE(form.rootObject()->width(), 590.0);
    QSignalSpy rejected(&form, &Gui::BaseQmlForm::Reject);
    form.CloseForm();
    // Reject is emitted within CloseForm itself, so the count is checked without waiting.
    QCOMPARE(rejected.count(), 1);
}

void tst_DealingForms::dealerMessagePlaysAndClosesAtStop()
{
    auto session = NewSession();
    m_player->played.clear();
    QStringList log;
    NamedCommand store(log, "stored");
    auto* form = new Gui::FormDealerMessage(session.get(), QStringLiteral("Markets close early"), &store);
    // Played when the form is built, not when it is shown.
    QCOMPARE(m_player->played, QStringList { "mail.wav" });
    // The form only carries the command; in the deferred queue it runs when the form is shown.
    QCOMPARE(form->Command(), &store);
    QCOMPARE(Context(form, "dealerMessage"), QStringLiteral("Markets close early"));
    // Made on the heap because the dialog deletes itself on close; the pointer then turns null,
    // and the wait below relies on that.
    QPointer<QDialog> dialog = new Gui::QmlFormDialog(nullptr, form);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(form->rootObject()->width(), 500.0);
    QQuickItem* scroll = Find(form, "scroll");
    QVERIFY(scroll->height() <= 250);
    // The end of the session makes the form reject, which closes the dialog and deletes both.
    emit session->StopSession(CIdsObject::CloseBySession);
    QTRY_VERIFY(!dialog);
    // Closing the form this way must not run the stored command.
    QVERIFY(log.isEmpty());
}

QTEST_MAIN(tst_DealingForms)
#include "tst_dealingforms.moc"
