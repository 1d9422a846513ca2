#pragma once

// How a deal relates to the position already open on its instrument.
enum WORK_DEAL_OPEARTION : int {
    WorkDealIncrease = 0,
    WorkDealClose = 1,
    WorkDealPartialClose = 2,
    WorkDealReversal = 3,
    WorkDealNewPosition = 4,
    WorkDealNone = 5,
};
