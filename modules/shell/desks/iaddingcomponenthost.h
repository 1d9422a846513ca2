#pragma once

class QObject;
class QWidget;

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

// The host of `near`'s window, else the top-level window that is one; null when none.
// `signalOwner` receives the object that emits AddingComponentMode(bool).
IAddingComponentHost* FindAddingComponentHost(const QWidget* near, QObject** signalOwner = nullptr);

} // namespace Marigane
