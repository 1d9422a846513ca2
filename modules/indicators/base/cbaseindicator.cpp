/*
 * Binds an input bar series to an indicator object, drives the calculation of its lines and moves
 * its settings in and out of XML, undo records and the property dialog. Calculation enters through
 * calculat, which synchronizes the input and then either resets the lines for a full pass or
 * resumes at the last processed bar; both routes end in the recalcData hook. Resuming relies on
 * m_processed, m_resumeWork and m_resumePositions describing the same earlier pass. Settings
 * travel in two layouts, a defaults node and a desktop node, whose line styles are numbered
 * differently, so each must be read by the method that mirrors its writer. Loading settings does
 * not recalculate by itself; the undo and dialog methods call calculat afterwards.
 */
#include "modules/indicators/base/cbaseindicator.h"

#include "api/dataitemmessages.h"
#include "api/windowcomponentmessages.h"
#include "common/utf16/fixedutf16.h"
#include "framework/proxies/cmainwindowmodulewrapper.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "gui/palette/palette.h"
#include "gui/qml/baseqmlform.h"
#include "gui/qml/resizableqmlformdialog.h"
#include "modules/indicators/api/indicatormessages.h"
#include "modules/indicators/base/averaginghelpers.h"
#include "modules/indicators/base/indicatorsexception.h"
#include "modules/indicators/context/indicatorscontext.h"
#include "modules/indicators/forms/propertywidgets.h"

#include <QColor>
#include <QWidget>

#include <algorithm>
#include <cstring>

using namespace Common::DataArray;

namespace {

// Size in UTF-16 units of the fixed name and text fields filled here; longer text is cut rather
// than rejected.
constexpr int kTextUnits = 255;
// The most level values written into a coreHorizontLine record.
constexpr int kLevelCapacity = 100;

IndicatorsContext* StudyModule()
{
    return IndicatorsContext::Instance();
}

// Joins prefix and number, so "DPA" and 3 give "DPA3". Callers use constData() of the temporary
// inside the same call expression, which keeps the bytes alive until that call returns; a stored
// pointer would dangle.
QByteArray NumberedName(const char* prefix, int number)
{
    return QByteArray(prefix) + QByteArray::number(number);
}

} // namespace

// No lines exist after construction, so until CreateLine is called HasLines is false and calculat
// returns 1. m_processed at 0 makes the first update a full pass.
CBaseIndicator::CBaseIndicator(void* owner, coreNameInstrument&, zqDataPointArray* input,
    coreCalcCallback callback, Indicators::Type type)
    : m_work(5)
    , m_resumeWork(5)
    , m_type(type)
    , m_owner(owner)
    , m_input(std::make_unique<CCandleDataPointArray>(owner, input))
    , m_callback(callback)
    , m_lastSystemNumber(-1)
    , m_loaded(false)
    , m_depth(1000)
    , m_saveAsDefault(false)
    , m_processed(0)
{
}

CBaseIndicator::~CBaseIndicator() = default;

CCoreModuleWrapper* CBaseIndicator::GetCoreModuleWrapper()
{
    return StudyModule()->GetCoreModuleWrapper();
}

CMainWindowModuleWrapper* CBaseIndicator::GetMainWindowModuleWrapper()
{
    return StudyModule()->GetMainWindowModuleWrapper();
}

void CBaseIndicator::LogError(const QString& text)
{
    IndicatorsContext::Instance()->LogError(text);
}

CBaseIndicator::Line* CBaseIndicator::CreateLine(void* owner, const QString& name)
{
    return CreateLine(owner, name, int(sizeof(coreCalcDpa)), 1000);
}

// m_lines owns the line and the caller gets a plain pointer. The pointer stays valid when more
// lines are added, because the vector moves the unique_ptr and not the line itself. Creation order
// is also the index order of the positions given to recalcData.
CBaseIndicator::Line* CBaseIndicator::CreateLine(
    void* owner, const QString& name, int pointSize, int capacity)
{
    coreNameInstrument key;
    // Clears the whole key, so the fields besides the name are zero and not stack leftovers.
    std::memset(&key, 0, sizeof(key));
    Common::SetFixedUtf16Text(static_cast<void*>(key.name), kTextUnits, name, Common::FixedOverflow::Cut);
    m_lines.push_back(std::make_unique<Line>(owner, key, pointSize, capacity));
    return m_lines.back().get();
}

// The emptiness test is needed because all_of is true for an empty list; the callers use front()
// or index the lines right after this check.
bool CBaseIndicator::HasLines() const
{
    return !m_lines.empty()
        && std::all_of(m_lines.begin(), m_lines.end(), [](const auto& l) { return bool(l); });
}

// Ticks are told from other series by kind 'I' with length 0; kind 'I' with a length of 5, for
// instance, is not a tick series.
bool CBaseIndicator::IsTickSeries() const
{
    const namePeriod period = m_input->getDataPointArray()->name.period;
    return period.kind == 'I' && period.lenPeriod == 0;
}

void CBaseIndicator::copyDataIndicator(CBaseIndicator*) { }

// Only the first array is used, and a missing one leaves the current input and lines as they are.
// The steps depend on their order: the new input is bound first, because setPrecis may take the
// precision from it, and the calculation comes last so that it sees the reset fields.
void CBaseIndicator::setBaseData(coreAddOwnerDpa* inputs)
{
    if (!inputs || inputs->count <= 0 || !inputs->arrays || !inputs->arrays[0])
        return;
    try {
        zqDataPointArray* array = inputs->arrays[0];
        m_input = std::make_unique<CCandleDataPointArray>(m_owner, array);
        // The old count belongs to the previous series; kept, it could let an update resume in the
        // middle of unrelated bars.
        m_processed = 0;
        inicFieldValue();
        setPrecis();
        calculat(1);
    } catch (const IndicatorsException& e) {
        // Reached for failures in the binding and preparation steps; calculat handles its own
        // IndicatorsException and does not pass it on.
        LogError(QStringLiteral("Error Memo in <CBaseIndicator::setBaseData>"));
        LogError(QString::fromUtf8(e.what()));
    }
}

// Mode 0 updates from the last processed bar, mode 1 recalculates everything, and another mode
// only synchronizes the input and returns 0. The result is 1 when ValidateTest refuses. An
// IndicatorsException is logged and ends as 0, while exceptions of other types pass through to the
// caller.
int CBaseIndicator::calculat(unsigned mode)
{
    try {
        if (!ValidateTest())
            return 1;
        if (mode == 0)
            return updateLastValue();
        if (mode == 1)
            return recalcAllData();
        return 0;
    } catch (const IndicatorsException& e) {
        LogError(QString::fromUtf8(e.what()));
        return 0;
    }
}

bool CBaseIndicator::ValidateTest()
{
    // Must come before the bar count is read, since both calculation routes size their work from
    // m_input->getCount().
    m_input->synchronize();
    return HasLines();
}

// Empties every line, drops the resume state and computes the bars inside the depth window. The
// stop and start commands bracket the resets and go to the first line only. With no bars, or with
// ticks the kind skips, it returns 0 with the lines left empty.
int CBaseIndicator::recalcAllData()
{
    if (!HasLines())
        return 1;
    Line* first = m_lines.front().get();
    first->setStopCommand(0);
    // Leaves room for 300 points more than there are bars: 1200 bars ask for 1500 points.
    const int points = m_input->getCount() + 300;
    // Entries added here have a null buffer pointer, so a line without an earlier record cannot
    // match it and takes the full reset in StartLineAnew.
    m_lineRooms.resize(m_lines.size());
    for (size_t k = 0; k < m_lines.size(); ++k)
        StartLineAnew(*m_lines[k], m_lineRooms[k], points);
    first->setStartCommand(0);
    // Nothing in this class raises the count again, so that falls to the kind's recalcData. While
    // it stays 0, each update comes back to a full pass.
    m_processed = 0;
    // Positions of an earlier pass would point past the ends of the emptied lines.
    m_resumePositions.clear();
    if (m_input->getCount() <= 0 || (SkipsTickSeries() && IsTickSeries()))
        return 0;
    m_work.inicData();
    // Each line starts writing at its own point 0, even when the first computed bar is further on:
    // with 1200 bars and a depth of 1000, bar 200 is the first one computed.
    std::vector<int> positions(m_lines.size(), 0);
    return recalcData(GetOffsetForDepth(), positions);
}

// Takes the buffer address and sizes as they are now. The address is kept for comparison only and
// is not read through later.
CBaseIndicator::LineRoom CBaseIndicator::RoomOf(const Line& line)
{
    return { line.getDataPointArray()->points, line.getAllocatedPoints(), line.GetCapacity(),
        line.getGrowStep() };
}

void CBaseIndicator::StartLineAnew(Line& line, LineRoom& last, int points)
{
    // A line still as the last start left it (the same buffer, room for the same points) is only
    // emptied: every point the pass reads is written again first, and clearing the old bytes
    // after the count is a second pass over the whole buffer that nothing reads.
    const LineRoom now = RoomOf(line);
    // All conditions must hold for the reuse. A line allocated for 1500 points is reused while the
    // input has 1200 bars, but at 1201 bars the request is 1501 and the buffer is set up again. A
    // bound line is not reused either.
    if (!line.isBound() && now.points && now.points == last.points && now.allocated == points
        && now.allocated == last.allocated && now.capacity == last.capacity
        && now.growStep == last.growStep) {
        line.getDataPointArray()->count = 0;
        return;
    }
    line.ReInicMemoForData(points, false);
    // Recorded after the reset, so that the next start compares with the buffer the line really
    // has now.
    last = RoomOf(line);
}

// Computes the last processed bar again along with any new ones, because that bar may have changed
// since. With 500 bars processed and 501 present it starts at index 499 and covers bars 499 and
// 500.
int CBaseIndicator::updateLastValue()
{
    const int count = m_input->getCount();
    if (count <= 0)
        return 0;
    // Nothing computed yet, or the history lost bars: the depth window starts anew.
    if (m_processed <= 0 || count < m_processed || !CanResume())
        return recalcAllData();
    // Works on a copy: recalcData receives the positions by mutable reference, and MarkResume may
    // replace m_resumePositions during the pass.
    std::vector<int> positions = m_resumePositions;
    // Without one recorded position per line, each line rewrites its last point. This fits the
    // CanResume rule that every line has a point for the last bar; an empty line starts at 0.
    if (positions.size() != m_lines.size()) {
        positions.clear();
        for (const auto& line : m_lines)
            positions.push_back(std::max(0, line->getCount() - 1));
    }
    // m_work already contains the last bar, so going on from it would count that bar twice. The
    // saved copy is from just before it.
    m_work = m_resumeWork;
    return recalcData(std::max(0, m_processed - 1), positions);
}

// On entry list->count is the room in the caller's array, on return the number of lines reported.
// The arrays still belong to the lines. A kind that overrides getCountOutDpa must not return more
// than m_outLines holds.
int CBaseIndicator::getInfoAboutDpa(coreListCreateData* list)
{
    const int n = getCountOutDpa();
    if (!list || !list->arrays || list->count < n)
        return 1;
    for (int i = 0; i < n; ++i)
        list->arrays[i] = m_outLines[size_t(i)]->getDataPointArray();
    list->count = n;
    return 0;
}

// Reports an empty list; kinds with linked outputs override it.
int CBaseIndicator::getListTypeShow(coreListIndicatorLinks* list)
{
    if (list) {
        list->count = 0;
        list->list = nullptr;
    }
    return 0;
}

int CBaseIndicator::getInfoAboutHorizontalLine(coreHorizontLine* record)
{
    if (!record)
        return 1;
    record->output = m_controlLine.getNumberOut();
    // Keeps the low 24 bits of the colour and drops what is above them.
    record->color = int32_t(m_controlLine.getColor() & 0xFFFFFFu);
    // With 130 levels only the first 100 are reported, and count says 100, so the reader does not
    // go past the values written.
    const int count = std::min(m_controlLine.size(), kLevelCapacity);
    record->count = count;
    for (int i = 0; i < count; ++i) {
        const double v = m_controlLine[i];
        // Copies by byte offset, which works whatever alignment the values have inside the record.
        std::memcpy(reinterpret_cast<unsigned char*>(record) + offsetof(coreHorizontLine, values)
                + size_t(i) * sizeof(double),
            &v, sizeof(v));
    }
    return 0;
}

// Only flags the update; the caller has to recalculate, as ApplyPropertyDialog does for
// ZQ_UPDATE_ALL. An unchanged depth leaves a kind set by an earlier step untouched.
void CBaseIndicator::SetDepth(int depth, coreTypeUpdateDpa& update)
{
    if (depth != m_depth) {
        m_depth = depth;
        update.kind = ZQ_UPDATE_ALL;
    }
}

// Index of the first bar to compute. A depth of -1 means the whole history; otherwise 1200 bars at
// depth 1000 give 200, and 800 bars give 0.
int CBaseIndicator::GetOffsetForDepth() const
{
    if (m_depth == -1)
        return 0;
    const int count = m_input->getCount();
    return count > m_depth ? count - m_depth : 0;
}

// The answer follows the current bar count: at depth 1000 the first index is 200 with 1200 bars
// and 201 with 1201. It is therefore not a fixed mark between updates.
bool CBaseIndicator::isFirstIndex(unsigned index) const
{
    return m_depth == -1 ? index == 0 : int(index) == GetOffsetForDepth();
}

// Returns -1 when the core gives no number, whatever the failed call left in the variable.
int CBaseIndicator::GetDpaSystemNumber() const
{
    int number = -1;
    if (!GetCoreModuleWrapper()->CoreGetDpaSystemNumber(m_owner, number))
        return -1;
    return number;
}

int CBaseIndicator::AddOwnerDpa(coreAddOwnerDpa& record) const
{
    return GetCoreModuleWrapper()->CoreAddOwnerDpa(m_owner, record) ? 0 : 1;
}

// A missing key yields 1000 and not the depth held so far; only a null node keeps the current
// value.
int CBaseIndicator::ReadDepthParam(CXMLWorkData* node)
{
    if (node)
        m_depth = node->readInteger("CalcDepth", 1000);
    return m_depth;
}

void CBaseIndicator::WriteDepthParam(CXMLWorkData* node) const
{
    if (node)
        node->writeInteger("CalcDepth", m_depth);
}

AveragingTypes CBaseIndicator::ReadAveragingType(CXMLWorkData* node, const char* key, AveragingTypes def)
{
    return AveragingTypeFromInt(
        node ? node->readInteger(key, AveragingTypeToInt(def)) : AveragingTypeToInt(def));
}

void CBaseIndicator::WriteAveragingType(CXMLWorkData* node, const char* key, AveragingTypes type)
{
    if (node)
        node->writeInteger(key, AveragingTypeToInt(type));
}

// Each current value serves as the default, so a key absent from the node leaves that setting as
// it was. Both pointers must be valid; the Serialize callers check them.
void CBaseIndicator::readZqDpaParam(CXMLWorkData* node, zqDataPointArray* array)
{
    array->colorUp = node->readInteger("ColorUp", array->colorUp);
    array->colorDown = node->readInteger("ColorDw", array->colorDown);
    array->typeShowDataPoint = node->readInteger("TypeShowDataPoint", array->typeShowDataPoint);
    array->typePen = node->readInteger("TypePen", array->typePen);
    array->weight = node->readInteger("Weight", array->weight);
    array->typeSimpleShow = node->readInteger("TypeSimpleShow", array->typeSimpleShow);
    array->typeBorder = node->readDouble("TypeBorder", array->typeBorder);
}

void CBaseIndicator::writeZqDpaParam(CXMLWorkData* node, const zqDataPointArray* array)
{
    node->writeInteger("ColorUp", array->colorUp);
    node->writeInteger("ColorDw", array->colorDown);
    node->writeInteger("TypeShowDataPoint", array->typeShowDataPoint);
    node->writeInteger("TypePen", array->typePen);
    node->writeInteger("Weight", array->weight);
    node->writeInteger("TypeSimpleShow", array->typeSimpleShow);
    node->writeDouble("TypeBorder", array->typeBorder, 8);
    node->writeParameters();
}

// Number -1 stands for the core's own number of the array, anything else is used as given. Number
// 2 reads the child "DPA2".
int CBaseIndicator::SerializeLoadZqDataPointArray(CXMLWorkData* node, zqDataPointArray* array, int number)
{
    if (!node || !array)
        return 1;
    if (number == -1)
        GetCoreModuleWrapper()->CoreGetNumberPointArray(array, number);
    std::unique_ptr<CXMLWorkData> child(node->createNode(NumberedName("DPA", number).constData(), 0));
    if (!child)
        return 1;
    readZqDpaParam(child.get(), array);
    return 0;
}

int CBaseIndicator::SerializeSaveZqDataPointArray(CXMLWorkData* node, zqDataPointArray* array, int number)
{
    if (!node || !array)
        return 1;
    if (number == -1)
        GetCoreModuleWrapper()->CoreGetNumberPointArray(array, number);
    std::unique_ptr<CXMLWorkData> child(node->createNode(NumberedName("DPA", number).constData(), 0));
    if (!child)
        return 1;
    writeZqDpaParam(child.get(), array);
    return 0;
}

// The flag picks both the set of lines and their numbering: all reported lines under core numbers
// for desktops, or PersistedLines counted from 1 for defaults. WriteLineStyles makes the same
// choice, and the two must change together. Reordering PersistedLines would give saved styles to
// other lines.
void CBaseIndicator::ReadLineStyles(CXMLWorkData& node, bool coreNumbers)
{
    const std::vector<Line*> lines = coreNumbers ? m_outLines : PersistedLines();
    for (size_t i = 0; i < lines.size(); ++i)
        SerializeLoadZqDataPointArray(&node, lines[i]->getDataPointArray(), coreNumbers ? -1 : int(i) + 1);
}

void CBaseIndicator::WriteLineStyles(CXMLWorkData& node, bool coreNumbers) const
{
    const std::vector<Line*> lines = coreNumbers ? m_outLines : PersistedLines();
    for (size_t i = 0; i < lines.size(); ++i)
        SerializeSaveZqDataPointArray(&node, lines[i]->getDataPointArray(), coreNumbers ? -1 : int(i) + 1);
}

int CBaseIndicator::SerializeSave(CXMLWorkData* node, coreAddOwnerDpa* inputs)
{
    if (!node || !inputs)
        return 1;
    std::unique_ptr<CXMLWorkData> base(node->createNode("BaseData", 0));
    if (!base)
        return 1;
    base->writeInteger("BaseDataCount", inputs->count);
    CCoreModuleWrapper* core = GetCoreModuleWrapper();
    for (int i = 1; i <= inputs->count; ++i) {
        std::unique_ptr<CXMLWorkData> entry(base->createNode(NumberedName("BaseData", i).constData(), 0));
        if (!entry)
            return 1;
        zqDataPointArray* array = inputs->arrays ? inputs->arrays[i - 1] : nullptr;
        // The empty entry still exists, so the numbers of the following entries match their place
        // in inputs.
        if (!array)
            continue;
        void* item = array->item;
        coreSzNode ref {};
        entry->fillNodeData(ref);
        core->CoreSaveRequestDpa(item, ref);
        // The core is given the node first; its parameters are then read back before this entry's
        // own are added and written.
        entry->readParameters();
        entry->writeDpaInfo(array);
        entry->writeParameters();
        // The node reference is filled again after the write, for the second request to the core.
        entry->fillNodeData(ref);
        core->CoreSaveRequest(item, ref);
    }
    base->writeParameters();
    return 0;
}

// Rebuilds the input items and stores the arrays found in inputs->arrays, which the caller
// provides with room for inputs->count pointers. A missing BaseData node is no error and returns
// 0, so callers also have to check the slot, as SerializeState does.
int CBaseIndicator::SerializeLoad(CXMLWorkData* node, coreAddOwnerDpa* inputs)
{
    if (!node || !inputs)
        return 0;
    std::unique_ptr<CXMLWorkData> base(node->getFirstNode("BaseData"));
    if (!base)
        return 0;
    const int n = base->readInteger("BaseDataCount", 0);
    CCoreModuleWrapper* core = GetCoreModuleWrapper();
    // Bounded by both the saved count and the caller's room: 3 saved entries with room for 1 read
    // just the first.
    for (int i = 0; i < n && i < inputs->count; ++i) {
        std::unique_ptr<CXMLWorkData> entry(base->getFirstNode(NumberedName("BaseData", i + 1).constData()));
        if (!entry)
            return 1;
        coreszNodeDpa tree {};
        entry->fillNodeData(tree.node);
        core->CoreLoadRequestDpa(m_owner, tree);
        coreDemandsIndicator demands;
        int line = -1;
        if (entry->readDpaInfo(&demands, &line) != 0 || !demands.owner)
            return 1;
        core->CoreCreateDpaItem(demands);
        void* item = demands.item;
        if (!item)
            return 1;
        coreSzNode ref {};
        entry->fillNodeData(ref);
        core->CoreLoadRequest(item, ref);
        zqDataPointArray* found = nullptr;
        // Here the first field carries the number of the wanted line, not a length, and the second
        // points to a single result slot.
        coreListCreateData list { line, &found };
        core->CoreGetOutDatarrayByNumber(item, list);
        if (!found)
            return 1;
        inputs->arrays[i] = found;
    }
    return 0;
}

int CBaseIndicator::Serialize(CXMLWorkData* xml, int load)
{
    return SerializeState(xml, load, true);
}

// Handles the desktop layout in both directions; withInput matters only on load. Loading applies
// styles and parameters first, then the input, and refreshes the precision at the end. It leaves
// the line points alone, so the caller recalculates when that is needed.
int CBaseIndicator::SerializeState(CXMLWorkData* xml, int load, bool withInput)
{
    if (!xml || !HasLines())
        return 1;
    std::unique_ptr<CXMLWorkData> node(xml->createNode(DesktopNodeName(), 0));
    if (!node)
        return 1;
    if (load) {
        const int number = GetDpaSystemNumber();
        // A repeated load for the same system number changes nothing and returns 0.
        // corePasteFromUndo resets the remembered number to get past this check.
        if (number == m_lastSystemNumber)
            return 0;
        ReadLineStyles(*node, true);
        ReadDesktopParams(*node);
        ReadDepthParam(node.get());
        m_controlLine.readData(node.get());
        m_lastSystemNumber = number;
        if (withInput) {
            zqDataPointArray* arrays[1] = { nullptr };
            coreAddOwnerDpa inputs { 1, arrays };
            // The input is optional: without a usable one the loaded settings still stand and the
            // current binding is kept.
            if (SerializeLoad(node.get(), &inputs) == 0 && arrays[0])
                AddOwnerDpa(inputs);
        }
        setPrecis();
        return 0;
    }
    WriteLineStyles(*node, true);
    WriteDesktopParams(*node);
    WriteDepthParam(node.get());
    node->writeParameters();
    m_controlLine.writeData(node.get());
    zqDataPointArray* arrays[1] = { m_input->getBoundArray() };
    coreAddOwnerDpa inputs { 1, arrays };
    SerializeSave(node.get(), &inputs);
    return 0;
}

// Despite the names, WriteStartParam carries values from the XML into this object and
// SaveStartParam carries them out to the XML.
void CBaseIndicator::setStartParam()
{
    IndicatorsContext* module = StudyModule();
    CXMLWorkData* defaults = module->getDefaultXml();
    if (!defaults)
        return;
    WriteStartParam(defaults);
    module->saveDefaultXml(defaults);
}

void CBaseIndicator::saveStartParam()
{
    IndicatorsContext* module = StudyModule();
    CXMLWorkData* defaults = module->getDefaultXml();
    if (!defaults)
        return;
    SaveStartParam(defaults);
    defaults->writeParameters();
    module->saveDefaultXml(defaults);
}

void CBaseIndicator::WriteStartParam(CXMLWorkData* xml)
{
    if (!HasLines())
        return;
    // Runs before the XML checks, so a missing or empty node still leaves the lines with their
    // default look. It also supplies the values that ReadLineStyles keeps for absent keys.
    SetLineDefaults();
    if (!xml)
        return;
    std::unique_ptr<CXMLWorkData> node(xml->createNode(DefaultsNodeName(), 0));
    // A node without parameters counts as no saved defaults, and the kind's parameters stay as
    // they are.
    if (!node || node->getCountParamsInTag() <= 0)
        return;
    ReadParams(*node);
    ReadDepthParam(node.get());
    m_controlLine.readData(node.get());
    ReadLineStyles(*node, false);
}

void CBaseIndicator::SaveStartParam(CXMLWorkData* xml)
{
    if (!HasLines() || !xml)
        return;
    std::unique_ptr<CXMLWorkData> node(xml->createNode(DefaultsNodeName(), 0));
    if (!node)
        return;
    WriteParams(*node);
    WriteDepthParam(node.get());
    node->writeParameters();
    m_controlLine.writeData(node.get());
    WriteLineStyles(*node, false);
}

QWidget* CBaseIndicator::GetIndicatorPropertyWidget(QWidget* parent, Indicators::Type type)
{
    return Gui::CreatePropertyWidget(parent, this, type);
}

int CBaseIndicator::ShowPropertyDialog(QWidget* parent)
{
    auto* form = qobject_cast<Gui::BaseQmlForm*>(GetIndicatorPropertyWidget(nullptr, m_type));
    // Without a form there is nothing to show; the dialog is not run empty.
    if (!form)
        return 1;
    Gui::ResizableQmlFormDialog dialog(parent, form);
    // 0 only when the user leaves the form without applying it.
    return dialog.exec() == QDialog::Accepted ? 1 : 0;
}

// An index out of range and a colour outside the palette both give 0, so 0 alone does not prove
// that the colour was found.
int CBaseIndicator::GetLineColorIndex(int outLine) const
{
    if (outLine < 0 || outLine >= int(m_outLines.size()))
        return 0;
    const auto colour = uint32_t(m_outLines[size_t(outLine)]->getDataPointArray()->colorUp) & 0xFFFFFFu;
    return std::max(0, Model::GetOffsetForColor(static_cast<unsigned long>(colour)));
}

// Only raises the update kind, so several calls can share one record: from 14, a value of 20 asks
// for a recalculation, and a later unchanged period does not withdraw it.
void CBaseIndicator::ApplyPeriod(int& member, int value, coreTypeUpdateDpa& update)
{
    if (value >= 1 && value != member) {
        member = value;
        update.kind = ZQ_UPDATE_ALL;
    }
}

// Does not touch the update record: a colour alone needs a redraw, not a new calculation.
void CBaseIndicator::ApplyColor(Line* line, int index)
{
    zqDataPointArray* array = line->getDataPointArray();
    array->colorUp = int32_t(Model::GetColorForOffset(index));
    array->colorDown = array->colorUp;
}

void CBaseIndicator::ApplyPropertyIndicator(const Gui::BaseData*, coreTypeUpdateDpa&) { }

int CBaseIndicator::ApplyPropertyDialog(const Gui::BaseData* data)
{
    // Must run before the form's values are applied, because the undo record saves the parameters
    // as they are at this moment.
    coreCreateUndoStart();
    coreTypeUpdateDpa update { ZQ_UPDATE_DISPLAY, 0, 0 };
    ApplyPropertyIndicator(data, update);
    zqwcChangeShow change;
    std::memset(&change, 0, sizeof(change));
    // The record is zeroed and the last byte is left out of the copy, so the text stays
    // terminated.
    std::strncpy(change.text, "Change Indicator", sizeof(change.text) - 1);
    if (update.kind == ZQ_UPDATE_ALL)
        calculat(1);
    if (m_saveAsDefault) {
        // Runs after the new values are applied, so these become the defaults; the flag works for
        // one apply only.
        saveStartParam();
        m_saveAsDefault = false;
    }
    GetMainWindowModuleWrapper()->ZqWindowComponentChangeShow(change);
    return GetCoreModuleWrapper()->CoreUpdateDpa(m_owner, update) ? 0 : 1;
}

// Opens an undo step in the core and stores the current settings in it as a tree: OwnerAction and
// ObjAction name the parties, OwnerData holds the parameters. Without a serializer the tree is
// left out, but an opened step is still closed.
void CBaseIndicator::coreCreateUndoStart()
{
    IndicatorsContext* module = StudyModule();
    coreCreateUndo record;
    // Zeroing makes the later tests of record.record and record.serializer meaningful, as they are
    // null unless the core fills them.
    std::memset(&record, 0, sizeof(record));
    coreFullNamePathDpa path;
    QString fullName;
    GetCoreModuleWrapper()->CoreGetFullnameDpa(m_owner, path, fullName);
    QString name = module->tr("in0281", "");
    if (!fullName.isEmpty())
        name += QLatin1Char(' ') + fullName;
    Common::SetFixedUtf16Text(static_cast<void*>(record.name), kTextUnits, name, Common::FixedOverflow::Cut);
    record.ownerInterface = module->GetEventInterface();
    record.ownerObject = this;
    if (!GetCoreModuleWrapper()->CoreCreateUndoStart(record) || !record.record)
        return;
    if (record.serializer) {
        CXMLWorkData root(module->GetCoreHandle(), record.serializer, "UndoNode", module->GetSendFunction());
        if (std::unique_ptr<CXMLWorkData> owner { root.createNode("OwnerAction", 0) }) {
            if (std::unique_ptr<CXMLWorkData> face { owner->createNode("Interface", 0) }) {
                face->writeString("FInterface", "Windowcomponent");
                face->writeString("FName", "StudyCalcModule");
                face->writeString("FProvider", "QUORVEL");
                face->writeParameters();
            }
            owner->readParameters();
            owner->writeInteger("CodeUndo", 1);
            owner->writeParameters();
        }
        if (std::unique_ptr<CXMLWorkData> object { root.createNode("ObjAction", 0) }) {
            if (std::unique_ptr<CXMLWorkData> face { object->createNode("Interface", 0) }) {
                face->writeString("FInterface", "Indicators");
                face->writeString("FName", fullName);
                face->writeString("FProvider", "QUORVEL");
                face->writeParameters();
            }
        }
        // Written in the defaults layout, which coreCreateUndoRead reads back with
        // WriteStartParam. The copy and paste methods use the same node name with the desktop
        // layout, so the two pairs cannot be mixed.
        if (std::unique_ptr<CXMLWorkData> data { root.createNode("OwnerData", 0) })
            SaveStartParam(data.get());
    }
    GetCoreModuleWrapper()->CoreCreateUndoStop(record.record);
}

// Restores the parameters saved by coreCreateUndoStart, recalculates and closes the step. The core
// is asked only to redisplay, since the lines are already computed here.
void CBaseIndicator::coreCreateUndoRead(coreUndoStart* start)
{
    IndicatorsContext* module = StudyModule();
    if (start->serializer) {
        CXMLWorkData root(module->GetCoreHandle(), start->serializer, "UndoNode", module->GetSendFunction());
        if (std::unique_ptr<CXMLWorkData> data { root.createNode("OwnerData", 0) })
            WriteStartParam(data.get());
    }
    calculat(1);
    coreTypeUpdateDpa update { ZQ_UPDATE_DISPLAY, 0, 0 };
    GetCoreModuleWrapper()->CoreUpdateDpa(m_owner, update);
    GetCoreModuleWrapper()->CoreUndoStop(start->record);
}

// Saves the full desktop state, including the reference to the input, for corePasteFromUndo to
// load.
void CBaseIndicator::coreCopyFromUndo(coreUndoAtom* item)
{
    IndicatorsContext* module = StudyModule();
    if (!item->serializer)
        return;
    CXMLWorkData root(module->GetCoreHandle(), item->serializer, "UndoNode", module->GetSendFunction());
    if (std::unique_ptr<CXMLWorkData> data { root.createNode("OwnerData", 0) })
        SerializeState(data.get(), 0, true);
}

// The remembered number is set to -2 because GetDpaSystemNumber returns -1 on failure, and a
// remembered -1 would then stop the load.
void CBaseIndicator::corePasteFromUndo(coreUndoAtom* item)
{
    IndicatorsContext* module = StudyModule();
    if (!item->serializer)
        return;
    CXMLWorkData root(module->GetCoreHandle(), item->serializer, "UndoNode", module->GetSendFunction());
    if (std::unique_ptr<CXMLWorkData> data { root.createNode("OwnerData", 0) }) {
        // A restore applies whatever desktop was loaded before. The input stays bound as it is;
        // an item made again by the undo has none, and takes the one the memo names.
        m_lastSystemNumber = -2;
        SerializeState(data.get(), 1, !m_input || !m_input->getBoundArray());
    }
    // SerializeState restores settings only, so the lines still show the old ones until this pass.
    calculat(1);
    coreTypeUpdateDpa update { ZQ_UPDATE_ALL, 0, 0 };
    GetCoreModuleWrapper()->CoreUpdateDpa(m_owner, update);
}

// Takes the source's parameters first, then binds the same input, because setBaseData calculates
// at once with whatever parameters are set. A source without a bound input changes nothing here.
void CBaseIndicator::exCopyData(CBaseIndicator* source)
{
    if (!source || !source->m_input || !source->m_input->getBoundArray())
        return;
    zqDataPointArray* arrays[1] = { source->m_input->getBoundArray() };
    coreAddOwnerDpa inputs { 1, arrays };
    copyDataIndicator(source);
    setBaseData(&inputs);
}

// Pairs lines by creation order and stops at the shorter list, so extra lines on either side keep
// their look.
void CBaseIndicator::CopyLineStyles(const CBaseIndicator& source)
{
    const size_t n = std::min(m_lines.size(), source.m_lines.size());
    for (size_t i = 0; i < n; ++i) {
        zqDataPointArray* to = m_lines[i]->getDataPointArray();
        const zqDataPointArray* from = source.m_lines[i]->getDataPointArray();
        to->colorUp = from->colorUp;
        to->colorDown = from->colorDown;
        to->typeShowDataPoint = from->typeShowDataPoint;
        to->typePen = from->typePen;
        to->weight = from->weight;
        to->typeSimpleShow = from->typeSimpleShow;
    }
}

// Reads the input bound at the time of the call, so it has to run again after a rebind, as
// setBaseData does through setPrecis.
void CBaseIndicator::SetLinePrecision(std::initializer_list<Line*> lines, int digits, bool period)
{
    const zqDataPointArray* input = m_input->getDataPointArray();
    for (Line* line : lines) {
        line->setPrecis(digits == -1 ? input->precision : digits);
        if (period)
            line->getDataPointArray()->name.period = input->name.period;
    }
}

void CBaseIndicator::SetLineStyle(Line* line, int typeShow, int simpleShow, double border, unsigned color,
    int pen, int weight, int placement)
{
    zqDataPointArray* array = line->getDataPointArray();
    array->typeShowDataPoint = typeShow;
    array->typeSimpleShow = simpleShow;
    array->typeBorder = border;
    array->colorUp = int32_t(color);
    array->colorDown = int32_t(color);
    array->typePen = pen;
    array->weight = weight;
    array->indicatorParam2 = placement;
    // Ties the array to the indicator's item; SerializeSave reads this field to find the item
    // behind an array.
    array->item = m_owner;
}

// The buffer's size cannot be checked here: the caller must provide all 255 units, even for a
// short text.
void CBaseIndicator::CopyParamsText(const QString& text, char16_t* buffer)
{
    if (!buffer)
        return;
    Common::SetFixedUtf16Text(static_cast<void*>(buffer), kTextUnits, text, Common::FixedOverflow::Cut);
}
