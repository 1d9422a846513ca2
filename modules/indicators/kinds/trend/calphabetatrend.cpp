#include "modules/indicators/kinds/trend/calphabetatrend.h"

#include "framework/xml/cxmlworkdata.h"
#include "modules/indicators/base/barwindows.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"

using namespace Common::DataArray;

namespace {

constexpr double kStep = 0.0001;

} // namespace

CAlphaBetaTrend::CAlphaBetaTrend(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::AlphaBetaTrend)
    , m_channelPeriod(10)
    , m_regressionPeriod(15)
    , m_width(1.2)
    , m_field(CandleMedian)
    , m_method(AveragingExponential)
    , m_abscissa(0)
    , m_resumeAbscissa(0)
{
    m_regression = CreateLine(owner, QStringLiteral("LR"));
    m_upper = CreateLine(owner, QStringLiteral("nb1"));
    m_lower = CreateLine(owner, QStringLiteral("nb2"));
    m_xy = CreateLine(owner, QStringLiteral("no name"));
    m_x = CreateLine(owner, QStringLiteral("no name"));
    m_xx = CreateLine(owner, QStringLiteral("no name"));
    m_y = CreateLine(owner, QStringLiteral("no name"));
    AddOutLine(m_lower);
    AddOutLine(m_regression);
    AddOutLine(m_upper);
}

void CAlphaBetaTrend::GetParamsString(char16_t* text)
{
    CopyParamsText(
        QStringLiteral("%1/%2/%3").arg(m_regressionPeriod).arg(m_channelPeriod).arg(m_width, 0, 'g', -1),
        text);
}

void CAlphaBetaTrend::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CAlphaBetaTrend*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    m_channelPeriod = other->m_channelPeriod;
    m_regressionPeriod = other->m_regressionPeriod;
    m_width = other->m_width;
    m_field = other->m_field;
    m_method = other->m_method;
    m_depth = other->m_depth;
}

void CAlphaBetaTrend::setPrecis()
{
    SetLinePrecision({ m_regression, m_upper, m_lower }, -1, true);
}

void CAlphaBetaTrend::SetLineDefaults()
{
    SetLineStyle(m_regression, 4, 0, 0, 0x00FF00, 1, 2, 0);
    SetLineStyle(m_upper, 4, 0, 0, 0xFF0000, 1, 1, 0);
    SetLineStyle(m_lower, 4, 0, 0, 0xFF0000, 1, 1, 0);
}

void CAlphaBetaTrend::ReadParams(CXMLWorkData& node)
{
    m_channelPeriod = node.readInteger("PeriodChan", 10);
    m_regressionPeriod = node.readInteger("PeriodRegr", 15);
    m_width = node.readDouble("PeriodWidth", 1.2);
    m_method = ReadAveragingType(&node, "Type", AveragingExponential);
    m_field = node.readInteger("Field", CandleMedian);
}

void CAlphaBetaTrend::WriteParams(CXMLWorkData& node) const
{
    node.writeInteger("PeriodChan", m_channelPeriod);
    node.writeInteger("PeriodRegr", m_regressionPeriod);
    node.writeDouble("PeriodWidth", m_width, 8);
    WriteAveragingType(&node, "Type", m_method);
    node.writeInteger("Field", m_field);
}

int CAlphaBetaTrend::updateLastValue()
{
    // The last bar keeps its abscissa when it is computed again.
    m_abscissa = m_resumeAbscissa;
    return CBaseIndicator::updateLastValue();
}

int CAlphaBetaTrend::recalcData(int start, std::vector<int>& positions)
{
    Common::DataArray::workResultData& work0 = m_work[0];
    const int count = m_input->getCount();
    const Indicators::PassAverage exponential(
        *m_input, Common::DataArray::AveragingExponential, CandleClose, m_channelPeriod);
    int& r = positions[0];
    int& u = positions[1];
    int& l = positions[2];
    int& k = positions[3];
    const int n = m_regressionPeriod;
    // A run from the first bar starts the abscissa anew; a later start goes on from the last one.
    if (start == 0)
        m_abscissa = 0;
    for (int a = start; a < count; ++a) {
        if (a == count - 1) {
            MarkResume(positions);
            m_resumeAbscissa = m_abscissa;
        }
        m_abscissa += kStep;
        const double x = m_abscissa;
        const coreCalcDpa* bar = m_input->at(a);
        if (!Indicators::PutPoint(m_x, k, bar->time, x) || !Indicators::PutPoint(m_xx, k, bar->time, x * x)
            || !Indicators::PutPoint(m_y, k, bar->time, bar->close)
            || !Indicators::PutPoint(m_xy, k, bar->time, x * bar->close))
            return 1;
        double average = 0;
        double deviation = 0;
        if (exponential.at(a, work0, &average) == 0
            && Indicators::Deviation(*m_input, a, m_channelPeriod, CandleClose, average, &deviation) == 0) {
            if (!Indicators::PutPoint(m_upper, u, bar->time, average + m_width * deviation)
                || !Indicators::PutPoint(m_lower, l, bar->time, average - m_width * deviation))
                return 1;
            ++u;
            ++l;
        }
        double sx = 0;
        double sxx = 0;
        double sy = 0;
        double sxy = 0;
        if (Indicators::WindowSum(*m_x, k, n, CandleClose, &sx) == 0
            && Indicators::WindowSum(*m_xx, k, n, CandleClose, &sxx) == 0
            && Indicators::WindowSum(*m_y, k, n, CandleClose, &sy) == 0
            && Indicators::WindowSum(*m_xy, k, n, CandleClose, &sxy) == 0) {
            const double divisor = n * sxx - sx * sx;
            // One point has no slope: the line is its mean.
            const double slope = divisor != 0 ? (n * sxy - sx * sy) / divisor : 0.0;
            if (!Indicators::PutPoint(m_regression, r, bar->time, (sy - slope * sx) / n + slope * x))
                return 1;
            ++r;
        }
        ++k;
    }
    m_processed = count;
    return 0;
}
