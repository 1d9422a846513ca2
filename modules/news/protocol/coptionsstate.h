#pragma once

#include "modules/news/protocol/cstate.h"

namespace NewsfeedModule {

// The three options after the login: language, charset and keep-alive, one per good answer.
class COptionsState : public CState
{
public:
    static constexpr int KeepAlive = 240;

    using CState::CState;
    void StartWork() override;
    void InitWork() override;
    int DoWork(const Communication::Buffer& line) override;

    void SetLanguage(const QString& code) { m_language = code; }
    // The charset that goes with the language.
    void ChangeCharset();
    const QString& GetLanguage() const { return m_language; }
    const QString& GetCharset() const { return m_charset; }

    void SendOptionsLanguage();
    void SendOptionsCharset();
    void SendOptionsKeepAlive();

private:
    QString m_language = QStringLiteral("eng");
    QString m_charset = QStringLiteral("win-1251");
    int m_step = 0;
};

} // namespace NewsfeedModule
