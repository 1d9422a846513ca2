#pragma once

#include <cstddef>

// A default text of the chart's translation zone, registered at interface creation.
struct ChartTranslation
{
    const char* key;
    const char* text; // UTF-8
};

extern const ChartTranslation kChartTranslations[];
extern const size_t kChartTranslationCount;
