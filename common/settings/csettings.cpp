/*
 * Wraps one owned implementation object and turns the node pointers it returns into new handles
 * that share the need-save pointer. Const lookups pass a miss on as a dummy. The non-const ones
 * check the resolved action first and may hand a newly added node to Created, which sets the
 * attribute searched for and raises the flag. The flag is not owned here: it must outlive the
 * handles that point to it.
 */
#include "common/settings/csettings.h"

#include "common/settings/private/csettingsxml.h"

#include <utility>

namespace Common {

using Private::CSettingsImpl;
using Private::CSettingsRecursiveFlag;

// A null implementation is replaced by a new CSettingsXml, which is why the methods use
// m_implementation without a check.
CSettings::CSettings(CSettingsImpl* implementation, bool* needSave, ActionOnNotExist defaultAction)
    : m_implementation(implementation ? implementation : new Private::CSettingsXml)
    , m_defaultAction(defaultAction)
    , m_needSave(needSave)
{
}

// The destructor deletes the implementation, so a copy needs a clone of its own. The need-save
// pointer is shared: a creating lookup through either handle marks the same document.
CSettings::CSettings(const CSettings& other)
    : m_implementation(other.m_implementation->Clone())
    , m_defaultAction(other.m_defaultAction)
    , m_needSave(other.m_needSave)
{
}

CSettings& CSettings::operator=(const CSettings& other)
{
    if (this != &other) {
        // Cloning comes before any change to this handle. After the swap the old implementation
        // belongs to the copy, which deletes it on leaving the block.
        CSettings copy(other);
        Swap(copy);
    }
    return *this;
}

CSettings::~CSettings()
{
    delete m_implementation;
}

void CSettings::Swap(CSettings& other)
{
    std::swap(m_implementation, other.m_implementation);
    std::swap(m_defaultAction, other.m_defaultAction);
    std::swap(m_needSave, other.m_needSave);
}

void CSettings::SetNeedSave(bool* needSave)
{
    m_needSave = needSave;
}

CSettings::ActionOnNotExist CSettings::GetActionOnNotExist(ActionOnNotExist action) const
{
    // Resolved one step only: a handle whose own default is UseDefault gets UseDefault back, which
    // is not Create, so its misses create nothing.
    return action == UseDefault ? m_defaultAction : action;
}

bool CSettings::IsDummy() const
{
    return m_implementation->IsDummy();
}

bool CSettings::IsDummy(const CSettings& settings)
{
    return settings.IsDummy();
}

CSettings CSettings::Derived(CSettingsImpl* implementation) const
{
    return CSettings(implementation, m_needSave, m_defaultAction);
}

void CSettings::RaiseNeedSave()
{
    // A handle made without a file has nowhere to record the change.
    if (m_needSave)
        *m_needSave = true;
}

// Takes ownership of the implementation. attributeName and value go together: both set, or both
// null for a lookup by name alone.
CSettings CSettings::Created(
    CSettingsImpl* implementation, const QString* attributeName, const QString* value)
{
    CSettings created = Derived(implementation);
    // When the node could not be added nothing has changed, so the flag is left as it was.
    if (created.IsDummy())
        return created;
    if (attributeName)
        created.SetAttribute(*attributeName, *value);
    RaiseNeedSave();
    return created;
}

CSettings CSettings::GetParent() const
{
    return Derived(m_implementation->GetParent());
}

CSettings CSettings::GetFirstChild() const
{
    return Derived(m_implementation->GetFirstChild());
}

CSettings CSettings::GetNextSibling() const
{
    return Derived(m_implementation->GetNextSibling());
}

CSettings CSettings::GetPrevSibling() const
{
    return Derived(m_implementation->GetPrevSibling());
}

CSettings CSettings::GetNextSibling(const QString& name) const
{
    return Derived(m_implementation->GetNextSibling(name));
}

CSettings CSettings::GetPrevSibling(const QString& name) const
{
    return Derived(m_implementation->GetPrevSibling(name));
}

CSettings CSettings::GetNextSibling(
    const QString& name, const QString& attributeName, const QString& value) const
{
    return Derived(m_implementation->GetNextSibling(name, attributeName, value));
}

CSettings CSettings::GetPrevSibling(
    const QString& name, const QString& attributeName, const QString& value) const
{
    return Derived(m_implementation->GetPrevSibling(name, attributeName, value));
}

CSettings CSettings::GetChild(const QString& name, CSettingsRecursiveFlag recursive) const
{
    // Passing ReturnDummy instead of m_defaultAction carries over to later calls:
    // GetNextSibling(name) on the result yields a dummy on a miss even where this handle would
    // create.
    return CSettings(m_implementation->GetChild(name, recursive), m_needSave, ReturnDummy);
}

CSettings CSettings::GetChildByAttribute(const QString& name, const QString& attributeName,
    const QString& value, CSettingsRecursiveFlag recursive) const
{
    // Unlike the const GetChild, this result keeps the default action, so a non-const lookup on it
    // may create.
    return Derived(m_implementation->GetChildByAttribute(name, attributeName, value, recursive));
}

unsigned CSettings::ChildrenCount() const
{
    return m_implementation->ChildrenCount();
}

unsigned CSettings::AttributesCount() const
{
    return m_implementation->AttributesCount();
}

bool CSettings::IsAttribute(const QString& name) const
{
    return m_implementation->IsAttribute(name);
}

QString CSettings::GetAttribute(const QString& name) const
{
    return m_implementation->GetAttribute(name);
}

QString CSettings::GetAttribute(unsigned long index) const
{
    return m_implementation->GetAttribute(index);
}

CSettings::const_iterator CSettings::begin() const
{
    // A dummy first child makes begin() equal end(), and the loop body does not run.
    return const_iterator(GetFirstChild());
}

CSettings::const_iterator CSettings::end() const
{
    return const_iterator();
}

CSettings CSettings::AddChild(const QString& name)
{
    return Derived(m_implementation->AddChild(name));
}

bool CSettings::RemoveChild(const QString& name)
{
    // Removal does not raise the need-save flag either; the change reaches the disk only through a
    // Save called for it or caused by something else.
    return m_implementation->RemoveChild(name);
}

bool CSettings::SetAttribute(const QString& name, const QString& value)
{
    return m_implementation->SetAttribute(name, value);
}

// Without this overload a string literal would match the template SetAttribute with a char array
// as its type. Bytes are read as Latin-1, so UTF-8 text beyond ASCII must come in as a QString.
bool CSettings::SetAttribute(const QString& name, const char* latin1Value)
{
    return SetAttribute(name, QString::fromLatin1(latin1Value));
}

bool CSettings::RemoveAttribute(const QString& name)
{
    return m_implementation->RemoveAttribute(name);
}

CSettings CSettings::GetChild(const QString& name, CSettingsRecursiveFlag recursive, ActionOnNotExist action)
{
    CSettings found = Derived(m_implementation->GetChild(name, recursive));
    // Only a direct search whose action resolves to Create goes on. With a default of Create,
    // UseDefault adds the missing child, while ReturnDummy or a recursive search returns the
    // dummy.
    if (!found.IsDummy() || recursive || GetActionOnNotExist(action) != Create)
        return found;
    return Created(m_implementation->AddChild(name), nullptr, nullptr);
}

CSettings CSettings::GetChildByAttribute(const QString& name, const QString& attributeName,
    const QString& value, CSettingsRecursiveFlag recursive, ActionOnNotExist action)
{
    CSettings found = Derived(m_implementation->GetChildByAttribute(name, attributeName, value, recursive));
    if (!found.IsDummy() || recursive || GetActionOnNotExist(action) != Create)
        return found;
    // The new child receives the attribute searched for, so that repeating the lookup can find it
    // instead of adding another.
    return Created(m_implementation->AddChild(name), &attributeName, &value);
}

// A non-const handle selects this overload over the const one, so a plain call may add an element.
// There is no action argument; the handle's default decides alone.
CSettings CSettings::GetNextSibling(const QString& name)
{
    CSettings found = Derived(m_implementation->GetNextSibling(name));
    if (!found.IsDummy() || GetActionOnNotExist(UseDefault) != Create)
        return found;
    return Created(m_implementation->AddSibling(name, false), nullptr, nullptr);
}

CSettings CSettings::GetPrevSibling(const QString& name)
{
    CSettings found = Derived(m_implementation->GetPrevSibling(name));
    if (!found.IsDummy() || GetActionOnNotExist(UseDefault) != Create)
        return found;
    // The flag picks the side of this node: true here for before it, false in the GetNextSibling
    // overloads for after it.
    return Created(m_implementation->AddSibling(name, true), nullptr, nullptr);
}

CSettings CSettings::GetNextSibling(const QString& name, const QString& attributeName, const QString& value)
{
    CSettings found = Derived(m_implementation->GetNextSibling(name, attributeName, value));
    if (!found.IsDummy() || GetActionOnNotExist(UseDefault) != Create)
        return found;
    return Created(m_implementation->AddSibling(name, false), &attributeName, &value);
}

CSettings CSettings::GetPrevSibling(const QString& name, const QString& attributeName, const QString& value)
{
    CSettings found = Derived(m_implementation->GetPrevSibling(name, attributeName, value));
    if (!found.IsDummy() || GetActionOnNotExist(UseDefault) != Create)
        return found;
    return Created(m_implementation->AddSibling(name, true), &attributeName, &value);
}

QString CSettings::GetAttribute(const QString& name, const QString& defaultValue, ActionOnNotExist action)
{
    QString value;
    // The explicit type selects the template with an output argument. For an absent attribute it
    // returns the default and, under Create, also stores it and raises the flag if that write
    // succeeds.
    GetAttribute<QString>(name, value, defaultValue, action);
    return value;
}

} // namespace Common
