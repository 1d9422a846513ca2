/*
 * Builds a menu whose entries report an id and leave the editing to the caller's callback.
 * Commands that change the text are hidden in a read-only edit, while those that merely can't run
 * now stay visible but disabled. Labels are translated when the menu is built.
 */
#include "modules/linestudies/editors/editmenu.h"

#include "framework/module/cmodule.h"

#include <QKeySequence>
#include <QMenu>

namespace {
QString Text(const char* key)
{
    CModule* module = GetModule();
    // Without a module the raw key serves as the label.
    return module ? module->tr(key) : QString::fromLatin1(key);
}
} // namespace

QMenu* EditMenu::Build(QWidget* parent, const State& state, const std::function<void(int)>& click)
{
    auto* menu = new QMenu(parent);
    const auto add = [&](int id, const char* key, const char* shortcut, bool enabled, bool visible) {
        QAction* action = menu->addAction(Text(key));
        if (shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(shortcut)));
        action->setData(id);
        action->setEnabled(enabled);
        action->setVisible(visible);
        // The callback is copied because the caller's reference may be gone when the entry is
        // triggered; with the menu as context, the connection ends with it.
        QObject::connect(action, &QAction::triggered, menu, [click, id] { click(id); });
    };
    const bool writable = state.writable;
    add(Undo, "M0053", "Ctrl+Z", state.undo, writable);
    add(Redo, "M0054", "Ctrl+Y", state.redo, writable);
    // Separators are added only beside visible groups: a read-only edit shows just Copy and
    // SelectAll.
    if (writable)
        menu->addSeparator();
    add(Cut, "C0109", "Ctrl+X", writable && state.selection, writable);
    add(Copy, "C0107", "Ctrl+C", state.selection, true);
    add(Paste, "C0108", "Ctrl+V", writable && state.clipboard, writable);
    add(Clear, "M0264", nullptr, writable && state.text, writable);
    if (writable)
        menu->addSeparator();
    // With text "abc" and "ab" selected the entry is enabled; with all of "abc" selected, or no
    // text, it is disabled.
    add(SelectAll, "M0177", "Ctrl+A", state.text && !state.allSelected, true);
    return menu;
}
