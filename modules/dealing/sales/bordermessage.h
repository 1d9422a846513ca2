#pragma once

namespace auto_sales {

// A deposit border and the prompt of an account that reaches it.
struct BorderMessage
{
    double border;
    int messageId;
};

} // namespace auto_sales
