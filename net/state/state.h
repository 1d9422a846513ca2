#pragma once

namespace Communication {

template <class Id> class StateOwner;

// One state of a connection's state machine; the owner marks the current one active.
template <class Id> class State
{
public:
    State(StateOwner<Id>& owner, Id id)
        : m_owner(owner)
        , m_id(id)
    {
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    virtual ~State() = default;

    Id GetId() const { return m_id; }
    bool IsActive() const { return m_active; }
    void SetActive(bool active) { m_active = active; }
    StateOwner<Id>& GetOwner() const { return m_owner; }

private:
    StateOwner<Id>& m_owner;
    bool m_active = false;
    Id m_id;
};

} // namespace Communication
