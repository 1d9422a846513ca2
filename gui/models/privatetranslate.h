#pragma once

#include <QString>

namespace Private {

// The module's text for a key, with the "\n" pairs of one-line translation tables as line breaks.
QString Translate(const QString& key);

} // namespace Private
