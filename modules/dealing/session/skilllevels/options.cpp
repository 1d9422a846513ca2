/*
 * Reads skill levels from a settings document, starting from study 0 and level 1.
 */
#include "modules/dealing/session/skilllevels/options.h"

#include "common/settings/csettings.h"

namespace SkillLevels {

Options::Options(const Common::CSettings& document)
    : Options(0, 1)
{
    Load(document);
}

void Options::Load(const Common::CSettings& document)
{
    m_level = document.GetAttribute<int>(QStringLiteral("SkillLevel"), m_level);
    m_study = document.GetAttribute<int>(QStringLiteral("IsStudy"), m_study);
    // Needs the level and study flag read first: level 3 with study 0 offers 3, whatever
    // OfferSkillLevel says.
    m_offer = m_study != 0 ? document.GetAttribute<int>(QStringLiteral("OfferSkillLevel"), m_level) : m_level;
    // Both are checked after the fallback, so 0 or 9 ends as 5.
    CheckSkillLevelValue(m_level);
    CheckSkillLevelValue(m_offer);
}

void Options::CheckSkillLevelValue(int& level)
{
    if (level < 1 || level > 5)
        level = 5;
}

} // namespace SkillLevels
