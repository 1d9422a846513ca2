#pragma once

namespace auto_sales {

// What a trader record was made from (2 and 5 are not used).
enum TypeCause : int {
    CauseNone = 0,
    CausePositionChanged = 1,
    CausePositionClosed = 3,
    CauseUserInfoChanged = 4,
    CauseStart = 6,
    CauseMarginCall = 7,
    CauseFirstStart = 8,
    CauseRequote = 9,
    CauseLongWaitPrice = 10,
    CausePositionsUpdated = 11,
    CauseDealStarted = 12
};

} // namespace auto_sales
