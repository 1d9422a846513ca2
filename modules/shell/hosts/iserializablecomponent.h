#pragma once

class CXMLWorkData;

namespace Gui {

// Whatever takes part in saving and restoring the desktop: frames, splitters, hosts.
class ISerializableComponent
{
public:
    virtual ~ISerializableComponent() = default;
    virtual void Save(CXMLWorkData& parent) = 0;
    virtual void Load(CXMLWorkData& parent) = 0;
};

} // namespace Gui
