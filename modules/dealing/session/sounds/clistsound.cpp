/*
 * Keeps a sound list and moves its switches and file names to and from a settings node. The list
 * has to be filled with addData before Load, which looks up existing entries by element and adds
 * none. Display names are not saved, so they come from addData alone.
 */
#include "modules/dealing/session/sounds/clistsound.h"

#include "common/settings/csettings.h"

#include <utility>

namespace {
const QString kSounds = QStringLiteral("SOUNDS");
const QString kEnableSounds = QStringLiteral("ENABLESOUNDS");
const QString kItem = QStringLiteral("SOUNDITEM");
const QString kType = QStringLiteral("TYPE");
const QString kEnableItem = QStringLiteral("ENABLEITEM");
const QString kFileName = QStringLiteral("FILENAME");
} // namespace

void CListSound::addData(const QString& name, const QString& fileName, SkinSoundElement element, bool enabled)
{
    m_sounds.emplace_back(name, fileName, element, enabled);
}

QStringList CListSound::GetSoundsNames() const
{
    QStringList names;
    for (const CMdOneSound& sound : m_sounds)
        names << sound.name;
    return names;
}

// True means listed, not audible: a disabled sound is found too, and the master switch is not
// consulted. A miss clears path.
bool CListSound::getSoundForPath(QString& path, bool& enabled, SkinSoundElement element) const
{
    for (const CMdOneSound& sound : m_sounds) {
        if (sound.element != element)
            continue;
        path = sound.fileName;
        enabled = sound.enabled;
        return true;
    }
    path.clear();
    return false;
}

void CListSound::Save(Common::CSettings& node) const
{
    Common::CSettings sounds = node.AddChild(kSounds);
    // A dummy node means the child could not be had, so nothing is written.
    if (sounds.IsDummy())
        return;
    sounds.SetAttribute<bool>(kEnableSounds, m_enabled);
    for (const CMdOneSound& sound : m_sounds) {
        Common::CSettings item = sounds.AddChild(kItem);
        if (item.IsDummy())
            continue;
        item.SetAttribute<int>(kType, sound.element);
        item.SetAttribute<bool>(kEnableItem, sound.enabled);
        item.SetAttribute(kFileName, sound.fileName);
    }
}

void CListSound::Load(Common::CSettings& node)
{
    Common::CSettings sounds = node.GetChild(kSounds);
    // Without a saved block the list and the master switch stay as they are.
    if (sounds.IsDummy())
        return;
    sounds.GetAttribute<bool>(kEnableSounds, m_enabled, true, Common::CSettings::UseDefault);
    for (Common::CSettings item = sounds.GetChild(kItem); !item.IsDummy();
         item = std::as_const(item).GetNextSibling(kItem)) {
        // Reset for each item, so no value carries over from the one before.
        int element = 0;
        bool enabled = true;
        item.GetAttribute<int>(kType, element, 0, Common::CSettings::UseDefault);
        item.GetAttribute<bool>(kEnableItem, enabled, true, Common::CSettings::UseDefault);
        const QString fileName = item.GetAttribute(kFileName);
        // Two items of one type both go to the same entry, and the later one wins; an element
        // listed twice has only its first entry updated.
        if (CMdOneSound* sound = First(element))
            sound->setParameter(fileName, element, enabled);
    }
}

// Points into the vector, so the result must not be kept across addData, which may move the
// entries.
CMdOneSound* CListSound::First(SkinSoundElement element)
{
    for (CMdOneSound& sound : m_sounds)
        if (sound.element == element)
            return &sound;
    return nullptr;
}
