#pragma once

#include "modules/transport/delivery/workevent.h"
#include "modules/transport/jobs/oneunithist.h"

// A finished history job's copy, delivered to its series as 4021.
class HistoryJobExclusiveEvent : public WorkEventWithMessage<oneUnitHist>
{
public:
    using WorkEventWithMessage::WorkEventWithMessage;
    void doWork() override { message()->sendDataToDataStore(); }
};
