#include "modules/chart/skin/czqgraphfont.h"

CZqGraphFont::CZqGraphFont(
    const QString& family, CModule* module, int pointSize, int weight, bool italic, bool flag)
    : CZqFont<CModule>(family, module, pointSize, weight, italic, flag)
{
}

CZqGraphFont::CZqGraphFont(const QFont& corrected, CModule* module, bool flag)
    : CZqFont<CModule>(corrected.family(), module, corrected.pointSize(), -1, false, flag)
{
    m_font = corrected;
    OperationSystemFontInvertCorrection();
    m_nominalPointSize = m_font.pointSize();
    m_font = corrected;
    m_appliedPointSize = corrected.pointSize();
}

CZqGraphFont::~CZqGraphFont() = default;
