// A server's statement over arbitrary bytes: bounded for the window's view, and cleaned of its
// header elements for the browser's file. The bounded text stays within its size, and what the
// cleaning keeps holds no header element (cleaning it again changes nothing).
#include "modules/dealing/statements/document/statementbounds.h"

#include <QString>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    Report::ViewBounds bounds;
    bounds.cells = 64;
    bounds.characters = 4096;
    const Report::BoundedStatement shown = Report::BoundForView(html, bounds);
    // The text, the closing tags of at most `depth` open elements and the line first.
    if (shown.html.size() > bounds.characters + bounds.depth * 16 + 512)
        __builtin_trap();
    const QString kept = Report::WithoutHeaderElements(html);
    if (Report::WithoutHeaderElements(kept) != kept)
        __builtin_trap();
    return 0;
}
