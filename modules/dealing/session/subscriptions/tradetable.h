#pragma once

namespace Ids {

class DealingNotifier;

// The switch by which account services enable or disable one-click dealing in other modules,
// announced as a dealing notice of the session.
class TradeTable
{
public:
    explicit TradeTable(DealingNotifier* session = nullptr)
        : m_session(session)
    {
    }
    void SetIdsObject(DealingNotifier* session) { m_session = session; }
    void SetEnabled(bool enabled);
    void Enable() { SetEnabled(true); }
    void Disable() { SetEnabled(false); }

private:
    DealingNotifier* m_session;
};

} // namespace Ids
