#pragma once

// Small functions over widgets and their fonts.

#include <QColor>
#include <QPalette>
#include <QString>

class QComboBox;
class QFontMetrics;
class QWidget;

// Sets a solid brush of the colour for (group, role); with `children`, every descendant widget
// first gets the same change.
void SetPaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color,
    QPalette::ColorGroup group = QPalette::All, bool children = false);

namespace Common {

// The text shortened two characters at a time until it fits `width` with "..." after it; the
// result always ends in "...".
QString CutString(const QString& text, int width, const QFontMetrics& metrics);

// The drop-down list of the box as wide as its widest item plus `margin`, held between
// `minimum` and `maximum` where they are above 0.
void ComputeMinmimumDropDown(QComboBox* box, int margin, int minimum, int maximum);

} // namespace Common
