// The dealing window as the host of its session's forms: the one non-modal dealing form, the
// modal service forms, the position requests and the popup menu.

#include "modules/dealing/module/window/cwidgetidsstandart.h"

#include "framework/log/loghelper.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "gui/qml/qmlformdialog.h"
#include "modules/dealing/api/formrecords.h"
#include "modules/dealing/core/events/eventposition.h"
#include "modules/dealing/deal/clients/exinstantclient.h"
#include "modules/dealing/deal/clients/exquoterequestclient.h"
#include "modules/dealing/forms/account/formaccountinformation.h"
#include "modules/dealing/forms/account/formchangedeposit.h"
#include "modules/dealing/forms/account/formchangeisstudy.h"
#include "modules/dealing/forms/account/formchangepassword.h"
#include "modules/dealing/forms/account/formchangequotemode.h"
#include "modules/dealing/forms/account/formreplenish.h"
#include "modules/dealing/forms/commands/delaytoswitchlevel.h"
#include "modules/dealing/forms/commands/icommand.h"
#include "modules/dealing/forms/dialogs/dialogpresenter.h"
#include "modules/dealing/forms/messages/formmessage.h"
#include "modules/dealing/forms/messages/formserverversioninfo.h"
#include "modules/dealing/forms/registration/formdemorequestregistration.h"
#include "modules/dealing/forms/web/webwindows.h"
#include "modules/dealing/frontend/changeposition/formchangeposition.h"
#include "modules/dealing/frontend/close/formclose.h"
#include "modules/dealing/frontend/deal/forms/formdeal.h"
#include "modules/dealing/frontend/dealsession/windowdealsession.h"
#include "modules/dealing/frontend/executed/executedordersmodel.h"
#include "modules/dealing/frontend/executed/formexecutedorders.h"
#include "modules/dealing/frontend/limits/formlimit.h"
#include "modules/dealing/frontend/positions/formposition.h"
#include "modules/dealing/frontend/sidepanel/forminformation.h"
#include "modules/dealing/frontend/wizard/formdealwizard.h"
#include "modules/dealing/module/cidsmodule.h"
#include "modules/dealing/module/web/formdemowebregistration.h"
#include "modules/dealing/module/web/weblibrary.h"
#include "modules/dealing/session/object/cidsobject.h"
#include "modules/dealing/statements/create/formcreatereport.h"
#include "modules/dealing/statements/viewer/reportwindows.h"
#include "services/files/desktop.h"

#include <QAction>
#include <QMenu>

#include <cmath>
#include <cstdlib>

namespace {

// Form classes the form dialog closes when they are idle: always, and only when all are asked.
const char* const kClosedForms[] = { "Gui::FormDealWizard", "Gui::FormClose", "Gui::FormChangePosition",
    "Gui::FormLimit", "Gui::FormCreateReport" };
const char* const kClosedWithAllForms[] = { "Gui::FormDeal" };

bool InheritsAny(const QObject* object, const char* const* names, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (object->inherits(names[i]))
            return true;
    return false;
}

} // namespace

// A bundle without its web windows library cannot show these forms; the log says which one.
void CWidgetIdsStandart::LogMissingForm(const char* className) const
{
    LogHelper::ShowLogInfo(LogTypeError, LogLevel5,
        QStringLiteral("%1 is not shown: the web windows did not load").arg(QLatin1String(className)));
}

const CPositionNlf* CWidgetIdsStandart::GetCurrentExPosition() const
{
    return m_formPosition ? m_formPosition->SelectedPosition() : nullptr;
}

const instruments::Item* CWidgetIdsStandart::GetCurrentExInstr() const
{
    const CPositionNlf* position = GetCurrentExPosition();
    return position ? m_session->getInstrumentForId(position->getInstrId()) : nullptr;
}

bool CWidgetIdsStandart::IsBusyForServer() const
{
    if (m_deal) {
        const ExBaseClient* instant = m_deal->GetInstantClient();
        const ExBaseClient* quote = m_deal->GetQuoteRequestClient();
        if ((instant && instant->IsBusy()) || (quote && quote->IsBusy()))
            return true;
    }
    return m_formDialog && m_formDialog->GetForm() && !m_formDialog->GetForm()->IsCanBeClosed();
}

void CWidgetIdsStandart::ShowForm(Gui::BaseQmlForm* form)
{
    if (!form)
        return;
    if (m_formDialog) {
        Gui::BaseQmlForm* current = m_formDialog->GetForm();
        if (current && !current->IsCanBeClosed()) {
            delete form;
            return;
        }
        m_formDialog->ReplaceForm(form);
        if (QWidget* mainWindow = CMainWindowModuleWrapper().GetWindow())
            m_formDialog->PlaceToCenter(mainWindow);
    } else {
        m_formDialog = new Gui::QmlFormDialog(GetFormPosition(), form);
        connect(m_formDialog, &QDialog::accepted, this, &CWidgetIdsStandart::OnFormDialogFinished);
        connect(m_formDialog, &QDialog::rejected, this, &CWidgetIdsStandart::OnFormDialogFinished);
    }
    m_formDialog->show();
    m_formDialog->raise();
}

int CWidgetIdsStandart::ExecServiceForm(Gui::BaseQmlForm* form)
{
    return Gui::DialogPresenter::ExecOwned(new Gui::QmlFormDialog(this, form)).value_or(QDialog::Rejected);
}

void CWidgetIdsStandart::OnFormDialogFinished()
{
    if (!m_formDialog)
        return;
    Gui::QmlFormDialog* dialog = m_formDialog;
    m_formDialog = nullptr;
    dialog->hide();
    dialog->disconnect();
    dialog->deleteLater();
}

void CWidgetIdsStandart::CloseNotProcessedDealingForms(bool all)
{
    if (!m_formDialog || !m_formDialog->GetForm())
        return;
    const Gui::BaseQmlForm* form = m_formDialog->GetForm();
    if (!form->IsCanBeClosed())
        return;
    const bool closes = InheritsAny(form, kClosedForms, std::size(kClosedForms))
        || (all && InheritsAny(form, kClosedWithAllForms, std::size(kClosedWithAllForms)));
    if (closes)
        delete m_formDialog.data();
}

void CWidgetIdsStandart::ShowWindowForm(const idsShowWindowParams& params)
{
    switch (params.form) {
    case FormPracticeRegistration:
        ShowRegistrationWindow(nullptr);
        break;
    case FormChangePassword:
        ChangePasswordDlg();
        break;
    case FormChangeQuoteMode:
        ShowChangeQuoteModeDialog();
        break;
    case FormChangeDeposit:
        ShowChangeDepositDialog();
        break;
    case FormTradingReport:
        ShowStartReport();
        break;
    case FormDealingVersion:
        ShowDealingVersionDialog();
        break;
    case FormChangeStudyMode:
        ShowChangeIsStudyModeDialog();
        break;
    case FormAccountInformation:
        ShowAccountInfoDialog();
        break;
    case FormDepositFunds:
        ShowReplenishMoneyDialog();
        break;
    default:
        break;
    }
}

void CWidgetIdsStandart::ShowPositionDialog(const CPositionNlf* position, const instruments::Item* item,
    bool checkNewDeal, const zqdChangeExPos* exPos)
{
    const instruments::Item* newItem = nullptr;
    const bool haveNewDeal = m_session->HaveNewDeal(newItem);
    if (checkNewDeal && !haveNewDeal) {
        ShowErrorDialog(-103, Text("EX0108"), 2, Text("id1291"));
        return;
    }
    const instruments::Item* instrument = checkNewDeal ? newItem : item;
    const CListPositionNlf& positions = m_session->getDataPos();
    bool openPosition = false;
    if (position)
        openPosition = positions.isExistPosition(position->getInstrId());
    else if (instrument)
        openPosition = positions.isExistPosition(instrument->GetId());
    if (exPos || openPosition) {
        if (!exPos && m_module && m_module->IsSimpleDeal()) {
            ShowCloseDialog(position);
            return;
        }
    } else if (m_module && m_module->IsWizardDeal() && !m_session->IsIdsBusy()) {
        // A new deal opens on the chart's instrument when it has no position; when it has one, the
        // wizard opens on another and says why.
        const instruments::Item* held = nullptr;
        if (checkNewDeal) {
            const QByteArray name = m_module->GetHighlightedInstrument().toLatin1();
            const instruments::Item* chart
                = name.isEmpty() ? nullptr : m_session->getInstrumentForName(name.constData(), false);
            if (chart && !positions.isExistPosition(chart->GetId()))
                instrument = chart;
            else
                held = chart;
        }
        ShowWizardDialog(instrument, held);
        return;
    }
    ShowDealDialog(position, instrument, checkNewDeal);
}

void CWidgetIdsStandart::ShowDealDialog(const Deal::Properties& properties, const instruments::Item* item)
{
    if (m_session->IsExternalLinkManagerBusy())
        return;
    ExInstantClient* instant = m_deal ? m_deal->GetInstantClient() : nullptr;
    ExQuoteRequestClient* quote = m_deal ? m_deal->GetQuoteRequestClient() : nullptr;
    ShowForm(new Gui::FormDeal(m_session.get(), item, properties, instant, quote));
}

void CWidgetIdsStandart::ShowDealDialog(const CPositionNlf*, const instruments::Item* item, bool useSelection)
{
    if (m_session->IsExternalLinkManagerBusy())
        return;
    if (useSelection && GetCurrentExPosition())
        item = GetCurrentExInstr();
    ExInstantClient* instant = m_deal ? m_deal->GetInstantClient() : nullptr;
    ExQuoteRequestClient* quote = m_deal ? m_deal->GetQuoteRequestClient() : nullptr;
    ShowForm(new Gui::FormDeal(m_session.get(), item, instant, quote));
}

void CWidgetIdsStandart::ShowWizardDialog(const instruments::Item* item, const instruments::Item* held)
{
    const bool noMargin = !(m_session->GetAvailableMargin() > 0);
    const bool notEnough
        = item && m_session->GetMaxDealLotForAvailableMargin(item) < double(item->GetMinLot());
    if (noMargin || notEnough) {
        QString text;
        if (m_session->GetTypeAccount() == CIdsObject::RealAccount) {
            QString link;
            if (m_module)
                m_module->GetAccountUTC(link);
            text = Text("id1453").replace(QLatin1String("%1"), link);
        } else {
            text = Text("id1451");
        }
        ShowErrorDialog(-102, text, 2, QString());
        return;
    }
    ExInstantClient* instant = m_deal ? m_deal->GetInstantClient() : nullptr;
    ExQuoteRequestClient* quote = m_deal ? m_deal->GetQuoteRequestClient() : nullptr;
    auto* wizard = new Gui::FormDealWizard(m_session.get(), item, instant, quote);
    wizard->SetHeldInstrument(held);
    ShowForm(wizard);
}

bool CWidgetIdsStandart::ResolvePosition(const CPositionNlf*& position)
{
    if (!position)
        position = GetCurrentExPosition();
    if (position)
        return true;
    ShowSelectPositionDialog();
    return false;
}

void CWidgetIdsStandart::ShowChangeDialog(const CPositionNlf* position)
{
    if (m_session->IsIdsBusy() || !ResolvePosition(position))
        return;
    ExInstantClient* instant = m_deal ? m_deal->GetInstantClient() : nullptr;
    ExQuoteRequestClient* quote = m_deal ? m_deal->GetQuoteRequestClient() : nullptr;
    ShowForm(new Gui::FormChangePosition(position, m_session.get(), instant, quote));
}

void CWidgetIdsStandart::ShowChangePositionDialog(const CPositionNlf* position)
{
    ShowChangeDialog(position);
}

void CWidgetIdsStandart::ShowCloseDialog(const CPositionNlf* position)
{
    if (m_session->IsIdsBusy() || !ResolvePosition(position))
        return;
    ExInstantClient* instant = m_deal ? m_deal->GetInstantClient() : nullptr;
    ExQuoteRequestClient* quote = m_deal ? m_deal->GetQuoteRequestClient() : nullptr;
    ShowForm(new Gui::FormClose(position, m_session.get(), instant, quote));
}

void CWidgetIdsStandart::ShowLimitDialog(const CPositionNlf* position)
{
    if (m_session->IsIdsBusy() || !ResolvePosition(position))
        return;
    ShowForm(
        new Gui::FormLimit(position, m_session.get(), m_deal ? m_deal->GetQuoteRequestClient() : nullptr));
}

void CWidgetIdsStandart::ShowStartReport()
{
    if (m_session->IsIdsBusy())
        return;
    ShowForm(new Gui::FormCreateReport(m_session.get(), m_reports.get()));
}

void CWidgetIdsStandart::ShowReportMessage(
    int status, const QString& first, const QString& second, const QString& third)
{
    m_reports->SetParent(GetFormPosition());
    m_reports->ShowReportMessage(status, first, second, third);
}

void CWidgetIdsStandart::ShowReportWindow(const CReportData& data)
{
    m_reports->SetParent(GetFormPosition());
    m_reports->ShowReportWindow(data);
}

void CWidgetIdsStandart::ShowAccountInfoDialog()
{
    ExecServiceForm(new Gui::FormAccountInformation(m_session.get()));
}

void CWidgetIdsStandart::ShowDealingVersionDialog()
{
    auto* form = new Gui::FormServerVersionInfo(m_session.get());
    Gui::DialogPresenter::ExecOwned(new Gui::QmlFormDialog(this, form));
}

void CWidgetIdsStandart::ChangePasswordDlg()
{
    if (m_session->IsIdsBusy())
        return;
    ExecServiceForm(new Gui::FormChangePassword(m_session.get()));
}

void CWidgetIdsStandart::ShowChangeQuoteModeDialog()
{
    if (m_session->IsIdsBusy())
        return;
    ExecServiceForm(new Gui::FormChangeQuoteMode(m_session.get()));
}

void CWidgetIdsStandart::ShowChangeDepositDialog()
{
    if (m_session->IsIdsBusy())
        return;
    ExecServiceForm(new Gui::FormChangeDeposit(m_session.get()));
}

void CWidgetIdsStandart::ShowChangeIsStudyModeDialog()
{
    if (m_session->IsIdsBusy())
        return;
    ExecServiceForm(new Gui::FormChangeIsStudy(m_session.get()));
}

void CWidgetIdsStandart::ShowReplenishMoneyDialog()
{
    switch (m_session->GetTypeAccount()) {
    case CIdsObject::RealAccount:
        if (m_module)
            Common::OpenBrowser(m_module->GetPayWwwSite());
        break;
    case CIdsObject::DemoAccount:
    case CIdsObject::TemporaryAccount:
        if (m_session->IsIdsBusy())
            return;
        ExecServiceForm(new Gui::FormReplenish(m_session.get()));
        break;
    default:
        ShowErrorDialog(-105, Text("id1019"), 2, Text("id0009"));
        break;
    }
}

void CWidgetIdsStandart::ShowRegistrationWindow(Command::ICommand* command)
{
    std::unique_ptr<Command::ICommand> owned(command);
    if (m_session->IsIdsBusy()) {
        ShowErrorDialog(-101, Text("id1136"), 2, QString());
        return;
    }
    if (m_registrationWindow)
        return;
    // Without an address that may take the account's password there is no page to show.
    const QString address = m_module ? m_module->LinkForAccountConverting() : QString();
    if (address.isEmpty()) {
        ShowErrorDialog(Gui::FormDemoWebRegistration::kNoPageCode, Text("id1362"), 2, QString());
        return;
    }
    Gui::WebWindows* library = IdsModule::WebLibrary::Get();
    Gui::RegistrationWindow* window = library
        ? library->CreateAccountConverting(GetFormPosition(), m_session.get(), address, command, this)
        : nullptr;
    if (!window) {
        LogMissingForm("Gui::FormDemoAccountConverting");
        return;
    }
    m_registrationCommand = std::move(owned);
    QDialog* dialog = window->Dialog();
    m_registrationWindow = dialog;
    if (GetModule())
        dialog->setWindowTitle(CMainWindowModuleWrapper().GetProductShortName());
    window->SetLostConnectionTexts(Text("id1137"), Text("id1291"));
    window->ShowRegistrationPage(m_session->GetNameAccount(), m_session->GetPassword());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QObject::destroyed, this, &CWidgetIdsStandart::RegistrationWindowDestroyed);
    // The window's class lives in the web library: its signal is reached by name.
    connect(dialog, SIGNAL(ConvertToDemoCompletedSuccessfully()), this,
        SLOT(OnConvertToDemoCompletedSuccessfully()));
    dialog->show();
}

void CWidgetIdsStandart::RegistrationWindowDestroyed(QObject* window)
{
    if (window)
        disconnect(window, nullptr, this, nullptr);
    m_registrationWindow.clear();
    // The caller's next step, once the window has gone.
    if (std::unique_ptr<Command::ICommand> command = std::move(m_registrationCommand))
        command->Execute();
}

void CWidgetIdsStandart::OnConvertToDemoCompletedSuccessfully()
{
    m_session->OnConvertToDemoCompletedSuccessfully();
}

void CWidgetIdsStandart::ShowRegistrationForLevel(int level)
{
    ShowRegistrationWindow(new Command::DelayToSwitchLevel(m_session.get(), level));
}

bool CWidgetIdsStandart::ShowFormDemoRequestRegistration(bool forLevels, int& result)
{
    result = QDialog::Rejected;
    // One invitation at a time in each window; the window may go under the wait.
    if (m_registrationRequest)
        return false;
    auto* dialog
        = new Gui::QmlFormDialog(this, new Gui::FormDemoRequestRegistration(m_session.get(), forLevels));
    m_registrationRequest = dialog;
    result = Gui::DialogPresenter::ExecOwned(dialog).value_or(QDialog::Rejected);
    return true;
}

void CWidgetIdsStandart::TimeoutRegisterRequest()
{
    if (m_session->IsIdsBusy() || m_registrationWindow)
        return;
    int result = QDialog::Rejected;
    if (ShowFormDemoRequestRegistration(false, result) && result == QDialog::Accepted)
        ShowRegistrationWindow(nullptr);
}

void CWidgetIdsStandart::ShowSelectPositionDialog()
{
    auto* form = new Gui::FormMessage(
        m_session.get(), Gui::DealingMessageStatus(0), -1, Text("id1232"), Text("id1231"));
    Gui::DialogPresenter::ExecOwned(new Gui::QmlFormDialog(this, form));
}

void CWidgetIdsStandart::ShowDeadPosition()
{
    int executed = 0;
    int marginCall = 0;
    if (m_session->getDataPos().existDeadPosition(executed, marginCall)) {
        if (executed > 0)
            ShowOfflineExecutedOrders();
        if (marginCall > 0)
            ShowMarginCallPositions();
    }
    m_session->ClearDeadData();
}

void CWidgetIdsStandart::ShowOnlineExecutedOrders()
{
    // A temporary account that made money by an executed order is asked to register.
    bool askRegistration = false;
    if (m_session->IsTemporaryAccount()) {
        const CListPositionNlf& positions = m_session->getDataPos();
        for (auto it = positions.beginDeadData(); it != positions.endDeadData(); ++it) {
            const double profit = it->getTpClRate();
            if (it->isPositionInWork() && profit > 0 && it->getLot() != 0
                && std::fabs(profit) / double(std::llabs(it->getLot())) * 10000 >= 5)
                askRegistration = true;
        }
    }
    ShowExecutedOrdersPass(true, false, m_onlineOrders);
    ShowExecutedOrdersPass(true, true, m_marginCallOrders);
    if (askRegistration && !m_session->IsIdsBusy() && !m_registrationWindow) {
        int result = QDialog::Rejected;
        if (ShowFormDemoRequestRegistration(false, result) && result == QDialog::Accepted)
            ShowRegistrationWindow(nullptr);
    }
}

void CWidgetIdsStandart::ShowOfflineExecutedOrders()
{
    ShowExecutedOrdersPass(false, false, m_offlineOrders);
}

void CWidgetIdsStandart::ShowMarginCallPositions()
{
    ShowExecutedOrdersPass(false, true, m_marginCallOrders);
}

QDialog* CWidgetIdsStandart::LiveDialog(const ExecutedOrdersSlot& slot)
{
    // The dialog owns the form: while the form lives inside it, the dialog lives too.
    return slot.form && slot.dialog && slot.form->window() == slot.dialog ? slot.dialog : nullptr;
}

void CWidgetIdsStandart::ShowExecutedOrdersPass(bool online, bool marginCall, ExecutedOrdersSlot& slot)
{
    std::vector<CPositionNlf> dead;
    const CListPositionNlf& positions = m_session->getDataPos();
    for (auto it = positions.beginDeadData(); it != positions.endDeadData(); ++it)
        if (it->isPositionInWork() != marginCall)
            dead.push_back(*it);
    if (dead.empty())
        return;
    QDialog* dialog = LiveDialog(slot);
    if (!dialog || !dialog->isVisible()) {
        if (dialog)
            delete dialog;
        else
            delete slot.form.data();
        slot.dialog = nullptr;
        slot.form = new Gui::FormExecutedOrders(m_session.get(), online, marginCall);
        CreateFormDialog(slot.form, &slot.dialog, true);
    }
    bool told = false;
    for (const CPositionNlf& position : dead) {
        const int rows = slot.form->GetModel()->rowCount();
        slot.form->UpdateExecutedOrders(position);
        slot.form->setIsMarginCall(marginCall);
        if (marginCall && !told && slot.form->GetModel()->rowCount() > rows) {
            told = true;
            m_session->MarginCallExecuted();
        }
    }
    if (!slot.form->IsEmpty() && LiveDialog(slot)) {
        slot.dialog->setModal(false);
        slot.dialog->show();
    }
    if (online)
        m_session->ClearDeadData();
}

void CWidgetIdsStandart::ShowDealDlg()
{
    ShowPositionDialog(nullptr, nullptr, false, nullptr);
}

void CWidgetIdsStandart::ShowLimitDlg()
{
    ShowLimitDialog(nullptr);
}

void CWidgetIdsStandart::ShowCloseDlg()
{
    ShowCloseDialog(nullptr);
}

void CWidgetIdsStandart::ShowReportDlg()
{
    ShowStartReport();
}

void CWidgetIdsStandart::ShowMainPopupMenu(const QPoint& point)
{
    delete m_popupMenu.data();
    m_popupMenu = new QMenu(this);
    QAction* deal = m_popupMenu->addAction(QIcon(QStringLiteral(":/ids_wizard_icon.png")), Text("EX0045"),
        this, &CWidgetIdsStandart::ShowDealDlg);
    QAction* report = m_popupMenu->addAction(
        QIcon(QStringLiteral(":/mf_report1.png")), Text("EX0047"), this, &CWidgetIdsStandart::ShowReportDlg);
    QAction* password = nullptr;
    if (!m_session->IsBrennicAccount()) {
        m_popupMenu->addSeparator();
        password = m_popupMenu->addAction(Text("EX0049"), this, &CWidgetIdsStandart::ChangePasswordDlg);
    }
    m_popupMenu->addSeparator();
    QAction* logOut = m_popupMenu->addAction(Text("EX0052"), this, &CWidgetIdsStandart::LogOut);
    const bool loggedIn = m_session->IsLogIn();
    const bool idle = loggedIn && !m_session->IsIdsBusy();
    deal->setEnabled(idle);
    report->setEnabled(idle);
    if (password)
        password->setEnabled(loggedIn && !(m_module && m_module->GetMode() == 1));
    logOut->setEnabled(loggedIn);
    m_popupMenu->popup(mapToGlobal(point));
}

void CWidgetIdsStandart::UpdatePositions()
{
    if (m_formPosition)
        m_formPosition->Update();
}

void CWidgetIdsStandart::PropertyChanged()
{
    m_session->PropertyChanged();
    if (m_formPosition)
        m_formPosition->Update();
    if (m_formInformation) {
        m_formInformation->UpdateAccountInfo();
        m_formInformation->UpdateBannerVisible();
    }
}

void CWidgetIdsStandart::SetDefaultInstrument(const QString& name)
{
    GetFormPosition()->SetDefaultInstrument(name);
}

void CWidgetIdsStandart::SetActivePosition(const QString& name)
{
    GetFormPosition()->SetActivePosition(name);
}

void CWidgetIdsStandart::PositionRequest(const events::EventPosition& request)
{
    // The session's list may have been rebuilt since the request was posted: only a position
    // that is still in it is used.
    const CPositionNlf* position = nullptr;
    if (const CPositionNlf* posted = request.GetPosition()) {
        const CListPositionNlf& positions = m_session->getDataPos();
        for (auto it = positions.beginData(); it != positions.endData(); ++it)
            if (&*it == posted)
                position = posted;
    }
    const ExInstantClient* instant = m_deal ? m_deal->GetInstantClient() : nullptr;
    const bool inFlight = instant && instant->GetState() == ExInstantClient::InFlight;
    switch (request.getCode()) {
    case 0:
    case 3:
        ShowPositionDialog(position, request.GetInstr(), request.isOtherDeal(), request.GetExPos());
        break;
    case 1:
        if (!inFlight)
            ShowLimitDialog(position);
        break;
    case 2:
        if (!inFlight)
            ShowCloseDialog(position);
        break;
    case 4:
        ShowStartReport();
        break;
    case 5:
        ShowChangePositionDialog(position);
        break;
    default:
        break;
    }
}
