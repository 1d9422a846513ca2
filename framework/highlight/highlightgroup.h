/*
 * Declares a highlight group, whose items are found by name and whose presses are reported upwards
 * with the group attached.
 */
#pragma once

#include "framework/highlight/messagestorerecords.h"

#include <QMap>
#include <QObject>
#include <QString>

namespace Common {
class CSettings;
}

namespace Msg {
class MessageProviderClient;
}

namespace zq_common {

class HighlightItem;

// Elements highlighted together until any one of them is pressed. Owns its items.
class HighlightGroup : public QObject
{
    Q_OBJECT
public:
    HighlightGroup(Msg::MessageProviderClient* client, const QString& name);

    void AddObject(const QString& name, QObject* object, int index, int messageId, MessageType type);
    HighlightItem* FindItem(const QString& name) const;
    bool HasObjects() const;
    bool IsHighlight() const;
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    QString Name() const { return m_name; }
    void Save(Common::CSettings& node) const;
    void Load(const Common::CSettings& node);

signals:
    void ItemPressed(HighlightGroup* group, HighlightItem* item);

public slots:
    // Receives a press from an item; the signal that shares its name carries it on to the store.
    void ItemPressed(HighlightItem* item);

private:
    HighlightItem* Adopt(const QString& name, HighlightItem* item);

    // Keyed by the registered name; the items themselves are QObject children of the group.
    QMap<QString, HighlightItem*> m_items;
    QString m_name;
    Msg::MessageProviderClient* m_client;
    // Cleared by a press and saved with the group.
    bool m_highlight = true;
    // Set from outside by level and game mode, and not saved, so switching it off and on does not
    // bring back a highlight that was already pressed away.
    bool m_enabled = true;
};

} // namespace zq_common
