/*
 * Stores a job's kind and operation and supplies neutral defaults: a job that overrides nothing
 * matches no instrument or owner.
 */
#include "modules/transport/jobs/zqbasejob.h"

zqBaseJob::zqBaseJob(typeJobs kind, TypeOpJob operation)
    : m_kind(kind)
    , m_operation(operation)
{
}

zqBaseJob::~zqBaseJob() = default;

bool zqBaseJob::isIdenticalName(const coreNameInstrument&) const
{
    return false;
}

bool zqBaseJob::isMyObjectSystem(const CORE_OBJECT_SYSTEM&) const
{
    return false;
}

void zqBaseJob::fillReportData(reportData*) const { }
