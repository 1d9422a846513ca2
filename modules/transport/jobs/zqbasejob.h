/*
 * Gives history and command jobs one common face: a kind and operation set at construction, a
 * state that callers advance, and virtual questions about name, owner and progress.
 */
#pragma once

#include "api/corerecords.h"
#include "api/instrumentrecords.h"

struct reportData;

enum typeJobs { JobHistory = 0, JobCommand = 1 };
enum TypeOpJob { OpSubscribe = 0, OpDrop = 1, OpRefresh = 2 };
enum StateJob { JobWaiting = 0, JobRunning = 1, JobDone = 2 };

// One piece of work a server client still has to put on its link.
class zqBaseJob
{
public:
    zqBaseJob(typeJobs kind, TypeOpJob operation);
    virtual ~zqBaseJob();

    virtual bool isIdenticalName(const coreNameInstrument& key) const;
    virtual bool isMyObjectSystem(const CORE_OBJECT_SYSTEM& owner) const;
    virtual void fillReportData(reportData* report) const;

    bool isDropCommand() const { return m_kind == JobCommand && m_operation == OpDrop; }
    typeJobs kind() const { return m_kind; }
    TypeOpJob operation() const { return m_operation; }
    int state() const { return m_state; }
    void setState(int state) { m_state = state; }

protected:
    // Protected, so outside code cannot copy a job through the base type and lose its derived
    // part.
    zqBaseJob(const zqBaseJob&) = default;
    zqBaseJob& operator=(const zqBaseJob&) = default;

private:
    typeJobs m_kind;
    TypeOpJob m_operation;
    int m_state = JobWaiting;
};
