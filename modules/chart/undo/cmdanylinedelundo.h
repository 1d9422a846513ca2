#pragma once

#include "modules/chart/undo/command.h"

// Deleting the selected instruments, indicators and line studies. Execute(0, widget, open root
// or null, open coreCreateUndo or null); UnExecute(0, widget, coreUndoStart, coreUndoData).
class CmdAnyLineDelUndo : public Command
{
public:
    int Execute(int, void*, void*, void*, void*) override;
    int UnExecute(int, void*, void*, void*, void*) override;
};
