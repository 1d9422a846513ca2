#pragma once

#include <QDateTime>

namespace GraphModule {

// The date a chart jumps to.
struct CFindDateData
{
    QDateTime dateTime;
};

} // namespace GraphModule
