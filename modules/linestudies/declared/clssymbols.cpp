/*
 * Keeps the destructor's body out of the header; the base does all teardown.
 */
#include "modules/linestudies/declared/clssymbols.h"

CLSSymbols::~CLSSymbols() = default;
