/*
 * Hosts the status bar's QML form and serves as its model: the form binds to this object's
 * properties and calls its slots. C++ callers push texts through setters, whose change signals
 * update the bindings, and a one-second timer feeds the clocks the same way. Clicks on the tips
 * switch and on help are handled here through the shell context, while a message click is only
 * passed on as a signal. Types and context properties have to be in place before the form is
 * loaded, and the form has to be released before they go.
 */
#include "modules/shell/statusbar/qmlstatusbar.h"

#include "api/mainwindowrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/l10n/quorveldatetime.h"
#include "framework/tips/tipswindowclient.h"
#include "gui/dialogs/dialogpresenter.h"
#include "gui/models/fontmodel.h"
#include "gui/models/qmlcursor.h"
#include "gui/models/translatemodel.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "gui/quick/qstyleitem.h"
#include "gui/quick/quickscene.h"
#include "gui/quick/sharedqmlengine.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/dialogs/formmessage.h"
#include "modules/shell/gui/mainwindow.h"
#include "modules/shell/models/progressmodel.h"
#include "modules/shell/tips/ctipsmanager.h"
#include "services/files/desktop.h"
#include "services/files/linkopener.h"

#include <QHelpEvent>
#include <QQmlContext>
#include <QQuickItem>
#include <QTimerEvent>
#include <QToolTip>

// Stays outside any namespace because Q_INIT_RESOURCE declares the resource's init function at the
// point of use, and inside a namespace that declaration would name a different function.
static void InitStatusBarResources()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

namespace {

QString Tr(const QString& key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : key;
}

} // namespace

QmlStatusBar::QmlStatusBar(QWidget* parent, MainWindow*)
    : QmlStatusBar(parent, QuickScene::SharedEngine())
{
}

// The base class is initialised first and takes the raw engine pointer, and only then is the
// shared pointer moved into m_engine. Holding it as a member keeps the engine alive as long as
// this view needs it.
QmlStatusBar::QmlStatusBar(QWidget* parent, std::shared_ptr<QQmlEngine> engine)
    : QQuickWidget(engine.get(), parent)
    , m_engine(std::move(engine))
    , m_context(QuickScene::MakeFormContext(this))
    , m_statusDescription(QStringLiteral("No connection to server"))
    , m_statusTitle(QStringLiteral("No connection to server"))
    , m_statusIconSource(QStringLiteral(":/no_connect.png"))
{
    InitStatusBarResources();
    m_progress = new ProgressModel(this);
    // The first tick comes a second after construction, and until then the date and time strings
    // are empty.
    m_clockTimer = startTimer(1000);
    setContentsMargins(0, 0, 0, 0);

    // QML resolves type names while it loads a form, so the registrations must come before
    // LoadInContext.
    QmlTypes::Register<QStyleItem>("QStyleItem", 1, 0, "QStyleItem");
    QmlTypes::RegisterUncreatable<QmlStatusBar>(
        "ZqComponent", 1, 0, "StatusBar", QStringLiteral("Object of class 'StatusBar' can not be created."));
    QmlTypes::RegisterComponents();
    QmlTypes::RegisterDesktopComponents();

    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // The root item follows the widget's size, so a resize of the view by its parent also lays out
    // the form again.
    setResizeMode(QQuickWidget::SizeRootObjectToView);

    CModule* module = GetModule();
    const auto translate = module ? module->GetProvider<Model::TranslateModel>() : nullptr;
    const auto fonts = module ? module->GetProvider<Model::FontModel>() : nullptr;
    // These names are what the form's bindings look up. They are set before loading so that the
    // first evaluation already finds them.
    m_context->setContextProperty(QStringLiteral("statusBarModel"), this);
    m_context->setContextProperty(QStringLiteral("translate"), translate.get());
    m_context->setContextProperty(QStringLiteral("fontModel"), fonts.get());
    m_context->setContextProperty(QStringLiteral("progressModel"), m_progress);
    m_context->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    QuickScene::LoadInContext(this, m_context, QUrl(QStringLiteral("qrc:/MainWindowStatusBar.qml")));
}

QmlStatusBar::~QmlStatusBar()
{
    // The form binds to this object and its progress model: it goes first, with its textures.
    QuickScene::Release(this);
    // The context goes after the form that uses it and before m_engine, which is released only
    // once this body has ended.
    QuickScene::DropFormContext(m_context);
}

void QmlStatusBar::timerEvent(QTimerEvent* event)
{
    // The base class can have timers of its own, so any other id must be passed on to it.
    if (event->timerId() == m_clockTimer)
        UpdateTime();
    else
        QQuickWidget::timerEvent(event);
}

bool QmlStatusBar::event(QEvent* event)
{
    // Every tool tip request ends here and is reported as handled, whether it shows a tip or hides
    // one.
    if (event->type() != QEvent::ToolTip)
        return QQuickWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    QQuickItem* root = rootObject();
    QQuickItem* section = root ? root->findChild<QQuickItem*>(QStringLiteral("connectionWidget")) : nullptr;
    // The event's position is in widget coordinates, which serve as scene coordinates because the
    // form starts at the view's top left corner. The point is mapped into the section before the
    // test, since contains expects item coordinates.
    if (section && section->contains(section->mapFromScene(QPointF(help->pos()))))
        ShowConnectionToolTip(help->pos().x(), help->pos().y());
    else
        QToolTip::hideText();
    return true;
}

void QmlStatusBar::ShowConnectionToolTip(qreal x, qreal y)
{
    QQuickItem* root = rootObject();
    QQuickItem* section = root ? root->findChild<QQuickItem*>(QStringLiteral("connectionWidget")) : nullptr;
    if (!section)
        return;
    // The rectangle limits the tip to the section: Qt hides it once the mouse leaves this area,
    // which is given in this widget's coordinates.
    const QRect area = section->mapRectToScene(QRectF(0, 0, section->width(), section->height())).toRect();
    QToolTip::showText(mapToGlobal(QPointF(x, y).toPoint()), m_statusDescription, this, area);
}

void QmlStatusBar::HideConnectionToolTip()
{
    QToolTip::hideText();
}

void QmlStatusBar::UpdateTime()
{
    CModule* module = GetModule();
    if (!module)
        return;
    // A clock set through SetClock replaces the system time, so both displayed times follow it.
    const QDateTime server = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
    // The offset is in seconds and applies to the whole date and time. With an offset of 3600, a
    // server time of 23:30:00 gives 00:30:00 on the next day, so the local date is formatted
    // separately from the server's.
    const QDateTime local = server.addSecs(module->GetDeltaTime());
    const Quorvel::DateTime formatter(*module, module->GetCoreHandle());
    // The patterns go through translation, so a language can supply its own date and time layout.
    const QString datePattern = module->tr("dd.MM.yyyy");
    const QString timePattern = module->tr("hh:mm:ss");
    setServerDate(formatter.toString(server, datePattern));
    setServerTime(formatter.toString(server, timePattern));
    setLocalDate(formatter.toString(local, datePattern));
    setLocalTime(formatter.toString(local, timePattern));
}

void QmlStatusBar::UpdateStatusBar(const mwiUpdateStatusBar& record)
{
    if (!m_progress)
        return;
    m_progress->setCurrentPercent(record.percent);
    m_progress->setLabel(Common::FixedUtf16Text(record.text, 1024));
    // Any nonzero clear value marks the model empty, after the percentage and label have been
    // stored.
    m_progress->setEmpty(record.clear != 0);
}

QQuickItem* QmlStatusBar::GetElementByType(StatusBarElement element) const
{
    // There is no root object unless the form has loaded, so callers must expect null.
    QQuickItem* root = rootObject();
    if (!root)
        return nullptr;
    switch (element) {
    case StatusBarHintsElement:
        // findChild matches the objectName given in the QML, so renaming the item there makes this
        // lookup return null.
        return root->findChild<QQuickItem*>(QStringLiteral("showHintsWidget"));
    case StatusBarMessagesElement:
        return root->findChild<QQuickItem*>(QStringLiteral("messagesWidget"));
    default:
        return nullptr;
    }
}

void QmlStatusBar::setHintStatus(HintStatus status)
{
    m_hintStatus = status;
    // Emitted even when the value is unchanged, unlike in the other setters, so bindings are
    // evaluated again on each call.
    emit hintStatusChanged();
}

// Generates a setter that returns early on an equal value. The clocks call four of these every
// second, and the date bindings are thus evaluated again only when the day's text changes.
#define ZQ_STATUS_SETTER(setter, member, signal)                                                             \
    void QmlStatusBar::setter(const QString& value)                                                          \
    {                                                                                                        \
        if (member == value)                                                                                 \
            return;                                                                                          \
        member = value;                                                                                      \
        emit signal();                                                                                       \
    }

ZQ_STATUS_SETTER(setServerDate, m_serverDate, serverDateChanged)
ZQ_STATUS_SETTER(setServerTime, m_serverTime, serverTimeChanged)
ZQ_STATUS_SETTER(setLocalDate, m_localDate, localDateChanged)
ZQ_STATUS_SETTER(setLocalTime, m_localTime, localTimeChanged)
ZQ_STATUS_SETTER(setStatusDescription, m_statusDescription, statusDescriptionChanged)
ZQ_STATUS_SETTER(setStatusTitle, m_statusTitle, statusTitleChanged)
ZQ_STATUS_SETTER(setStatusIconSource, m_statusIconSource, statusIconSourceChanged)
ZQ_STATUS_SETTER(setMessageTitle, m_messageTitle, messageTitleChanged)

#undef ZQ_STATUS_SETTER

void QmlStatusBar::setIsExistNewMessage(bool exist)
{
    // Label refreshes may repeat the same value, and this keeps them from signalling the form
    // again.
    if (m_isExistNewMessage == exist)
        return;
    m_isExistNewMessage = exist;
    emit isExistNewMessageChanged();
}

// Before the module's start and after its stop there is no tips manager: the click does nothing.
void QmlStatusBar::OnHintsClicked()
{
    ShellContext* module = ShellContext::Instance();
    auto tips = module ? module->GetTipsManager().lock() : nullptr;
    if (!tips)
        return;
    // The number of open tips decides the direction of the switch, not the stored hint status, so
    // the click still acts correctly if tips were closed some other way.
    if (tips->GetOpenTipsCount() >= 1) {
        tips->HideTips();
        setHintStatus(Show);
        return;
    }
    // In game mode a message form is shown instead of the tips, and the hint status stays as it
    // was. Hiding open tips is handled above and works in this mode too.
    if (module->IsGameMode()) {
        DialogPresenter::ExecOwned(new ResizableQmlFormDialog(module->GetMainWindow(),
            new FormMessage(module->tr("ma0900"), module->tr("ma0901"), module->tr("ma0902"),
                module->ChatSupportLink())));
        return;
    }
    if (auto client = module->GetTipsWndClient().lock())
        client->ShowWindowsEvent();
    // Hide means that the tips are on, so the switch now offers to turn them off.
    setHintStatus(Hide);
}

void QmlStatusBar::OnMsgClicked()
{
    // MainWindowStatusBar passes this signal on as its own, and the message manager answers it by
    // opening the list.
    emit messageLinkActivated();
}

void QmlStatusBar::OnHelpClicked()
{
    ShellContext* module = ShellContext::Instance();
    if (module)
        OpenLinkOrTell(module->GetHelpSiteLink(), module->GetMainWindow());
}

QString QmlStatusBar::Translate(const QString& code)
{
    // Being a slot, this can be called from QML; without a module the code comes back unchanged.
    return Tr(code);
}

} // namespace Gui
