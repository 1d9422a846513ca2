/*
 * Gives each step of the news dialogue its own class, so that a command is understood only in the
 * state that expects it. NewsState takes a line through OnRead, deals with "HELO" itself and
 * leaves the rest to OnCommand, which replies with Ok or Bad and selects the next state.
 */
#pragma once

// The states of a news server connection.

#include "modules/gameserver/server/newsserver.h"
#include "net/state/state.h"

#include <string>

namespace GameServerModule {

class NewsState : public Communication::State<NewsServer::StateId>
{
public:
    NewsState(
        NewsServer& connection, Communication::StateOwner<NewsServer::StateId>& owner, NewsServer::StateId id)
        : State(owner, id)
        , m_connection(connection)
    {
    }

    virtual void OnConnect() { }
    // Every state answers "HELO" with "OK"; the rest is the state's own.
    void OnRead(const std::string& line);
    // Ignored by default; NewsStateWork alone forwards news to the connection.
    virtual void OnNews(const gms::NewsHandle&) { }

protected:
    virtual void OnCommand(const std::string& line) = 0;
    NewsServer& connection() const { return m_connection; }
    void Ok() { m_connection.SendText("OK\r\n"); }
    void Bad() { m_connection.SendText("BAD\r\n"); }
    // The value of "OPT <name>=<value>", or false when the line is no such option.
    static bool OptionValue(const std::string& line, const char* name, std::string& value);
    // A decimal number of digits only.
    static bool Number(const std::string& text, unsigned& value);

private:
    // A plain reference is enough, because the connection itself holds its states in its state
    // owner.
    NewsServer& m_connection;
};

// The one state that overrides OnConnect, because the greeting goes out before the login is read.
class NewsStateHandshake : public NewsState
{
public:
    using NewsState::NewsState;
    void OnConnect() override;

protected:
    void OnCommand(const std::string& line) override;
};

class NewsStateLanguage : public NewsState
{
public:
    using NewsState::NewsState;

protected:
    void OnCommand(const std::string& line) override;
};

class NewsStateCharset : public NewsState
{
public:
    using NewsState::NewsState;

protected:
    void OnCommand(const std::string& line) override;
};

class NewsStateKeepAlive : public NewsState
{
public:
    using NewsState::NewsState;

protected:
    void OnCommand(const std::string& line) override;
};

// Serves a single history request: success moves on, and no later state accepts HISN.
class NewsStateHistory : public NewsState
{
public:
    using NewsState::NewsState;

protected:
    void OnCommand(const std::string& line) override;
};

// Reached after the history and again after each accepted STOP.
class NewsStateCommand : public NewsState
{
public:
    using NewsState::NewsState;

protected:
    void OnCommand(const std::string& line) override;
};

class NewsStateWork : public NewsState
{
public:
    using NewsState::NewsState;
    void OnNews(const gms::NewsHandle& news) override;

protected:
    void OnCommand(const std::string& line) override;
};

} // namespace GameServerModule
