/*
 * Defines the destructor out of line; members and bases clean up themselves.
 */
#include "modules/linestudies/declared/clsfibo.h"

CLSFibo::~CLSFibo() = default;
