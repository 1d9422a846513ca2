/*
 * Sends modal dialogs through one replaceable function, so Exec and ExecOwned obey the same hook.
 */
#include "gui/dialogs/dialogpresenter.h"

#include <QDialog>
#include <QPointer>

namespace Gui {

namespace {
DialogPresenter::Hook& CurrentHook()
{
    // One hook for the whole process, made on first use and empty until SetHook fills it.
    static DialogPresenter::Hook hook;
    return hook;
}
} // namespace

int DialogPresenter::Exec(QDialog& dialog)
{
    if (const Hook& hook = CurrentHook())
        return hook(dialog);
    return dialog.exec();
}

std::optional<int> DialogPresenter::ExecOwned(QDialog* dialog, const std::function<void(QDialog&)>& read)
{
    if (!dialog)
        return std::nullopt;
    // Becomes null if the dialog dies during the wait, so a dead dialog is neither read nor
    // deleted.
    const QPointer<QDialog> alive(dialog);
    const int result = Exec(*dialog);
    if (!alive)
        return std::nullopt;
    if (read)
        read(*dialog);
    // Taken from the guarded pointer again: had `read` destroyed the dialog, this would delete
    // null, which does nothing.
    delete alive.data();
    return result;
}

void DialogPresenter::SetHook(Hook hook)
{
    CurrentHook() = std::move(hook);
}

} // namespace Gui
