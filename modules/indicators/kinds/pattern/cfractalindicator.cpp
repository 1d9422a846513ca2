/*
 * Marks five-bar windows whose middle bar is the highest or the lowest of the five. pass first
 * writes a plain point for each bar, then runs testFractal over the windows that touch those bars
 * and has markWindow colour the ones that match. Point fields are reused: volume holds a colour,
 * high a mark, and close the bar's low. Points are indexed from m_first, which recalcData sets and
 * later updates rely on.
 */
#include "modules/indicators/kinds/pattern/cfractalindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/putpoint.h"

#include <algorithm>

using namespace Common::DataArray;

namespace {

// The opaque alpha byte takes these values past the range of int, so they are held as negative
// numbers, the same form in which markWindow compares colours.
constexpr int kGray = int(0xFFA0A0A4u);
constexpr int kGreen = int(0xFF00FF00u);

} // namespace

CFractalIndicator::CFractalIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Fractal)
    , m_colorEmpty(kGray)
    , m_colorCommon(kGreen)
    , m_first(0)
{
    m_line = CreateLine(owner, QStringLiteral("Fractal"));
    m_line->getDataPointArray()->dataKind = 4;
    AddOutLine(m_line);
}

void CFractalIndicator::GetParamsString(char16_t* text)
{
    CopyParamsText(QString(), text);
}

void CFractalIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CFractalIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_colorEmpty = other->m_colorEmpty;
    m_colorCommon = other->m_colorCommon;
    m_depth = other->m_depth;
}

void CFractalIndicator::setPrecis()
{
    SetLinePrecision({ m_line }, -1, false);
}

void CFractalIndicator::SetLineDefaults()
{
    SetLineStyle(m_line, 6, 4, 0, 0xFFFF0000u, 1, 2, 0);
    // Set after SetLineStyle so that this value is the one that stays. markWindow tells the two
    // kinds of window apart by colorUp and colorDown, so the two need to differ.
    m_line->getDataPointArray()->colorDown = int32_t(0xFF0000FFu);
}

void CFractalIndicator::ReadParams(CXMLWorkData& node)
{
    m_colorEmpty = node.readInteger("ColorEpty", kGray);
    m_colorCommon = node.readInteger("ColorCommon", kGreen);
}

void CFractalIndicator::WriteParams(CXMLWorkData& node) const
{
    // ReadParams looks for this exact spelling, so the two must change together or saved colours
    // are lost.
    node.writeInteger("ColorEpty", m_colorEmpty);
    node.writeInteger("ColorCommon", m_colorCommon);
}

// Returns true when there is nothing to mark, which includes a missing bar. The comparisons are
// strict: highs 5, 6, 9, 7, 6 make an up fractal, while 5, 9, 9, 7, 6 do not. One window can be
// both up and down.
bool CFractalIndicator::testFractal(int first, PosFractal& up, PosFractal& down) const
{
    up = PosFractal();
    down = PosFractal();
    const coreCalcDpa* w[5];
    for (int k = 0; k < 5; ++k) {
        w[k] = m_input->at(first + k);
        if (!w[k])
            return true;
    }
    const double high = w[2]->high;
    const double low = w[2]->low;
    up.found = high > w[0]->high && high > w[1]->high && w[3]->high < high && w[4]->high < high;
    down.found = w[0]->low > low && w[1]->low > low && w[3]->low > low && w[4]->low > low;
    for (PosFractal* r : { &up, &down }) {
        r->first = first;
        r->last = first + 4;
        r->middle = first + 2;
    }
    return !up.found && !down.found;
}

void CFractalIndicator::markWindow(const PosFractal& result, bool up)
{
    const zqDataPointArray* style = m_line->getDataPointArray();
    for (int b = result.first; b <= result.last; ++b) {
        coreCalcDpa* point = m_line->at(b - m_first);
        const coreCalcDpa* bar = m_input->at(b);
        if (!point || !bar)
            continue;
        point->open = bar->high;
        // The colour also records which kind of window has touched the bar. An up window writes
        // colorDown and a down window colorUp, so finding the colour of its own kind means the
        // other was here, and the bar turns to m_colorCommon for good.
        const int colour = int(point->volume);
        if (colour != m_colorCommon) {
            const int same = up ? style->colorUp : style->colorDown;
            const int other = up ? style->colorDown : style->colorUp;
            point->volume = colour == same ? m_colorCommon : other;
        }
        if (b == result.middle) {
            // Mark 1 is up, 2 is down and 3 is both: an up window turns 2 into 3, keeps 3 and
            // makes anything else 1.
            const int mark = int(point->high);
            point->high = up ? (mark == 2 || mark == 3 ? 3 : 1) : (mark == 1 || mark == 3 ? 3 : 2);
        }
    }
}

int CFractalIndicator::pass(int from)
{
    const int count = m_input->getCount();
    // All points are reset before any window is marked, since a window writes to five bars and a
    // later reset would wipe its colours.
    for (int b = from; b < count; ++b) {
        const coreCalcDpa* bar = m_input->at(b);
        if (!bar)
            return 1;
        coreCalcDpa* point = Indicators::PutPoint(m_line, b - m_first, bar->time, 0);
        if (!point)
            return 1;
        point->close = bar->low;
        point->volume = m_colorEmpty;
    }
    // Windows starting up to four bars earlier reach the rewritten bars.
    for (int f = std::max(m_first, from - 4); f + 4 < count; ++f) {
        PosFractal up;
        PosFractal down;
        // With from at 10 the first window is bars 6 to 10. Marking bars before 10 again leaves
        // them as they were, provided the up and down colours differ.
        if (testFractal(f, up, down))
            continue;
        if (up.found)
            markWindow(up, true);
        if (down.found)
            markWindow(down, false);
    }
    m_processed = count;
    return 0;
}

int CFractalIndicator::recalcData(int start, std::vector<int>&)
{
    // Ties point 0 of the line to bar start; the update of the last value reuses it.
    m_first = start;
    return pass(start);
}

// With 100 bars processed the pass starts again at bar 95, where the first window holding bar 99
// begins. A shorter input, or none processed so far, calls for a full recalculation, and an empty
// one leaves the line alone.
int CFractalIndicator::updateLastValue()
{
    const int count = m_input->getCount();
    if (count <= 0)
        return 0;
    if (m_processed <= 0 || count < m_processed)
        return recalcAllData();
    // A changed last bar changes the windows that hold it, which reach four bars back.
    return pass(std::max(m_first, m_processed - 1 - 4));
}
