#pragma once

#include <functional>
#include <optional>

class QDialog;

namespace Gui {

// Runs the modules' modal dialogs. A test that drives a module in its own process installs a hook
// in place of the nested event loop and answers for the user.
class DialogPresenter
{
public:
    using Hook = std::function<int(QDialog& dialog)>;

    // The dialog's result: QDialog::exec, or the hook's answer.
    static int Exec(QDialog& dialog);
    // Runs a dialog made on the heap with a parent, which may delete it under the wait (the
    // application quitting deletes the windows). `read` sees the dialog after the wait while it is
    // still alive; the dialog is deleted afterwards. Its result, or nothing if it went meanwhile.
    static std::optional<int> ExecOwned(QDialog* dialog, const std::function<void(QDialog&)>& read = {});
    // An empty hook restores QDialog::exec.
    static void SetHook(Hook hook);
};

} // namespace Gui
