#pragma once

#include "modules/news/protocol/cstate.h"

namespace NewsfeedModule {

// The server's greeting.
class CHandShake : public CState
{
public:
    using CState::CState;
    int DoWork(const Communication::Buffer& line) override;
};

} // namespace NewsfeedModule
