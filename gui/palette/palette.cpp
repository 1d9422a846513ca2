#include "gui/palette/palette.h"

// Outside any namespace, as the resource initialiser is declared there.
static void InitPaletteResources()
{
    Q_INIT_RESOURCE(palette);
}

namespace Model {

namespace {

constexpr std::uint32_t palette[PaletteSize]
    = { 0xED1C24, 0xF26100, 0xFDC400, 0x1D9441, 0x00A2E8, 0x2B339F, 0xA349A4 };

constexpr const char* swatches[PaletteSize] = { ":/red.png", ":/orange.png", ":/yellow.png", ":/green.png",
    ":/aqua.png", ":/blue.png", ":/purple.png" };

} // namespace

std::uint32_t GetColorForOffset(int offset)
{
    return offset >= 0 && offset < PaletteSize ? palette[offset] : 0;
}

std::uint32_t GetColorForOffset(int offset, std::uint32_t current)
{
    return offset >= 0 && offset < PaletteSize ? palette[offset] : current;
}

int GetOffsetForColor(unsigned long rgb)
{
    for (int i = 0; i < PaletteSize; ++i) {
        if (palette[i] == rgb)
            return i;
    }
    return -1;
}

int GetOffsetForColor(const QColor& color)
{
    return GetOffsetForColor(static_cast<unsigned long>(GetRgbData(color)));
}

std::uint32_t GetRgbData(const QColor& color)
{
    return (std::uint32_t(color.red()) << 16) | (std::uint32_t(color.green()) << 8)
        | std::uint32_t(color.blue());
}

QString GetSwatchForOffset(int offset)
{
    if (offset < 0 || offset >= PaletteSize)
        return QString();
    InitPaletteResources();
    return QString::fromLatin1(swatches[offset]);
}

} // namespace Model
