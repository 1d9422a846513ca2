/*
 * Gives components a default way to save and load. Both find the "Component" child with the
 * component's triple and pass it to SendSerializeCommandToModule, which a subclass overrides to
 * reach its module. Only Save creates a missing node; Load then does nothing.
 */
#include "modules/shell/hosts/imodulewidget.h"

#include "api/dataitemmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/shell/desks/xmlutility.h"
#include "modules/shell/hosts/modulewidgetfinder.h"

namespace Gui {

void IModuleWidget::Save(CXMLWorkData& parent)
{
    const Private::ModuleWidgetFinder finder(GetInterfaceHandle());
    std::shared_ptr<CXMLWorkData> node = XmlUtility::FindNode(parent, "Component", std::cref(finder));
    if (!node)
        node.reset(parent.createNode("Component", 1));
    if (!node)
        return;
    // Clearing comes before the head is written, since the head is what Load later finds the node
    // by.
    node->clearNode();
    node->writeHeadNode(GetInterfaceHandle());
    SendSerializeCommandToModule(*node, CORE_SAVE_REQUEST);
    node->writeParameters();
}

void IModuleWidget::Load(CXMLWorkData& parent)
{
    const Private::ModuleWidgetFinder finder(GetInterfaceHandle());
    if (std::shared_ptr<CXMLWorkData> node = XmlUtility::FindNode(parent, "Component", std::cref(finder)))
        SendSerializeCommandToModule(*node, CORE_LOAD_REQUEST);
}

bool IModuleWidget::IsMyInterfacesHandle(void* handle) const
{
    return handle == GetInterfaceHandle();
}

// The default sends nothing and returns 1, as SendComponentMessage does when there is no sender.
int IModuleWidget::SendSerializeCommandToModule(CXMLWorkData&, unsigned int)
{
    return 1;
}

bool IModuleWidget::IsSerializingNode(CXMLWorkData& node) const
{
    return Private::ModuleWidgetFinder(GetInterfaceHandle())(node);
}

} // namespace Gui
