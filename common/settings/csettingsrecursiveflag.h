#pragma once

namespace Common {
namespace Private {

// The "search the whole subtree" switch of the lookups. A type of its own, so that a
// plain bool or an action cannot land in its place by accident.
class CSettingsRecursiveFlag
{
public:
    explicit CSettingsRecursiveFlag(bool recursive)
        : m_recursive(recursive)
    {
    }
    operator bool() const { return m_recursive; }

private:
    bool m_recursive;
};

} // namespace Private
} // namespace Common
