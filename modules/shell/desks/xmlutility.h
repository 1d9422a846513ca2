#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class CXMLWorkData;

// Small node operations of the desk document. Every returned accessor belongs to the caller.
namespace XmlUtility {

// A found node and the node it was found under.
using XMLWorkNodeInfo = std::pair<std::shared_ptr<CXMLWorkData>, std::shared_ptr<CXMLWorkData>>;

// The first child named `name` (document order) that `accept` takes; null when none.
std::shared_ptr<CXMLWorkData> FindNode(
    CXMLWorkData& node, const char* name, const std::function<bool(CXMLWorkData&)>& accept);

bool IsNodeExist(CXMLWorkData& node, const char* name);
std::shared_ptr<CXMLWorkData> GetNodeForLoad(CXMLWorkData& node, const char* name);
std::shared_ptr<CXMLWorkData> GetNodeForLoad(CXMLWorkData& node, const QString& name);
// The first child named `name`, or a new one at the end of `node`.
std::shared_ptr<CXMLWorkData> GetNodeForSave(CXMLWorkData& node, const char* name);
std::shared_ptr<CXMLWorkData> GetNodeForSave(CXMLWorkData& node, const QString& name);
// Every descendant named `name` without an ancestor of that name below `node`, in document order.
std::vector<XMLWorkNodeInfo> FindNodes(CXMLWorkData& node, const QString& name);

// Whether `name` is the element name of the desk class T.
template <class T> bool IsSerializingNode(const QString& name)
{
    return name == QLatin1String(T::ElementName);
}

} // namespace XmlUtility
