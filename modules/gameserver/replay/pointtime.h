#pragma once

#include <QString>

namespace gms {

// One replayed price tick.
struct PointTime
{
    QString name;
    double value = 0;
};

} // namespace gms
