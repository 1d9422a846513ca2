/*
 * Declares the handler through which Serialize reads files without the format marker. It takes
 * tags and attributes from allocators that the caller owns and that must outlive the tree.
 */
#pragma once

#include "core/xml/io/encoder.h"

#include <QXmlDefaultHandler>

#include <memory>
#include <vector>

namespace xml {
class AttrAlloc;
class Tag;
class TagAlloc;
} // namespace xml

namespace old {

// Builds the tree of a legacy file (one without the format marker).
class XmlDefaultHandler : public QXmlDefaultHandler
{
public:
    XmlDefaultHandler(xml::TagAlloc& tags, xml::AttrAlloc& attrs);

    void setEncoder(std::unique_ptr<Encoder> encoder) { m_encoder = std::move(encoder); }
    // The root after a parse that succeeded; during a parse, the element last opened or returned
    // to.
    xml::Tag* root() const { return m_current; }

    bool startDocument() override;
    bool startElement(const QString& namespaceURI, const QString& localName, const QString& qName,
        const QXmlAttributes& atts) override;
    bool endElement(const QString& namespaceURI, const QString& localName, const QString& qName) override;
    bool processingInstruction(const QString& target, const QString& data) override;
    QString errorString() const override;

    static QString protect(const QString& text);

private:
    xml::TagAlloc& m_tags;
    xml::AttrAlloc& m_attrs;
    // The open elements, outermost first; its size is the depth checked against the limit.
    std::vector<xml::Tag*> m_stack;
    std::unique_ptr<Encoder> m_encoder;
    xml::Tag* m_current = nullptr;
    // Set when the nesting limit stopped the parse; startDocument does not clear it.
    bool m_tooDeep = false;
};

} // namespace old
