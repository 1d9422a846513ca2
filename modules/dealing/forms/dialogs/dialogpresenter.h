#pragma once

#include <functional>

class QDialog;

namespace Gui {

// Runs the dealing module's modal dialogs. A test that drives the module in its own process
// installs a hook in place of the nested event loop and answers for the user.
class DialogPresenter
{
public:
    using Hook = std::function<int(QDialog& dialog)>;

    // The dialog's result: QDialog::exec, or the hook's answer.
    static int Exec(QDialog& dialog);
    // An empty hook restores QDialog::exec.
    static void SetHook(Hook hook);
};

} // namespace Gui
