#pragma once

#include "modules/chart/undo/command.h"

// Deleting one layer with everything in it. Execute(layer index, area).
class CmdLayerDelUndo : public Command
{
public:
    int Execute(int, void*, void*, void*, void*) override;
    int UnExecute(int, void*, void*, void*, void*) override;
};
