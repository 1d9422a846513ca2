/*
 * Defines the destructor out of line, with nothing to release beyond the base.
 */
#include "modules/linestudies/declared/clstext.h"

CLSText::~CLSText() = default;
