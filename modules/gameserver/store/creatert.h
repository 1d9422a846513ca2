#pragma once

#include "modules/gameserver/store/rtquotes.h"

#include <QString>

#include <vector>

namespace gms {

// The arguments an instrument was created with, kept to create it again at a later start.
struct CreateRt
{
    QString name;
    QString type;
    QString description;
    unsigned precision = 0;
    QString fields;
    std::vector<QuotePair> initial;
};

} // namespace gms
