/*
 * Holds the font state and runs it through one constant correction table shared by all objects.
 * The two correction methods change m_font alone, so their callers must update the stored sizes.
 */
#include "common/fonts/czqfontbase.h"

#include "common/fonts/coperationsystemfontcorrection_p.h"

namespace {
const COperationSystemFontCorrection g_OperationSystemFontCorrection(
    COperationSystemFontCorrection::CurrentPlatform());
} // namespace

CZqFontBase::CZqFontBase(const QString& family, int pointSize, int weight, bool italic)
    : m_font(family, pointSize, weight, italic)
    , m_nominalPointSize(pointSize)
    , m_appliedPointSize(pointSize)
{
}

CZqFontBase::CZqFontBase(const QFont& font, bool corrected)
    : m_font(font)
    , m_nominalPointSize(font.pointSize())
    , m_appliedPointSize(font.pointSize())
{
    if (!corrected)
        return;
    // The applied size keeps the value passed in: on macOS a corrected Tahoma 13 leaves applied
    // 13, while font and nominal size return to 10.
    OperationSystemFontInvertCorrection();
    m_nominalPointSize = m_font.pointSize();
}

CZqFontBase::~CZqFontBase() = default;

void CZqFontBase::OperationSystemFontCorrection()
{
    g_OperationSystemFontCorrection.Correct(m_font);
}

void CZqFontBase::OperationSystemFontInvertCorrection()
{
    g_OperationSystemFontCorrection.InvertCorrect(m_font);
}
