/*
 * Reaches the library's module as a ShellContext through a checked cast.
 */
#include "modules/shell/context/shellcontext.h"

ShellContext* ShellContext::Instance()
{
    return dynamic_cast<ShellContext*>(GetModule());
}
