#pragma once

#include "modules/gamedealing/server/requests/xmlquery.h"

namespace base_query {

// Note 25: the XML report request; statements are served by request 200, so it answers nothing.
class XmlReportRequest : public XmlQuery
{
public:
    using XmlQuery::XmlQuery;
    void DoPacket() override { }
};

} // namespace base_query
