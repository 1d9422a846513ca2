/*
 * Answers the tree operations by walking and editing the DOM directly. An object holds nothing but
 * an element pointer, so two objects on one element see each other's changes, and deleting an
 * object leaves the document as it is. Names first pass through PrepareAttributeAndNodeName, then
 * a Match decides where a search stops, and the result, found or not, is wrapped in a new object.
 */
#include "common/settings/private/csettingsxml.h"

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/XMLString.hpp>

XERCES_CPP_NAMESPACE_USE

namespace Common {
namespace Private {

namespace {

// QString and XMLCh are both UTF-16 code units, so texts cross without conversion.
const XMLCh* X(const QString& text)
{
    // The pointer is valid only while the QString lives and is unchanged. A temporary lasts to the
    // end of the full expression, so it may be used inside a call but its pointer must not be
    // stored.
    return reinterpret_cast<const XMLCh*>(text.utf16());
}

QString Q(const XMLCh* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

bool IsElement(const DOMNode* node)
{
    return node && node->getNodeType() == DOMNode::ELEMENT_NODE;
}

// The test for a search. It points to strings of the caller and must not outlive them. The
// attribute is looked at only when a name is set, and value must be set whenever attributeName is.
// Comparison is exact: user with id 7 does not match an element whose id is 07 or whose tag is
// User.
struct Match
{
    const QString* name = nullptr; // null: any element
    const QString* attributeName = nullptr;
    const QString* value = nullptr;

    bool operator()(const DOMElement* element) const
    {
        if (!name)
            return true;
        if (!XMLString::equals(element->getTagName(), X(*name)))
            return false;
        if (!attributeName)
            return true;
        // Asking for the attribute node keeps a missing attribute apart from an empty one, so a
        // search for an empty value does not match elements without the attribute.
        const DOMAttr* attribute = element->getAttributeNode(X(*attributeName));
        return attribute && XMLString::equals(attribute->getValue(), X(*value));
    }
};

// Pre-order: a node is tested before its descendants.
DOMElement* FindChild(const DOMElement* parent, const Match& match, bool recursive)
{
    for (DOMNode* node = parent->getFirstChild(); node; node = node->getNextSibling()) {
        if (!IsElement(node))
            continue;
        DOMElement* element = static_cast<DOMElement*>(node);
        if (match(element))
            return element;
        // Going down before moving on can favour a deeper element: if r holds a and then x number
        // 2, and a holds x number 1, a recursive search for x gives number 1 and a plain one
        // number 2.
        if (recursive) {
            if (DOMElement* found = FindChild(element, match, true))
                return found;
        }
    }
    return nullptr;
}

// The start element itself is not tested. A null start is accepted, so the sibling methods need no
// dummy check of their own; FindChild has no such test and its callers must make it.
DOMElement* FindSibling(const DOMElement* start, const Match& match, bool forward)
{
    if (!start)
        return nullptr;
    for (DOMNode* node = forward ? start->getNextSibling() : start->getPreviousSibling(); node;
         node = forward ? node->getNextSibling() : node->getPreviousSibling()) {
        if (IsElement(node) && match(static_cast<DOMElement*>(node)))
            return static_cast<DOMElement*>(node);
    }
    return nullptr;
}

// Counts elements at every level below parent: with a and c in parent and b in a, the result is 3.
// Text and comments do not count.
unsigned CountElements(const DOMNode* parent)
{
    unsigned count = 0;
    for (const DOMNode* node = parent->getFirstChild(); node; node = node->getNextSibling()) {
        if (IsElement(node))
            count += 1 + CountElements(node);
    }
    return count;
}

// The DOM refuses names that are not XML names; such a node simply cannot be made.
DOMElement* NewElement(DOMDocument* document, const QString& name)
{
    try {
        return document->createElement(X(name));
    } catch (const DOMException&) {
        return nullptr;
    }
}

} // namespace

CSettingsXml::CSettingsXml(DOMElement* element)
    : m_element(element)
{
}

// Applied to lookups as well as to new names, so "my name" finds what was stored as my_name, and
// both spellings mean the same node. Only the plain blank is replaced, and attribute values are
// not passed through here.
QString CSettingsXml::PrepareAttributeAndNodeName(const QString& name)
{
    QString prepared = name;
    prepared.replace(QLatin1Char(' '), QLatin1Char('_'));
    return prepared;
}

// Copies the pointer, not the element: changes made through the clone show in this object too.
CSettingsImpl* CSettingsXml::Clone() const
{
    return new CSettingsXml(m_element);
}

CSettingsImpl* CSettingsXml::GetParent() const
{
    // The parent of the root element is the document, which is not an element, so the root gives a
    // dummy here.
    DOMNode* parent = m_element ? m_element->getParentNode() : nullptr;
    return new CSettingsXml(IsElement(parent) ? static_cast<DOMElement*>(parent) : nullptr);
}

// Includes nested elements, so this is not the number of steps a loop over GetNextSibling takes.
unsigned CSettingsXml::ChildrenCount() const
{
    return m_element ? CountElements(m_element) : 0;
}

CSettingsImpl* CSettingsXml::GetFirstChild() const
{
    return new CSettingsXml(m_element ? FindChild(m_element, Match(), false) : nullptr);
}

CSettingsImpl* CSettingsXml::GetChild(const QString& name, CSettingsRecursiveFlag recursive) const
{
    if (!m_element)
        return new CSettingsXml;
    const QString prepared = PrepareAttributeAndNodeName(name);
    Match match;
    match.name = &prepared;
    return new CSettingsXml(FindChild(m_element, match, recursive));
}

CSettingsImpl* CSettingsXml::GetChildByAttribute(const QString& name, const QString& attributeName,
    const QString& value, CSettingsRecursiveFlag recursive) const
{
    if (!m_element)
        return new CSettingsXml;
    const QString preparedName = PrepareAttributeAndNodeName(name);
    const QString preparedAttribute = PrepareAttributeAndNodeName(attributeName);
    Match match;
    match.name = &preparedName;
    match.attributeName = &preparedAttribute;
    match.value = &value;
    return new CSettingsXml(FindChild(m_element, match, recursive));
}

CSettingsImpl* CSettingsXml::GetNextSibling() const
{
    return new CSettingsXml(FindSibling(m_element, Match(), true));
}

CSettingsImpl* CSettingsXml::GetNextSibling(const QString& name) const
{
    const QString prepared = PrepareAttributeAndNodeName(name);
    Match match;
    match.name = &prepared;
    return new CSettingsXml(FindSibling(m_element, match, true));
}

CSettingsImpl* CSettingsXml::GetNextSibling(
    const QString& name, const QString& attributeName, const QString& value) const
{
    const QString preparedName = PrepareAttributeAndNodeName(name);
    const QString preparedAttribute = PrepareAttributeAndNodeName(attributeName);
    Match match;
    match.name = &preparedName;
    match.attributeName = &preparedAttribute;
    match.value = &value;
    return new CSettingsXml(FindSibling(m_element, match, true));
}

CSettingsImpl* CSettingsXml::GetPrevSibling() const
{
    return new CSettingsXml(FindSibling(m_element, Match(), false));
}

CSettingsImpl* CSettingsXml::GetPrevSibling(const QString& name) const
{
    const QString prepared = PrepareAttributeAndNodeName(name);
    Match match;
    match.name = &prepared;
    return new CSettingsXml(FindSibling(m_element, match, false));
}

// The walk runs backwards, so the nearest earlier match wins: of three matching siblings, the
// third gives the second, not the first.
CSettingsImpl* CSettingsXml::GetPrevSibling(
    const QString& name, const QString& attributeName, const QString& value) const
{
    const QString preparedName = PrepareAttributeAndNodeName(name);
    const QString preparedAttribute = PrepareAttributeAndNodeName(attributeName);
    Match match;
    match.name = &preparedName;
    match.attributeName = &preparedAttribute;
    match.value = &value;
    return new CSettingsXml(FindSibling(m_element, match, false));
}

bool CSettingsXml::IsAttribute(const QString& name) const
{
    return m_element && m_element->getAttributeNode(X(PrepareAttributeAndNodeName(name)));
}

// A dummy, a missing attribute and an empty one all give empty text; IsAttribute tells the last
// two apart.
QString CSettingsXml::GetAttribute(const QString& name) const
{
    if (!m_element)
        return QString();
    const DOMAttr* attribute = m_element->getAttributeNode(X(PrepareAttributeAndNodeName(name)));
    return attribute ? Q(attribute->getValue()) : QString();
}

unsigned CSettingsXml::AttributesCount() const
{
    return m_element ? static_cast<unsigned>(m_element->getAttributes()->getLength()) : 0;
}

// The DOM promises no particular order of attributes, and adding or removing one may shift the
// others, so an index should not be kept across edits. An index past the end gives a null QString.
QString CSettingsXml::GetAttribute(unsigned long index) const
{
    if (!m_element)
        return QString();
    const DOMNode* attribute = m_element->getAttributes()->item(index);
    return attribute ? Q(attribute->getNodeValue()) : QString();
}

bool CSettingsXml::SetAttribute(const QString& name, const QString& value)
{
    if (!m_element)
        return false;
    try {
        m_element->setAttribute(X(PrepareAttributeAndNodeName(name)), X(value));
    } catch (const DOMException&) {
        return false;
    }
    return true;
}

// True means the attribute is not there afterwards, even if it never was; only a dummy gives
// false. RemoveChild differs and gives false when it finds nothing.
bool CSettingsXml::RemoveAttribute(const QString& name)
{
    if (!m_element)
        return false;
    const QString prepared = PrepareAttributeAndNodeName(name);
    if (m_element->getAttributeNode(X(prepared)))
        m_element->removeAttribute(X(prepared));
    return true;
}

// An existing child of the same name does not matter: a further one is appended last. A name the
// DOM refuses leaves the tree unchanged and gives a dummy.
CSettingsImpl* CSettingsXml::AddChild(const QString& name)
{
    if (!m_element)
        return new CSettingsXml;
    DOMElement* child = NewElement(m_element->getOwnerDocument(), PrepareAttributeAndNodeName(name));
    if (child)
        m_element->appendChild(child);
    return new CSettingsXml(child);
}

bool CSettingsXml::RemoveChild(const QString& name)
{
    if (!m_element)
        return false;
    const QString prepared = PrepareAttributeAndNodeName(name);
    Match match;
    match.name = &prepared;
    // Takes the first direct child of that name only; further ones need further calls.
    DOMElement* child = FindChild(m_element, match, false);
    if (!child)
        return false;
    // Removing only detaches the element, and release then frees it with all its descendants.
    // Other objects still pointing into that part must not be used any more.
    m_element->removeChild(child)->release();
    return true;
}

bool CSettingsXml::IsDummy() const
{
    return !m_element;
}

CSettingsImpl* CSettingsXml::GetDummy() const
{
    return new CSettingsXml;
}

CSettingsImpl* CSettingsXml::AddSibling(const QString& name, bool first)
{
    DOMNode* parent = m_element ? m_element->getParentNode() : nullptr;
    // An XML document has a single root element, so the root cannot get a sibling.
    if (!IsElement(parent))
        return new CSettingsXml;
    DOMElement* sibling = NewElement(m_element->getOwnerDocument(), PrepareAttributeAndNodeName(name));
    if (sibling) {
        // The first child may be a text node, such as a line break kept from a parsed file; the
        // new element goes before that too.
        if (first)
            parent->insertBefore(sibling, parent->getFirstChild());
        else
            parent->appendChild(sibling);
    }
    return new CSettingsXml(sibling);
}

} // namespace Private
} // namespace Common
