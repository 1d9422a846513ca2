#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <utility>

namespace gx {

// The order of node keys: item handle compared as an unsigned number, then line number.
template <class Key> struct KeyLess
{
    bool operator()(const Key& a, const Key& b) const
    {
        const auto ha = reinterpret_cast<uintptr_t>(a.first);
        const auto hb = reinterpret_cast<uintptr_t>(b.first);
        return ha != hb ? ha < hb : a.second < b.second;
    }
};

template <class A, class B> using pair = std::pair<A, B>;

// A tree of chart objects keyed by (item handle, line number); children in key order, a key at
// most once among the children of one node.
template <class Key, class Value> class tree_t
{
public:
    struct NodeLess
    {
        bool operator()(const std::shared_ptr<tree_t>& a, const std::shared_ptr<tree_t>& b) const
        {
            return KeyLess<Key>()(a->key, b->key);
        }
    };
    using Children = std::set<std::shared_ptr<tree_t>, NodeLess>;

    tree_t(const Key& k, const Value& v)
        : key(k)
        , value(v)
    {
    }

    tree_t* find(const Key& k)
    {
        if (key == k)
            return this;
        for (const auto& child : children) {
            if (child->key == k)
                return child.get();
            if (tree_t* found = child->find(k))
                return found;
        }
        return nullptr;
    }

    // Null when no node has the parent key; an equal key already there wins.
    tree_t* insert(const Key& parent, const std::pair<Key, Value>& item)
    {
        tree_t* node = find(parent);
        if (!node)
            return nullptr;
        auto made = std::make_shared<tree_t>(item.first, item.second);
        return node->children.insert(made).first->get();
    }

    Key key;
    Value value;
    Children children;
};

} // namespace gx
