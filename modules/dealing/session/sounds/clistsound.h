#pragma once

#include "modules/dealing/session/sounds/cmdonesound.h"

#include <QStringList>

#include <vector>

namespace Common {
class CSettings;
}

// A list of sounds with a master switch, kept as "SOUNDS" with one "SOUNDITEM" per sound.
class CListSound
{
public:
    void addData(const QString& name, const QString& fileName, SkinSoundElement element, bool enabled);
    QStringList GetSoundsNames() const;
    // The first sound of the element; `enabled` is left alone when there is none.
    bool getSoundForPath(QString& path, bool& enabled, SkinSoundElement element) const;
    void Save(Common::CSettings& node) const;
    // Updates the listed sounds only; an item of an element the list lacks is ignored.
    void Load(Common::CSettings& node);

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    const std::vector<CMdOneSound>& Sounds() const { return m_sounds; }

private:
    CMdOneSound* First(SkinSoundElement element);

    std::vector<CMdOneSound> m_sounds;
    bool m_enabled = true;
};
