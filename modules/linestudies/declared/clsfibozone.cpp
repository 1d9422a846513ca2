/*
 * Holds the defaulted destructor, which leaves all teardown to the base.
 */
#include "modules/linestudies/declared/clsfibozone.h"

CLSFiboZone::~CLSFiboZone() = default;
