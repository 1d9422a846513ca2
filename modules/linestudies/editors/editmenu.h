#pragma once

#include <functional>

class QMenu;
class QWidget;

// The edit menu of the module's line and text edits, built from what the edit can do now.
class EditMenu
{
public:
    struct State
    {
        bool undo;
        bool redo;
        bool writable;
        bool selection;
        bool text;        // the edit holds text
        bool allSelected; // the selection is the whole text
        bool clipboard;   // the clipboard holds text
    };
    enum Id { Undo = 0, Redo, Cut, Copy, Paste, Clear, SelectAll };

    // The caller owns the menu; each entry calls `click` with its id.
    static QMenu* Build(QWidget* parent, const State& state, const std::function<void(int)>& click);
};
