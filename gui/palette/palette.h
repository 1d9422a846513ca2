#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

// The seven line colours of the property forms, by palette offset; colours are 0xRRGGBB.
namespace Model {

constexpr int PaletteSize = 7;

std::uint32_t GetColorForOffset(int offset);
// The colour to apply for a chosen offset: one outside the palette (nothing was chosen, because
// the line's colour is not in the palette) keeps the colour the line has.
std::uint32_t GetColorForOffset(int offset, std::uint32_t current);
// The offset of a palette colour; -1 for a colour that is not in the palette.
int GetOffsetForColor(unsigned long rgb);
int GetOffsetForColor(const QColor& color);
std::uint32_t GetRgbData(const QColor& color);
// The swatch picture of an offset (":/red.png" …); empty outside the palette.
QString GetSwatchForOffset(int offset);

} // namespace Model
