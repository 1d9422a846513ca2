#pragma once

class QString;

namespace Common {
class CommonInstrument;
}

namespace Gui {

// What the main window asks of a chart page: the instruments it shows and the one in front.
class IGraphWidget
{
public:
    virtual ~IGraphWidget() = default;
    virtual void Activate(const QString& identifier) = 0;
    virtual void AppendInstrument(int index, const Common::CommonInstrument* instrument) = 0;
    virtual void RemoveInstrument(const Common::CommonInstrument* instrument) = 0;
};

} // namespace Gui
