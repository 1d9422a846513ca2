/*
 * Owns a heap copy of a settings handle and moves it along with GetNextSibling until that yields a
 * dummy. The handle is held by pointer because the header only declares CSettings, whose own
 * header includes this one. Copies duplicate the handle, so they advance independently.
 */
#include "common/settings/csettingsconstiterator.h"

#include "common/settings/csettings.h"

#include <utility>

namespace Common {
namespace Private {

CSettingsConstIterator::CSettingsConstIterator()
    : m_current(nullptr)
{
}

CSettingsConstIterator::CSettingsConstIterator(const CSettings& position)
    : m_current(new CSettings(position))
{
}

CSettingsConstIterator::CSettingsConstIterator(const CSettingsConstIterator& other)
    : m_current(other.m_current ? new CSettings(*other.m_current) : nullptr)
{
}

CSettingsConstIterator& CSettingsConstIterator::operator=(const CSettingsConstIterator& other)
{
    // Copying first also makes self-assignment work, as the old handle is deleted only when the
    // copy goes.
    CSettingsConstIterator copy(other);
    Swap(copy);
    return *this;
}

CSettingsConstIterator::~CSettingsConstIterator()
{
    delete m_current;
}

void CSettingsConstIterator::Swap(CSettingsConstIterator& other)
{
    std::swap(m_current, other.m_current);
}

const CSettings& CSettingsConstIterator::operator*() const
{
    // Must not be called on a default-constructed iterator, which has no handle; one that ran off
    // the last sibling still holds a dummy.
    return *m_current;
}

const CSettings* CSettingsConstIterator::operator->() const
{
    return m_current;
}

CSettingsConstIterator& CSettingsConstIterator::operator++()
{
    if (m_current && !m_current->IsDummy()) {
        CSettings next = static_cast<const CSettings*>(m_current)->GetNextSibling();
        // The swap leaves the previous position in next, which frees it.
        m_current->Swap(next);
    }
    return *this;
}

CSettingsConstIterator CSettingsConstIterator::operator++(int)
{
    CSettingsConstIterator before(*this);
    ++*this;
    return before;
}

bool CSettingsConstIterator::IsEnd() const
{
    return !m_current || m_current->IsDummy();
}

bool CSettingsConstIterator::operator==(const CSettingsConstIterator& other) const
{
    // Ends are settled first, so a null handle and a dummy count as equal. Other positions compare
    // by the address of the handle, which belongs to one iterator.
    if (IsEnd() || other.IsEnd())
        return IsEnd() && other.IsEnd();
    return m_current == other.m_current;
}

} // namespace Private
} // namespace Common
