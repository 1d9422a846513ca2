/*
 * Gives the settings tree its XML form, with each object a light handle on one DOM element. Moving
 * through the tree does not change a handle; it gives a new one, so a loop over siblings has to
 * free every result, including the dummy that ends it. A handle is usable only while its element
 * exists: RemoveChild can free the element, and CSettingsIOXml frees the document when it loads
 * another or is destroyed.
 */
#pragma once

#include "common/settings/private/csettingsimpl.h"

#include <xercesc/util/XercesDefs.hpp>

// Declared inside the Xerces namespace macros because the real namespace name carries the library
// version; users of this header then do not need the DOM headers.
XERCES_CPP_NAMESPACE_BEGIN
class DOMElement;
XERCES_CPP_NAMESPACE_END

namespace Common {
namespace Private {

// A settings node on an element of a Xerces DOM document; no element makes the dummy.
// The document owns the element.
class CSettingsXml : public CSettingsImpl
{
public:
    explicit CSettingsXml(XERCES_CPP_NAMESPACE::DOMElement* element = nullptr);

    CSettingsImpl* Clone() const override;
    CSettingsImpl* GetParent() const override;
    unsigned ChildrenCount() const override;
    CSettingsImpl* GetFirstChild() const override;
    CSettingsImpl* GetChild(const QString& name, CSettingsRecursiveFlag recursive) const override;
    CSettingsImpl* GetChildByAttribute(const QString& name, const QString& attributeName,
        const QString& value, CSettingsRecursiveFlag recursive) const override;
    CSettingsImpl* GetNextSibling() const override;
    CSettingsImpl* GetNextSibling(const QString& name) const override;
    CSettingsImpl* GetNextSibling(
        const QString& name, const QString& attributeName, const QString& value) const override;
    CSettingsImpl* GetPrevSibling() const override;
    CSettingsImpl* GetPrevSibling(const QString& name) const override;
    CSettingsImpl* GetPrevSibling(
        const QString& name, const QString& attributeName, const QString& value) const override;
    bool IsAttribute(const QString& name) const override;
    QString GetAttribute(const QString& name) const override;
    unsigned AttributesCount() const override;
    QString GetAttribute(unsigned long index) const override;
    bool SetAttribute(const QString& name, const QString& value) override;
    bool RemoveAttribute(const QString& name) override;
    CSettingsImpl* AddChild(const QString& name) override;
    bool RemoveChild(const QString& name) override;
    bool IsDummy() const override;
    CSettingsImpl* GetDummy() const override;
    CSettingsImpl* AddSibling(const QString& name, bool first) override;

    // Null for a dummy. CSettingsIOXml goes through this to reach the owning document when it
    // saves.
    XERCES_CPP_NAMESPACE::DOMElement* GetElement() const { return m_element; }

    // Element and attribute names may be given with blanks; the tree stores underscores.
    static QString PrepareAttributeAndNodeName(const QString& name);

private:
    // Set by the constructor and not reassigned by the methods, so a dummy does not turn into a
    // real node later.
    XERCES_CPP_NAMESPACE::DOMElement* m_element;
};

} // namespace Private
} // namespace Common
