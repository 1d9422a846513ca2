#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The default texts of the chart's translation zone, registered at interface creation.
extern const DefaultTranslation kChartTranslations[];
extern const size_t kChartTranslationCount;
