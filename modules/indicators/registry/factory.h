#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <utility>

namespace Indicators {

// A keyed registry of creators: one creator per key, the first registration stays.
template <class Key, class Signature> class Factory;

template <class Key, class Result, class... Args> class Factory<Key, Result*(Args...)>
{
public:
    using Creator = std::function<Result*(Args...)>;

    // False when the key already has a creator.
    bool register_creator(const Key& id, const Creator& creator)
    {
        return m_creators.emplace(id, creator).second;
    }

    // Registers `new Class(args...)` under the key.
    template <class Class> bool register_new_ptr(const Key& id)
    {
        return register_creator(id, [](Args... args) -> Result* { return new Class(args...); });
    }

    bool has_creator(const Key& id) const { return m_creators.count(id) != 0; }

    // Throws std::invalid_argument for a key without a creator, std::bad_function_call for an
    // empty one; the creator's own exceptions pass unchanged.
    Result* create(const Key& id, Args... args) const
    {
        auto it = m_creators.find(id);
        if (it == m_creators.end())
            throw std::invalid_argument("Unknown factory creator function identifier");
        return it->second(std::forward<Args>(args)...);
    }

private:
    std::map<Key, Creator> m_creators;
};

} // namespace Indicators
