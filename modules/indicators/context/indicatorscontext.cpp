/*
 * Reaches the context by a run-time cast of GetModule()'s result.
 */
#include "modules/indicators/context/indicatorscontext.h"

IndicatorsContext* IndicatorsContext::Instance()
{
    return dynamic_cast<IndicatorsContext*>(GetModule());
}
