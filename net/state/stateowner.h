#pragma once

#include "net/state/state.h"

#include <map>
#include <memory>

namespace Communication {

// The states of a connection by identifier, and the current one.
template <class Id> class StateOwner
{
public:
    typedef std::shared_ptr<State<Id>> StatePtr;

    explicit StateOwner(Id initial)
        : m_current(initial)
    {
    }

    void AddState(const StatePtr& state) { m_states[state->GetId()] = state; }

    void SetState(Id id)
    {
        if (StatePtr current = GetState(m_current))
            current->SetActive(false);
        m_current = id;
        if (StatePtr next = GetState(id))
            next->SetActive(true);
    }

    StatePtr GetState(Id id) const
    {
        auto it = m_states.find(id);
        return it == m_states.end() ? StatePtr() : it->second;
    }

    StatePtr GetCurrentState() const { return GetState(m_current); }

private:
    std::map<Id, StatePtr> m_states;
    Id m_current;
};

} // namespace Communication
