/*
 * Ties UI elements to items of named groups and reports their presses through ItemPressed. m_users
 * holds one array of level maps per account, while m_user and m_levelIndex pick the map in use. An
 * account has to be set before elements or groups can be registered.
 */
#pragma once

#include "framework/highlight/messageproviderclient.h"
#include "framework/highlight/objectwithindex.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <array>

class CModule;

namespace Common {
class CSettings;
}

namespace zq_common {

class HighlightGroup;
class HighlightItem;

// A module's highlight groups per account and level, kept in "HighlightProperties.qvd" in a
// folder named after the account.
class HighlightProperties : public QObject
{
    Q_OBJECT
public:
    static constexpr int LevelCount = 8;

    explicit HighlightProperties(CModule* module);

    void AddObject(const QString& group, const QString& name, int level, QObject* object, int messageId,
        MessageType type);
    // An index limits the item to that combo box row or tab; using another one does not press it.
    // Registering the same element twice still yields one ItemPressed per press.
    void AddObject(const QString& group, const QString& name, int level, const ObjectWithIndex& element,
        int messageId, MessageType type);
    // Null while no account is set, for instance after a logout.
    HighlightGroup* AddGroup(const QString& name, int level);
    HighlightGroup* AddGroup(const QString& name);
    HighlightGroup* FindGroup(const QString& name) const;
    bool IsGroupHighlight(const QString& name) const;

    void InitUser(const QString& user);
    void SetGroupsEnabled(bool enabled);
    QString User() const { return m_user; }
    int LevelIndex() const { return m_levelIndex; }

    // The folder of the account's file; empty when the name cannot be one folder.
    QString UserFolder(const QString& user) const;
    void Load();
    void Save();

signals:
    void ItemPressed(HighlightGroup* group, HighlightItem* item);

public slots:
    void OnItemPressed(HighlightGroup* group, HighlightItem* item);
    // Levels count from 1, indexes from 0: level 4 gives index 3. Levels 0 and 9 leave the current
    // one.
    virtual bool OnChangeLevel(int level);
    virtual bool OnChangeUser(const QString& user);

private:
    using Level = QMap<QString, HighlightGroup*>;
    using Levels = std::array<Level, LevelCount>;

    QString HighlightFolder() const;
    void LoadProperties(const QString& user, const QString& path);
    void LoadGroup(const QString& user, int levelIndex, const Common::CSettings& node);
    HighlightGroup* AddGroup(const QString& user, int levelIndex, const QString& name);

    CModule* m_module;
    QString m_user;
    int m_levelIndex = 0;
    QMap<QString, Levels> m_users;
    Msg::MessageProviderClient m_client;
    // Kept apart from the level, so a level change does not switch highlighting back on.
    bool m_groupsEnabled = true;
};

} // namespace zq_common
