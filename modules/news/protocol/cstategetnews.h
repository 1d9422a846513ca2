/*
 * Declares the phase that starts the live stream and feeds its lines to one reader.
 */
#pragma once

#include "modules/news/protocol/cstatework.h"

namespace NewsfeedModule {

// Real time: news lines as they happen.
class CStateGetNews : public CStateWork
{
public:
    using CStateWork::CStateWork;

    void Start(CStateWork* predecessor) override;
    int DoWork(const Communication::Buffer& line) override;
    void AddNews(int id, long long time, const QString& title, bool important, bool hasBody) override;
    void Restart() override;

    void setState(CState* reader);

private:
    // Set by setState and not deleted here; while it is null, lines are dropped with result 0.
    CState* m_reader = nullptr;
};

} // namespace NewsfeedModule
