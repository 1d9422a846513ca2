/*
 * Turns the rises and falls of one price field into a strength value from 0 to 100 and smooths it.
 * For each bar recalcData finds a mean gain and a mean loss, puts them and the raw index on three
 * helper lines, then averages the raw line onto m_rsi. With m_calcType 1 each mean follows from
 * the one before, so bars must be taken in order; otherwise GainLoss supplies both means.
 * m_work[0] holds the smoothing's state between bars.
 */
#include "modules/indicators/kinds/oscillators/crsiindicator.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/barwindows.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/forms/propertydata.h"

using namespace Common::DataArray;

CRsiIndicator::CRsiIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Rsi)
    , m_period(9)
    , m_smoothPeriod(1)
    , m_smoothMethod(AveragingSimple)
    , m_calcType(1)
    , m_field(CandleClose)
{
    // Created in the order gain, loss, raw, result, which is also the order of their slots in
    // positions.
    m_gain = CreateLine(owner, QStringLiteral("Rsi Tmp"));
    m_loss = CreateLine(owner, QStringLiteral("Rsi Tmp"));
    m_raw = CreateLine(owner, QStringLiteral("Rsi Tmp"));
    m_rsi = CreateLine(owner, QStringLiteral("Rsi"));
    AddOutLine(m_rsi);
    m_controlLine.addValue(30);
    m_controlLine.addValue(70);
}

void CRsiIndicator::GetParamsString(char16_t* text)
{
    // The defaults give 9/1/, the field's code, /Exponential/ and the smoothing method's code. A
    // type other than 1 reads as Simple, in line with recalcData, which tests for 1 alone.
    CopyParamsText(QStringLiteral("%1/%2/").arg(m_period).arg(m_smoothPeriod) + GetFieldForCode(m_field)
            + QStringLiteral("/%1/").arg(
                m_calcType == 1 ? QStringLiteral("Exponential") : QStringLiteral("Simple"))
            + GetMovCode(m_smoothMethod),
        text);
}

void CRsiIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CRsiIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_period = other->m_period;
    m_smoothPeriod = other->m_smoothPeriod;
    m_smoothMethod = other->m_smoothMethod;
    m_calcType = other->m_calcType;
    m_field = other->m_field;
    m_depth = other->m_depth;
}

void CRsiIndicator::setPrecis()
{
    SetLinePrecision({ m_rsi }, 2, true);
}

void CRsiIndicator::SetLineDefaults()
{
    SetLineStyle(m_rsi, 4, 0, 0, 0xED1C24, 1, 1, 1);
}

void CRsiIndicator::ReadParams(CXMLWorkData& node)
{
    // A period below 1 computes nothing: the current one stays.
    const int period = node.readInteger("Should", m_period);
    if (period >= 1)
        m_period = period;
    const int smooth = node.readInteger("ShouldAverage", m_smoothPeriod);
    if (smooth >= 1)
        m_smoothPeriod = smooth;
    m_smoothMethod = ReadAveragingType(&node, "TypeMov", m_smoothMethod);
    m_calcType = node.readInteger("TypeCalc", m_calcType);
    // Unlike the keys above, a missing Field goes back to the close instead of keeping the present
    // setting.
    m_field = static_cast<eCandleField>(node.readInteger("Field", CandleClose));
}

void CRsiIndicator::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("Should", m_period);
    node.writeInteger("ShouldAverage", m_smoothPeriod);
    WriteAveragingType(&node, "TypeMov", m_smoothMethod);
    node.writeInteger("TypeCalc", m_calcType);
    node.writeInteger("Field", int(m_field));
}

void CRsiIndicator::SetLineType(int pen)
{
    m_rsi->getDataPointArray()->typePen = pen;
}

int CRsiIndicator::GetLineType() const
{
    return m_rsi->getDataPointArray()->typePen;
}

void CRsiIndicator::SetWidth(int weight)
{
    m_rsi->getDataPointArray()->weight = weight;
}

int CRsiIndicator::GetWidth() const
{
    return m_rsi->getDataPointArray()->weight;
}

void CRsiIndicator::SetColor(const QColor& color)
{
    // The alpha is stored with the colour, and only colorDown is written. GetColor casts back to
    // unsigned before unpacking the same bits.
    m_rsi->getDataPointArray()->colorDown = int32_t(color.rgba());
}

QColor CRsiIndicator::GetColor() const
{
    return QColor::fromRgba(QRgb(uint32_t(m_rsi->getDataPointArray()->colorDown)));
}

int CRsiIndicator::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    const Indicators::PassAverage averages(*m_raw, m_smoothMethod, CandleClose, m_smoothPeriod);
    // g, l and e move together, one step for each bar computed, so g - 1 and l - 1 are the means
    // to go on from. r moves only when the smoothing gives a value.
    int& g = positions[0];
    int& l = positions[1];
    int& e = positions[2];
    int& r = positions[3];
    const double n = m_period;
    Indicators::LineWriter gains(m_gain);
    Indicators::LineWriter losses(m_loss);
    Indicators::LineWriter raws(m_raw);
    Indicators::LineWriter values(m_rsi);
    // The step's mean gain and loss from the last ones and the change of the field.
    const auto smoothed
        = [n](double now, double before, double lastGain, double lastLoss, double* gain, double* loss) {
              // Each mean keeps (n - 1) / n of itself, and the change adds its nth part to one
              // side only. With n = 9, means 1 and 0.9 and a move from 100 to 110, the gain is (10
              // + 8) / 9 = 2 and the loss 0.9 * 8 / 9 = 0.8. An unchanged field takes the second
              // branch and adds 0, so both means shrink.
              const double d = now - before;
              if (d > 0) {
                  *gain = (d + (n - 1) * lastGain) / n;
                  *loss = lastLoss * (n - 1) / n;
              } else {
                  *gain = lastGain * (n - 1) / n;
                  *loss = (before - now + (n - 1) * lastLoss) / n;
              }
          };
    // The three lines' points of the bar, before its smoothing.
    const auto put = [&](long long time, double gain, double loss) {
        // A mean loss of 0 gives 100, as the ratio cannot be formed. A gain of 2 and a loss of 0.8
        // give 100 - 100 / 3.5, about 71.43.
        const double raw = loss == 0 ? 100 : 100 - 100 / (gain / loss + 1);
        // The positions are not moved here, because smooth still has to read the raw point at e;
        // it moves them itself.
        return gains.Put(g, time, gain) && losses.Put(l, time, loss) && raws.Put(e, time, raw);
    };
    // The smoothing of the raw value just put.
    const auto smooth = [&](long long time) {
        double value = 0;
        if (averages.at(e, work0, &value) == 0) {
            if (!values.Put(r, time, value))
                return false;
            ++r;
        }
        ++g;
        ++l;
        ++e;
        return true;
    };
    const auto step = [&](int a) {
        const coreCalcDpa* bar = m_input->at(a);
        // A missing bar, or one for which GainLoss has no result, is passed over as success and
        // puts nothing.
        if (!bar)
            return true;
        double gain = 0;
        double loss = 0;
        double now = 0;
        double before = 0;
        // e > 0 means there is an earlier bar on the lines to go on from. The first bar has none,
        // so its means come from GainLoss and seed the recursion; a bar whose field cannot be read
        // also goes there.
        if (m_calcType == 1 && e > 0 && Indicators::FieldValue(*m_input, a, m_field, &now) == 0
            && Indicators::FieldValue(*m_input, a - 1, m_field, &before) == 0) {
            smoothed(now, before, m_gain->at(g - 1)->close, m_loss->at(l - 1)->close, &gain, &loss);
        } else if (Indicators::GainLoss(*m_input, a, m_period, m_field, &gain, &loss) != 0) {
            return true;
        }
        return put(bar->time, gain, loss) && smooth(bar->time);
    };
    int a = start;
    // The bars before the last, where each step follows the last: the last mean gain and loss
    // are kept in locals rather than read back from the lines, and the smoothing runs with its
    // state in locals; anything else is stepped as the last bar is.
    while (a < count - 1) {
        Indicators::PassAverage::Runner run(averages, work0);
        if (m_calcType == 1 && e > 0 && run.ready()) {
            // Read back at the start of each run, since a bar stepped alone below leaves its means
            // on the lines and not in these locals.
            double lastGain = m_gain->at(g - 1)->close;
            double lastLoss = m_loss->at(l - 1)->close;
            bool failed = false;
            bool untaken = false;
            long long time = 0;
            for (; a < count - 1; ++a) {
                const coreCalcDpa* bar = m_input->at(a);
                double now = 0;
                double before = 0;
                // The run stops before anything is put for this bar, so the single step can take
                // it from the beginning.
                if (!bar || Indicators::FieldValue(*m_input, a, m_field, &now) != 0
                    || Indicators::FieldValue(*m_input, a - 1, m_field, &before) != 0)
                    break;
                double gain = 0;
                double loss = 0;
                smoothed(now, before, lastGain, lastLoss, &gain, &loss);
                lastGain = gain;
                lastLoss = loss;
                time = bar->time;
                if (!put(time, gain, loss)) {
                    failed = true;
                    break;
                }
                // The runner averages m_raw, so this bar's raw value has to be put before it is
                // asked.
                if (!run.takes(e)) {
                    untaken = true;
                    break;
                }
                double value = 0;
                run.step(e, &value);
                if (!values.Put(r, time, value)) {
                    failed = true;
                    break;
                }
                ++r;
                ++g;
                ++l;
                ++e;
            }
            // Needed before smooth or step, which go on from work0. The two means need no such
            // return, as put has already written them to the lines.
            run.putBack();
            if (failed)
                return 1;
            // The bar's lines are in: its smoothing is taken alone.
            if (untaken) {
                // smooth also moves g, l and e, which the run left on this bar.
                if (!smooth(time))
                    return 1;
                ++a;
                continue;
            }
        }
        if (a >= count - 1)
            break;
        if (!step(a))
            return 1;
        ++a;
    }
    // By now a is at count - 1 or past it, so at most the last bar is left, and it is taken with
    // the same step.
    if (!StepToEnd(a, count, positions, step))
        return 1;
    m_processed = count;
    return 0;
}

void CRsiIndicator::ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update)
{
    if (!data)
        return;
    // The cast is unchecked, so data must point to a Gui::RsiData. Only the record's period and
    // colour index are used here.
    const auto& record = *static_cast<const Gui::RsiData*>(data);
    ApplyPeriod(m_period, record.period, update);
    ApplyColor(m_rsi, record.colorIndex);
}
