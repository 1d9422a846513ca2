#pragma once

#include <QString>

namespace Instruments {

// Rich text: every "USD" of the text in the accent colour.
QString HightlightUSD(const QString& text);
// The plain name back from HightlightUSD's rich text.
QString UnHightlightUSD(const QString& text);

} // namespace Instruments
