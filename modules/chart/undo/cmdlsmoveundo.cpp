#include "modules/chart/undo/cmdlsmoveundo.h"

// Line studies keep no drag snapshot for this command yet: no record is written, none restored.
int CmdLsMoveUndo::Execute(int, void*, void*, void*, void*)
{
    return 0;
}

int CmdLsMoveUndo::UnExecute(int, void*, void*, void*, void*)
{
    return 0;
}
