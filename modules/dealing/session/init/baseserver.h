#pragma once

namespace initialization {

// One link's half of the tracker. The 206/207 bracket overrides the steps: begun means not
// initialised, ended means initialised.
class BaseServer
{
public:
    enum Bracket { BracketBegun = 0, BracketEnded = 1, NoBracket = 2 };

    virtual ~BaseServer() = default;
    virtual bool IsInit() const = 0;

    void InitBegin() { m_bracket = BracketBegun; }
    void InitEnd() { m_bracket = BracketEnded; }
    int GetBracket() const { return m_bracket; }

protected:
    void ResetBracket() { m_bracket = NoBracket; }
    // The bracket's verdict, or the steps' when no bracket was seen.
    bool Decide(bool steps) const { return m_bracket == NoBracket ? steps : m_bracket == BracketEnded; }

private:
    int m_bracket = NoBracket;
};

} // namespace initialization
