/*
 * Keeps the defaulted destructor's body out of the header, with no extra teardown.
 */
#include "modules/linestudies/declared/clsfiboarc.h"

CLSFiboArc::~CLSFiboArc() = default;
