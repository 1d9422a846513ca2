/*
 * Keeps one line of a chart layer in step with its data point array, converts between times and
 * bar indexes, hosts line studies and writes the line to XML. CreatePrimitive attaches an array
 * and takes its pens; SyncInternalData then derives the drawing type and the names, and
 * RefreshExName repeats that when better names may have arrived. Area, widget and module are all
 * reached through the layer, so a line without one skips the steps that need them. The lookups by
 * time rest on a binary search and need the bars in ascending time.
 */
#include "modules/chart/lines/crprimitive.h"

#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "common/utf16/fixedutf16.h"
#include "framework/levels/levelsmanager.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/chart/api/chartmessages.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/data/crmtime.h"
#include "modules/chart/data/period.h"
#include "modules/chart/groups/crindicator.h"
#include "modules/chart/linestudy/crlinestudy.h"
#include "modules/chart/properties/levelproperties.h"
#include "modules/chart/sign/cstsign.h"
#include "modules/chart/widget/crgraphwidget.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <memory>

namespace {
constexpr int kReservedPositions = 1024;
constexpr int kDescriptionLimit = 255;
// The per-level chart switch that draws instrument lines as a filled area.
constexpr int kAreaChartGroup = 0;
constexpr int kAreaChartId = 7;

QString Utf16(const char16_t* text, size_t capacity)
{
    return Common::FixedUtf16Text(text, capacity);
}

// The length stops at the capacity, so a field filled to its last byte without a terminator is
// read whole and no further.
QString Latin(const char* text, size_t capacity)
{
    return QString::fromLocal8Bit(text, qsizetype(strnlen(text, capacity)));
}

// Level 0 stands for a lack of module or levels manager; it matches neither of the levels that
// have the special tick rule.
int UserLevel(const ChartContext* module)
{
    if (!module)
        return 0;
    auto levels = module->GetProvider<levels::LevelsManager>();
    return levels ? levels->CurrentLevel() : 0;
}
} // namespace

// A line made without a layer or module gets unique id 0; the point value stays at -FLT_MAX until
// an array is attached.
CRPrimitive::CRPrimitive(int globalIndex, CRGraphLayer* layer, int lineNumber)
    : m_lineNumber(lineNumber)
    , m_layer(layer)
    , m_pointValue(-FLT_MAX)
    , m_uniqueId(layer && layer->Context() ? layer->Context()->NextId() : 0)
    , m_objectId(globalIndex)
{
    // Zeroed names and a zero shortForm make the first SyncInternalData with an array ask the core
    // for the names.
    std::memset(&m_exData, 0, sizeof m_exData);
    m_positions.reserve(kReservedPositions);
}

// QObject cannot be copied, so the bases start fresh, without a parent, and the state is carried
// over by hand. The unique id is copied too, so source and copy write the same one to XML.
CRPrimitive::CRPrimitive(const CRPrimitive& source)
    : QObject(nullptr)
    , CRMDataLine()
    , m_lineNumber(source.m_lineNumber)
    , m_layer(source.m_layer)
    , m_pointValue(source.m_pointValue)
    , m_uniqueId(source.m_uniqueId)
    , m_objectId(source.m_objectId)
{
    CopyFields(source);
    HostCopiesOf(source);
}

CRPrimitive& CRPrimitive::operator=(const CRPrimitive& source)
{
    // Without this test a self-assignment would host a second copy of the line's own unparked
    // studies.
    if (this == &source)
        return *this;
    m_lineNumber = source.m_lineNumber;
    m_layer = source.m_layer;
    m_pointValue = source.m_pointValue;
    m_uniqueId = source.m_uniqueId;
    m_objectId = source.m_objectId;
    CopyFields(source);
    // The studies it hosted stay with it; the source's objects join them.
    HostCopiesOf(source);
    return *this;
}

// Serves both copy construction and assignment; a new member has to be added here, or in both
// callers, to survive a copy. Source and copy refer to the same array.
void CRPrimitive::CopyFields(const CRPrimitive& source)
{
    Create(source.GetDpa());
    m_displayName = source.m_displayName;
    m_exData = source.m_exData;
    m_description = source.m_description;
    m_namedByArray = source.m_namedByArray;
    m_group = source.m_group;
    m_positions = source.m_positions;
    m_selected = source.m_selected;
    m_visible = source.m_visible;
    // The array's item wins over the stored handle, because SyncExNameData asks the core for names
    // by this handle.
    m_handle = source.GetDpa() ? static_cast<void*>(source.GetDpa()->item) : source.m_handle;
    m_colorDown = source.m_colorDown;
    m_colorUp = source.m_colorUp;
    m_width = source.m_width;
    m_penType = source.m_penType;
    m_levelColor = source.m_levelColor;
    m_type = source.m_type;
    m_levels = source.m_levels;
    m_sysTester = source.m_sysTester;
    m_orderInLayer = source.m_orderInLayer;
    m_firstBarTime = source.m_firstBarTime;
    m_pointCount = source.m_pointCount;
    m_selectedNewsPos = source.m_selectedNewsPos;
}

// Parked studies are the source's own: only the hosted ones are copied.
void CRPrimitive::HostCopiesOf(const CRPrimitive& source)
{
    for (const CRLineStudy* study : CRLineStudy::OfPrimitive(&source))
        if (!study->IsParked() && study->GetObject())
            new CRLineStudy(this, study->GetInterface(), study->GetObject());
}

// Types 0 to 6 index the table, so type 5 gives 8; a type outside it, such as 7 or -1, gives 0.
int CRPrimitive::GetViewSize(int type)
{
    static const int kSizes[] = { 1, 2, 4, 8, 4, 8, 255 };
    return type >= 0 && type < int(sizeof kSizes / sizeof kSizes[0]) ? kSizes[type] : 0;
}

// Inserts at pos by moving the later studies: with A, B, C and pos 1, the new one joins behind C,
// then B and C are attached again, giving A, new, B, C. A pos that is negative or past the end
// appends.
void CRPrimitive::AddLineStudy(CRLineStudy* ls, int pos)
{
    if (!ls || (ls->GetPrimitive() == this && ls->parent() == this))
        return;
    // Taken before the new study joins, so the list holds just the earlier ones.
    std::vector<CRLineStudy*> after = CRLineStudy::OfPrimitive(this);
    if (pos >= 0 && pos < int(after.size()))
        after.erase(after.begin(), after.begin() + pos);
    else
        after.clear();
    ls->SetHost(this);
    // Children keep their order: the ones from pos on go behind the new one.
    for (CRLineStudy* study : after) {
        // Detaching first is needed because Qt leaves a child where it is when given the parent it
        // already has.
        study->setParent(nullptr);
        study->setParent(this);
    }
}

// An index out of range is ignored. Deleting moves the later studies down by one, so an index kept
// from before no longer fits.
void CRPrimitive::DeleteLineStudy(int i)
{
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(this);
    if (i < 0 || i >= int(studies.size()))
        return;
    delete studies[size_t(i)];
    if (m_visible)
        if (CRGraphWidget* widget = GetWidget())
            widget->InvalidatePicture();
}

// Looks the address up among this line's own studies, so a study hosted elsewhere is left alone.
void CRPrimitive::DeleteLineStudy(const CRLineStudy* ls)
{
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(this);
    const auto it = std::find(studies.begin(), studies.end(), ls);
    if (it != studies.end())
        DeleteLineStudy(int(it - studies.begin()));
}

// Detaches the study instead of deleting it; without a parent it has no Qt owner, so the caller
// must delete it or host it again. An index out of range answers null.
CRLineStudy* CRPrimitive::DeleteLineStudyFromList(int i)
{
    const std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(this);
    if (i < 0 || i >= int(studies.size()))
        return nullptr;
    studies[size_t(i)]->setParent(nullptr);
    return studies[size_t(i)];
}

// Goes from the last study to the first over a separate list, which the deletions do not disturb.
// Each study is marked released before its delete.
void CRPrimitive::SafeDeleteLS()
{
    std::vector<CRLineStudy*> studies = CRLineStudy::OfPrimitive(this);
    for (auto study = studies.rbegin(); study != studies.rend(); ++study) {
        (*study)->SetReleased();
        delete *study;
    }
}

// Studies that are still children are deleted by the QObject base after this body has run.
CRPrimitive::~CRPrimitive()
{
    m_group = nullptr;
    m_layer = nullptr;
}

CRGraphArea* CRPrimitive::GetArea() const
{
    return m_layer ? m_layer->GetArea() : nullptr;
}

CRGraphWidget* CRPrimitive::GetWidget() const
{
    return m_layer ? m_layer->GetWidget() : nullptr;
}

ChartContext* CRPrimitive::Context() const
{
    return m_layer ? m_layer->Context() : nullptr;
}

// Zero means either the first place or a line the layer does not hold, so the answer is no proof
// of membership; GetIndicatorPos answers -1 when nothing is found.
int CRPrimitive::GetIndex() const
{
    if (!m_layer)
        return 0;
    const int i = m_layer->FindPrimitive(this);
    return i < 0 ? 0 : i;
}

int CRPrimitive::GetIndicatorPos() const
{
    if (!m_group)
        return -1;
    for (int i = 0; i < m_group->GetCount(); ++i) {
        if ((*m_group)[i] == this)
            return i;
    }
    return -1;
}

// A null array is still passed on to Create, but the pens and point value keep their earlier
// values.
void CRPrimitive::CreatePrimitive(zqDataPointArray* array)
{
    Create(array);
    TakePointCount();
    if (!array)
        return;
    m_colorUp = QColor::fromRgb(QRgb(array->colorUp));
    m_colorDown = QColor::fromRgb(QRgb(array->colorDown));
    m_penType = array->typePen;
    m_width = array->weight;
    // The smallest price step: a precision of 2 gives 0.01.
    m_pointValue = float(std::pow(10.0, -array->precision));
}

// Case counts, and both names must end together: \"EUR\" against \"EURUSD\" stops at index 3,
// where a terminator meets 'U', and fails. Names alike for 255 units count as equal without
// looking further.
bool CRPrimitive::NameIs(const char16_t* name) const
{
    if (!name || !GetDpa())
        return false;
    const char16_t* own = GetDpa()->name.name;
    size_t i = 0;
    for (; i < 255 && own[i] && name[i]; ++i) {
        if (own[i] != name[i])
            return false;
    }
    return i == 255 || own[i] == name[i];
}

// Kind 'I' is measured in minutes, and length 0 marks the tick series.
bool CRPrimitive::IsTickTimeFrame() const
{
    return GetDpa() && GetDpa()->name.period.kind == 'I' && GetDpa()->name.period.lenPeriod == 0;
}

// Presets the name slot with the array's own name, then hands the record to the core to fill.
// Without a send function the record stays as it was.
void CRPrimitive::SyncExNameData()
{
    ChartContext* module = Context();
    if (!GetDpa() || !module || !module->GetSendFunction())
        return;
    std::memcpy(m_exData.name, GetDpa()->name.name, sizeof m_exData.name);
    module->GetSendFunction()(module->GetCoreHandle(), CORE_GET_EXNAME_DPA,
        reinterpret_cast<ZQ_WPARAM>(m_handle), reinterpret_cast<ZQ_LPARAM>(&m_exData));
}

void CRPrimitive::RefreshExName()
{
    // A leading slash arises when the first name was empty and a second one followed, so such a
    // line counts as unnamed.
    if (m_displayName.isEmpty() || m_displayName.startsWith(QLatin1Char('/'))) {
        SyncExNameData();
        SyncInternalData();
        return;
    }
    if (!m_namedByArray)
        return;
    // The owner's names may come later (after a dealing login); the line re-syncs only then.
    SyncExNameData();
    // The choice between alias and name must match the one in SyncInternalData, or the test would
    // look at a slot the display name does not use.
    const bool root = m_group && m_group->IsRoot();
    const QString text = Utf16(root ? m_exData.alias : m_exData.name, 255);
    if (!text.isEmpty() && text != QStringLiteral("\\"))
        SyncInternalData();
}

// Order matters here: the type comes from the array's show code, the names follow, and the root
// rule at the end can still override the type.
void CRPrimitive::SyncInternalData()
{
    zqDataPointArray* array = GetDpa();
    if (!array)
        return;
    m_colorDown = QColor::fromRgb(QRgb(array->colorDown));
    m_colorUp = QColor::fromRgb(QRgb(array->colorUp));
    m_penType = array->typePen;
    m_width = array->weight;
    m_pointValue = float(std::pow(10.0, -array->precision));

    const int level = UserLevel(Context());
    const int show = array->typeShowDataPoint;
    // Tested ahead of the tick rule, so news on a tick series remains news.
    if (show == 12) {
        m_type = PRIMITIVE_NEWS;
    } else if (IsTickTimeFrame() && (level == 1 || level == 2)) {
        // At levels 1 and 2 a tick series has two looks: show code 11 gives the area, and other
        // codes, candles included, give the tick line.
        m_type = show == 11 ? PRIMITIVE_AREA : PRIMITIVE_TICK_LINE;
    } else {
        switch (show) {
        case 1:
            m_type = PRIMITIVE_CANDLES;
            break;
        case 2:
            m_type = PRIMITIVE_OHLC;
            break;
        case 3:
            m_type = PRIMITIVE_CLOSE_LINE;
            break;
        case 4:
            // A simple show value other than 0, 1 or 2 leaves the earlier type in place.
            if (array->typeSimpleShow == 0)
                m_type = PRIMITIVE_INDICATOR;
            else if (array->typeSimpleShow == 1)
                m_type = PRIMITIVE_HISTOGRAM;
            else if (array->typeSimpleShow == 2)
                m_type = PRIMITIVE_DOTS;
            break;
        case 5:
            m_type = PRIMITIVE_RANGE_BOXES;
            break;
        case 6:
            m_type = PRIMITIVE_RANGE_ONLY;
            break;
        case 7:
            m_type = PRIMITIVE_DOTS;
            break;
        case 8:
            m_type = PRIMITIVE_VALUE_DOTS;
            break;
        case 10:
            m_type = PRIMITIVE_NOT_PAINTED;
            break;
        case 11:
            m_type = PRIMITIVE_AREA;
            break;
        // An unlisted show code also keeps the type the line already had.
        default:
            break;
        }
    }

    const QString period = hlp::Period::ToString(array->name.period);
    const QString viewType = Latin(array->name.type, sizeof array->name.type);
    const bool root = m_group && m_group->IsRoot();
    // With shortForm set, the alias alone serves as name and description, and the core is not
    // asked again.
    if (m_exData.shortForm == 0) {
        const char16_t* slot = root ? m_exData.alias : m_exData.name;
        QString text = Utf16(slot, 255);
        if (text.isEmpty() || text == QStringLiteral("\\")) {
            // The slot points into m_exData, so reading it again after the request sees the core's
            // answer. A lone backslash counts as no name.
            SyncExNameData();
            text = Utf16(slot, 255);
        }
        // A core that names nothing leaves the slot empty; the array's own name stands in.
        m_namedByArray = text.isEmpty() || text == QStringLiteral("\\");
        if (m_namedByArray)
            text = Utf16(array->name.name, 255);
        const QString second = Utf16(m_exData.secondName, 255);
        // Names \"A\" and \"B\" give \"A/B\", then the period and view type after spaces; an empty
        // second name drops its slash.
        m_displayName = text + (second.isEmpty() ? QString() : QStringLiteral("/") + second)
            + QStringLiteral(" ") + period + QStringLiteral(" ") + viewType;
        m_description = Utf16(m_exData.description, 255).left(kDescriptionLimit);
    } else {
        m_namedByArray = false;
        const QString alias = Utf16(m_exData.alias, 255);
        m_displayName = alias + QStringLiteral(" ") + period + QStringLiteral(" ") + viewType;
        m_description = alias;
    }

    // Runs last on purpose: for a root line, news mode or the level flag beats whatever type was
    // chosen above.
    if (root) {
        CRGraphWidget* widget = GetWidget();
        if ((widget && widget->IsShowNewsMode())
            || Graph::LevelProperties::Flag(level, kAreaChartGroup, kAreaChartId))
            m_type = PRIMITIVE_AREA;
    }
}

// Clearing keeps the vector's memory, so refilling it seldom allocates. A vector taken over from
// another line can have less room, and the swap restores the reserve.
void CRPrimitive::ClearPos()
{
    m_positions.clear();
    if (m_positions.capacity() < size_t(kReservedPositions)) {
        std::vector<int> fresh;
        fresh.reserve(kReservedPositions);
        m_positions.swap(fresh);
    }
}

// The answer -1 covers both an index out of range and a stored position of -1.
int CRPrimitive::GetPos(int i) const
{
    return i >= 0 && i < int(m_positions.size()) ? m_positions[size_t(i)] : -1;
}

// Searches backwards for the last bar with a position: { 5, 9, -1 } gives 1, and a list with none
// gives -1.
int CRPrimitive::GetLastSignedTimePos() const
{
    for (int i = int(m_positions.size()) - 1; i >= 0; --i) {
        if (m_positions[size_t(i)] != -1)
            return i;
    }
    return -1;
}

// Seconds per bar, at least nominally: a 5-minute series gives 300, a month counts as 30 days and
// a year as 365. Ticks give 1 and not 0, because the index differences divide by this.
int CRPrimitive::GetTimeStep() const
{
    if (!GetDpa())
        return 1;
    const namePeriod& period = GetDpa()->name.period;
    switch (period.kind) {
    case 'I':
        return period.lenPeriod == 0 ? 1 : period.lenPeriod * 60;
    case 'D':
        return 86400;
    case 'W':
        return 604800;
    case 'M':
        return 2592000;
    case 'Y':
        return 31536000;
    default:
        return 1;
    }
}

// The length goes both ways: kind 'I' overwrites it with its minutes, while other kinds keep the
// caller's value and turn just 0 into 1.
eDateType CRPrimitive::GetTimeInterval(int& length) const
{
    const char kind = GetDpa() ? GetDpa()->name.period.kind : 0;
    if (kind == 'I') {
        length = GetDpa()->name.period.lenPeriod == 0 ? 1 : GetDpa()->name.period.lenPeriod;
        return DATE_INTRADAY;
    }
    if (length == 0)
        length = 1;
    switch (kind) {
    case 'D':
        return DATE_DAY;
    case 'W':
        return DATE_WEEK;
    case 'M':
        return DATE_MONTH;
    case 'Y':
        return DATE_YEAR;
    default:
        return DATE_NONE;
    }
}

// Counts elapsed steps, not stored bars, so gaps in the history count too. The division drops the
// remainder: 450 seconds at a 300-second step give 1.
int CRPrimitive::GetIndexDiffByTime(long t1, long t2) const
{
    return int((t2 - t1) / GetTimeStep());
}

// Goes through virtual times, so either index may lie outside the stored bars.
int CRPrimitive::GetIndexDiffByIndex(int i1, int i2) const
{
    return (GetIndexVirtualTime(i2) - GetIndexVirtualTime(i1)) / GetTimeStep();
}

// Finds the first bar not earlier than t, or the bar count if there is none. Bars below or at lo
// are earlier than t and those from hi on are not, with -1 and the count as outer marks. For times
// 10, 20, 30 and t = 20, mid 1 moves hi to 1, mid 0 moves lo to 0, and 1 is the answer.
int CRPrimitive::LowerBound(long t) const
{
    int lo = -1;
    int hi = GetDataPointCount();
    while (lo + 1 < hi) {
        const int mid = lo + int(std::trunc((hi - lo) * 0.5 + 0.5));
        if (GetTime(mid) < t)
            lo = mid;
        else
            hi = mid;
    }
    return hi;
}

// Takes the first bar at or after t, not the closer one: with bars at 100 and 200, t = 110 answers
// 1. Past the end it answers the last bar, and 0 for an empty series.
int CRPrimitive::GetTimeNearestIndex(long t) const
{
    const int count = GetDataPointCount();
    if (count <= 0)
        return 0;
    const int hi = LowerBound(t);
    return hi == count ? hi - 1 : hi;
}

// Continues the index past the last bar as if bars kept coming. With last index 9 at time 1000,
// one-minute bars and t = 1130, the steps 1060, 1120 and 1180 lead to 12.
int CRPrimitive::GetTimeVirtualIndex(long t) const
{
    const int count = GetDataPointCount();
    if (count <= 0)
        return 0;
    const int last = count - 1;
    int b = std::min(LowerBound(t), last);
    if (b != last)
        return b;
    long time = GetTime(last);
    if (time >= t || time < 0)
        return last;
    const namePeriod& period = GetDpa()->name.period;
    long step = 0;
    switch (period.kind) {
    case 'I':
        // Ticks are extended by a minute per bar, as in GetIndexVirtualTime, although GetTimeStep
        // counts them as one second.
        step = period.lenPeriod == 0 ? 60 : long(period.lenPeriod) * 60;
        break;
    case 'D':
        step = 86400;
        break;
    case 'W':
        step = 604800;
        break;
    case 'M':
    case 'Y':
        // Step stays 0 here, which sends the loop to calendar arithmetic, since months and years
        // vary in length.
        break;
    default:
        return last;
    }
    while (time < t) {
        if (step > 0) {
            time += step;
        } else {
            const int next
                = period.kind == 'M' ? CRMTime(int(time)).IncMonth(1) : CRMTime(int(time)).IncYear(1);
            // A calendar step that does not move forward would keep the loop running forever.
            if (next <= time)
                break;
            time = next;
        }
        ++b;
    }
    return b;
}

// Stored bars answer their own time; outside them the time is extrapolated from the last or first
// bar. An empty series answers 0.
int CRPrimitive::GetIndexVirtualTime(int i) const
{
    const int count = GetDataPointCount();
    if (count <= 0)
        return 0;
    if (i >= 0 && i < count)
        return GetTime(i);
    const namePeriod& period = GetDpa()->name.period;
    const bool ahead = i >= count;
    const int base = ahead ? GetTime(count - 1) : GetTime(0);
    const int length = period.lenPeriod == 0 ? 1 : period.lenPeriod;
    if (base < 0 && (period.kind == 'I' || period.kind == 'D' || period.kind == 'W'))
        return -1;
    // Bars are counted from the base: with 10 bars, index 11 lies 2 steps after the last one and
    // index -2 lies 2 before the first.
    const int k = ahead ? i - count + 1 : i;
    switch (period.kind) {
    case 'I':
        return base + k * length * 60;
    case 'D':
        return base + 86400 * k;
    case 'W':
        return base + 604800 * k;
    case 'M':
        return CRMTime(base).IncMonth(k);
    case 'Y':
        return CRMTime(base).IncYear(k);
    default:
        return 0;
    }
}

void CRPrimitive::UpdateXScale()
{
    if (GetDataPointCount() <= 0)
        return;
    const int first = GetTime(0);
    CRGraphWidget* widget = GetWidget();
    // A first bar older than the remembered one means that history was added in front, so the
    // existing bars have moved to higher indexes.
    if (m_firstBarTime > first && widget)
        widget->ChangeXScale(GetDataPointCount());
    m_firstBarTime = first;
}

// Writes one node under parent and answers it, or null when the parent, the module or the node is
// lacking. Group lines outside the root store instrument and line index; others store name, view
// type and period.
CXMLWorkData* CRPrimitive::ToXml(CXMLWorkData* parent) const
{
    ChartContext* module = Context();
    if (!parent || !module)
        return nullptr;
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    void* core = module->GetCoreHandle();
    // Without a send function the requests do nothing, and the records keep the values set
    // beforehand, which is why each is initialised before it is passed.
    auto ask = [&](unsigned message, const void* p1, void* p2) {
        return send ? send(core, message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2))
                    : -1;
    };
    const zqDataPointArray* array = GetDpa();
    void* item = array ? array->item : nullptr;
    const bool indicator = m_group && !m_group->IsRoot();

    CXMLWorkData* node = parent->createNode("Node", 1);
    if (!node)
        return nullptr;
    node->writeInteger("ObjectType", indicator ? 1 : 0);
    if (indicator) {
        coreNameInstrument key;
        std::memset(&key, 0, sizeof key);
        ask(CORE_GET_NAME_INSTRUMENT, item, &key);
        node->writeString("ObjectName", Utf16(key.name, 255));
        node->writeInteger("ObjectLineIndex", m_group->GetLineIndex(GetDpa()) - 1);
        node->writeInteger("ObjectLines", int(m_group->GetPrimitiveMask()));
    } else {
        node->writeString("ObjectName", array ? Utf16(array->name.name, 255) : QString());
        node->writeString(
            "ObjectViewType", array ? Latin(array->name.type, sizeof array->name.type) : QString());
        namePeriod period = array ? array->name.period : namePeriod { 0, 0, 0 };
        ask(CORE_GET_REAL_NAME_PERIOD, item, &period);
        // The cast fixes the sign, so the number does not depend on how the platform treats plain
        // char; 'D' is written as 68.
        node->writeInteger("ObjectPeriod", int(static_cast<signed char>(period.kind)));
        node->writeInteger("ObjectPeriodLen", period.lenPeriod);
        node->writeInteger("ObjectPeriodStart", period.startTimePeriod);
    }
    // Tokens of this process's id counter stand for the item, the area and the line.
    CRGraphArea* area = GetArea();
    node->writeInteger("ObjHandle", item && m_group ? m_group->GetToken() : 0);
    node->writeInteger("SourceArea", area ? area->GetToken() : 0);
    node->writeInteger("ObjectInternalPointer", m_uniqueId);
    node->writeInteger("nArea", area ? area->GetIndex() : -1);
    node->writeInteger("nLayer", m_layer ? m_layer->GetIndex() : -1);
    node->writeInteger("nPrimCount", m_layer ? m_layer->GetPrimitiveCount() : 0);
    node->writeInteger("nIndexInLayer", GetIndex());

    auto owner = std::make_unique<coreNameInterface>();
    std::memset(owner.get(), 0, sizeof(coreNameInterface));
    void* ownerHandle = nullptr;
    owner->count = 1;
    // The core gets room for exactly one handle, in a local variable that has to outlive the
    // request.
    owner->handles = &ownerHandle;
    ask(CORE_GET_OWNER_INTERFACE_NAME, item, owner.get());
    node->writeString("InterfaceName", Latin(owner->type, sizeof owner->type));
    node->writeString("ProviderName", Latin(owner->provider, sizeof owner->provider));
    node->writeString("InterfaceObjectName", Latin(owner->name, sizeof owner->name));
    int32_t number = 0;
    ask(CORE_GET_DPA_SYSTEM_NUMBER, item, &number);
    node->writeInteger("DpaSystemNumber", number);
    node->writeInteger("PrimitiveIndex", m_group ? m_group->GetIndex() : -1);
    node->writeParameters();
    return node;
}

void CRPrimitive::OnSelectChange()
{
    CRGraphWidget* widget = GetWidget();
    if (!widget)
        return;
    // Clears the whole selection first; done after the next line, it would unselect this line as
    // well.
    widget->SelectAllPrimitives(false);
    m_selected = true;
    widget->update();
}

void CRPrimitive::OnShowProperty()
{
    CRGraphWidget* widget = GetWidget();
    if (!widget || CStSign::IsSt(this) || CStSign::IsStDeal(this))
        return;
    widget->SelectAllPrimitives(false);
    widget->SelectAllLS(false);
    m_selected = true;
    ChartContext* module = widget->Context();
    module->ShowLogInfo(LogTypeInfo, LogLevel1, QStringLiteral("update"));
    widget->update();
    ZQ_SEND_MESSAGE send = module->GetSendFunction();
    // Without a send function the line is still selected and repainted, but no property window is
    // asked for.
    if (!send)
        return;
    send(module->GetMainWindowInterface(), PROP_SHOW_PROPERTIES, 0, 0);
    send(module->GetCoreHandle(), CORE_NOTIFY_OWNER,
        reinterpret_cast<ZQ_WPARAM>(GetDpa() ? GetDpa()->item : nullptr), 0);
}

// Parks the studies other than horizontal lines; parked ones are left out when the line is copied.
void CRPrimitive::StoreLineStudies()
{
    for (CRLineStudy* study : CRLineStudy::OfPrimitive(this)) {
        if (!study->IsHorizontalLine())
            study->SetParked(true);
    }
}

// Clears the mark on every study of the line, whoever parked it.
void CRPrimitive::RestoreLineStudies()
{
    for (CRLineStudy* study : CRLineStudy::OfPrimitive(this))
        study->SetParked(false);
}
