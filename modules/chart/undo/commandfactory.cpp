/*
 * Turns a kind number into a newly allocated command object; the factory itself keeps no state.
 */
#include "modules/chart/undo/commandfactory.h"

#include "modules/chart/undo/cmdanylinedelundo.h"
#include "modules/chart/undo/cmdareadelundo.h"
#include "modules/chart/undo/cmdlayerdelundo.h"
#include "modules/chart/undo/cmdlsmoveundo.h"
#include "modules/chart/undo/cmdscaleundo.h"

CommandFactory& CommandFactory::Instance()
{
    // Constructed on the first call; every later call answers the same object.
    static CommandFactory factory;
    return factory;
}

Command* CommandFactory::Create(int kind) const
{
    switch (kind) {
    case AnyLineDel:
        return new CmdAnyLineDelUndo;
    case LayerDel:
        return new CmdLayerDelUndo;
    case AreaDel:
        return new CmdAreaDelUndo;
    case LsMove:
        return new CmdLsMoveUndo;
    case Scale:
        return new CmdScaleUndo;
    default:
        return nullptr;
    }
}
