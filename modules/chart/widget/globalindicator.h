#pragma once

#include "modules/indicators/api/indicatormessages.h"

// One entry of a chart's indicator catalogue: the interface that offered it and its entry.
struct GlobalIndicator
{
    void* interfaceHandle = nullptr;
    indDescriptIndicator entry {};
};
