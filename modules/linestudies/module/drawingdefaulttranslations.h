#pragma once

#include <cstddef>

// A default text of the drawing tools' translation zone, registered at interface creation.
struct DrawingTranslation
{
    const char* key;
    const char* text; // UTF-8
};

extern const DrawingTranslation kDrawingTranslations[];
extern const size_t kDrawingTranslationCount;
