/*
 * Draws one output line in which each input bar gives one point, its volume at its time. The
 * constructor creates the line, and recalcData fills it from a start bar up to the newest one.
 */
#include "modules/indicators/kinds/volatility/cvolumeindicator.h"
#include "modules/indicators/base/putpoint.h"

CVolumeIndicator::CVolumeIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Volume)
{
    m_line = CreateLine(owner, QStringLiteral("Volume"));
    AddOutLine(m_line);
}

void CVolumeIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QString(), text);
}

void CVolumeIndicator::copyDataIndicator(CBaseIndicator* source)
{
    // The cast yields null for a null source or another kind of indicator, and then nothing is
    // copied.
    auto* other = dynamic_cast<CVolumeIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_depth = other->m_depth;
}

void CVolumeIndicator::setPrecis()
{
    SetLinePrecision({ m_line }, 0, true);
}

void CVolumeIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 4, 1, 0, 0x0000FF, 1, 1, 3);
}

int CVolumeIndicator::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    // A reference, so advancing p also advances the positions that MarkResume receives.
    int& p = positions[0];
    for (int a = start; a < count; ++a) {
        // The mark is made while p still addresses the newest bar, before its point is put. With 5
        // bars, start 0 and p 0, it happens at a = 4 with p = 4; afterwards p and m_processed are
        // 5.
        if (a == count - 1)
            MarkResume(positions);
        const coreCalcDpa* bar = m_input->at(a);
        // A missing bar or a refused point ends the run with 1 and leaves m_processed as it was.
        if (!bar || !Indicators::PutPoint(m_line, p, bar->time, bar->volume))
            return 1;
        ++p;
    }
    m_processed = count;
    return 0;
}
