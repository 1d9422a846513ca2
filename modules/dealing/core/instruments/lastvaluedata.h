#pragma once

namespace instruments {

// Which value of a quote is asked for; the accessors answer the close whatever is passed.
enum LastValueData { LastValueClose = 0 };

} // namespace instruments
