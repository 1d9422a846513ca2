#pragma once

// The states of a quote server connection.

#include "modules/gameserver/server/rtserverconnection.h"
#include "net/state/state.h"

#include <string>
#include <vector>

namespace gms {

// One line of a subscription block: the instrument name and its field letters.
class TextInstrument
{
public:
    static TextInstrument Convert(const std::string& line);

    std::string name;
    std::string letters;
};

class CBaseStateRt : public Communication::State<RtServerConnection::RT_WORK_STATE>
{
public:
    CBaseStateRt(RtServerConnection& connection,
        Communication::StateOwner<RtServerConnection::RT_WORK_STATE>& owner,
        RtServerConnection::RT_WORK_STATE id)
        : State(owner, id)
        , m_connection(connection)
    {
    }

    virtual void OnRead(const std::string& line) = 0;
    virtual void OnConnect() { }

protected:
    RtServerConnection& connection() const { return m_connection; }
    void Ok() { m_connection.SendOk(); }
    void Bad() { m_connection.SendBad(); }
    void Point() { m_connection.SendPoint(); }

private:
    RtServerConnection& m_connection;
};

class StateRtHandshake : public CBaseStateRt
{
public:
    using CBaseStateRt::CBaseStateRt;
    void OnRead(const std::string& line) override;
    void OnConnect() override;
};

class StateRtWork : public CBaseStateRt
{
public:
    using CBaseStateRt::CBaseStateRt;
    void OnRead(const std::string& line) override;
};

// Collects the lines of a subscription or unsubscription block up to ".".
class StateBlockRt : public CBaseStateRt
{
public:
    using CBaseStateRt::CBaseStateRt;
    void OnRead(const std::string& line) override;

protected:
    virtual void Check(const std::vector<TextInstrument>& list) const = 0;
    virtual void Apply(const TextInstrument& instrument) = 0;

private:
    std::vector<TextInstrument> m_list;
};

class StateREQU : public StateBlockRt
{
public:
    using StateBlockRt::StateBlockRt;

protected:
    void Check(const std::vector<TextInstrument>& list) const override;
    void Apply(const TextInstrument& instrument) override;
};

class StateDROP : public StateBlockRt
{
public:
    using StateBlockRt::StateBlockRt;

protected:
    void Check(const std::vector<TextInstrument>& list) const override;
    void Apply(const TextInstrument& instrument) override;
};

// Skips the lines of a history request and answers it with an empty history.
class StateHIST : public CBaseStateRt
{
public:
    using CBaseStateRt::CBaseStateRt;
    void OnRead(const std::string& line) override;
};

class StateHISN : public StateHIST
{
public:
    using StateHIST::StateHIST;
};

class StateOpt : public CBaseStateRt
{
public:
    using CBaseStateRt::CBaseStateRt;
    void OnRead(const std::string& line) override;
};

} // namespace gms
