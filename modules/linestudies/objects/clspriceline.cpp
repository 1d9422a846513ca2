/*
 * Holds the behaviour a price line shares for saving, copying, undo and shape requests. Subclasses
 * supply writeState, readState, writeParameters and writePoints; the functions here obtain the XML
 * node, decide whether it is cleared, and call those hooks. The constructor only stores the series
 * pointer, so buildBars has to run before the bars and the series' precision are there. The data
 * error that buildBars sets or lifts is what startShape later reports to the chart.
 */
#include "modules/linestudies/objects/clspriceline.h"

#include "api/undomessages.h"
#include "common/series/ccandledatapointarray.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/palette/palette.h"
#include "modules/linestudies/context/linestudiescontext.h"
#include "modules/linestudies/pages/commonpropertiesgroupwidget.h"
#include "services/properties/commonpropertystorage.h"
#include "services/widgets/properties/linesproperties.h"

#include <cmath>
#include <memory>

using Common::DataArray::CCandleDataPointArray;

CLSPriceLine::CLSPriceLine(LineStudiesContext* module, zqDataPointArray* series, long background)
    : CBaseClassLS(module, module ? module->interfaceHandle() : nullptr, background)
    , m_owner(series)
    , m_color(QColor::fromRgb(Model::GetColorForOffset(5)))
{
    // Derives the first selection colour; inside the constructor the call reaches this class's
    // version even where a subclass overrides it.
    setFocus(false, background);
}

void CLSPriceLine::setFocus(bool focused, long background)
{
    m_focused = focused;
    const QColor colour = QColor::fromRgb(QRgb(background));
    // The alpha in the background value is ignored and the result is opaque: 0xFFFFFF gives black,
    // 0x102030 gives (239, 223, 207).
    m_selectionColor = QColor(255 - colour.red(), 255 - colour.green(), 255 - colour.blue(), 255);
}

bool CLSPriceLine::buildBars(zqDataPointArray* series)
{
    // The old view goes first, so a rejected series leaves no bars of the previous one behind.
    setBars(nullptr);
    // Only a series of bar points can be viewed as bars.
    if (!series || series->pointSize != int(sizeof(coreCalcDpa))) {
        m_dataError = true;
        return false;
    }
    setBars(std::make_unique<CCandleDataPointArray>(series));
    m_precision = series->precision;
    m_dataError = false;
    return true;
}

void CLSPriceLine::serializeLS(CXMLWorkData* node, FormOfSerialization form)
{
    std::unique_ptr<CXMLWorkData> ls(node ? node->createNode("LineStudies", 0) : nullptr);
    if (!ls)
        return;
    // Only a save clears the node; any other form has to read what it holds.
    if (form == FormSave) {
        ls->clearNode();
        writeState(ls.get());
    } else {
        readState(ls.get());
    }
}

void CLSPriceLine::writeUndo(void* undoData, void* stop)
{
    // Without undo data only the stop is sent; when the data yields no node, the method leaves
    // before the stop.
    if (undoData) {
        std::unique_ptr<CXMLWorkData> work(getUndoXmlWorkData(undoData));
        if (!work)
            return;
        work->clearNode();
        writeState(work.get());
    }
    if (stop && module())
        send(module()->GetCoreHandle(), CORE_CREATE_UNDO_STOP, reinterpret_cast<ZQ_WPARAM>(stop), 0);
}

void CLSPriceLine::copyLS(CXMLWorkData* node)
{
    std::unique_ptr<CXMLWorkData> ls(node ? node->createNode("LineStudies", 0) : nullptr);
    if (!ls)
        return;
    ls->clearNode();
    writeParameters(ls.get());
    ls->writeInteger("DpaPrecis", m_precision);
    // The kind is a single character and needs a terminator to be written as a string; without an
    // owner the string is empty.
    const char letter[2] = { m_owner ? m_owner->name.period.kind : '\0', '\0' };
    ls->writeString("Period", letter);
    ls->writeInteger("LenPeriod", m_owner ? m_owner->name.period.lenPeriod : 0);
    writePoints(ls.get());
    ls->writeParameters();
}

void CLSPriceLine::readPen(CXMLWorkData* node)
{
    // The current pen values are passed as fallbacks, so an old pen survives attributes that are
    // absent.
    m_color = node->readColor("Color", m_color);
    m_width = node->readInteger("Width", m_width);
    m_lineType = node->readInteger("LineType", m_lineType);
}

void CLSPriceLine::writePen(CXMLWorkData* node, int controlPoints) const
{
    node->writeInteger("CountCP", controlPoints);
    node->writeColor("Color", m_color);
    node->writeInteger("Width", m_width);
    node->writeInteger("LineType", m_lineType);
}

void CLSPriceLine::addPenPage(const QString& lineName, int property)
{
    // The page is registered under group 4, the group the property is added to below; the two
    // numbers must stay equal.
    propertyProvider().AddGroup(
        4, CommonData::CommonPropertiesGroupWidget::Factory(module() ? module()->tr("LS0205") : QString()));
    // The lines property of the dialog pages; its edits do not reach the line.
    auto lines = std::make_shared<CommonData::LinesProperties>(module() ? module()->tr("LS0206") : QString());
    lines->AddLine(lineName, m_width, m_color, eCoreTypeShowPen(m_lineType));
    lines->SetEditEnabled(false, true, false);
    propertyProvider().GetProperties().AddProperty(4, property, CommonData::CommonPropertyStorage(lines));
}

void CLSPriceLine::countOneShape(lsSizeOutShape* out, int size)
{
    if (!out)
        return;
    // The count is set even without a sizes array, so a caller can ask for it before providing
    // one.
    out->count = 1;
    if (out->sizes)
        out->sizes[0] = int32_t(size);
}

int CLSPriceLine::getIndexColor() const
{
    const int offset = Model::GetOffsetForColor(m_color);
    // A colour outside the palette and the colour at offset 0 therefore give the same answer.
    return offset < 0 ? 0 : offset;
}

void CLSPriceLine::CopyPosition(lsPointShape& to, const lsPointShape& from)
{
    to.time = from.time;
    to.index = from.index;
    to.value = from.value;
    to.beyondLast = from.beyondLast;
}

bool CLSPriceLine::SamePosition(const lsPointShape& a, const lsPointShape& b)
{
    // Values are compared exactly, without tolerance; points that differ only in state count as
    // the same position.
    return a.time == b.time && a.index == b.index && a.value == b.value && a.beyondLast == b.beyondLast;
}

double CLSPriceLine::PowerOfTen(int digits)
{
    // Four digits give 10000; a negative number is taken as 0 and gives 1.
    return std::pow(10.0, digits < 0 ? 0 : digits);
}

int CLSPriceLine::startShape(lsControlPointsShapes* s)
{
    if (!s || (!s->points && !s->outPoints))
        return -1;
    // Tested before the reset, so a line with a data error keeps its reset pending.
    if (m_dataError) {
        s->error = 1;
        return 1;
    }
    if (m_resetChartPoints && s->points) {
        for (int i = 0; i < s->countPoints; ++i)
            s->points[i] = lsPointShape { 1, 0, 0, 0, 0 };
        // Dropped only after points were cleared; a request with output points alone leaves the
        // flag set.
        m_resetChartPoints = false;
    }
    return 0;
}
