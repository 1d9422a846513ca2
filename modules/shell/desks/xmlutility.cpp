/*
 * Looks up, creates and collects nodes of a desk document, wrapping the raw pointers from
 * CXMLWorkData in shared pointers. The load lookup returns null for a missing node, and the save
 * lookup builds on it by creating the node instead.
 */
#include "modules/shell/desks/xmlutility.h"

#include "framework/xml/cxmlworkdata.h"

namespace XmlUtility {

std::shared_ptr<CXMLWorkData> FindNode(
    CXMLWorkData& node, const char* name, const std::function<bool(CXMLWorkData&)>& accept)
{
    for (std::shared_ptr<CXMLWorkData> child(node.getFirstNode(name)); child;
         child.reset(node.getNextNode())) {
        // An empty accept function takes the first child of that name. A rejected child is
        // released when the next one replaces it.
        if (!accept || accept(*child))
            return child;
    }
    return nullptr;
}

bool IsNodeExist(CXMLWorkData& node, const char* name)
{
    return GetNodeForLoad(node, name) != nullptr;
}

std::shared_ptr<CXMLWorkData> GetNodeForLoad(CXMLWorkData& node, const char* name)
{
    return std::shared_ptr<CXMLWorkData>(node.getFirstNode(name));
}

std::shared_ptr<CXMLWorkData> GetNodeForLoad(CXMLWorkData& node, const QString& name)
{
    // The converted name is a temporary that lasts only until this call returns.
    return GetNodeForLoad(node, name.toLocal8Bit().constData());
}

std::shared_ptr<CXMLWorkData> GetNodeForSave(CXMLWorkData& node, const char* name)
{
    if (std::shared_ptr<CXMLWorkData> found = GetNodeForLoad(node, name))
        return found;
    return std::shared_ptr<CXMLWorkData>(node.createNode(name, 1));
}

std::shared_ptr<CXMLWorkData> GetNodeForSave(CXMLWorkData& node, const QString& name)
{
    return GetNodeForSave(node, name.toLocal8Bit().constData());
}

std::vector<XMLWorkNodeInfo> FindNodes(CXMLWorkData& node, const QString& name)
{
    std::vector<XMLWorkNodeInfo> found;
    // Each result holds this shared copy of the parent accessor, so it does not depend on the
    // caller's reference.
    auto parent = std::make_shared<CXMLWorkData>(node);
    for (auto it = node.BeginChildren(); it != node.EndChildren(); ++it) {
        QString childName;
        std::shared_ptr<CXMLWorkData> child = node.GetChild(it, childName);
        if (childName == name) {
            found.emplace_back(child, parent);
            // A match is not searched further. If B holds A1 and its later sibling A2 holds A3,
            // looking for A gives A1 and A2 but not A3.
            continue;
        }
        std::vector<XMLWorkNodeInfo> inner = FindNodes(*child, name);
        found.insert(found.end(), inner.begin(), inner.end());
    }
    return found;
}

} // namespace XmlUtility
