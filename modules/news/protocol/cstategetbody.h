#pragma once

#include "modules/news/protocol/cstategethist.h"

namespace NewsfeedModule {

// One body request: STOP, GET, the body block to ".", then the body goes to the client.
class CStateGetBody : public CStateGetHist
{
public:
    using CStateGetHist::CStateGetHist;

    void Start(CStateWork* predecessor) override;
    int DoWork(const Communication::Buffer& line) override;
    void AddNews(int, long long, const QString&, bool, bool) override { }
    void Restart() override;

protected:
    void OnPoint() override;
};

} // namespace NewsfeedModule
