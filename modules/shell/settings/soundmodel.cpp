/*
 * Lists the sound events in a combo box and lets the user hear or replace the file of the selected
 * one. The selected index picks both the property in the dealing copy and the default file, so one
 * number ties text, stored choice and default together. Changes go into the copy only and reach
 * the module when the settings are saved.
 */
#include "modules/shell/settings/soundmodel.h"

#include "api/folderrecords.h"
#include "framework/levels/propertycontainer.h"
#include "gui/dialogs/dialogpresenter.h"
#include "modules/shell/context/shellcontext.h"
#include "modules/shell/gui/mainwindow.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace settings {

namespace {
constexpr int kSoundGroup = 7;

struct SoundEvent
{
    const char* key;
    const char* file;
};

// The position is the property id: the first entry is stored under (7, 0), the last under (7, 8).
// Reordering or inserting entries would attach stored files to other events.
constexpr SoundEvent kEvents[] = {
    { "ma0631", "/startVantor.wav" },
    { "ma0632", "/logout.wav" },
    { "ma0633", "/GetPrice.wav" },
    { "ma0634", "/ConfPlus.wav" },
    { "ma0635", "/ConfMinus.wav" },
    { "ma0636", "/ConfMinus.wav" },
    { "ma0637", "/mail.wav" },
    { "ma0638", "/ConfDeal.wav" },
    { "ma0639", "/Doing.wav" },
};
} // namespace

SoundModel::SoundModel(levels::PropertyContainer& dealingCopy, QObject* parent)
    : Model::ZQComboBoxModel(parent)
    , m_dealing(dealingCopy)
{
    ShellContext* shell = ShellContext::Instance();
    // Forward slashes match the table's names, whose leading slash joins them to the folder.
    const QString folder = shell
        ? QDir::fromNativeSeparators(shell->GetCoreModuleWrapper().GetTypeFolder(ZqFoldSnd))
        : QString();
    for (const SoundEvent& event : kEvents)
        AppendItemContextMenu(shell ? shell->tr(event.key) : QString::fromLatin1(event.key),
            folder + QString::fromLatin1(event.file));
}

void SoundModel::AppendItemContextMenu(const QString& text, const QString& defaultFile)
{
    // Appending first makes size - 1 the new item's index, 0 for the first call.
    m_defaults.append(defaultFile);
    AddItem(m_defaults.size() - 1, text, QString());
}

QString SoundModel::StoredFile() const
{
    return m_dealing.GetProperty<QString>(kSoundGroup, m_current, QString());
}

QString SoundModel::GetSoundFileName() const
{
    // A stored file wins; the default is only returned, not written to the copy.
    const QString stored = StoredFile();
    if (!stored.isEmpty())
        return stored;
    return m_current >= 0 && m_current < m_defaults.size() ? m_defaults.at(m_current) : QString();
}

void SoundModel::SetSoundFileName(const QString& fileName)
{
    // Compares with the stored text, not the effective file, so picking the default file
    // explicitly still stores it. An empty name brings the default back.
    if (StoredFile() == fileName)
        return;
    m_dealing.SetProperty<QString>(kSoundGroup, m_current, fileName);
    emit soundFileNameChanged();
}

void SoundModel::SetDefaultCurrentItem(int defaultCurrentItem)
{
    if (defaultCurrentItem < 0 || defaultCurrentItem >= m_defaults.size())
        return;
    // The file name depends on the selected event, so its readers must be told.
    m_current = defaultCurrentItem;
    emit soundFileNameChanged();
}

void SoundModel::OnPlay()
{
    // A missing or unplayable file plays nothing, without a message.
    m_player.Play(GetSoundFileName());
}

void SoundModel::OnBrowse()
{
    ShellContext* shell = ShellContext::Instance();
    QWidget* window = shell ? shell->GetMainWindow() : nullptr;
    auto* dialog = new QFileDialog(
        window, window ? window->windowTitle() : QString(), QFileInfo(GetSoundFileName()).absolutePath());
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QString chosen;
    // The callback copies the selection out of the dialog it is handed; `dialog` is not touched
    // after this call.
    const auto result = Gui::DialogPresenter::ExecOwned(dialog, [&chosen](QDialog& shown) {
        const QStringList files = static_cast<QFileDialog&>(shown).selectedFiles();
        if (!files.isEmpty())
            chosen = files.constFirst();
    });
    // Cancelling keeps the present file.
    if (result == QDialog::Accepted && !chosen.isEmpty())
        SetSoundFileName(chosen);
}

} // namespace settings
