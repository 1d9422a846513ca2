#pragma once

#include "common/settings/csettingsconstiterator.h"
#include "common/settings/csettingsrecursiveflag.h"
#include "common/settings/csettingsvalue.h"

#include <QString>

#include <cstdint>

namespace Common {

namespace Private {
class CSettingsImpl;
}

// A cheap handle on one node of a settings tree, passed by value. A lookup that misses
// either creates the node (and marks the file as needing a save) or yields a dummy
// handle on which reads give empty values and writes do nothing.
class CSettings
{
public:
    enum ActionOnNotExist : int32_t {
        Create = 0,
        ReturnDummy = 1,
        UseDefault = 2,
    };
    typedef Private::CSettingsConstIterator const_iterator;

    // Takes ownership of the implementation.
    CSettings(Private::CSettingsImpl* implementation, bool* needSave, ActionOnNotExist defaultAction);
    CSettings(const CSettings& other);
    CSettings& operator=(const CSettings& other);
    virtual ~CSettings();

    void Swap(CSettings& other);
    void SetNeedSave(bool* needSave);
    ActionOnNotExist GetActionOnNotExist(ActionOnNotExist action) const;

    bool IsDummy() const;
    static bool IsDummy(const CSettings& settings);
    explicit operator bool() const { return !IsDummy(); }

    // Reading and navigation: nothing is created.
    CSettings GetParent() const;
    CSettings GetFirstChild() const;
    CSettings GetNextSibling() const;
    CSettings GetPrevSibling() const;
    CSettings GetNextSibling(const QString& name) const;
    CSettings GetPrevSibling(const QString& name) const;
    CSettings GetNextSibling(const QString& name, const QString& attributeName, const QString& value) const;
    CSettings GetPrevSibling(const QString& name, const QString& attributeName, const QString& value) const;
    // The result never creates on a miss, whatever this handle's default.
    CSettings GetChild(const QString& name,
        Private::CSettingsRecursiveFlag recursive = Private::CSettingsRecursiveFlag(false)) const;
    CSettings GetChildByAttribute(const QString& name, const QString& attributeName, const QString& value,
        Private::CSettingsRecursiveFlag recursive) const;
    // Elements below this node at any depth.
    unsigned ChildrenCount() const;
    unsigned AttributesCount() const;
    bool IsAttribute(const QString& name) const;
    QString GetAttribute(const QString& name) const;
    // The value of the attribute at that position.
    QString GetAttribute(unsigned long index) const;
    const_iterator begin() const;
    const_iterator end() const;

    // Writing. AddChild and SetAttribute leave the need-save flag alone.
    CSettings AddChild(const QString& name);
    bool RemoveChild(const QString& name);
    bool SetAttribute(const QString& name, const QString& value);
    bool SetAttribute(const QString& name, const char* latin1Value);
    bool RemoveAttribute(const QString& name);

    // Lookups that may create on a miss. A recursive search never creates; a missing
    // sibling is created beside this node.
    CSettings GetChild(
        const QString& name, Private::CSettingsRecursiveFlag recursive, ActionOnNotExist action);
    CSettings GetChildByAttribute(const QString& name, const QString& attributeName, const QString& value,
        Private::CSettingsRecursiveFlag recursive, ActionOnNotExist action);
    CSettings GetNextSibling(const QString& name);
    CSettings GetPrevSibling(const QString& name);
    CSettings GetNextSibling(const QString& name, const QString& attributeName, const QString& value);
    CSettings GetPrevSibling(const QString& name, const QString& attributeName, const QString& value);
    QString GetAttribute(const QString& name, const QString& defaultValue, ActionOnNotExist action);

    // Typed attributes: the value travels as its text form; unreadable text reads as
    // the type's zero, an absent attribute as the default.
    template <typename T> bool SetAttribute(const QString& name, const T& value)
    {
        return SetAttribute(name, Private::CSettingsValue<T>::ToText(value));
    }
    template <typename T> T GetAttribute(const QString& name, const T& defaultValue) const
    {
        if (!IsAttribute(name))
            return defaultValue;
        return Private::CSettingsValue<T>::FromText(GetAttribute(name));
    }
    template <typename T> T GetAttribute(const QString& name) const { return GetAttribute<T>(name, T()); }
    template <typename T>
    void GetAttribute(const QString& name, T& out, const T& defaultValue, ActionOnNotExist action)
    {
        if (IsAttribute(name)) {
            out = Private::CSettingsValue<T>::FromText(GetAttribute(name));
            return;
        }
        out = defaultValue;
        if (GetActionOnNotExist(action) == Create && SetAttribute<T>(name, defaultValue))
            RaiseNeedSave();
    }

private:
    CSettings Derived(Private::CSettingsImpl* implementation) const;
    CSettings Created(
        Private::CSettingsImpl* implementation, const QString* attributeName, const QString* value);
    void RaiseNeedSave();

    Private::CSettingsImpl* m_implementation;
    ActionOnNotExist m_defaultAction;
    bool* m_needSave;
};

} // namespace Common
