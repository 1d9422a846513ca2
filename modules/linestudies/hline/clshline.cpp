/*
 * Keeps a horizontal line as one stored point and turns it into a shape for the chart. getCPShape
 * is the centre: it swaps the chart's control point with m_stored, lets a pending price or a
 * restore request override the chart, and fills the shape with its price title. calculat,
 * readUndo, pasteLS and the property dialog change the state or set such a request and then call
 * sendUpdate, while reBined calls getCPShape itself. XML keeps the pen, the price and the time;
 * the bar index is worked out again from the time.
 */
#include "modules/linestudies/hline/clshline.h"

#include "api/undomessages.h"
#include "common/series/ccandledatapointarray.h"
#include "common/text/fixedcopy.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/palette/palette.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/linestudies/context/linestudiescontext.h"
#include "modules/linestudies/forms/lshlinepropertywidget.h"
#include "modules/linestudies/pages/commonpropertiesgroupwidget.h"
#include "modules/linestudies/pages/hlineparameterspage.h"
#include "services/properties/commonpropertystorage.h"
#include "services/widgets/properties/linesproperties.h"

#include <cmath>
#include <cstring>
#include <memory>

using Common::DataArray::CCandleDataPointArray;

namespace {

constexpr int kPriceTitleFlags = 17;

} // namespace

CLSHLine::CLSHLine(LineStudiesContext* module, zqDataPointArray* series, long background)
    : CLSPriceLine(module, series, background)
{
    InitProperty();
    buildBars(series);
}

void CLSHLine::InitProperty()
{
    auto levels = module() ? module()->GetProvider<levels::LevelsManager>() : nullptr;
    if (levels && levels->CurrentLevel() >= 5) {
        propertyProvider().AddGroup(
            2, hline_parameters::CParametersPage::Factory(module()->tr("C0029Param")));
        propertyProvider().GetProperties().SetProperty<double>(2, 10, double(m_stored.value));
        propertyProvider().OnPropertyChanged(2, 10);
    }
    addPenPage(module() ? module()->tr("C0020HLine") : QString(), 8);
}

void CLSHLine::getCountOutShape(lsSizeOutShape* out)
{
    // Asks for room for one double, which getCPShape copies into shapes[0].data; the size here and
    // the memcpy there must change together.
    countOneShape(out, int(sizeof(double)));
}

int CLSHLine::getCPShape(lsControlPointsShapes* s)
{
    // The last bar's time comes from the bar view.
    if (const int refused = startShape(s))
        return refused;
    lsPointShape* a = s->points;
    lsPointShape* b = s->outPoints;
    const int count = a ? s->countPoints : 0;
    if (count > 0 && a[count - 1].state == 1)
        m_ready = true;
    for (int i = 0; i < count; ++i) {
        if (a[i].index < 0)
            s->error = 2;
    }
    if (count != 1 || barCount() < 1)
        return 0;

    // Taken before the flag is cleared below, because the milestone check further down still has
    // to know that this pass restored the point.
    const bool restoring = m_restorePoint;
    // The stored point wins when a restore was asked for or when a placed point comes without a
    // time; otherwise the chart's point is the newer one.
    if ((a[0].state == 1 && a[0].time <= 0) || m_restorePoint) {
        CopyPosition(a[0], m_stored);
        m_restorePoint = false;
    }
    if (a[0].index < 0)
        CopyPosition(a[0], m_stored);

    s->countOutPoints = 1;
    const lsPointShape before = m_stored;
    if (b) {
        b[0] = a[0];
        if (a[0].state == 1) {
            m_stored.state = 1;
            CopyPosition(m_stored, a[0]);
            // A pending price waits until the point is placed (state 1), then goes into m_stored,
            // b[0] and a[0] alike, and is used up. With 1.25 pending and 1.30 from the chart, all
            // three end at 1.25.
            if (m_pendingValueSet) {
                m_stored.value = m_pendingValue;
                b[0].value = m_pendingValue;
                a[0].value = m_pendingValue;
                m_pendingValueSet = false;
            }
        }
    }
    // A milestone only for a point that really moved, never for the restored one.
    if (!restoring && !SamePosition(before, m_stored)) {
        Common::CopyFixed(m_change.text, "Change CP");
        send(mainWindow(), ZQ_WINDOW_COMPONENT_CHANGE_SHOW, reinterpret_cast<ZQ_WPARAM>(&m_change), 0);
    }

    NormalizeControlPoints(s);
    if (s->countShapes == 1 && s->shapes && b) {
        fillShape(s->shapes[0], b[0]);
        a[0] = b[0];
        if (s->shapes[0].data) {
            const double value = b[0].value;
            std::memcpy(s->shapes[0].data, &value, sizeof value);
        }
    }
    CorrectControlPoints(s);
    if (b)
        SetProperty(-1, -1, QVariant(double(b[0].value)));
    return 0;
}

void CLSHLine::fillShape(lsShape& shape, const lsPointShape& b)
{
    std::memset(&shape.titles[2], 0, sizeof shape.titles[2]);
    shape.penStyle = m_lineType;
    shape.kind = lsShapeKindPrice;
    shape.object = this;
    shape.color = int32_t(m_color.rgba());
    shape.penColor = int32_t(m_color.rgba());
    std::memset(shape.name, 0, sizeof shape.name);
    Common::CopyFixed(shape.name, "HLine");
    shape.dataCount = 1;
    shape.width = m_width;
    lsTitle& price = shape.titles[1];
    price.position = 1;
    price.flags = kPriceTitleFlags;
    std::memset(price.text, 0, sizeof price.text);
    Common::CopyFixed(price.text, DoubleToString(m_precision, b.value).toLatin1().constData());
}

void CLSHLine::calculat(unsigned type)
{
    // A reload that finds the series empty (a desk loaded before its data) is done with the
    // first bars that come: until then the chart has no point to draw the line at.
    if (barCount() < 1) {
        m_reloadPending = m_reloadPending || type == 1;
        return;
    }
    // The postponed reload replaces whatever type arrives now: type 1 with no bars sets the flag,
    // and a later type 3 with 50 bars then runs as type 1.
    if (m_reloadPending) {
        m_reloadPending = false;
        type = 1;
    }
    switch (type) {
    // A line older than the first bar is pulled onto it: with bar 0 at time 500, a stored time of
    // 400 becomes 500.
    case 3: {
        const long long first = barTime(0);
        if (m_stored.time < first) {
            m_stored.time = first;
            placeTime(m_stored.time, m_stored);
        }
        sendUpdate(1, 1);
        break;
    }
    case 1:
        // The bars may differ under the same time, so the position is found anew; the flag then
        // makes the next getCPShape push it to the chart instead of taking the chart's old point.
        placeTime(m_stored.time, m_stored);
        m_restorePoint = true;
        sendUpdate(1, 1);
        break;
    default:
        break;
    }
    RecalculateAlerts();
}

void CLSHLine::reBined(lsReBined* r)
{
    if (!r)
        return;
    m_owner = r->array;
    if (!buildBars(r->array) || barCount() < 1)
        return;
    lsControlPointsShapes* exchange = r->exchange;
    if (!exchange)
        return;
    if (exchange->points && exchange->countPoints >= 1) {
        // The stored time is the anchor across the change of bars; the point needs its new
        // position before getCPShape reads it.
        exchange->points[0].time = m_stored.time;
        exchange->points[0].value = m_stored.value;
        placeTime(m_stored.time, exchange->points[0]);
    }
    getCPShape(exchange);
}

void CLSHLine::getNameLS(lsName* name)
{
    if (name && module())
        module()->getPictureLS(*name, module()->tr("C0020HLine"), QStringLiteral("Horizontal Line"),
            QStringLiteral("hLine.png"), false);
}

void CLSHLine::FillPropertiesByCurrentValues()
{
    pushPageValues();
}

void CLSHLine::pushPageValues()
{
    SetProperty(-1, -1, QVariant(m_width));
    SetProperty(-1, -1, QVariant(m_color));
    SetPropertyTypeLine(-1, -1, eCoreTypeShowPen(m_lineType));
}

void CLSHLine::readParameters(CXMLWorkData* node)
{
    readPen(node);
}

void CLSHLine::writeParameters(CXMLWorkData* node) const
{
    writePen(node, 1);
}

void CLSHLine::writePoints(CXMLWorkData* node) const
{
    std::unique_ptr<CXMLWorkData> point(node->createNode("ControlPoint", 1));
    if (!point)
        return;
    point->writeDouble("Value", m_stored.value, 8);
    point->writeInt64("Time", m_stored.time);
    point->writeParameters();
}

void CLSHLine::writeState(CXMLWorkData* node) const
{
    writeParameters(node);
    writePoints(node);
    node->writeParameters();
}

void CLSHLine::readState(CXMLWorkData* node)
{
    readParameters(node);
    std::unique_ptr<CXMLWorkData> point(node->getFirstNode("ControlPoint"));
    if (point) {
        // The current values serve as defaults, so an attribute missing from the node leaves that
        // part of the point unchanged.
        m_stored.value = point->readDouble("Value", m_stored.value);
        m_stored.time = point->readInt64("Time", m_stored.time);
    }
    placeTime(m_stored.time, m_stored);
    m_stored.state = 1;
    pushPageValues();
}

void CLSHLine::readUndo(void* undoData)
{
    std::unique_ptr<CXMLWorkData> work(getUndoXmlWorkData(undoData));
    if (!work)
        return;
    if (work->getCountParamsInTag() > 0)
        readState(work.get());
    // Made pending so that the next getCPShape doesn't take back the price the chart still holds.
    m_pendingValue = m_stored.value;
    m_pendingValueSet = true;
    sendUpdate(1, 1);
}

void CLSHLine::pasteLS(CXMLWorkData* node, lsListControlPoints* target)
{
    // The copied line is placed on this series' bars.
    if (m_dataError)
        return;
    std::unique_ptr<CXMLWorkData> ls(node ? node->createNode("LineStudies", 0) : nullptr);
    if (!ls)
        return;
    readParameters(ls.get());
    const int sourcePrecision = ls->readInteger("DpaPrecis", m_precision);
    double v = 0;
    long long t = 0;
    int index = 0;
    std::unique_ptr<CXMLWorkData> point(ls->getFirstNode("ControlPoint"));
    if (point) {
        v = point->readDouble("Value", 0);
        t = point->readInt64("Time", 0);
        lsPointShape place {};
        placeTime(t, place);
        // Beyond the last bar, place.index counts from that bar; here it becomes a plain index.
        // With 100 bars, 3 beyond gives 3 + 100 - 1 = 102, which the end of this method turns back
        // into 3.
        index = place.beyondLast ? place.index + barCount() - 1 : place.index;
    }
    if (!target) {
        m_stored = lsPointShape { 1, t, index, v, 0 };
    } else {
        // The target must bring exactly two points: the reference the copy was measured from, then
        // the place to paste at.
        if (target->count != 2 || !target->points)
            return;
        const lsPointShape reference = target->points[0];
        const lsPointShape at = target->points[1];
        // The line keeps its distance from the reference, in time and in price points. From
        // precision 2 to precision 4, a price of 1.25 against a reference of 1.20 is 5 points, so
        // it lands 0.0005 above at.value.
        long long time = t + (at.time - reference.time);
        m_stored.state = 1;
        m_stored.index = bars()->findIndexForTime(time);
        m_stored.time = time;
        m_stored.beyondLast = 0;
        // The distance in points of each series, rounded to a whole point of the target.
        m_stored.value = at.value
            + std::round((v - reference.value) * PowerOfTen(sourcePrecision)) / PowerOfTen(m_precision);
    }
    const int last = barCount() - 1;
    if (m_stored.index > last) {
        m_stored.index -= last;
        m_stored.beyondLast = 1;
    }
    m_restorePoint = true;
    pushPageValues();
    m_resetChartPoints = true;
    sendUpdate(1, 1);
}

void CLSHLine::ShowPropertyDialog(QWidget* parent)
{
    auto* form = new Gui::LSHLinePropertyWidget(nullptr, this);
    Gui::ResizableQmlFormDialog dialog(parent, form);
    // A line deleted meanwhile takes nothing from its form.
    if (dialog.exec() != QDialog::Accepted || isDeletePending())
        return;
    m_color = QColor::fromRgb(Model::GetColorForOffset(form->colorIndex()));
    // This form changes only the colour; the pending price holds the line at its level whatever
    // value the chart's point brings.
    m_pendingValue = m_stored.value;
    m_pendingValueSet = true;
    sendUpdate(getCountShapes(), getCountCP());
}
