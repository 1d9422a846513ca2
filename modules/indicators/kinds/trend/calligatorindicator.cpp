/*
 * Computes three moving averages of one candle field and writes each to its own line at times
 * shifted by that line's own number of bars. The settings of a line sit together in one m_jaws
 * entry, which the XML methods, the setters and the property form fill and recalcData reads. The
 * index k ties a line to its cursor, its averaging state in m_work and its entry in positions, so
 * the three must stay in step. The last bar is computed apart from the rest, after MarkResume has
 * received the positions before it.
 */
#include "modules/indicators/kinds/trend/calligatorindicator.h"

#include "api/dataitemmessages.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/palette/palette.h"
#include "modules/indicators/base/averagevalue.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/indicatorsexception.h"
#include "modules/indicators/base/passaverage.h"
#include "modules/indicators/base/putpoint.h"
#include "modules/indicators/forms/propertydata.h"
#include "modules/indicators/shift/currentposition.h"

#include <algorithm>
#include <optional>

using namespace Common::DataArray;

namespace {

// The four tables share one index with m_jaws, so an entry moved in one must move in all.
const char* const kNames[3] = { "Alligator Jaw", "Alligator Teeth", "Alligator Lips" };
const int kPeriods[3] = { 13, 8, 5 };
const int kShifts[3] = { 8, 5, 3 };
const int kPalette[3] = { 5, 0, 3 };

// Keys count from 1: Key("Should", 0) gives "Should1". The returned array is a temporary, so its
// constData() may be passed within the same call but not kept.
QByteArray Key(const char* name, int k)
{
    return QByteArray(name) + QByteArray::number(k + 1);
}

} // namespace

CAlligatorIndicator::CAlligatorIndicator(
    void* owner, coreNameInstrument& instrument, zqDataPointArray* array, coreCalcCallback fn)
    : CBaseIndicator(owner, instrument, array, fn, Indicators::Alligator)
{
    for (int k = 0; k < 3; ++k) {
        // The values follow the member order of Jaw: line, period, method, shift, field. Period
        // and shift are both int, so swapping them would still compile.
        m_jaws[k] = { CreateLine(owner, QString::fromLatin1(kNames[k])), kPeriods[k], AveragingSimple,
            kShifts[k], CandleClose };
        AddOutLine(m_jaws[k].line);
    }
}

int CAlligatorIndicator::Set(int& member, int value, coreTypeUpdateDpa& update)
{
    // An equal value leaves update as it was and a change is never cleared here, so several calls
    // can share one update and any one of them can request the recalculation.
    if (value != member) {
        member = value;
        update.kind = ZQ_UPDATE_ALL;
    }
    return member;
}

int CAlligatorIndicator::IndexColor(int k) const
{
    // Going through 32 unsigned bits keeps a signed colour from being sign-extended where unsigned
    // long has 64 bits. A negative offset becomes 0, which is also the default offset of the
    // second line.
    const uint32_t colour = uint32_t(m_jaws[k].line->getDataPointArray()->colorUp);
    return std::max(0, Model::GetOffsetForColor(static_cast<unsigned long>(colour)));
}

void CAlligatorIndicator::GetParamsString(char16_t* text)
{
    // Periods 13, 8, 5 with shifts 8, 5, 3 give "13/8/M/8/5/M/5/3/M/F", M being a method code and
    // F the single field code that recalcData applies to all lines.
    QString s;
    for (const Jaw& j : m_jaws)
        s += QStringLiteral("%1/%2/").arg(j.period).arg(j.shift) + GetMovCode(j.method) + QLatin1Char('/');
    CopyParamsText(s + GetFieldForCode(static_cast<eCandleField>(m_jaws[0].field)), text);
}

void CAlligatorIndicator::copyDataIndicator(CBaseIndicator* source)
{
    auto* other = dynamic_cast<CAlligatorIndicator*>(source);
    if (!other)
        return;
    CopyLineStyles(*other);
    for (int k = 0; k < 3; ++k) {
        // The struct assignment also overwrites the line pointer, so this object's own line is
        // kept aside and put back; otherwise both indicators would write to one line.
        Line* line = m_jaws[k].line;
        m_jaws[k] = other->m_jaws[k];
        m_jaws[k].line = line;
    }
    m_depth = other->m_depth;
}

void CAlligatorIndicator::setPrecis()
{
    SetLinePrecision({ m_jaws[0].line, m_jaws[1].line, m_jaws[2].line }, -1, true);
}

void CAlligatorIndicator::SetLineDefaults()
{
    for (int k = 0; k < 3; ++k)
        SetLineStyle(m_jaws[k].line, 4, 0, 0, Model::GetColorForOffset(kPalette[k]), 1, 1, 0);
}

void CAlligatorIndicator::ReadParams(CXMLWorkData& node)
{
    for (int k = 0; k < 3; ++k) {
        Jaw& j = m_jaws[k];
        // The stored names mislead: "Should" holds the averaging period and "Period" holds the
        // shift. Renaming either would lose the values in existing settings.
        j.period = node.readInteger(Key("Should", k).constData(), kPeriods[k]);
        j.method = ReadAveragingType(&node, Key("TypeCalc", k).constData(), AveragingWeighted);
        j.shift = node.readInteger(Key("Period", k).constData(), kShifts[k]);
        j.field = node.readInteger(Key("Field", k).constData(), CandleClose);
    }
}

void CAlligatorIndicator::WriteParams(CXMLWorkData& node) const
{
    for (int k = 0; k < 3; ++k) {
        const Jaw& j = m_jaws[k];
        node.writeInteger(Key("Should", k).constData(), j.period);
        WriteAveragingType(&node, Key("TypeCalc", k).constData(), j.method);
        node.writeInteger(Key("Period", k).constData(), j.shift);
        node.writeInteger(Key("Field", k).constData(), j.field);
    }
}

void CAlligatorIndicator::ReadDesktopParams(CXMLWorkData& node)
{
    for (int k = 0; k < 3; ++k) {
        Jaw& j = m_jaws[k];
        // Missing desktop keys leave the current values in place, unlike ReadParams, which falls
        // back to the tables. The method key here is "Type", not "TypeCalc", and the field is not
        // part of this node.
        j.period = node.readInteger(Key("Should", k).constData(), j.period);
        j.method = ReadAveragingType(&node, Key("Type", k).constData(), j.method);
        j.shift = node.readInteger(Key("Period", k).constData(), j.shift);
    }
}

void CAlligatorIndicator::WriteDesktopParams(CXMLWorkData& node) const
{
    for (int k = 0; k < 3; ++k) {
        const Jaw& j = m_jaws[k];
        node.writeInteger(Key("Should", k).constData(), j.period);
        WriteAveragingType(&node, Key("Type", k).constData(), j.method);
        node.writeInteger(Key("Period", k).constData(), j.shift);
    }
}

int CAlligatorIndicator::updateLastValue()
{
    try {
        if (m_input->getCount() <= 0 || IsTickSeries())
            return 0;
        return CBaseIndicator::updateLastValue();
    } catch (const IndicatorsException& e) {
        // An IndicatorsException from the incremental update is logged and answered with a full
        // recalculation, whose result is returned instead.
        LogError(QStringLiteral("Error Memo in <CAlligatorIndicator::updateLastValue>"));
        LogError(QString::fromUtf8(e.what()));
        return recalcAllData();
    }
}

int CAlligatorIndicator::recalcData(int start, std::vector<int>& positions)
{
    const int count = m_input->getCount();
    const namePeriod period = m_input->getDataPointArray()->name.period;
    std::optional<Indicators::CurrentPosition> cursors[3];
    for (int k = 0; k < 3; ++k)
        cursors[k].emplace(*m_input, m_jaws[k].shift, start, period);
    // All three lines average the first field.
    const auto field = static_cast<eCandleField>(m_jaws[0].field);
    const Indicators::PassAverage averages[3] = { { *m_input, m_jaws[0].method, field, m_jaws[0].period },
        { *m_input, m_jaws[1].method, field, m_jaws[1].period },
        { *m_input, m_jaws[2].method, field, m_jaws[2].period } };
    Common::DataArray::workResultData* states[3] = { &m_work[0], &m_work[1], &m_work[2] };
    // The three lines are independent: each runs over the bars before the last on its own (its
    // average, past its warm-up, with its state in locals), then the last bar is stepped for all.
    Indicators::LineWriter lines[3] = { Indicators::LineWriter(m_jaws[0].line),
        Indicators::LineWriter(m_jaws[1].line), Indicators::LineWriter(m_jaws[2].line) };
    // Handles one bar of line k through the shared state. A bar without an average adds no point
    // and leaves the position alone, but the cursor still moves, since it must advance exactly
    // once per bar to keep the times aligned.
    const auto step = [&](int k, int i) {
        double average = 0;
        if (averages[k].at(i, *states[k], &average) == 0) {
            if (!lines[k].Put(positions[size_t(k)], cursors[k]->currentTime(), average))
                return false;
            ++positions[size_t(k)];
        }
        cursors[k]->setNextStep();
        return true;
    };
    for (int k = 0; k < 3; ++k) {
        Indicators::LineWriter& line = lines[k];
        Indicators::CurrentPosition& cursor = *cursors[k];
        int p = positions[size_t(k)];
        int i = start;
        while (i < count - 1) {
            // The runner takes its state from states[k], so a new one is made after every single
            // step has changed that state.
            Indicators::PassAverage::Runner run(averages[k], *states[k]);
            if (run.ready()) {
                for (; i < count - 1 && run.takes(i); ++i, cursor.setNextStep()) {
                    double average = 0;
                    run.step(i, &average);
                    if (!line.Put(p, cursor.currentTime(), average)) {
                        run.putBack();
                        positions[size_t(k)] = p;
                        return 1;
                    }
                    ++p;
                }
            }
            // The state and the position go back before step() is called, because step() works on
            // both directly; p is then read again.
            run.putBack();
            positions[size_t(k)] = p;
            if (i >= count - 1)
                break;
            if (!step(k, i))
                return 1;
            p = positions[size_t(k)];
            ++i;
        }
    }
    // Runs at most once, for the last bar. With 100 bars and start 0 the loops above cover bars 0
    // to 98 and this one bar 99; with start equal to count it does nothing.
    for (int i = std::max(start, count - 1); i < count; ++i) {
        MarkResume(positions);
        for (int k = 0; k < 3; ++k)
            if (!step(k, i))
                return 1;
    }
    m_processed = count;
    return 0;
}

void CAlligatorIndicator::ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update)
{
    if (!data)
        return;
    // The cast is unchecked, so the caller must pass an AlligatorData record.
    const auto& record = *static_cast<const Gui::AlligatorData*>(data);
    for (int k = 0; k < 3; ++k) {
        ApplyPeriod(m_jaws[k].period, record.period[k], update);
        Set(m_jaws[k].shift, record.shift[k], update);
        ApplyColor(m_jaws[k].line, record.colorIndex[k]);
    }
}
