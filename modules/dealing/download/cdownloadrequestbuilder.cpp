/*
 * Keeps one request's URL and appends each header as its own entry, so a repeated name stays
 * twice.
 */
#include "cdownloadrequestbuilder.h"

namespace Download {

CDownloadRequestBuilder::CDownloadRequestBuilder(QString const& url)
    : m_url(url)
{
}

void CDownloadRequestBuilder::AddHeader(QString const& name, QString const& value)
{
    m_headers.emplace_back(name, value);
}

} // namespace Download
