#pragma once

namespace Marigane {

// The window that runs the add-component mode: it names the component being added and ends
// the mode. Desks find it as their top-level window.
class IAddingComponentHost
{
public:
    virtual ~IAddingComponentHost() = default;
    // The interface handle of the component being added; null when none.
    virtual void* GetInterfaceAddingComponent() const = 0;
    virtual void ResetAddingComponentMode() = 0;
};

} // namespace Marigane
