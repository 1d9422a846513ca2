#pragma once

#include "modules/news/protocol/cstate.h"

namespace NewsfeedModule {

// Collects the reply to GET: a header line, then the body, the last line before ".".
class CReadItemBody : public CState
{
public:
    using CState::CState;
    void StartWork() override;
    void InitWork() override;
    int DoWork(const Communication::Buffer& line) override;

    void AddBody(const char* data, unsigned long size);
    const QString& GetBody() const { return m_body; }
    const QString& GetHeader() const { return m_header; }

private:
    int m_lines = 0;
    QString m_body;
    QString m_header;
};

} // namespace NewsfeedModule
