#pragma once

#include "modules/chart/undo/command.h"

// One change of the time-axis zoom. Execute(zoom kind: 0 in, 1 out, 2 other; widget).
class CmdScaleUndo : public Command
{
public:
    int Execute(int, void*, void*, void*, void*) override;
    int UnExecute(int, void*, void*, void*, void*) override;
};
