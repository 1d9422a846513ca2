/*
 * Carries out the tool bar's commands and remembers which deal item the deal button stands for.
 * Most commands open a window through the shell's accounts and do nothing when there is no shell.
 * The item is loaded from the main settings on construction, written back on each menu choice, and
 * announced by dealSelectedItemChanged when it changes.
 */
#include "modules/shell/toolbar/mainwindowactionhandler.h"

#include "common/settings/csettingsio.h"
#include "framework/levels/levelsmanager.h"
#include "gui/dialogs/dialogpresenter.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/dialogs/formmessage.h"
#include "modules/shell/gui/mainwindow.h"

#include <QAction>
#include <QFileInfo>

namespace Gui {

namespace {

const QString kRoot = QStringLiteral("File");
const QString kOptions = QStringLiteral("ToolbarOptions");
const QString kSelectedItem = QStringLiteral("DealButtonSelectedItem");

ShellContext* Shell()
{
    return ShellContext::Instance();
}

} // namespace

MainWindowActionHandler::MainWindowActionHandler(MainWindow* window)
    : m_window(window)
{
    LoadSelectedItems();
}

void MainWindowActionHandler::OnDealButtonClicked()
{
    OnDealButtonClicked(GetDealSelectedItem());
}

// Takes the item as an argument so that a menu choice can open its window without being the
// remembered item. Unknown ids do nothing.
void MainWindowActionHandler::OnDealButtonClicked(int item)
{
    switch (item) {
    case 0:
        OnWizardClicked();
        break;
    case 1:
        OnSimpleDealClicked();
        break;
    case 2:
        OnChangePositionClicked();
        break;
    default:
        break;
    }
}

void MainWindowActionHandler::OnWizardClicked()
{
    if (ShellContext* module = Shell())
        module->GetAccounts().ShowWizardWindow();
}

void MainWindowActionHandler::OnSimpleDealClicked()
{
    if (ShellContext* module = Shell())
        module->GetAccounts().ShowDealPositionWindow();
}

void MainWindowActionHandler::OnChangePositionClicked()
{
    if (ShellContext* module = Shell())
        module->GetAccounts().ShowChangePositionWindow();
}

void MainWindowActionHandler::OnLimitClicked()
{
    if (ShellContext* module = Shell())
        module->GetAccounts().ShowLimitWindow();
}

void MainWindowActionHandler::OnCloseDealClicked()
{
    if (ShellContext* module = Shell())
        module->GetAccounts().ShowClosePositionWindow();
}

void MainWindowActionHandler::OnReportClicked()
{
    if (ShellContext* module = Shell())
        module->ShowTerminalWindow(FormTradingReport);
}

void MainWindowActionHandler::OnItemSelected(QAction* action)
{
    // ok stays false for a null action and for data that is not a number, and both are ignored.
    bool ok = false;
    const int level = action ? action->data().toInt(&ok) : 0;
    if (ok)
        OnLevelSelected(level);
}

void MainWindowActionHandler::OnLevelSelected(int level)
{
    ShellContext* module = Shell();
    if (!module)
        return;
    // Game mode comes first: any choice, even the current level, shows the message and leaves the
    // level as it is.
    if (module->IsGameMode()) {
        Gui::DialogPresenter::ExecOwned(new QmlFormDialog(m_window,
            new FormMessage(module->tr("ma0900"), module->tr("ma0901"), module->tr("ma0902"),
                module->ChatSupportLink())));
        return;
    }
    const auto levels = module->GetProvider<levels::LevelsManager>();
    // Without a levels manager there is nothing to compare, and the request goes on to the window.
    if (levels && level == levels->CurrentLevel())
        return;
    if (m_window)
        m_window->LevelChanged(level, false);
}

// While only the wizard is allowed the answer is 0, but m_selectedItem is left untouched: a stored
// 1 comes back once the restriction ends. A missing shell or manager counts as restricted.
int MainWindowActionHandler::GetDealSelectedItem() const
{
    ShellContext* module = Shell();
    const auto levels = module ? module->GetProvider<levels::LevelsManager>() : nullptr;
    const bool wizardOnly = levels ? levels->GetModuleProperty<bool>(
                                module->ComponentHandle(ShellContext::Component::DealingWindow), 0, 0, true)
                                   : true;
    return wizardOnly ? 0 : m_selectedItem;
}

// Setting the same item again sends no signal.
void MainWindowActionHandler::SetDealSeletedItem(int item)
{
    if (item == m_selectedItem)
        return;
    m_selectedItem = item;
    emit dealSelectedItemChanged();
}

void MainWindowActionHandler::OnDealItemSelected(int index)
{
    // Change Position opens its window but never becomes the button's item.
    if (index <= 1)
        SetDealSeletedItem(index);
    SaveDealSelectedItem();
    // Uses the index and not the stored item: choosing 2 while 1 is stored keeps and saves 1, yet
    // opens the change window.
    OnDealButtonClicked(index);
}

// Ends with item 0 when the path is empty, the file cannot be read, or the attribute is not a
// number.
void MainWindowActionHandler::LoadSelectedItems()
{
    ShellContext* module = Shell();
    const QString path = module ? module->GetMainSettingsPath() : QString();
    int value = 0;
    const QFileInfo file(path);
    if (!path.isEmpty() && file.exists() && file.isReadable()) {
        Common::CSettingsIO settings(Common::CSettings::ReturnDummy, kRoot);
        if (settings.Open(file.absoluteFilePath(), Common::CSettings::UseDefault)) {
            const Common::CSettings options = settings.GetChild(kOptions);
            bool ok = false;
            const int read = options.GetAttribute(kSelectedItem).toInt(&ok);
            value = ok ? read : 0;
        }
    }
    SetDealSeletedItem(value);
}

void MainWindowActionHandler::SaveDealSelectedItem()
{
    ShellContext* module = Shell();
    const QString path = module ? module->GetMainSettingsPath() : QString();
    if (path.isEmpty())
        return;
    Common::CSettingsIO settings(Common::CSettings::Create, kRoot);
    if (!settings.Open(path, Common::CSettings::UseDefault))
        return;
    Common::CSettings options = settings.GetChild(
        kOptions, Common::Private::CSettingsRecursiveFlag(false), Common::CSettings::Create);
    // Writes the stored item, not GetDealSelectedItem(), which would overwrite the choice with 0
    // under the wizard restriction.
    options.SetAttribute(kSelectedItem, QString::number(m_selectedItem));
    settings.Save();
}

} // namespace Gui
