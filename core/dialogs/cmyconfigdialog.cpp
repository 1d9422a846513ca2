/*
 * Lets the user change configurations and their modules on a working copy, m_work, so that the
 * core's own list stays as it is until OkExit() assigns the copy back and saves it. The rows of
 * both lists hold plain pointers into m_work, so after a change the lists are built anew by
 * CreateConfigList() and CreateModuleList(). The configurations list and comboBox3 are separate
 * choices: the first drives editing, deleting and selecting a configuration, the second names the
 * one whose modules are shown and changed. A module is added only after TestTavrinDll() has loaded
 * and checked it.
 */
#include "core/dialogs/cmyconfigdialog.h"

#include "common/text/fixedcopy.h"
#include "core/dialogs/cconfigviewitem.h"
#include "core/dialogs/cmoduleviewitem.h"
#include "core/dialogs/cmynameconfig.h"
#include "core/dialogs/confighelp.h"
#include "core/dialogs/ctreewidget.h"
#include "core/host/ccore.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

#include <cstring>

namespace {
QString text(const char* key)
{
    // Without a core the key itself is shown, so the dialog can still be built.
    return lpDataCore ? lpDataCore->getTranslateCore(key) : QString::fromLatin1(key);
}

void report(const QString& message)
{
    if (lpDataCore)
        lpDataCore->AddMessageFile(message, 1, 5);
}

template <class F> F resolve(QLibrary& library, const char* name)
{
    // The plain name is tried first, then the one with a leading underscore; null comes back when
    // neither is exported. The cast is unchecked, so F must match the function's real signature.
    QFunctionPointer f = library.resolve(name);
    if (!f)
        f = library.resolve((QByteArray("_") + name).constData());
    return reinterpret_cast<F>(f);
}
} // namespace

CMyConfigDialog::CMyConfigDialog(QWidget* parent, const char* name, bool modal, Qt::WindowFlags flags)
    : ConfigDialog(parent, name, modal, flags)
    , m_work(lpDataCore ? std::make_unique<CListAllConfig>(lpDataCore->configurations())
                        : std::make_unique<CListAllConfig>())
{
    // Choosing a configuration writes nothing until OK.
    m_work->setSaveEnabled(false);
    setWindowIcon(QIcon(QStringLiteral(":/config.png")));
    listViewItems->setFrameShape(QFrame::Box);
    CreateConfigList();
    CreateModuleList(comboBox3->currentText(), QString());
    listConfig->setFocusPolicy(Qt::StrongFocus);
    listConfig->setFrameShape(QFrame::Box);
    // Kept for CancelExit(), which puts this name back after SetNextLoadConfig() or EditConfig()
    // may have changed it.
    m_selectedAtOpening = m_work->selectedName();
    setFixedSize(size());
    setWindowFlags(windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
        | Qt::MSWindowsFixedSizeDialogHint);
    CMyConfigDialog::languageChange();
}

CMyConfigDialog::~CMyConfigDialog() = default;

// Sets only the fixed texts and can run again at any time; the rows keep the text they were built
// with. The two header labels match the columns the rows fill: name, then version.
void CMyConfigDialog::languageChange()
{
    setWindowTitle(text("CO0001"));
    LabelTitle->setText(text("CO0012Message"));
    tabWidget->setTabText(0, text("CO0002"));
    tabWidget->setTabText(1, text("CO0003"));
    listConfig->setHeaderLabels({ text("C0028Name"), text("C0086") });
    listViewItems->setHeaderLabels({ text("C0028Name"), text("C0086") });
    m_qbAddConfig->setText(text("M0102"));
    m_qbEditConfig->setText(text("M0047"));
    SetAcvate->setText(text("C0128"));
    m_qbDelConfig->setText(text("C0015Delete"));
    buttonGroup3->setTitle(text("CO0002"));
    m_qbAddItem->setText(text("M0102"));
    m_qbDelItem->setText(text("C0015Delete"));
    buttonHelp->setText(text("C0081"));
    buttonOk->setText(text("C0049Ok"));
    buttonCancel->setText(text("C0007Cancel"));
}

void CMyConfigDialog::CreateConfigList()
{
    comboBox3->clear();
    listConfig->clear();
    for (int i = 0; i < m_work->count(); ++i) {
        CListConfigItem* configuration = (*m_work)[i];
        if (!configuration)
            continue;
        auto* row = new CConfigViewItem(listConfig, configuration, m_work.get());
        // True just for the first row added, as the count includes it. Sorting comes later and
        // keeps the current row, so with B added before A, B stays current but stands second.
        if (listConfig->topLevelItemCount() == 1)
            listConfig->setCurrentItem(row);
        comboBox3->addItem(configuration->name());
        CreateModuleList(comboBox3->currentText(), QString());
    }
    listConfig->sortByColumn(0, Qt::AscendingOrder);
    // The combo box keeps the working copy's order, unlike the sorted list, so entry 0 need not be
    // the list's top row.
    comboBox3->setCurrentIndex(0);
}

void CMyConfigDialog::CreateModuleList(const QString& configurationName, QString fileToSelect)
{
    // An unknown name leaves the old rows in place; a caller that needs them gone must clear the
    // list itself.
    CListConfigItem* configuration = m_work->isExistName(configurationName);
    if (!configuration)
        return;
    listViewItems->clear();
    for (int i = 0; i < configuration->count(); ++i) {
        CConfigItem* item = (*configuration)[i];
        if (!item)
            continue;
        auto* row = new CModuleViewItem(listViewItems, item);
        // The first row is current until one with the wanted file name is met: for a.so, b.so,
        // c.so and fileToSelect b.so, a.so is current first, then b.so.
        if (listViewItems->topLevelItemCount() == 1 || item->fileName() == fileToSelect)
            listViewItems->setCurrentItem(row);
    }
    listViewItems->sortByColumn(0, Qt::AscendingOrder);
}

void CMyConfigDialog::changeConfig(const QString& configuration)
{
    CreateModuleList(configuration, QString());
}

void CMyConfigDialog::changeConfigPos(QTreeWidgetItem* item, int)
{
    // The cast gives null for no row, and the buttons then keep their state.
    if (auto* row = dynamic_cast<CConfigViewItem*>(item)) {
        m_qbDelConfig->setEnabled(!row->isSystem());
        m_qbEditConfig->setEnabled(!row->isSystem());
    }
}

void CMyConfigDialog::changeModulePos(QTreeWidgetItem* item, int)
{
    if (auto* row = dynamic_cast<CModuleViewItem*>(item))
        m_qbDelItem->setEnabled(!row->isSystem());
}

CListConfigItem* CMyConfigDialog::CurrentConfiguration() const
{
    // Null when no row is current. The configuration belongs to m_work, so callers must not delete
    // it.
    auto* row = dynamic_cast<CConfigViewItem*>(listConfig->currentItem());
    return row ? row->configuration() : nullptr;
}

void CMyConfigDialog::SetNextLoadConfig()
{
    CListConfigItem* configuration = CurrentConfiguration();
    if (!configuration)
        return;
    m_work->setNameConfig(configuration->name());
    // The rows compare their name with the selected one when painted, so a repaint moves the red
    // mark without a rebuild.
    listConfig->viewport()->update();
}

void CMyConfigDialog::AddConfig()
{
    if (!lpDataCore)
        return;
    CmyNameConfig dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const transNameConfig& record = dialog.record();
    const QString path = lpDataCore->GetNameFolderForType(ZqFoldUserConf) + QLatin1Char('/') + record.name
        + QStringLiteral(".xml");
    CListConfigItem* created = m_work->createUserConfig(path, record.name);
    if (!created)
        return;
    created->setVersion(record.major, record.middle, record.minor);
    // Any other return value means the list did not take the new configuration, so it still
    // belongs to this method and is deleted here.
    if (m_work->addConfig(created) != created) {
        delete created;
        return;
    }
    CreateConfigList();
}

void CMyConfigDialog::EditConfig()
{
    CListConfigItem* configuration = CurrentConfiguration();
    if (!configuration)
        return;
    // The dialog starts from the present name and version; the configuration itself is touched
    // only after acceptance.
    transNameConfig shown;
    shown.name = configuration->name();
    shown.major = configuration->majorVersion();
    shown.middle = configuration->middleVersion();
    shown.minor = configuration->minorVersion();
    CmyNameConfig dialog(shown, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const transNameConfig& record = dialog.record();
    configuration->setName(record.name);
    configuration->setVersion(record.major, record.middle, record.minor);
    // The list finds its selection by name, so the new name is set there too. The edited
    // configuration thereby becomes the selected one, even if another was before.
    m_work->setNameConfig(record.name);
    CreateConfigList();
}

bool CMyConfigDialog::Ask(const char* title, const QString& name)
{
    QMessageBox box(QMessageBox::Question, text(title),
        text("CO0006") + QLatin1Char(' ') + name + QStringLiteral(" ?"), QMessageBox::NoButton, this);
    QPushButton* ok = box.addButton(text("C0049Ok"), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(text("C0007Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(ok);
    // Escape and closing the box count as Cancel, Enter as Ok; the result is true only for Ok.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == ok;
}

void CMyConfigDialog::Inform(const QString& title, const QString& message)
{
    QMessageBox::information(this, title, message, QMessageBox::Ok);
}

void CMyConfigDialog::Refuse(const QString& title, const QString& message)
{
    QMessageBox::critical(this, title, message, QMessageBox::Ok);
}

void CMyConfigDialog::DeleteConfig()
{
    CListConfigItem* configuration = CurrentConfiguration();
    if (!configuration)
        return;
    // A copy, since the name is needed for the question and again for the deletion.
    const QString name = configuration->name();
    if (!Ask("CO0004", name))
        return;
    m_work->deleteConfig(name, true);
    // When no configuration is left, CreateModuleList() returns before clearing, so the rows of
    // the deleted one are removed here.
    listViewItems->clear();
    CreateConfigList();
    CreateModuleList(comboBox3->currentText(), QString());
}

void CMyConfigDialog::AddModule()
{
    AddModuleInDialog();
}

QString CMyConfigDialog::ChooseModuleFile()
{
    return QFileDialog::getOpenFileName(this, QString(), QString(), QStringLiteral("*.so"));
}

void CMyConfigDialog::AddModuleInDialog()
{
    CListConfigItem* configuration = m_work->isExistName(comboBox3->currentText());
    if (!configuration)
        return;
    const QString chosen = ChooseModuleFile();
    // An empty path means the file dialog was cancelled.
    if (chosen.isEmpty())
        return;
    const QFileInfo file(chosen);
    const QString path = file.absoluteFilePath();
    const QString fileName = file.fileName();
    const QString title = text("C0071Warn") + QLatin1Char('!');
    // The result is an index, so 0 already means present. Only the file name is compared: a file
    // of the same name from another folder is refused as well. This comes before the test below,
    // because loading a library already runs its static initializers.
    if (configuration->isItExistName(fileName) >= 0) {
        Inform(title, text("CO0007") + QLatin1Char(' ') + fileName + QLatin1Char(' ') + text("CO0008"));
        return;
    }
    MODULE_INFO info;
    // Fields the module does not fill in read as zero.
    std::memset(&info, 0, sizeof(info));
    if (!TestTavrinDll(path, info)) {
        Inform(title, text("CO0007") + QLatin1Char(' ') + fileName + QLatin1Char(' ') + text("CO0009"));
        return;
    }
    configuration->addConfigItem(
        new CConfigItem(file.absolutePath(), fileName, ConfigItemModule, info, nullptr));
    CreateModuleList(comboBox3->currentText(), fileName);
}

bool CMyConfigDialog::TestTavrinDll(const QString& path, MODULE_INFO& info)
{
    // Shortened for the messages only; the library is loaded by its full path.
    const QByteArray local = path.toLocal8Bit().left(1023);
    QLibrary library(path);
    if (!library.load()) {
        const QString message = QString::asprintf("Library %s not loading", local.constData());
        // Only a failed load gets a box of its own; the other refusals are logged here and reach
        // the user through the caller's message.
        Refuse(text("C0071Warn"), message);
        report(message);
        return false;
    }
    auto getInfo = resolve<ZQ_GET_MODULE_INFO>(library, "GetModuleInfo");
    if (!getInfo) {
        library.unload();
        report(QString::asprintf("Library %s not loading not found GetModuleInfo", local.constData()));
        return false;
    }
    // A default that stays when the module sets no name.
    Common::CopyFixed(info.name, "<Unknown module>");
    getInfo(&info);
    // Initialize and ReceiveMessage are looked up to prove that they exist; neither is called
    // here.
    if (!resolve<ZQ_INITIALIZE>(library, "Initialize")) {
        library.unload();
        report(QString::asprintf("Library %s not loading not found Initialize", local.constData()));
        return false;
    }
    if (!resolve<ZQ_RECEIVE_MESSAGE>(library, "ReceiveMessage")) {
        library.unload();
        report(QString::asprintf("Library %s not loading not found ReceiveMessage", local.constData()));
        return false;
    }
    getInfo(&info);
    // The destructor of QLibrary does not unload, so each way out after a successful load does it
    // explicitly. The function pointers are invalid from here on, while info lies in the caller's
    // memory and stays usable.
    library.unload();
    // The versions must be equal: a module built for a newer interface is refused just like one
    // for an older.
    if (info.coreInterfaceVersion == ZQ_CORE_INTERFACE_VERSION)
        return true;
    report(QString::asprintf("Library %s not loading - not mismatch version core", local.constData()));
    return false;
}

void CMyConfigDialog::DeleteModule()
{
    auto* row = dynamic_cast<CModuleViewItem*>(listViewItems->currentItem());
    // Items of type 0 are never deleted, whatever state the button is in.
    if (!row || row->item()->type() == 0)
        return;
    CListConfigItem* configuration = m_work->isExistName(comboBox3->currentText());
    if (!configuration)
        return;
    const MODULE_INFO& d = row->item()->descriptor();
    // Copied before the deletion, as the row's item and its descriptor must not be used after it.
    const QString fileName = row->item()->fileName();
    if (!Ask("CO0005", QString::fromLocal8Bit(d.name, int(strnlen(d.name, sizeof(d.name))))))
        return;
    configuration->delConfigItem(fileName);
    // Built anew so that no row keeps pointing at the deleted item.
    CreateModuleList(comboBox3->currentText(), QString());
}

void CMyConfigDialog::OkExit()
{
    if (!lpDataCore)
        return;
    CListAllConfig& list = lpDataCore->configurations();
    // The reference is to the core's own list, so the assignment replaces its content in place.
    // Saving was switched off for the working copy, hence it is switched on before the write.
    list = *m_work;
    list.setSaveEnabled(true);
    list.SaveToXML(true);
}

void CMyConfigDialog::CancelExit()
{
    // The widgets are emptied first, because their rows point at data that freeAllData() releases.
    listViewItems->clear();
    comboBox3->clear();
    listConfig->clear();
    m_work->setNameConfig(m_selectedAtOpening);
    m_work->freeAllData();
    // Reads the configurations back from XML, so changes made in the dialog do not stay in the
    // working copy.
    m_work->ReadFromXML();
    reject();
}

void CMyConfigDialog::showHelp()
{
    ShowConfigurationHelp();
}
