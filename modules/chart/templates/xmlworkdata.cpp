/*
 * Opens a template document through the core's serializer messages and binds an XML root to it.
 * The constructor gets the serializer, inicParameters ties the root to a named node, and the
 * destructor writes the tree if asked and then stops the serializer. A constructor that throws
 * leaves nothing to stop, since the destructor does not run then.
 */
#include "modules/chart/templates/xmlworkdata.h"

#include "api/xmlmessages.h"
#include "api/xmlrecords.h"
#include "common/utf16/fixedutf16.h"
#include "modules/chart/context/chartcontext.h"

#include <QFile>

#include <cstring>

namespace GraphTemplate {

XMLWorkData::XMLWorkData(ChartContext& context, const QString& path, bool writeAtExit)
    : m_root(std::make_unique<CXMLWorkData>())
    , m_request(std::make_unique<coreSzCreate>())
    , m_context(&context)
    , m_writeAtExit(writeAtExit)
{
    // The serializer stays null unless a send below supplies one, so a refused path, an unreadable
    // or empty file and a refusing core all end in the one throw.
    std::memset(static_cast<void*>(m_request.get()), 0, sizeof(coreSzCreate));
    const bool fits = !path.isEmpty()
        && Common::SetFixedUtf16Text(
            m_request->path, sizeof(m_request->path) / sizeof(char16_t), path, Common::FixedOverflow::Refuse);
    ZQ_SEND_MESSAGE send = context.GetSendFunction();
    if (fits && send) {
        if (writeAtExit) {
            send(context.GetCoreHandle(), CORE_SZ_START, ZQ_WPARAM(m_request.get()), 0);
        } else {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                m_text = file.readAll();
            if (!m_text.isEmpty()) {
                // The record points into m_text without copying it. As a member, that buffer is
                // still there when the destructor sends CORE_SZ_STOP.
                r2::coreSzCreateMemo memo { int32_t(m_text.size()),
                    reinterpret_cast<unsigned char*>(m_text.data()), nullptr };
                send(context.GetCoreHandle(), CORE_SZ_START_MEMO, ZQ_WPARAM(&memo), 0);
                m_request->serializer = memo.serializer;
            }
        }
    }
    if (!m_request->serializer)
        throw Exception(context.tr("G0166"));
}

XMLWorkData::~XMLWorkData()
{
    // Writing comes first because the stop ends the serializer the root works on. A root that was
    // never bound has no node and is not written.
    if (m_writeAtExit && m_root->GetNode())
        m_root->writeParameters();
    // A serializer over a copy has no file: stopping only frees it.
    if (ZQ_SEND_MESSAGE send = m_context->GetSendFunction())
        send(m_context->GetCoreHandle(), CORE_SZ_STOP, ZQ_WPARAM(m_request->serializer), 0);
}

void XMLWorkData::inicParameters(const QString& name)
{
    m_root->inicParameters(m_context->GetCoreHandle(), m_request->serializer, name.toLatin1().constData(),
        m_context->GetSendFunction());
}

void XMLWorkData::readParameters()
{
    m_root->readParameters();
}

} // namespace GraphTemplate
