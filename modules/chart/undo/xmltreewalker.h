#pragma once

#include "framework/xml/cxmlworkdata.h"

#include <memory>

// Takes each child "Node" of a node in document order, hands it to the visitor, then walks the
// child's own children: pre-order, depth first. A null node means the root.
template <class Visitor> class XMLTreeWalker
{
public:
    XMLTreeWalker(CXMLWorkData* root, Visitor& visitor)
        : m_root(root)
        , m_visitor(visitor)
    {
    }

    void Walk(CXMLWorkData* node = nullptr)
    {
        CXMLWorkData* parent = node ? node : m_root;
        if (!parent)
            return;
        for (std::unique_ptr<CXMLWorkData> child(parent->getFirstNode("Node")); child;
             child.reset(parent->getNextNode())) {
            m_visitor.Visit(child.get());
            Walk(child.get());
        }
    }

private:
    CXMLWorkData* m_root;
    Visitor& m_visitor;
};
