#pragma once

class QString;

namespace Gui {
class WebWindows;
}

namespace IdsModule {

// The web windows' library (PlugIns/Web/libZqWebWindows.so), mapped with the web engine when
// the first page shows rather than with the plug-in.
class WebLibrary
{
public:
    // Null, and logged, when the library cannot be loaded.
    static Gui::WebWindows* Get();
    // Looks for the library at this path alone (a test without the web engine names none there).
    static void SetLocation(const QString& path);
};

} // namespace IdsModule
