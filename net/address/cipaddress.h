/*
 * Keeps a position in a container it does not own and steps through it in a circle. getAddressIn
 * answers the element at the position, getNextAddressIn moves first, and both throw
 * IpShufflerException on an empty container. The position is mutable, so walking works through a
 * const cursor. The returned references point into the container and hold only until it changes.
 */
#pragma once

#include "net/address/ipshufflerexception.h"

namespace Communication {

// How a cursor behaves on its first step after a reset: 0 answers the current element,
// 1 moves on at once.
enum StateFirstUse { FirstUseCurrent = 0, FirstUseNext = 1 };

// Cursor over a container, walked with wrap-around.
template <class ContainerType, class Element> class CIpAddress
{
public:
    CIpAddress(const ContainerType* list, StateFirstUse firstUse)
        : m_list(list)
        , m_firstUse(firstUse)
    {
    }

    const Element& getAddressIn() const
    {
        if (m_list->empty())
            throw IpShufflerException("getCurrentServer");
        if (m_index < 0 || m_index >= static_cast<int>(m_list->size()))
            m_index = 0;
        return (*m_list)[static_cast<size_t>(m_index)];
    }

    // With three elements and FirstUseCurrent, the calls after Reset answer the indexes 0, 1, 2,
    // 0; with FirstUseNext they answer 1, 2, 0. A single element is answered on every call.
    const Element& getNextAddressIn() const
    {
        if (m_list->empty())
            throw IpShufflerException("getCurrentServer");
        const int count = static_cast<int>(m_list->size());
        if (m_index < 0)
            m_index = 0;
        if (m_index >= count)
            m_index = 0;
        else if (m_index + 1 >= count)
            m_index = 0;
        else if (m_firstUse == FirstUseNext || m_advanced)
            ++m_index;
        m_advanced = true;
        return (*m_list)[static_cast<size_t>(m_index)];
    }

    int GetIndex() const { return m_index; }
    // Stored unchecked; the two getters turn an index outside the container into 0.
    void SetIndex(int index) const { m_index = index; }
    // Also true for an empty container, as 0 + 1 >= 0.
    bool IsOnLast() const { return m_index + 1 >= static_cast<int>(m_list->size()); }
    void Reset() const
    {
        m_index = 0;
        m_advanced = false;
    }
    void SetList(const ContainerType* list) { m_list = list; }
    StateFirstUse GetFirstUse() const { return m_firstUse; }
    void SetFirstUse(StateFirstUse firstUse) { m_firstUse = firstUse; }
    bool IsAdvanced() const { return m_advanced; }
    void SetAdvanced(bool advanced) const { m_advanced = advanced; }

private:
    mutable int m_index = 0;
    const ContainerType* m_list;
    mutable bool m_advanced = false;
    StateFirstUse m_firstUse;
};

} // namespace Communication
