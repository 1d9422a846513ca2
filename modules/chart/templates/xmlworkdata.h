#pragma once

#include "framework/xml/cxmlworkdata.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <memory>

class ChartContext;
struct coreSzCreate;

namespace GraphTemplate {

// An open template document. Opened for writing it is the file itself; opened for reading it is a
// copy of the file's text, so nothing that reading does ever reaches the file.
class XMLWorkData
{
public:
    class Exception : public std::exception
    {
    public:
        explicit Exception(const QString& message)
            : m_message(message.toLocal8Bit())
        {
        }
        const char* what() const noexcept override { return m_message.constData(); }

    private:
        QByteArray m_message;
    };

    // Throws Exception when the core gives no serializer or the path does not fit its record.
    XMLWorkData(ChartContext& context, const QString& path, bool writeAtExit);
    ~XMLWorkData();
    XMLWorkData(const XMLWorkData&) = delete;
    XMLWorkData& operator=(const XMLWorkData&) = delete;

    // Binds the document node of that name (made when absent) and reads it.
    void inicParameters(const QString& name);
    void readParameters();
    void setWriteAtExit(bool write) { m_writeAtExit = write; }
    CXMLWorkData* Root() const { return m_root.get(); }

private:
    std::unique_ptr<CXMLWorkData> m_root;
    std::unique_ptr<coreSzCreate> m_request;
    ChartContext* m_context;
    bool m_writeAtExit;
    QByteArray m_text;
};

} // namespace GraphTemplate
