#pragma once

// Protection of a text that goes into HTML but may carry entities and tags of its own.

#include <QString>

namespace IdsModule {

// Entities ("&...;") and tags ("<...>") pass unchanged; every other unit becomes "&#code;".
QString ConverStringToHtmlStringKeepingHtmlConstructs(const QString& text);
// Copies the construct that starts at `index` with `open` and ends with the next `close` to
// `out` and moves `index` to its last unit; false when there is none.
bool KeepHtmlConstruct(const QString& text, QChar open, QChar close, QString& out, int& index);

} // namespace IdsModule
