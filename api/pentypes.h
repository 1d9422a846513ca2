#pragma once

#include <cstdint>

// Pen type of a drawn line ("TypePen" of a data point array); the values follow Qt's pen styles.
enum eCoreTypeShowPen : int32_t {
    coreTypePenSolid = 1,
    coreTypePenDash = 2,
    coreTypePenDot = 3,
    coreTypePenDashDot = 4,
    coreTypePenDashDotDot = 5,
};
