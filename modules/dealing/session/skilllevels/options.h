#pragma once

namespace Common {
class CSettings;
}

namespace SkillLevels {

// The account's skill level on the dealing server, the level it offers and the study flag, as
// the server's skill-level documents give them.
class Options
{
public:
    Options(int study, int level)
        : m_study(study)
        , m_offer(level)
        , m_level(level)
    {
    }
    explicit Options(const Common::CSettings& document);

    // A missing attribute keeps its field; the offer counts only while studying.
    void Load(const Common::CSettings& document);
    // A level outside 1 to 5 becomes 5.
    static void CheckSkillLevelValue(int& level);

    int GetIsStudy() const { return m_study; }
    void SetIsStudy(int study) { m_study = study; }
    int GetOfferSkillLevel() const { return m_offer; }
    void SetOfferSkillLevel(int level) { m_offer = level; }
    int GetSkillLevel() const { return m_level; }
    void SetSkillLevel(int level) { m_level = level; }
    bool IsInStudyMode() const { return m_study == 1; }
    void SetIsInStudyMode(bool on) { m_study = on ? 1 : 0; }

private:
    int m_study;
    int m_offer;
    int m_level;
};

} // namespace SkillLevels
