#pragma once

namespace levels {
class PropertyContainer;
}

namespace settings {

// A module's interface and the settings window's copy of its property container.
struct propertyModule
{
    propertyModule(void* handle, levels::PropertyContainer* container)
        : handle(handle)
        , container(container)
    {
    }

    void* handle;
    levels::PropertyContainer* container;
};

} // namespace settings
