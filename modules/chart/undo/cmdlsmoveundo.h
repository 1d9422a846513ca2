#pragma once

#include "modules/chart/undo/command.h"

// Moving line studies: their state when the drag began. Execute(0, area); UnExecute(0, widget,
// coreUndoStart, coreUndoData) puts the studies' points back.
class CmdLsMoveUndo : public Command
{
public:
    int Execute(int, void*, void*, void*, void*) override;
    int UnExecute(int, void*, void*, void*, void*) override;
};
