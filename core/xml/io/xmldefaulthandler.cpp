/*
 * Builds a tag tree from the events of Qt's SAX reader in the same way as the Xerces handler: open
 * elements on a stack, each joined to its parent at its end. A callback that returns false stops
 * the reader, and errorString then tells a too deep nesting from other errors. Names and values
 * pass through protect first and the encoder second.
 */
#include "core/xml/io/xmldefaulthandler.h"

#include "common/files/savefile.h"
#include "core/xml/escape/cprepsystem.h"
#include "core/xml/io/localeencoder.h"
#include "core/xml/io/xercescxmlhandler.h"
#include "core/xml/tree/attralloc.h"
#include "core/xml/tree/tagalloc.h"

namespace old {

XmlDefaultHandler::XmlDefaultHandler(xml::TagAlloc& tags, xml::AttrAlloc& attrs)
    : m_tags(tags)
    , m_attrs(attrs)
    , m_encoder(std::make_unique<LocaleEncoder>())
{
}

bool XmlDefaultHandler::startDocument()
{
    m_current = nullptr;
    return true;
}

bool XmlDefaultHandler::startElement(
    const QString&, const QString&, const QString& qName, const QXmlAttributes& atts)
{
    if (m_stack.size() >= size_t(Common::MaxXmlDepth)) {
        // Remembered for errorString, since the reader learns no more than that the callback
        // failed.
        m_tooDeep = true;
        return false;
    }
    xml::Tag* tag = m_tags.malloc();
    if (!tag)
        return false;
    tag->item.name = m_encoder->toUnicode(protect(qName));
    m_current = tag;
    m_stack.push_back(tag);
    for (int i = 0; i < atts.count(); ++i) {
        xml::Item* item = m_attrs.malloc();
        if (!item)
            continue;
        item->name = m_encoder->toUnicode(protect(atts.qName(i)));
        item->value = m_encoder->toUnicode(protect(atts.value(i)));
        tag->AddAttr(item);
    }
    return true;
}

bool XmlDefaultHandler::endElement(const QString&, const QString&, const QString&)
{
    if (m_stack.empty())
        return true;
    m_stack.pop_back();
    if (!m_stack.empty()) {
        m_stack.back()->AddChild(m_current);
        m_current = m_stack.back();
    }
    return true;
}

QString XmlDefaultHandler::errorString() const
{
    return m_tooDeep ? QString::fromLatin1(xml::TooDeepText) : QXmlDefaultHandler::errorString();
}

bool XmlDefaultHandler::processingInstruction(const QString& target, const QString& data)
{
    // The encoder is the locale's until a declaration names UTF-8; text read before this keeps its
    // decoding.
    if (target == QLatin1String("xml"))
        m_encoder = CreateEncoder(data);
    return true;
}

QString XmlDefaultHandler::protect(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString s = xmlCharCoder::CPrepSystem::instance().valueFromXML(text);
    // If valueFromXML gives "a&nbsp;b", this step makes "a& b" and the removal of "&" below makes
    // "a b". The ampersands must therefore go last.
    s.replace(QLatin1String("nbsp;"), QLatin1String(" "));
    s.remove(QLatin1String("&amp;"));
    s.remove(QLatin1Char('&'));
    return s;
}

} // namespace old
