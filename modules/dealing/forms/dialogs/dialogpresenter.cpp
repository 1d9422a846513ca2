/*
 * Runs a dialog through the installed hook and returns the hook's result, or runs the dialog's own
 * modal loop while none is set.
 */
#include "modules/dealing/forms/dialogs/dialogpresenter.h"

#include <QDialog>

namespace Gui {

namespace {
DialogPresenter::Hook& CurrentHook()
{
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

void DialogPresenter::SetHook(Hook hook)
{
    CurrentHook() = std::move(hook);
}

} // namespace Gui
