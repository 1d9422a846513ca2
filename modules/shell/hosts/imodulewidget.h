#pragma once

#include "modules/shell/hosts/iserializablecomponent.h"

namespace Gui {

// A saved and restored window component: its state lives in a "Component" child of the node
// that the caller passes, found by the component's interface triple.
class IModuleWidget : public ISerializableComponent
{
public:
    void Save(CXMLWorkData& parent) override;
    void Load(CXMLWorkData& parent) override;
    virtual void* GetInterfaceHandle() const = 0;
    virtual bool IsMyInterfacesHandle(void* handle) const;
    virtual int SendSerializeCommandToModule(CXMLWorkData& node, unsigned int message);

    bool IsSerializingNode(CXMLWorkData& node) const;
};

} // namespace Gui
