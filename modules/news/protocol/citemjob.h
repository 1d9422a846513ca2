#pragma once

#include <QString>

namespace NewsfeedModule {

// A request the client sends in real time: its command line.
class CItemJob
{
public:
    virtual ~CItemJob() = default;
    virtual QString createQuest() const = 0;
};

} // namespace NewsfeedModule
