#pragma once

#include "framework/module/modulemetadata.h"

#include <cstddef>

// The default texts of the drawing tools' translation zone, registered at interface creation.
extern const DefaultTranslation kDrawingTranslations[];
extern const size_t kDrawingTranslationCount;
