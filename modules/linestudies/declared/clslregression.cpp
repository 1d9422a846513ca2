/*
 * Holds the defaulted destructor; the class adds no teardown to the base's.
 */
#include "modules/linestudies/declared/clslregression.h"

CLSLRegression::~CLSLRegression() = default;
