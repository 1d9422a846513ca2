#pragma once

class QStyle;
class QStyleOption;

namespace GuiStyles {

// The platform look under every style of the library: each style is a proxy over a fresh Fusion.
QStyle* CreateBaseStyle();

// True when an overridden element may draw: a real option of at least version 1 and the expected type.
bool IsOption(const QStyleOption* option, int type);

} // namespace GuiStyles
