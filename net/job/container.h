#pragma once

#include <boost/intrusive_ptr.hpp>
#include <set>

namespace Communication {

// The three subject sets of a manager, ordered by object address: subjects added since the
// last pass, the subjects served, and those found dead in the current pass.
template <class T> class Container
{
public:
    typedef boost::intrusive_ptr<T> Pointer;
    typedef std::set<Pointer> Set;

    Set& New() { return m_new; }
    Set& Working() { return m_working; }
    Set& Dead() { return m_dead; }

    void TakeNew()
    {
        m_working.insert(m_new.begin(), m_new.end());
        m_new.clear();
    }

    void ClearDead()
    {
        for (const Pointer& subject : m_dead)
            m_working.erase(subject);
        m_dead.clear();
    }

    void Clear()
    {
        m_new.clear();
        m_working.clear();
        m_dead.clear();
    }

private:
    Set m_new;
    Set m_working;
    Set m_dead;
};

} // namespace Communication
