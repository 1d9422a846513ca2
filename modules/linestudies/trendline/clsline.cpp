/*
 * Keeps a two-point line on a candle series in step with the chart, its XML state and its property
 * page. m_stored holds the line's accepted points and m_sent the positions meant for the chart;
 * getCPShape merges both with the points the chart passes in, then fills the shape to draw. The
 * other entry points (recalculation, undo, paste, dialog) change those members, set m_recalculated
 * or m_dialogChanged and only then call sendUpdate. The flags decide whose points win in the next
 * full getCPShape pass, which clears them.
 */
#include "modules/linestudies/trendline/clsline.h"

#include "api/dataitemmessages.h"
#include "api/propertymessages.h"
#include "api/undomessages.h"
#include "common/numbers/numbers.h"
#include "common/series/ccandledatapointarray.h"
#include "common/text/fixedcopy.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/palette/palette.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/linestudies/context/linestudiescontext.h"
#include "modules/linestudies/forms/lslinepropertywidget.h"
#include "modules/linestudies/objects/dpautility.h"
#include "modules/linestudies/pages/commonpropertiesgroupwidget.h"
#include "modules/linestudies/pages/lineparameterspage.h"
#include "services/properties/commonpropertystorage.h"
#include "services/widgets/properties/linesproperties.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using Common::DataArray::CCandleDataPointArray;
using Common::DataArray::eCandleField;

namespace {

// Marks a point that follows no candle field. fillShape leaves such a point's value alone, and
// pasteLS falls back to it when the XML names no binding.
constexpr eCandleField kUnbound = eCandleField(8);
constexpr int kTitleFlags = 69;

} // namespace

CLSLine::CLSLine(LineStudiesContext* module, zqDataPointArray* series, long background)
    : CLSPriceLine(module, series, background)
{
    // Must run before InitProperty, which builds the field choosers from m_bindings.
    setStartParam();
    InitProperty();
    if (!buildBars(series))
        return;
    for (eCandleField& binding : m_bindings)
        binding = GetCurrentBinding(series, binding, true);
}

// Loads the defaults for a new line from the LSLINE node. Each read passes the current member as
// fallback, so a missing attribute keeps the value already set.
void CLSLine::setStartParam()
{
    CXMLWorkData* work = module() ? module()->getDefaultXml() : nullptr;
    if (!work)
        return;
    std::unique_ptr<CXMLWorkData> node(work->createNode("LSLINE", 0));
    if (node && node->getCountParamsInTag() > 0) {
        readParameters(node.get());
        std::unique_ptr<CXMLWorkData> first(node->getFirstNode("ControlPoint"));
        if (first) {
            m_bindings[0] = eCandleField(first->readInteger("Binding", m_bindings[0]));
            // The walk position belongs to the parent node, so the second point can only be asked
            // for after the first was fetched from the same object.
            std::unique_ptr<CXMLWorkData> second(node->getNextNode());
            if (second)
                m_bindings[1] = eCandleField(second->readInteger("Binding", m_bindings[1]));
        }
    }
    // Also reached when the LSLINE tag is absent or empty; the default document is written back
    // either way.
    work->writeParameters();
    module()->saveDefaultXml(work);
}

void CLSLine::InitProperty()
{
    auto levels = module() ? module()->GetProvider<levels::LevelsManager>() : nullptr;
    // The parameters page needs level 5 or higher: at 4, or without a levels manager, only the pen
    // page is added.
    if (levels && levels->CurrentLevel() >= 5) {
        propertyProvider().AddGroup(2, line_parameters::CParametersPage::Factory(module()->tr("C0029Param")));
    }
    addPenPage(module() ? module()->tr("LS0006") : QString(), 9);
    for (int i = 0; i < 2; ++i)
        m_choosers[i] = std::make_unique<CComboField>(this, -1, module() ? module()->tr("LS0074") : QString(),
            module() ? module()->tr("LS0175") : QString(), m_owner, m_bindings[i], true);
}

void CLSLine::getCountOutShape(lsSizeOutShape* out)
{
    // Must match the struct fillShape writes, since that method casts shape.data to lsShapeLine.
    countOneShape(out, int(sizeof(lsShapeLine)));
}

// Takes the chart's points in s->points and returns adjusted ones in s->outPoints, which may be
// null. A nonzero result means the call was refused; 0 means it was handled or there was nothing
// to do yet.
int CLSLine::getCPShape(lsControlPointsShapes* s)
{
    if (isTickBaseData())
        return 0;
    if (const int refused = startShape(s))
        return refused;
    lsPointShape* a = s->points;
    lsPointShape* b = s->outPoints;
    const int count = a ? s->countPoints : 0;
    // State 1 on the last point means placement is finished. The alert list is added at that
    // moment, and m_ready keeps later passes from adding it again.
    const bool lastPlaced = count > 0 && a[count - 1].state == 1;
    if (lastPlaced) {
        if (!m_ready)
            addAlertList();
        m_ready = true;
    }
    if (count > 0 && DpaUtility::GetCountSecond(bars(), a[0].time) == 0) {
        s->error = 1;
        return 1;
    }
    // During placement a negative index refuses the call. Once the last point is placed, the same
    // condition is repaired further down from m_stored.
    if (count > 0 && !lastPlaced) {
        for (int i = 0; i < count; ++i) {
            if (a[i].index < 0) {
                s->error = 1;
                return 1;
            }
        }
    }
    // Leaving here keeps m_recalculated and m_dialogChanged set, so a pending change waits for a
    // pass with two points and at least one bar.
    if (count != 2 || barCount() < 1)
        return 0;

    for (int i = 0; i < 2; ++i) {
        if (a[i].state == 1 && a[i].time <= 0)
            CopyPosition(a[i], m_stored[i]);
    }
    // One bad index replaces both points, so the line never mixes a chart position with a stored
    // one.
    if (a[0].index < 0 || a[1].index < 0) {
        CopyPosition(a[0], m_stored[0]);
        CopyPosition(a[1], m_stored[1]);
    }
    // After a recalculation, undo or paste the chart still passes its old points; the positions
    // prepared in m_sent override them.
    if (m_recalculated) {
        CopyPosition(a[0], m_sent[0]);
        CopyPosition(a[1], m_sent[1]);
    }

    s->countOutPoints = 2;
    // Snapshot taken before the dialog or the chart can alter m_stored; the comparison below uses
    // it to detect a move.
    const lsPointShape before[2] = { m_stored[0], m_stored[1] };
    if (b) {
        for (int i = 0; i < 2; ++i) {
            b[i] = a[i];
            // A dialog or undo change wins over the chart: m_sent goes into the output, the input
            // and m_stored alike, so all three agree.
            if (m_dialogChanged) {
                CopyPosition(b[i], m_sent[i]);
                a[i] = b[i];
                m_stored[i] = b[i];
            }
        }
        if (!m_recalculated) {
            for (int i = 0; i < 2; ++i) {
                if (a[i].state != 1)
                    continue;
                // The state is taken over even when the position is not.
                m_stored[i].state = b[i].state;
                // A point handed back unchanged is not taken over, so the chart's conversions
                // cannot drift it.
                if (b[i].index != m_sent[i].index || b[i].time != m_sent[i].time
                    || !Common::double_eq(b[i].value, m_sent[i].value, DBL_EPSILON))
                    CopyPosition(m_stored[i], b[i]);
            }
        }
    }
    // A milestone only for a point the user really moved.
    if (!m_recalculated && (!SamePosition(before[0], m_stored[0]) || !SamePosition(before[1], m_stored[1]))) {
        Common::CopyFixed(m_change.text, "Change CP");
        send(mainWindow(), ZQ_WINDOW_COMPONENT_CHANGE_SHOW, reinterpret_cast<ZQ_WPARAM>(&m_change), 0);
    }
    // Cleared only after the last test that reads them, so each request affects one full pass.
    m_recalculated = false;
    m_dialogChanged = false;

    NormalizeControlPoints(s);
    // Sits between the two control point steps because fillShape may replace values in both arrays
    // with bound candle values.
    if (s->countShapes == 1 && s->shapes && b)
        fillShape(s->shapes[0], a, b);
    CorrectControlPoints(s);

    if (b) {
        SetProperty(-1, -1, QVariant(b[0].value));
        SetProperty(-1, -1, QVariant(b[1].value));
    }
    // Set by calculat for type 0; it suppresses the push of the two dates for a single pass.
    if (m_skipTimePush) {
        m_skipTimePush = false;
    } else {
        SetProperty(-1, -1, QVariant(QDateTime::fromSecsSinceEpoch(m_stored[0].time, Qt::UTC)));
        SetProperty(-1, -1, QVariant(QDateTime::fromSecsSinceEpoch(m_stored[1].time, Qt::UTC)));
    }
    return 0;
}

void CLSLine::fillShape(lsShape& shape, lsPointShape* a, lsPointShape* b)
{
    shape.object = this;
    shape.kind = lsShapeKindLine;
    std::memset(shape.name, 0, sizeof shape.name);
    Common::CopyFixed(shape.name, "Line");
    shape.color = int32_t(m_color.rgba());
    shape.penColor = int32_t(m_color.rgba());
    shape.penStyle = m_lineType;
    shape.width = m_width;
    shape.dataCount = 1;
    // Without a data block the header fields above are still filled, but there is nowhere to put
    // the points or titles.
    if (!shape.data)
        return;
    auto* line = static_cast<lsShapeLine*>(shape.data);
    CCandleDataPointArray* view = bars();
    for (int i = 0; i < 2; ++i) {
        double value = 0;
        // A bound point snaps to its candle field. If that field holds 1.25 and the point was put
        // at 1.23, both arrays get 1.25. An index outside the view or a failed read keeps the
        // point's own value.
        if (m_bindings[i] != kUnbound && view && b[i].index >= 0 && b[i].index < view->getCount()
            && view->GetValueFromCandle(b[i].index, m_bindings[i], &value) == 0) {
            a[i].value = value;
            b[i].value = value;
        }
    }
    line->p1 = b[0];
    line->p2 = b[1];
    line->leftRay = m_extendLeft ? 1 : 0;
    line->rightRay = m_extendRight ? 1 : 0;

    lsTitle& distance = shape.titles[1];
    std::memset(distance.text, 0, sizeof distance.text);
    // Uses the values after snapping: 1.2000 and 1.2053 at precision 4 give 0.0053, whichever
    // point is higher. With the calculator off the text stays empty.
    if (m_pointCalculator)
        Common::CopyFixed(distance.text,
            DoubleToString(m_precision, std::fabs(b[1].value - b[0].value)).toLatin1().constData());
    distance.position = 7;
    distance.flags = kTitleFlags;

    lsTitle& bars = shape.titles[2];
    std::memset(&bars, 0, sizeof bars);
    // Number of bars between the ends, regardless of direction: indexes 40 and 52 give 12.
    if (m_candleCalculator)
        Common::CopyFixed(
            bars.text, QByteArray::number(std::abs(line->p1.index - line->p2.index)).constData());
    bars.position = 9;
    bars.flags = kTitleFlags;
}

// Rebuilds m_sent from the stored times, as a bar index is valid only for the current set of bars.
// An index of -1 in m_stored means no bar was found yet; mode 1 fills it in, while other stored
// indexes stay as they are.
void CLSLine::recalculateCPData(unsigned mode)
{
    for (int i = 0; i < 2; ++i) {
        m_sent[i].value = m_stored[i].value;
        m_sent[i].time = m_stored[i].time;
        placeTime(m_stored[i].time, m_sent[i]);
        if (m_stored[i].index == -1 && mode == 1) {
            m_stored[i].index = m_sent[i].index;
            m_stored[i].beyondLast = m_sent[i].beyondLast;
        }
    }
}

void CLSLine::calculat(unsigned type)
{
    // Without a bar view there is nothing to place the points on.
    if (m_dataError || barCount() < 1 || isTickBaseData())
        return;
    switch (type) {
    case 0: {
        const long long last = barTime(barCount() - 1);
        // Only a line with a point on or after the last bar is placed again. With the last bar at
        // 1000, points at 400 and 1300 trigger an update, while 400 and 900 do not.
        if (last <= m_stored[0].time || last <= m_stored[1].time) {
            recalculateCPData(0);
            m_recalculated = true;
            m_skipTimePush = true;
            sendUpdate(1, 2);
        }
        break;
    }
    case 1:
        recalculateCPData(1);
        m_recalculated = true;
        sendUpdate(1, 2);
        break;
    case 3: {
        const long long first = barTime(0);
        // A point older than the first bar cannot be placed. While m_dataError is set, calculat
        // and pasteLS return at once.
        if (m_stored[0].time < first || m_stored[1].time < first)
            m_dataError = true;
        sendUpdate(1, 2);
        break;
    }
    default:
        break;
    }
    RecalculateAlerts();
}

// Describes the line as price = intercept + slope * bar index and passes it on to alert
// evaluation.
void CLSLine::RecalculateAlerts()
{
    if (!alertsActive())
        return;
    recalcAlertData data {};
    double lastClose = 0;
    const int last = InitRecalcAlertData(data, lastClose);
    const int n = last + 1;
    int index[2];
    double value[2];
    for (int i = 0; i < 2; ++i) {
        // A point beyond the last bar stores its distance from that bar. With 100 bars and a
        // distance of 3 the absolute index is 3 + 100 - 1 = 102.
        index[i] = m_stored[i].beyondLast ? m_stored[i].index + n - 1 : m_stored[i].index;
        value[i] = m_stored[i].value;
    }
    // One line per alert, so that every alert is evaluated. Both points on one bar give no
    // price: every comparison with NaN is false, and time conditions still fire.
    recalcAlertLine line {};
    if (index[0] != index[1]) {
        // Points at bar 10, price 1.0 and bar 20, price 1.5 give slope 0.05 and intercept 0.5,
        // hence 2.0 at bar 30.
        line.slope = (value[1] - value[0]) / (index[1] - index[0]);
        line.intercept = value[0] - index[0] * line.slope;
    } else {
        line.slope = std::nan("");
        line.intercept = std::nan("");
    }
    std::vector<recalcAlertLine> lines(size_t(alertCount()), line);
    data.lineCount = int32_t(lines.size());
    // data only borrows this buffer, so the vector has to stay alive until recalcAlert returns.
    data.lines = lines.data();
    // Alerts are evaluated only if an end reaches the last bar or the line extends right. The last
    // price is remembered in either case.
    if (index[0] >= last || index[1] >= last || m_extendRight)
        recalcAlert(&data);
    m_lastPrice = lastClose;
}

// Moves the line to another series array. Times and values carry over; bindings and bar indexes
// are worked out again for the new bars.
void CLSLine::reBined(lsReBined* r)
{
    if (!r)
        return;
    m_owner = r->array;
    if (!buildBars(r->array) || barCount() < 1)
        return;
    for (eCandleField& binding : m_bindings)
        binding = GetCurrentBinding(m_owner, binding, true);
    lsControlPointsShapes* exchange = r->exchange;
    if (!exchange)
        return;
    if (exchange->points && exchange->countPoints >= 2) {
        for (int i = 0; i < 2; ++i) {
            exchange->points[i].time = m_stored[i].time;
            exchange->points[i].value = m_stored[i].value;
            // The same time can sit at a different index in the new array. Unless a recalculation
            // is pending, getCPShape then takes the changed index of a placed point into m_stored.
            placeTime(m_stored[i].time, exchange->points[i]);
        }
    }
    getCPShape(exchange);
}

void CLSLine::getNameLS(lsName* name)
{
    if (name && module())
        module()->getPictureLS(
            *name, module()->tr("LS0006"), QStringLiteral("Line"), QStringLiteral("pLine.png"), false);
}

void CLSLine::FillPropertiesByCurrentValues()
{
    pushPageValues();
    if (m_propertyPageOpen)
        for (int i = 0; i < 2; ++i)
            m_choosers[i]->setField(m_bindings[i]);
}

void CLSLine::RollbackPropertyChanges()
{
    if (!module() || !module()->GetSendFunction())
        return;
    // The window answers through this variable. It starts at 0, so without an answer the choosers
    // are left alone.
    int32_t open = 0;
    send(mainWindow(), PROP_AUTOSCROLL_VALUE, reinterpret_cast<ZQ_WPARAM>(&page()),
        reinterpret_cast<ZQ_LPARAM>(&open));
    if (open == 1)
        for (int i = 0; i < 2; ++i)
            m_choosers[i]->setField(m_bindings[i]);
}

void CLSLine::pushPageValues()
{
    SetProperty(-1, -1, QVariant(m_extendLeft));
    SetProperty(-1, -1, QVariant(m_extendRight));
    SetProperty(-1, -1, QVariant(m_width));
    SetProperty(-1, -1, QVariant(m_color));
    SetProperty(-1, -1, QVariant(m_pointCalculator));
    SetProperty(-1, -1, QVariant(m_candleCalculator));
    SetPropertyTypeLine(-1, -1, eCoreTypeShowPen(m_lineType));
}

// The attribute names must stay the same as in writeParameters, or saved settings silently fall
// back to the current values.
void CLSLine::readParameters(CXMLWorkData* node)
{
    readPen(node);
    m_extendLeft = node->readBool("Left_Vector", m_extendLeft);
    m_extendRight = node->readBool("Right_Vector", m_extendRight);
    m_pointCalculator = node->readBool("PointCalculator", m_pointCalculator);
    m_candleCalculator = node->readBool("CandleCalculator", m_candleCalculator);
}

void CLSLine::writeParameters(CXMLWorkData* node) const
{
    writePen(node, 2);
    node->writeBool("Left_Vector", m_extendLeft);
    node->writeBool("Right_Vector", m_extendRight);
    node->writeBool("PointCalculator", m_pointCalculator);
    node->writeBool("CandleCalculator", m_candleCalculator);
}

// Bar indexes are not written, because readState derives them from the time on whatever bars are
// loaded then.
void CLSLine::writePoints(CXMLWorkData* node) const
{
    for (int i = 0; i < 2; ++i) {
        std::unique_ptr<CXMLWorkData> point(node->createNode("ControlPoint", 1));
        if (!point)
            continue;
        point->writeDouble("Value", m_stored[i].value, 8);
        point->writeInt64("Time", m_stored[i].time);
        point->writeInteger("Binding", m_bindings[i]);
        point->writeParameters();
    }
}

void CLSLine::writeState(CXMLWorkData* node) const
{
    writeParameters(node);
    writePoints(node);
    writeAlerts(node);
    node->writeParameters();
}

void CLSLine::readState(CXMLWorkData* node)
{
    readParameters(node);
    std::unique_ptr<CXMLWorkData> point(node->getFirstNode("ControlPoint"));
    // A missing point node ends the loop, and that point keeps its former position and binding.
    for (int i = 0; i < 2 && point; ++i) {
        m_stored[i].value = point->readDouble("Value", m_stored[i].value);
        m_stored[i].time = point->readInt64("Time", m_stored[i].time);
        placeTime(m_stored[i].time, m_stored[i]);
        m_bindings[i] = eCandleField(point->readInteger("Binding", m_bindings[i]));
        m_stored[i].state = 1;
        // Keeps m_sent equal to m_stored, since getCPShape sends m_sent to the chart once a change
        // flag is set.
        CopyPosition(m_sent[i], m_stored[i]);
        if (i == 0)
            point.reset(node->getNextNode());
    }
    readAlerts(node);
    // Overrides the chart's points only when both points found a bar. Otherwise an index of -1
    // waits for calculat type 1 to fill it.
    if (m_stored[0].index != -1 && m_stored[1].index != -1)
        m_recalculated = true;
    pushPageValues();
}

void CLSLine::readUndo(void* undoData)
{
    std::unique_ptr<CXMLWorkData> work(getUndoXmlWorkData(undoData));
    if (!work)
        return;
    if (work->getCountParamsInTag() > 0)
        readState(work.get());
    // Makes the restored positions replace the chart's points in the next pass, so they are not
    // read back as a user's move.
    m_dialogChanged = true;
    sendUpdate(1, 2);
}

void CLSLine::pasteLS(CXMLWorkData* node, lsListControlPoints* target)
{
    // The copied line is placed on this series' bars.
    if (m_dataError)
        return;
    std::unique_ptr<CXMLWorkData> ls(node ? node->createNode("LineStudies", 0) : nullptr);
    if (!ls)
        return;
    readParameters(ls.get());
    const int sourcePrecision = ls->readInteger("DpaPrecis", m_precision);
    const QString sourcePeriod = ls->readString("Period", QString());
    const int sourceLength = ls->readInteger("LenPeriod", 0);

    double v[2] = { 0, 0 };
    long long t[2] = { 0, 0 };
    int idx[2] = { 0, 0 };
    std::unique_ptr<CXMLWorkData> point(ls->getFirstNode("ControlPoint"));
    for (int i = 0; i < 2 && point; ++i) {
        v[i] = point->readDouble("Value", 0);
        t[i] = point->readInt64("Time", 0);
        lsPointShape place {};
        placeTime(t[i], place);
        // Made absolute, so that subtracting two indexes gives a bar distance even when one point
        // lies beyond the last bar.
        idx[i] = place.beyondLast ? place.index + barCount() - 1 : place.index;
        m_bindings[i] = eCandleField(point->readInteger("Binding", kUnbound));
        if (i == 0)
            point.reset(ls->getNextNode());
    }
    for (lsPointShape& stored : m_stored) {
        stored.state = 1;
        stored.beyondLast = 0;
    }
    if (!target) {
        // Without a target the line keeps its copied times and values.
        for (int i = 0; i < 2; ++i)
            m_stored[i] = lsPointShape { 1, t[i], idx[i], v[i], 0 };
    } else {
        if (target->count != 2 || !target->points)
            return;
        const lsPointShape& reference = target->points[0];
        const lsPointShape& at = target->points[1];
        CCandleDataPointArray* view = bars();
        // points[0] is the reference on the copied side and points[1] the destination. A first
        // point at 1000 with reference 900 and destination 5000 lands at 5100, keeping its offset.
        long long time = t[0] + (at.time - reference.time);
        m_stored[0].index = view->findIndexForTime(time);
        m_stored[0].time = time;
        const QChar seriesPeriod = QLatin1Char(m_owner->name.period.kind);
        if (!sourcePeriod.isEmpty() && sourcePeriod.at(0) != seriesPeriod
            && sourceLength != m_owner->name.period.lenPeriod) {
            // This branch keeps the time span between the points.
            time = m_stored[0].time + (t[1] - t[0]);
            m_stored[1].index = view->findIndexForTime(time);
            m_stored[1].time = time;
        } else {
            // This branch keeps the distance in bars: 40 and 52 in the source with the first point
            // now on 200 puts the second on 212. The result has to be an existing bar.
            const int index = m_stored[0].index + (idx[1] - idx[0]);
            if (index < 0 || index >= view->getCount())
                return;
            time = barTime(index);
            m_stored[1].index = view->findIndexForTime(time);
            m_stored[1].time = time;
        }
        // Distances in points of each series, rounded to a whole point of the target.
        const double source = PowerOfTen(sourcePrecision);
        const double scale = PowerOfTen(m_precision);
        // With source precision 2 and target precision 4, a distance of 0.05 is 5 points and
        // becomes 0.0005. The second value builds on the first one's result, so the line's height
        // is also a whole number of points.
        m_stored[0].value = at.value + std::round((v[0] - reference.value) * source) / scale;
        m_stored[1].value = m_stored[0].value + std::round((v[1] - v[0]) * source) / scale;
    }
    const int last = barCount() - 1;
    for (lsPointShape& stored : m_stored) {
        // Turns absolute indexes back into the stored form: with last = 99, index 102 becomes 3
        // with beyondLast set.
        if (stored.index > last) {
            stored.index -= last;
            stored.beyondLast = 1;
        }
    }
    CopyPosition(m_sent[0], m_stored[0]);
    CopyPosition(m_sent[1], m_stored[1]);
    m_recalculated = true;
    pushPageValues();
    m_resetChartPoints = true;
    sendUpdate(1, 2);
}

void CLSLine::ShowPropertyDialog(QWidget* parent)
{
    auto* form = new Gui::LSLinePropertyWidget(nullptr, this);
    Gui::ResizableQmlFormDialog dialog(parent, form);
    // A line deleted meanwhile takes nothing from its form.
    if (dialog.exec() != QDialog::Accepted || isDeletePending())
        return;
    // The form is read while the dialog that received it is still in scope.
    m_color = QColor::fromRgb(Model::GetColorForOffset(form->colorIndex()));
    // m_dialogChanged makes getCPShape copy m_sent over m_stored, so m_sent must first hold the
    // current points, or accepting the dialog would move the line to older positions.
    for (int i = 0; i < 2; ++i) {
        m_sent[i].time = m_stored[i].time;
        m_sent[i].index = m_stored[i].index;
        m_sent[i].value = m_stored[i].value;
        m_sent[i].beyondLast = m_stored[i].beyondLast;
    }
    m_dialogChanged = true;
    sendUpdate(getCountShapes(), getCountCP());
}
