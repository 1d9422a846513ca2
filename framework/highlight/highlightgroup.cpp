/*
 * Keeps a named set of items and decides whether they are to be highlighted. A press travels from
 * the item's ButtonPressed to the ItemPressed slot, which ends the highlight and passes the press
 * on through the signal of the same name. Items may come from the settings before their elements
 * exist; AddObject later finds them by name and attaches the element.
 */
#include "framework/highlight/highlightgroup.h"

#include "common/settings/csettings.h"
#include "framework/highlight/highlightitem.h"

namespace zq_common {

HighlightGroup::HighlightGroup(Msg::MessageProviderClient* client, const QString& name)
    : m_name(name)
    , m_client(client)
{
}

HighlightItem* HighlightGroup::Adopt(const QString& name, HighlightItem* item)
{
    // The parent owns the item from here on, so the map can hold plain pointers.
    item->setParent(this);
    // qOverload selects the slot with one argument, because the two-argument signal has the same
    // name.
    connect(
        item, &HighlightItem::ButtonPressed, this, qOverload<HighlightItem*>(&HighlightGroup::ItemPressed));
    m_items.insert(name, item);
    return item;
}

void HighlightGroup::AddObject(
    const QString& name, QObject* object, int index, int messageId, MessageType type)
{
    // A known item is reconnected rather than replaced, which keeps the pressed state read from
    // the settings.
    if (HighlightItem* item = FindItem(name)) {
        item->Connect(name, object, index, messageId, type);
        return;
    }
    Adopt(name, new HighlightItem(m_client, name, object, index, messageId, type));
}

HighlightItem* HighlightGroup::FindItem(const QString& name) const
{
    return m_items.value(name, nullptr);
}

bool HighlightGroup::HasObjects() const
{
    for (const HighlightItem* item : m_items)
        if (item->HasObject())
            return true;
    return false;
}

bool HighlightGroup::IsHighlight() const
{
    // A group known only from the settings has no registered element and is not highlighted,
    // whatever its flags say.
    return m_enabled && m_highlight && HasObjects();
}

void HighlightGroup::SetEnabled(bool enabled)
{
    m_enabled = enabled;
    for (HighlightItem* item : m_items)
        item->SetEnabled(enabled);
}

void HighlightGroup::ItemPressed(HighlightItem* item)
{
    m_highlight = false;
    emit ItemPressed(this, item);
}

void HighlightGroup::Save(Common::CSettings& node) const
{
    node.SetAttribute(QStringLiteral("name"), m_name);
    node.SetAttribute(QStringLiteral("IsHighlight"), m_highlight ? "true" : "false");
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        // Items still waiting for an element are not written.
        if (!it.value()->HasObject())
            continue;
        Common::CSettings child = node.GetChildByAttribute(QStringLiteral("item"), QStringLiteral("name"),
            it.key(), Common::Private::CSettingsRecursiveFlag(false), Common::CSettings::Create);
        it.value()->Save(child);
    }
}

void HighlightGroup::Load(const Common::CSettings& node)
{
    m_name = node.GetAttribute(QStringLiteral("name"));
    m_highlight = node.GetAttribute(QStringLiteral("IsHighlight")) == QLatin1String("true");
    for (Common::CSettings child = node.GetFirstChild(); child; child = child.GetNextSibling()) {
        const QString name = child.GetAttribute(QStringLiteral("name"));
        HighlightItem* item = FindItem(name);
        // A placeholder without element or message: it holds the stored state until AddObject is
        // called with this name.
        if (!item)
            item = Adopt(name, new HighlightItem(m_client, QString(), nullptr, -1, -1, MessageTypeNone));
        item->Load(child);
    }
}

} // namespace zq_common
