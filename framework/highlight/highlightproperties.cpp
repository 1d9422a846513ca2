/*
 * Stores the highlight groups by user, level and group name, and keeps them in one settings file
 * per user folder. Load fills the tables of the users found on disk, so a later login through
 * OnChangeUser finds its groups ready. Modules then register elements with AddObject, which
 * creates missing groups for the current user. Level and game mode changes both go through
 * SetGroupsEnabled. Presses come up from the groups and leave through ItemPressed.
 */
#include "framework/highlight/highlightproperties.h"

#include "common/settings/csettingsio.h"
#include "framework/highlight/highlightgroup.h"
#include "framework/highlight/highlightitem.h"
#include "framework/levels/settingsserializer.h"
#include "framework/module/cmodule.h"
#include "framework/wrappers/ccoremodulewrapper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace zq_common {

namespace {

// Load and Save must use the same name, or the stored state is not found again.
constexpr const char* kFileName = "HighlightProperties.qvd";

Common::Private::CSettingsRecursiveFlag Flat()
{
    return Common::Private::CSettingsRecursiveFlag(false);
}

} // namespace

HighlightProperties::HighlightProperties(CModule* module)
    : m_module(module)
    , m_client(module)
{
}

void HighlightProperties::OnItemPressed(HighlightGroup* group, HighlightItem* item)
{
    emit ItemPressed(group, item);
}

void HighlightProperties::InitUser(const QString& user)
{
    // The check protects loaded groups: inserting again would replace the user's table with an
    // empty one.
    if (!m_users.contains(user))
        m_users.insert(user, Levels());
}

// Returns the existing group or creates it. Takes the level as an index from 0, and gives null for
// an index outside the table or a user without one.
HighlightGroup* HighlightProperties::AddGroup(const QString& user, int levelIndex, const QString& name)
{
    if (levelIndex < 0 || levelIndex >= LevelCount)
        return nullptr;
    auto it = m_users.find(user);
    if (it == m_users.end())
        return nullptr;
    Level& level = (*it)[size_t(levelIndex)];
    if (HighlightGroup* group = level.value(name, nullptr))
        return group;
    auto* group = new HighlightGroup(&m_client, name);
    // The store owns the group; the level map holds a plain pointer.
    group->setParent(this);
    connect(group, qOverload<HighlightGroup*, HighlightItem*>(&HighlightGroup::ItemPressed), this,
        &HighlightProperties::OnItemPressed);
    level.insert(name, group);
    return group;
}

HighlightGroup* HighlightProperties::AddGroup(const QString& name, int level)
{
    // Callers count levels from 1 and the table from 0: level 1 becomes index 0. Level 0 becomes
    // -1 and is refused.
    return AddGroup(m_user, level - 1, name);
}

HighlightGroup* HighlightProperties::AddGroup(const QString& name)
{
    // Adds the 1 that the called overload takes off again, so the group lands on the current
    // level.
    return AddGroup(name, m_levelIndex + 1);
}

void HighlightProperties::AddObject(
    const QString& group, const QString& name, int level, QObject* object, int messageId, MessageType type)
{
    // The index -1 marks an element that is watched as a whole, not for one of its entries.
    AddObject(group, name, level, ObjectWithIndex { object, -1 }, messageId, type);
}

void HighlightProperties::AddObject(const QString& group, const QString& name, int level,
    const ObjectWithIndex& element, int messageId, MessageType type)
{
    if (!element.object)
        return;
    // With no user logged in there is no table, so the element is dropped; it has to be registered
    // again after a login.
    if (HighlightGroup* found = AddGroup(group, level))
        found->AddObject(name, element.object, element.index, messageId, type);
}

HighlightGroup* HighlightProperties::FindGroup(const QString& name) const
{
    auto it = m_users.constFind(m_user);
    if (it == m_users.cend())
        return nullptr;
    // The level index needs no check here, because OnChangeLevel accepts only levels within the
    // table.
    return (*it)[size_t(m_levelIndex)].value(name, nullptr);
}

bool HighlightProperties::IsGroupHighlight(const QString& name) const
{
    const HighlightGroup* group = FindGroup(name);
    return group && group->IsHighlight();
}

void HighlightProperties::SetGroupsEnabled(bool enabled)
{
    // Remembered so that a change of level during game mode does not switch groups back on.
    m_groupsEnabled = enabled;
    for (Levels& levels : m_users)
        for (int i = 0; i < LevelCount; ++i)
            for (HighlightGroup* group : levels[size_t(i)])
                group->SetEnabled(enabled && i == m_levelIndex);
}

bool HighlightProperties::OnChangeLevel(int level)
{
    // A level the store cannot hold keeps the last one rather than reading outside the table.
    if (level >= 1 && level <= LevelCount)
        m_levelIndex = level - 1;
    // Applied again even if the level was refused, using the last valid index.
    SetGroupsEnabled(m_groupsEnabled);
    return true;
}

bool HighlightProperties::OnChangeUser(const QString& user)
{
    m_user = user;
    // The empty name means logged out and gets no table, so lookups find nothing.
    if (!user.isEmpty())
        InitUser(user);
    return true;
}

QString HighlightProperties::HighlightFolder() const
{
    // An empty result makes Load and Save leave the disk alone.
    if (!m_module)
        return QString();
    const QString folder = CCoreModuleWrapper().GetTypeFolder(ZqFoldUsers);
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

QString HighlightProperties::UserFolder(const QString& user) const
{
    const QString root = HighlightFolder();
    // The user name becomes a folder name, so one that the check refuses gives an empty path, and
    // callers skip that user.
    if (root.isEmpty() || !levels::SettingsSerializer::IsSafeFolderName(user))
        return QString();
    return QDir(root).filePath(user);
}

void HighlightProperties::Load()
{
    const QString root = HighlightFolder();
    if (root.isEmpty())
        return;
    // Each subfolder name is taken as a user name, the reverse of what UserFolder builds.
    const QStringList folders = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& user : folders) {
        const QString folder = UserFolder(user);
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(QString::fromLatin1(kFileName));
        if (QFileInfo(path).isFile())
            LoadProperties(user, path);
    }
}

void HighlightProperties::LoadProperties(const QString& user, const QString& path)
{
    Common::CSettingsIO file(Common::CSettings::ReturnDummy, QStringLiteral("File"));
    if (!file.Open(path, Common::CSettings::ReturnDummy))
        return;
    for (Common::CSettings level = file.GetFirstChild(); level; level = level.GetNextSibling()) {
        const int index = level.GetAttribute<int>(QStringLiteral("level"), 0);
        // The file holds the index counted from 0, as Save writes it: level 3 is stored as 2.
        // Nodes outside the table are skipped.
        if (index < 0 || index >= LevelCount)
            continue;
        for (Common::CSettings group = level.GetFirstChild(); group; group = group.GetNextSibling())
            LoadGroup(user, index, group);
    }
}

void HighlightProperties::LoadGroup(const QString& user, int levelIndex, const Common::CSettings& node)
{
    // Must come first, since AddGroup refuses a user without a table. Users whose file holds no
    // group get none here.
    InitUser(user);
    if (HighlightGroup* group = AddGroup(user, levelIndex, node.GetAttribute(QStringLiteral("name"))))
        group->Load(node);
}

// Writes every user in the store, not only the current one. A folder that cannot be made or a file
// that cannot be opened skips that user, and the rest are still saved.
void HighlightProperties::Save()
{
    for (auto it = m_users.cbegin(); it != m_users.cend(); ++it) {
        const QString folder = UserFolder(it.key());
        if (folder.isEmpty() || !QDir().mkpath(folder))
            continue;
        Common::CSettingsIO file(Common::CSettings::Create, QStringLiteral("File"));
        // A file that cannot be read is never written over.
        if (!file.Open(QDir(folder).filePath(QString::fromLatin1(kFileName)), Common::CSettings::Create))
            continue;
        for (int i = 0; i < LevelCount; ++i) {
            Common::CSettings level = file.GetChildByAttribute(QStringLiteral("level"),
                QStringLiteral("level"), QString::number(i), Flat(), Common::CSettings::Create);
            const Level& groups = it.value()[size_t(i)];
            for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
                // Groups without a registered element in this run are not written.
                if (!group.value()->HasObjects())
                    continue;
                // Looked up by name and created only if missing, so saving again updates the node
                // instead of adding a second one.
                Common::CSettings node = level.GetChildByAttribute(QStringLiteral("group"),
                    QStringLiteral("name"), group.key(), Flat(), Common::CSettings::Create);
                group.value()->Save(node);
            }
        }
        file.Save();
    }
}

} // namespace zq_common
