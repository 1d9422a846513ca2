#pragma once

#include <map>
#include <memory>

namespace NewsfeedModule {

class CSingleNews;

// The news a candle news indicator placed on one candle, by id.
using FindNewsItem = std::map<int, std::shared_ptr<CSingleNews>>;

} // namespace NewsfeedModule
