#pragma once

#include "modules/chart/undo/command.h"

// Deleting one area with everything in it. Execute(area index, widget).
class CmdAreaDelUndo : public Command
{
public:
    int Execute(int, void*, void*, void*, void*) override;
    int UnExecute(int, void*, void*, void*, void*) override;
};
