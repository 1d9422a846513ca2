/*
 * Builds the settings window and carries out its commands. The constructor creates the models,
 * publishes them to QML by name and only then loads the page. Edits stay in the settings model
 * until ApplyChanges(), which either keeps the window open with an error text or saves, applies
 * the language and emits Accept. Clearing saved logins and testing a proxy act at once,
 * independent of that step.
 */
#include "modules/shell/settings/settingswindow.h"

#include "api/mainwindowrecords.h"
#include "framework/levels/settingsserializer.h"
#include "framework/proxies/idsmodulewrapper.h"
#include "gui/combo/qmlcombobox.h"
#include "gui/combo/qmliconcombobox.h"
#include "gui/dialogs/dialogpresenter.h"
#include "gui/models/qmlcursor.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "gui/quick/qmltypes.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/settings/formdialog.h"
#include "modules/shell/settings/languageslistmodel.h"
#include "modules/shell/settings/newslangmodel.h"
#include "modules/shell/settings/proxy/formtestproxy.h"
#include "modules/shell/settings/proxy/proxypasswordstore.h"
#include "modules/shell/settings/settingsmodel.h"
#include "modules/shell/settings/soundmodel.h"

#include <QQmlContext>

#include <cstring>

// Stands outside any namespace because Q_INIT_RESOURCE cannot be used inside one.
static void InitShellQml()
{
    Q_INIT_RESOURCE(shellqml);
    Q_INIT_RESOURCE(qmlcache_shellqml);
}

namespace Gui {

namespace {

// Without the framework module the key itself is shown.
QString Tr(const char* key)
{
    CModule* module = GetModule();
    return module ? module->tr(key) : QString::fromLatin1(key);
}

// At most 254 bytes and a terminator.
template <size_t N> void CopyText(char (&field)[N], const QString& text)
{
    // Zeroing first supplies the terminator. The limit counts encoded bytes, not characters: a
    // 64-byte field takes at most 63 of them, a 300-byte field 254.
    std::memset(field, 0, N);
    const QByteArray bytes = text.toLocal8Bit();
    std::memcpy(
        field, bytes.constData(), std::min<size_t>(size_t(bytes.size()), std::min<size_t>(N - 1, 254)));
}

} // namespace

SettingsWindow::SettingsWindow(QWidget* parent)
    : BaseForm(parent)
{
    // Resources and QML types have to be registered before Init() loads the page that uses them.
    InitShellQml();
    QmlTypes::RegisterValidators();
    QmlTypes::Register<QmlComboBox>("ZqComponent", 1, 0, "QmlComboBox");
    QmlTypes::Register<QmlIconComboBox>("ZqComponent", 1, 0, "QmlIconComboBox");
    // Comes before the news language and sound models, which are built on it; the sound model even
    // keeps a reference into its dealing copy.
    m_settings = new settings::SettingsModel(this);
    m_languages = new Model::LanguagesListModel(this);
    m_newsLanguages = new Model::NewsLangModel(m_settings, this);
    m_sounds = new settings::SoundModel(m_settings->GetIdsPropertyContainer(), this);
    ShellContext* shell = ShellContext::Instance();
    // Context properties are set before Init() so that the page's first bindings find them. Those
    // asked from the shell are read once here and do not follow later changes.
    Context()->setContextProperty(
        QStringLiteral("isShowBanerSetting"), shell ? shell->GetCompanyType() == 0 : true);
    Context()->setContextProperty(QStringLiteral("settingsModel"), m_settings);
    Context()->setContextProperty(QStringLiteral("languagesModel"), m_languages);
    Context()->setContextProperty(QStringLiteral("newsLanguagesModel"), m_newsLanguages);
    Context()->setContextProperty(QStringLiteral("soundModel"), m_sounds);
    Context()->setContextProperty(
        QStringLiteral("isTerminalLogined"), shell ? shell->GetAccounts().IsDealingLoggined() : false);
    Context()->setContextProperty(QStringLiteral("isInGameMode"), shell ? shell->IsGameMode() : false);
    Context()->setContextProperty(QStringLiteral("QmlCursor"), new QmlCursor(this));
    Init(QStringLiteral("qrc:/SettingsWindow.qml"), QStringLiteral("settingsWindowModel"));
}

SettingsWindow::~SettingsWindow()
{
    // The pages go before the model their bindings read.
    setSource(QUrl());
    // Deleted by hand right after the pages are unloaded, instead of waiting for QObject to delete
    // its children.
    delete m_settings;
    m_settings = nullptr;
}

QDialog* SettingsWindow::CreateWindow(QWidget* parent)
{
    auto* dialog = new ResizableQmlFormDialog(parent, new SettingsWindow(parent));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    return dialog;
}

bool SettingsWindow::ApplyChanges()
{
    QString text;
    if (!m_settings->Save(&text)) {
        // Nothing was handed back: the window stays open with what the module said.
        m_errorText = text.isEmpty() ? Tr("ma0004") : text;
        emit errorTextChanged();
        return false;
    }
    // Reached only after the modules have received the new values; Accept comes last, when saving
    // and the language change are done.
    levels::SettingsSerializer::Save(false);
    levels::SettingsSerializer::Save(true);
    m_languages->Apply();
    emit Accept();
    return true;
}

bool SettingsWindow::IsPasswordStoreAvailable()
{
    // -1 means not asked yet. The answer is kept as 0 or 1, so later calls do not query the store
    // again.
    if (m_storeAvailable < 0)
        m_storeAvailable = settings::ProxyPasswordStore::IsAvailable() ? 1 : 0;
    return m_storeAvailable == 1;
}

void SettingsWindow::CloseWindow()
{
    emit Reject();
}

void SettingsWindow::RemoveSavedLogins()
{
    auto* question = new FormDialog(Tr("ma0004"), QString(), Tr("ma0871"), Tr("ma0010"), Tr("ma0011"));
    // Any other outcome than acceptance leaves the logins alone. The clearing goes straight to the
    // dealing module, so closing the window without saving does not take it back.
    if (DialogPresenter::ExecOwned(new ResizableQmlFormDialog(this, question)) != QDialog::Accepted)
        return;
    IdsModuleWrapper().ZqDealingClearSavedLogins();
}

// Works on the values passed in, not on the settings model, so a proxy can be tried before it is
// saved.
void SettingsWindow::TestProxy(
    QString address, QString port, QString user, QString password, QString testTime)
{
    mwiProxyState proxy;
    // Members not set below stay zero.
    std::memset(static_cast<void*>(&proxy), 0, sizeof proxy);
    proxy.use = 1;
    CopyText(proxy.host, address);
    // A port that is not a decimal number becomes 0.
    proxy.port = port.toInt(nullptr, 10);
    CopyText(proxy.user, user);
    CopyText(proxy.password, password);
    DialogPresenter::ExecOwned(
        new ResizableQmlFormDialog(this, new FormTestProxy(proxy, testTime.toInt(nullptr, 10))));
    std::memset(static_cast<void*>(&proxy), 0, sizeof proxy);
}

} // namespace Gui
