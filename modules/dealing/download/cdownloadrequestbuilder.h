#pragma once

#include <QString>

#include <deque>
#include <utility>

namespace Download {

// The extra headers of one request, in the order a caller's function adds them.
class CDownloadRequestBuilder
{
public:
    using Header = std::pair<QString, QString>;
    using Headers = std::deque<Header>;

    explicit CDownloadRequestBuilder(QString const& url);

    QString GetUrl() const { return m_url; }
    void AddHeader(QString const& name, QString const& value);
    Headers::const_iterator HeaderBegin() const { return m_headers.cbegin(); }
    Headers::const_iterator HeaderEnd() const { return m_headers.cend(); }

private:
    QString m_url;
    Headers m_headers;
};

// Fills the builder just before each request is sent; may be null.
using RequestBuilderFunction = void (*)(CDownloadRequestBuilder&);

} // namespace Download
