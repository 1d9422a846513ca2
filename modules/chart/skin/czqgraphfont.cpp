/*
 * Builds chart fonts, either from a family and an asked size or from a font already corrected.
 */
#include "modules/chart/skin/czqgraphfont.h"

CZqGraphFont::CZqGraphFont(
    const QString& family, ChartContext* context, int pointSize, int weight, bool italic, bool flag)
    : CZqFont<ChartContext>(family, context, pointSize, weight, italic, flag)
{
}

CZqGraphFont::CZqGraphFont(const QFont& corrected, ChartContext* context, bool flag)
    : CZqFont<ChartContext>(corrected.family(), context, corrected.pointSize(), -1, false, flag)
{
    // The inverse correction works on m_font, so the asked size is read from it before the drawn
    // font returns.
    m_font = corrected;
    OperationSystemFontInvertCorrection();
    m_nominalPointSize = m_font.pointSize();
    m_font = corrected;
    m_appliedPointSize = corrected.pointSize();
}

CZqGraphFont::~CZqGraphFont() = default;
