/*
 * Defines the destructor out of line; defaulted, it adds no cleanup of its own.
 */
#include "modules/linestudies/declared/clschannel.h"

CLSChannel::~CLSChannel() = default;
