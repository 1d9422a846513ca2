#include "properties/model/cpropertyhead.h"

#include "common/text/fixedcopy.h"
#include "properties/model/propertytext.h"
#include "properties/values/cpropertyparamboolean.h"
#include "properties/values/cpropertyparamcolor.h"
#include "properties/values/cpropertyparamdatetime.h"
#include "properties/values/cpropertyparamdouble.h"
#include "properties/values/cpropertyparamfont.h"
#include "properties/values/cpropertyparamint.h"
#include "properties/values/cpropertyparamlist.h"
#include "properties/values/cpropertyparamstring.h"
#include "properties/values/cpropertyparamwidget.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace {

// Private to each deliverable that links the page model.
int pageCounter = 0;

const char16_t* Utf16(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

template <size_t N> void CopyField(char16_t (&dst)[N], const char16_t* src)
{
    if (src)
        Common::CopyFixed(dst, src);
}

} // namespace

CPropertyHead::CPropertyHead()
{
    std::memset(&m_page, 0, sizeof(m_page));
    m_page.id = ++pageCounter;
}

CPropertyHead::CPropertyHead(
    const char16_t* name, const char16_t* description, const char16_t* caption, CORE_OBJECT_SYSTEM& owner)
    : CPropertyHead()
{
    ReInicDatePage(name ? QString::fromUtf16(name) : QString(),
        description ? QString::fromUtf16(description) : QString(),
        caption ? QString::fromUtf16(caption) : QString(), owner);
}

CPropertyHead::CPropertyHead(const PROPERTY_PAGE& page)
{
    std::memset(&m_page, 0, sizeof(m_page));
    CopyPage(page);
}

CPropertyHead::CPropertyHead(const CPropertyHead& other)
    : CPropertyHead(other.m_page)
{
}

CPropertyHead& CPropertyHead::operator=(const PROPERTY_PAGE& page)
{
    CopyPage(page);
    return *this;
}

CPropertyHead& CPropertyHead::operator=(const CPropertyHead& other)
{
    CopyPage(other.m_page);
    return *this;
}

CPropertyHead::~CPropertyHead()
{
    freeMemoAllGroup();
}

int CPropertyHead::ReInicDatePage(
    const QString& name, const QString& description, const QString& caption, const CORE_OBJECT_SYSTEM& owner)
{
    freeMemoAllGroup();
    const int32_t id = m_page.id;
    std::memset(&m_page, 0, sizeof(m_page));
    m_page.id = id;
    Properties::CopyText(m_page.name, name);
    Properties::CopyText(m_page.description, description);
    Properties::CopyText(m_page.caption, caption);
    m_page.owner = owner;
    return m_page.id;
}

void CPropertyHead::ReNameDatePage(const QString& name)
{
    Properties::CopyText(m_page.name, name);
}

void* CPropertyHead::getInterface(CORE_OBJECT_SYSTEM& out)
{
    out = m_page.owner;
    return m_page.owner.m_object;
}

int CPropertyHead::CreatePropertyGroup(QString name)
{
    PROPERTY_GROUP group;
    std::memset(&group, 0, sizeof(group));
    Properties::CopyText(group.name, name);
    group.state = 1;
    return addGroup(group);
}

int CPropertyHead::addGroup(PROPERTY_GROUP& group)
{
    if (m_page.groupCount < 0 || m_page.groupCount == std::numeric_limits<int32_t>::max())
        return -1;
    auto* grown = static_cast<PROPERTY_GROUP*>(
        std::realloc(m_page.groups, size_t(m_page.groupCount + 1) * sizeof(PROPERTY_GROUP)));
    if (!grown)
        return -1;
    m_page.groups = grown;
    const int index = m_page.groupCount;
    std::memcpy(&grown[index], &group, sizeof(PROPERTY_GROUP));
    grown[index].index = index;
    m_page.groupCount = index + 1;
    return index;
}

PROPERTY_GROUP* CPropertyHead::getPropertyGroup(int group)
{
    if (group < 0 || group >= m_page.groupCount || !m_page.groups)
        return nullptr;
    return &m_page.groups[group];
}

int CPropertyHead::getCountPropertyInGroup(int group)
{
    const PROPERTY_GROUP* g = getPropertyGroup(group);
    return g ? g->count : 0;
}

int CPropertyHead::addItem(
    int group, int kind, const char16_t* name, const char16_t* caption, void* block, int option)
{
    PROPERTY item;
    std::memset(&item, 0, sizeof(item));
    item.kind = kind;
    CopyField(item.name, name);
    CopyField(item.caption, caption);
    item.group = group;
    item.option = option;
    item.value = block;
    return addProperty(group, item);
}

int CPropertyHead::AddPropertyIntItem(
    int group, const char16_t* name, const char16_t* caption, int value, int a, int b, bool option)
{
    PROPERTY_INT_VALUE block { value, a, b };
    return addItem(group, PropertyKindInt, name, caption, &block, option ? 1 : 0);
}

int CPropertyHead::AddPropertyIntItem(
    int group, const QString& name, const QString& caption, int value, int a, int b, bool option)
{
    return AddPropertyIntItem(group, Utf16(name), Utf16(caption), value, a, b, option);
}

int CPropertyHead::AddPropertyDoubleItem(int group, const char16_t* name, const char16_t* caption,
    double value, bool /*ignored*/, int decimals, bool option)
{
    PROPERTY_DOUBLE_VALUE block { value, 0.0001, -100000000000.0, 100000000000.0, decimals };
    return addItem(group, PropertyKindDouble, name, caption, &block, option ? 1 : 0);
}

int CPropertyHead::AddPropertyDoubleItem(int group, const QString& name, const QString& caption, double value,
    bool ignored, int decimals, bool option)
{
    return AddPropertyDoubleItem(group, Utf16(name), Utf16(caption), value, ignored, decimals, option);
}

int CPropertyHead::AddPropertyTextItem(
    int group, const char16_t* name, const char16_t* caption, const char16_t* text)
{
    PROPERTY_TEXT_VALUE block;
    std::memset(&block, 0, sizeof(block));
    CopyField(block.text, text);
    return addItem(group, PropertyKindText, name, caption, &block, 0);
}

int CPropertyHead::AddPropertyColorItem(
    int group, const char16_t* name, const char16_t* caption, QColor color)
{
    PROPERTY_COLOR_VALUE block { color.rgb() };
    return addItem(group, PropertyKindColor, name, caption, &block, 0);
}

int CPropertyHead::AddPropertyColorItem(int group, const QString& name, const QString& caption, QColor color)
{
    return AddPropertyColorItem(group, Utf16(name), Utf16(caption), color);
}

int CPropertyHead::AddPropertyFontItem(int group, const char16_t* name, const char16_t* caption, QFont font)
{
    PROPERTY_FONT_VALUE block;
    std::memset(&block, 0, sizeof(block));
    Properties::CopyText(block.family, font.family());
    block.pointSize = font.pointSize();
    block.bold = font.weight() > QFont::Normal;
    block.italic = font.style() != QFont::StyleNormal;
    block.underline = font.underline();
    block.strikeOut = font.strikeOut();
    return addItem(group, PropertyKindFont, name, caption, &block, 0);
}

int CPropertyHead::AddPropertyFontItem(int group, const QString& name, const QString& caption, QFont font)
{
    return AddPropertyFontItem(group, Utf16(name), Utf16(caption), font);
}

int CPropertyHead::AddPropertyListItem(
    int group, const char16_t* name, const char16_t* caption, const QStringList& entries, int selected)
{
    std::unique_ptr<PROPERTY_LIST_ENTRY[]> list;
    if (!entries.isEmpty()) {
        list.reset(new (std::nothrow) PROPERTY_LIST_ENTRY[size_t(entries.size())]);
        if (!list)
            return -1;
        std::memset(list.get(), 0, size_t(entries.size()) * sizeof(PROPERTY_LIST_ENTRY));
        for (int i = 0; i < entries.size(); ++i)
            Properties::CopyText(list[size_t(i)].text, entries.at(i));
    }
    // The copy made by addProperty takes its own entry array; this one goes with the scope.
    PROPERTY_LIST_VALUE block { int32_t(entries.size()), selected, list.get() };
    return addItem(group, PropertyKindList, name, caption, &block, 0);
}

int CPropertyHead::AddPropertyListItem(
    int group, const QString& name, const QString& caption, const QStringList& entries, int selected)
{
    return AddPropertyListItem(group, Utf16(name), Utf16(caption), entries, selected);
}

int CPropertyHead::AddPropertyDateTimeItem(
    int group, const char16_t* name, const char16_t* caption, QDateTime time)
{
    const qint64 seconds = time.isValid() ? time.toSecsSinceEpoch() : 0;
    if (seconds < std::numeric_limits<int32_t>::min() || seconds > std::numeric_limits<int32_t>::max())
        return -1;
    PROPERTY_DATETIME_VALUE block { int32_t(seconds) };
    return addItem(group, PropertyKindDateTime, name, caption, &block, 0);
}

int CPropertyHead::AddPropertyDateTimeItem(
    int group, const QString& name, const QString& caption, QDateTime time)
{
    return AddPropertyDateTimeItem(group, Utf16(name), Utf16(caption), time);
}

int CPropertyHead::AddPropertyBoolItem(int group, const char16_t* name, const char16_t* caption, bool value)
{
    PROPERTY_BOOL_VALUE block { value };
    return addItem(group, PropertyKindBool, name, caption, &block, 0);
}

int CPropertyHead::AddPropertyBoolItem(int group, const QString& name, const QString& caption, bool value)
{
    return AddPropertyBoolItem(group, Utf16(name), Utf16(caption), value);
}

int CPropertyHead::AddPropertyWidget(
    int group, const char16_t* name, const char16_t* caption, int width, int height)
{
    PROPERTY_WIDGET_VALUE block { nullptr, height, width };
    return addItem(group, PropertyKindWidget, name, caption, &block, 0);
}

int CPropertyHead::AddPropertyWidget(
    int group, const QString& name, const QString& caption, int width, int height)
{
    return AddPropertyWidget(group, Utf16(name), Utf16(caption), width, height);
}

int CPropertyHead::addProperty(int group, PROPERTY& item)
{
    PROPERTY_GROUP* g = getPropertyGroup(group);
    if (!g)
        return -1;
    std::unique_ptr<CPropertyParamItem> copy(createData(&item, true));
    if (!copy)
        return -1;
    auto* grown = static_cast<PROPERTY**>(std::realloc(g->items, size_t(g->count + 1) * sizeof(PROPERTY*)));
    if (!grown)
        return -1;
    g->items = grown;
    PROPERTY* adopted = copy->item();
    copy->setBorrowed(true);
    const int index = g->count;
    adopted->index = index;
    adopted->group = g->index;
    grown[index] = adopted;
    g->count = index + 1;
    return index;
}

PROPERTY* CPropertyHead::getPropertyItem(int group, int index)
{
    PROPERTY_GROUP* g = getPropertyGroup(group);
    if (!g || index < 0 || index >= g->count || !g->items)
        return nullptr;
    return g->items[index];
}

QVariant CPropertyHead::GetPropertyItem(int group, int index)
{
    std::unique_ptr<CPropertyParamItem> view(createData(getPropertyItem(group, index), false));
    return view ? view->GetPropertyItem() : QVariant();
}

PROPERTY* CPropertyHead::SetProperty(int group, int index, QVariant value)
{
    PROPERTY* item = getPropertyItem(group, index);
    std::unique_ptr<CPropertyParamItem> view(createData(item, false));
    if (!view)
        return nullptr;
    view->SetProperty(value);
    return item;
}

int CPropertyHead::ChangePropertyListItem(int index, int group, QStringList entries, int count)
{
    PROPERTY* item = getPropertyItem(group, index);
    if (!item || item->kind != PropertyKindList || !item->value)
        return -1;
    auto* block = static_cast<PROPERTY_LIST_VALUE*>(item->value);
    // A count beyond the strings given would read past them.
    count = qBound(0, count, int(entries.size()));
    PROPERTY_LIST_ENTRY* list = nullptr;
    if (count > 0) {
        list = static_cast<PROPERTY_LIST_ENTRY*>(std::calloc(size_t(count), sizeof(PROPERTY_LIST_ENTRY)));
        if (!list)
            return 0;
        for (int i = 0; i < count; ++i)
            Properties::CopyText(list[i].text, entries.at(i));
    }
    std::free(block->entries);
    block->entries = list;
    block->count = count;
    block->selected = 0;
    return 0;
}

CPropertyParamItem* CPropertyHead::createData(PROPERTY* item, bool copy)
{
    if (!item)
        return nullptr;
    switch (item->kind) {
    case PropertyKindInt:
        return copy ? new CPropertyParamInt(*item) : new CPropertyParamInt(item);
    case PropertyKindDouble:
        return copy ? new CPropertyParamDouble(*item) : new CPropertyParamDouble(item);
    case PropertyKindText:
        return copy ? new CPropertyParamString(*item) : new CPropertyParamString(item);
    case PropertyKindColor:
        return copy ? new CPropertyParamColor(*item) : new CPropertyParamColor(item);
    case PropertyKindFont:
        return copy ? new CPropertyParamFont(*item) : new CPropertyParamFont(item);
    case PropertyKindList:
        return copy ? new CPropertyParamList(*item) : new CPropertyParamList(item);
    case PropertyKindDateTime:
        return copy ? new CPropertyParamDateTime(*item) : new CPropertyParamDateTime(item);
    case PropertyKindBool:
        return copy ? new CPropertyParamBoolean(*item) : new CPropertyParamBoolean(item);
    case PropertyKindWidget:
        return copy ? new CPropertyParamWidget(*item) : new CPropertyParamWidget(item);
    default:
        return nullptr;
    }
}

PROPERTY* CPropertyHead::copyProperty(PROPERTY* item)
{
    std::unique_ptr<CPropertyParamItem> copy(createData(item, true));
    if (!copy)
        return nullptr;
    copy->setBorrowed(true);
    return copy->item();
}

int CPropertyHead::CopyPage(const PROPERTY_PAGE& source)
{
    if (&source == &m_page)
        return 0;
    freeMemoAllGroup();
    std::memcpy(m_page.name, source.name, sizeof(m_page.name));
    std::memcpy(m_page.description, source.description, sizeof(m_page.description));
    std::memcpy(m_page.caption, source.caption, sizeof(m_page.caption));
    m_page.id = source.id;
    m_page.owner = source.owner;
    if (source.groupCount < 1 || !source.groups)
        return 0;
    m_page.groups
        = static_cast<PROPERTY_GROUP*>(std::calloc(size_t(source.groupCount), sizeof(PROPERTY_GROUP)));
    if (!m_page.groups)
        return 1;
    for (int i = 0; i < source.groupCount; ++i) {
        const PROPERTY_GROUP& from = source.groups[i];
        PROPERTY_GROUP& to = m_page.groups[i];
        std::memcpy(&to, &from, sizeof(PROPERTY_GROUP));
        to.index = i;
        to.count = 0;
        to.items = nullptr;
        // Counted before its items are copied, so a conversion error leaves nothing unowned.
        m_page.groupCount = i + 1;
        LIST_PROPERTY in { from.count, from.items };
        LIST_PROPERTY out { 0, nullptr };
        try {
            CopyGroup(in, out, i);
        } catch (...) {
            to.count = out.count;
            to.items = out.items;
            throw;
        }
        to.count = out.count;
        to.items = out.items;
    }
    return 0;
}

int CPropertyHead::CopyGroup(LIST_PROPERTY& source, LIST_PROPERTY& target, int group)
{
    if (source.count < 1 || !source.items)
        return 1;
    target.items = static_cast<PROPERTY**>(std::calloc(size_t(source.count), sizeof(PROPERTY*)));
    if (!target.items) {
        target.count = 0;
        return 1;
    }
    // Entries not yet copied stay null, so the list can be freed at any point.
    target.count = source.count;
    for (int i = 0; i < source.count; ++i) {
        PROPERTY* copy = copyProperty(source.items[i]);
        if (copy) {
            copy->group = group;
            copy->index = i;
        }
        target.items[i] = copy;
    }
    return 0;
}

void CPropertyHead::CopyWidgetParam(const PROPERTY_PAGE& target)
{
    for (int g = 0; g < target.groupCount && target.groups; ++g) {
        const PROPERTY_GROUP& group = target.groups[g];
        for (int i = 0; i < group.count && group.items; ++i) {
            PROPERTY* theirs = group.items[i];
            if (!theirs || theirs->kind != PropertyKindWidget || !theirs->value)
                continue;
            const PROPERTY* mine = getPropertyItem(theirs->group, theirs->index);
            if (mine && mine->kind == PropertyKindWidget && mine->value)
                std::memcpy(theirs->value, mine->value, sizeof(PROPERTY_WIDGET_VALUE));
        }
    }
}

void CPropertyHead::freeMemoAllProperty(LIST_PROPERTY& list)
{
    for (int i = 0; i < list.count && list.items; ++i)
        CPropertyParamItem::FreeItem(list.items[i]);
    std::free(list.items);
    list.count = 0;
    list.items = nullptr;
}

void CPropertyHead::freeMemoAllGroup()
{
    for (int i = 0; i < m_page.groupCount && m_page.groups; ++i) {
        LIST_PROPERTY list { m_page.groups[i].count, m_page.groups[i].items };
        freeMemoAllProperty(list);
    }
    std::free(m_page.groups);
    m_page.groupCount = 0;
    m_page.groups = nullptr;
}
