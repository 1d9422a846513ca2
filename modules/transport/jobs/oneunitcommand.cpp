/*
 * Builds a command job that carries the instrument key it acts on.
 */
#include "modules/transport/jobs/oneunitcommand.h"

oneUnitCommand::oneUnitCommand(const coreNameInstrument& key, TypeOpJob operation)
    : zqBaseJob(JobCommand, operation)
    , m_key(key)
{
}
