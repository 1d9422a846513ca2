#pragma once

#include "common/settings/csettingsrecursiveflag.h"

#include <QString>

namespace Common {
namespace Private {

// One node of a settings tree. Lookups, Clone, AddChild and GetDummy hand out a new
// object that the caller owns; a miss is a dummy object, never a null pointer.
class CSettingsImpl
{
public:
    virtual ~CSettingsImpl() = default;

    virtual CSettingsImpl* Clone() const = 0;
    virtual CSettingsImpl* GetParent() const = 0;
    virtual unsigned ChildrenCount() const = 0;
    virtual CSettingsImpl* GetFirstChild() const = 0;
    virtual CSettingsImpl* GetChild(const QString& name, CSettingsRecursiveFlag recursive) const = 0;
    virtual CSettingsImpl* GetChildByAttribute(const QString& name, const QString& attributeName,
        const QString& value, CSettingsRecursiveFlag recursive) const = 0;
    virtual CSettingsImpl* GetNextSibling() const = 0;
    virtual CSettingsImpl* GetNextSibling(const QString& name) const = 0;
    virtual CSettingsImpl* GetNextSibling(
        const QString& name, const QString& attributeName, const QString& value) const = 0;
    virtual CSettingsImpl* GetPrevSibling() const = 0;
    virtual CSettingsImpl* GetPrevSibling(const QString& name) const = 0;
    virtual CSettingsImpl* GetPrevSibling(
        const QString& name, const QString& attributeName, const QString& value) const = 0;
    virtual bool IsAttribute(const QString& name) const = 0;
    virtual QString GetAttribute(const QString& name) const = 0;
    virtual unsigned AttributesCount() const = 0;
    virtual QString GetAttribute(unsigned long index) const = 0;
    virtual bool SetAttribute(const QString& name, const QString& value) = 0;
    virtual bool RemoveAttribute(const QString& name) = 0;
    virtual CSettingsImpl* AddChild(const QString& name) = 0;
    virtual bool RemoveChild(const QString& name) = 0;
    virtual bool IsDummy() const = 0;
    virtual CSettingsImpl* GetDummy() const = 0;
    // A new element beside this one: the last child of the parent, or with `first`
    // the parent's first child. A dummy when this node has no parent element.
    virtual CSettingsImpl* AddSibling(const QString& name, bool first) = 0;
};

} // namespace Private
} // namespace Common
