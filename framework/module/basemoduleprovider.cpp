/*
 * Gives a service that overrides nothing the answer 0 to every message.
 */
#include "framework/module/basemoduleprovider.h"

int BaseModuleProvider::ProcessTheMessage(unsigned, ZQ_WPARAM, ZQ_LPARAM)
{
    return 0;
}
