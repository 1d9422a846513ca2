/*
 * Holds the lines that show one core item on a chart and keeps them in step with that item. The
 * group owns its lines while layers only refer to them, so a line is taken out of its layer before
 * it is deleted. Questions to the core go through Send, and their answers set the line order,
 * levels, links and title. UpdateData is the entry for data changes and repeats those requests as
 * the kind of update demands. Output numbers from the core start at 1 and line numbers at 0, which
 * several methods convert between.
 */
#include "modules/chart/groups/crindicator.h"

#include "api/dataitemmessages.h"
#include "api/dataitemrecords.h"
#include "api/exnamerecords.h"
#include "common/utf16/fixedutf16.h"
#include "modules/chart/areas/crgrapharea.h"
#include "modules/chart/areas/crgraphlayer.h"
#include "modules/chart/context/chartcontext.h"
#include "modules/chart/data/period.h"
#include "modules/chart/linestudy/linestudyhosting.h"
#include "modules/chart/visitors/chartvisitors.h"
#include "modules/chart/widget/crgraphwidget.h"
#include "modules/indicators/api/indicatormessages.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

namespace {
// The point value of a new line; GetTitle turns it into 4 decimals.
constexpr float kDefaultPointValue = 0.0001f;

void MarkLayer(CRGraphLayer* layer)
{
    if (layer)
        layer->SetNeedUpdate(true);
}
} // namespace

CRIndicator::CRIndicator() = default;

// An item without a parent in the core is a root, which GetTitle and the price type change treat
// differently from an indicator on top of it. The path has room for one handle, enough to tell the
// two apart. If the request fails, the parent stays null and the group counts as a root.
CRIndicator::CRIndicator(CRGraphWidget* widget, void* handle)
    : m_widget(widget)
    , m_handle(handle)
{
    void* parent = nullptr;
    coreFullPathHandleDpa path { &parent, 1 };
    Send(CORE_GET_FULL_PATH_HANDLE, m_handle, &path);
    m_root = parent == nullptr;
    if (m_widget)
        m_token = m_widget->Context()->NextId();
}

// Asks the core for the number of the output, counted from 1; -1 when the request fails. Each call
// is a message to the core, so loops that need the number repeatedly should keep it.
int CRIndicator::GetLineIndex(zqDataPointArray* array) const
{
    int32_t number = -1;
    if (Send(CORE_GET_NUMBER_POINT_ARRAY, array, &number) < 0)
        return -1;
    return number;
}

uint32_t CRIndicator::GetPrimitiveMask() const
{
    uint32_t mask = 0;
    for (CRPrimitive* line : m_lines) {
        const int number = GetLineIndex(line->GetDpa());
        // Output 1 sets bit 0 and output 32 sets bit 31. The double modulo keeps the shift within
        // 0 to 31 for numbers outside that range too: 33 sets bit 0 again, and 0 gives -1, then
        // 31.
        mask |= 1u << unsigned(((number - 1) % 32 + 32) % 32);
    }
    return mask;
}

// Each line leaves the list and its layer before it is deleted. Unlike DeletePrimitive, this does
// not rebind the line studies and does not refresh the title.
CRIndicator::~CRIndicator()
{
    while (!m_lines.empty()) {
        CRPrimitive* line = m_lines.back();
        m_lines.pop_back();
        if (CRGraphLayer* layer = line->GetLayer()) {
            layer->RemovePrimitive(line);
            layer->SetNeedUpdate(true);
        }
        delete line;
    }
}

int CRIndicator::Send(unsigned message, const void* p1, void* p2) const
{
    ChartContext* module = m_widget ? m_widget->Context() : nullptr;
    if (!module || !module->GetSendFunction())
        return -1;
    return module->GetSendFunction()(
        module->GetCoreHandle(), message, reinterpret_cast<ZQ_WPARAM>(p1), reinterpret_cast<ZQ_LPARAM>(p2));
}

// The group becomes the owner of the new line; the layer, which may be null, only lists it. The
// line has no data array yet, so the caller has to bind one with Create. Null means that the
// memory could not be had, and nothing was changed.
CRPrimitive* CRIndicator::AddPrimitive(
    CRGraphLayer* layer, int globalIndex, int lineNumber, PRIMITIVE_TYPES type)
{
    auto* line = new (std::nothrow) CRPrimitive(globalIndex, layer, lineNumber);
    if (!line)
        return nullptr;
    line->SetIndicator(this);
    line->SetPointValue(kDefaultPointValue);
    line->SetType(type);
    m_lines.push_back(line);
    if (layer) {
        layer->AddPrimitive(line);
        layer->SetNeedUpdate(true);
    }
    return line;
}

// The total number of lines over all groups of the widget. A group still being built may not be
// listed there, so its own lines are added: listed groups of 2 and 3 lines and an unlisted one
// with 1 line give 6. If this group is listed it is not counted twice.
int CRIndicator::NextGlobalIndex() const
{
    int count = 0;
    bool listed = false;
    for (int i = 0; m_widget && i < m_widget->GetIndicatorCount(); ++i) {
        const CRIndicator* group = m_widget->GetIndicator(i);
        count += group->GetCount();
        listed = listed || group == this;
    }
    return listed ? count : count + GetCount();
}

// Searches by line number, which can differ from the position in the list once outputs are masked
// out or deleted.
CRPrimitive* CRIndicator::FindByLineIndex(int n) const
{
    for (CRPrimitive* line : m_lines) {
        if (line->GetLineNumber() == n)
            return line;
    }
    return nullptr;
}

CRPrimitive* CRIndicator::FindByName(const QString& name) const
{
    for (CRPrimitive* line : m_lines) {
        if (line->NameIs(reinterpret_cast<const char16_t*>(name.utf16())))
            return line;
    }
    return nullptr;
}

bool CRIndicator::Contain(const CRPrimitive* line) const
{
    return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
}

CRPrimitive* CRIndicator::GetAnyVisible() const
{
    for (CRPrimitive* line : m_lines) {
        if (line->IsVisible())
            return line;
    }
    return nullptr;
}

// A group without lines counts as invisible too, so UpdateData and a rebuild pass over it.
bool CRIndicator::IsInvisible() const
{
    return GetAnyVisible() == nullptr;
}

bool CRIndicator::IsSomeSelected() const
{
    for (CRPrimitive* line : m_lines) {
        if (line->IsSelected())
            return true;
    }
    return false;
}

bool CRIndicator::HasSysTesterPrimitive() const
{
    for (CRPrimitive* line : m_lines) {
        if (line->IsSysTester())
            return true;
    }
    return false;
}

int CRIndicator::GetIndex() const
{
    return m_widget ? m_widget->FindIndicatorIndex(this) : -1;
}

// Orders the lines by output number, so outputs 3, 1, 2 become 1, 2, 3. The numbers are fetched
// once per line beforehand, which keeps messages out of the comparison. Equal numbers keep their
// order, and lines whose number could not be read (-1) come first. The first line matters: GetName
// and GetTitle read from it.
void CRIndicator::SortPrimitives()
{
    std::vector<std::pair<int, CRPrimitive*>> keyed;
    keyed.reserve(m_lines.size());
    for (CRPrimitive* line : m_lines)
        keyed.emplace_back(GetLineIndex(line->GetDpa()), line);
    std::stable_sort(keyed.begin(), keyed.end(),
        [](const std::pair<int, CRPrimitive*>& a, const std::pair<int, CRPrimitive*>& b) {
            return a.first < b.first;
        });
    for (size_t i = 0; i < keyed.size(); ++i)
        m_lines[i] = keyed[i].second;
}

CRPrimitive* CRIndicator::RestorePrimitive(int i)
{
    CRPrimitive* line = (*this)[i];
    if (!line)
        return nullptr;
    line->SetVisible(true);
    MarkLayer(line->GetLayer());
    return line;
}

// The line leaves its layer as well, so no layer keeps a pointer to a deleted line.
void CRIndicator::Retire(CRPrimitive* line)
{
    if (CRGraphLayer* layer = line->GetLayer()) {
        layer->RemovePrimitive(line);
        layer->SetNeedUpdate(true);
    }
}

// Answers the number of lines left, or -1 when there is no such line. The line studies are rebound
// while the line is still in the group and its layer. Later lines move down one place, so a caller
// deleting several goes from the end.
int CRIndicator::DeletePrimitive(int i)
{
    CRPrimitive* line = (*this)[i];
    if (!line)
        return -1;
    line->SetVisible(false);
    RebindPrimitiveLS(line);
    m_lines.erase(m_lines.begin() + i);
    Retire(line);
    delete line;
    if (m_widget) {
        m_widget->UpdateTitle();
        m_widget->ChangeDesktop();
    }
    return int(m_lines.size());
}

int CRIndicator::DeletePrimitive(const CRPrimitive* line)
{
    // Only the pointer is compared, so a line that is not in this group is never read and gives
    // -1. After a success the caller's pointer is dead.
    auto it = std::find(m_lines.begin(), m_lines.end(), line);
    if (it == m_lines.end())
        return -1;
    CRPrimitive* gone = *it;
    gone->SetVisible(false);
    RebindPrimitiveLS(gone);
    m_lines.erase(it);
    Retire(gone);
    if (m_widget) {
        m_widget->UpdateTitle();
        m_widget->ChangeDesktop();
    }
    delete gone;
    return int(m_lines.size());
}

bool CRIndicator::NeedRebindPrimitiveLS(const CRPrimitive* line) const
{
    return LineStudyHosting::NeedRebind(line);
}

void CRIndicator::RebindPrimitiveLS(CRPrimitive* line)
{
    LineStudyHosting::Rebind(line);
}

void CRIndicator::Select(bool on)
{
    for (CRPrimitive* line : m_lines)
        line->SetSelected(on);
}

void CRIndicator::Reset()
{
    for (CRPrimitive* line : m_lines)
        line->ClearPos();
}

// Answers true only in game mode: after new data, or after a full update when some line has no
// positions. An empty or invisible group ignores the update and does not even record its kind.
bool CRIndicator::UpdateData(const coreCoreUpdateDpaData* update)
{
    if (!update || m_lines.empty() || IsInvisible() || !m_widget || !m_handle)
        return false;
    const int kind = update->update.kind;
    m_lastUpdateKind = kind;
    const bool gameMode = m_widget->Context()->IsGameMode();
    bool answer = false;
    switch (kind) {
    case ZQ_UPDATE_NEW_DATA:
        for (CRPrimitive* line : m_lines) {
            // New data keeps the bound array, so the lines are refreshed without Create and the
            // links are not asked for again. The point count is taken before the internal data is
            // synchronised.
            line->Update(line->GetDpa());
            line->TakePointCount();
            line->SyncInternalData();
            line->UpdateXScale();
        }
        answer = gameMode;
        RequestHLines();
        if (CRGraphWidget* widget = m_lines.front()->GetWidget()) {
            if (widget->isVisible())
                widget->UpdateData();
        }
        break;
    // A full update binds the array again through Create and repeats both requests, since links
    // may have changed with it.
    case ZQ_UPDATE_ALL:
        for (CRPrimitive* line : m_lines) {
            zqDataPointArray* array = line->GetDpa();
            line->Update(array);
            line->Create(array);
            line->TakePointCount();
            line->SyncInternalData();
            if (gameMode && line->IsPosEmpty())
                answer = true;
        }
        RequestLinks();
        RequestHLines();
        break;
    case ZQ_UPDATE_DISPLAY:
        for (CRPrimitive* line : m_lines)
            line->SyncInternalData();
        RequestHLines();
        break;
    default:
        break;
    }
    return answer;
}

void CRIndicator::RequestHLines()
{
    coreHorizontLine levels;
    // If the core answers but leaves the record zero, output 0 matches no line numbered from 0 up,
    // and the levels already shown stay.
    std::memset(&levels, 0, sizeof levels);
    if (Send(CORE_DPA_GET_HORIZONTAL_LINE, m_handle, &levels) < 0)
        return;
    SetHLines(&levels);
}

void CRIndicator::RequestLS()
{
    LineStudyHosting::Request(*this);
}

void CRIndicator::RequestLinks()
{
    int32_t count = 0;
    if (Send(CORE_GET_COUNT_TYPE_SHOW, m_handle, &count) < 0)
        return;
    // Caps the memory asked for: a count of 5000 becomes 1000, with room for 1001 records. A count
    // of 0 still sends the second request, and its answer then replaces the old links. If either
    // request fails, the old links stay.
    count = std::clamp<int32_t>(count, 0, 1000);
    std::vector<coreIndicatorLinks> links(size_t(count) + 1);
    std::memset(links.data(), 0, links.size() * sizeof(coreIndicatorLinks));
    coreListIndicatorLinks list;
    list.count = count;
    list.list = links.data();
    if (Send(CORE_GET_LIST_TYPE_SHOW, m_handle, &list) < 0)
        return;
    // The owner rewrites the count; never read past what was handed to it.
    list.count = std::min(list.count, int32_t(links.size()));
    SetLinks(&list);
}

void CRIndicator::SetLinks(const coreListIndicatorLinks* list)
{
    if (!list)
        return;
    m_links.clear();
    const auto* links = static_cast<const coreIndicatorLinks*>(list->list);
    for (int i = 0; links && i < list->count; ++i)
        m_links.push_back(links[i]);
}

// Appends to `out` without clearing it. A link is passed on only when both of its lines exist, are
// visible and sit in this layer, so the early exits for fewer than two lines change no result.
void CRIndicator::GetPrimitiveLinks(const CRGraphLayer* layer, std::vector<CPrimitiveLink>* out) const
{
    if (!out || m_links.empty() || m_lines.size() < 2)
        return;
    const auto inLayer = std::count_if(m_lines.begin(), m_lines.end(),
        [layer](const CRPrimitive* line) { return line->GetLayer() == layer; });
    if (inLayer < 2)
        return;
    for (const coreIndicatorLinks& link : m_links) {
        const CRPrimitive* from = FindByLineIndex(link.fromLine);
        const CRPrimitive* to = FindByLineIndex(link.toLine);
        if (from && to && from->IsVisible() && to->IsVisible() && from->GetLayer() == layer
            && to->GetLayer() == layer)
            out->emplace_back(nullptr, from, to, link.fillMode, link.flag);
    }
}

void CRIndicator::SetHLines(const coreHorizontLine* levels)
{
    if (!levels)
        return;
    const int count = std::clamp<int>(levels->count, 0, 100);
    for (CRPrimitive* line : m_lines) {
        // The record counts outputs from 1: output 2 is meant for line number 1. Its old levels
        // are cleared first, so a count of 0 removes them.
        if (line->GetLineNumber() + 1 != levels->output)
            continue;
        line->SetLevelColor(QColor::fromRgb(QRgb(levels->color)));
        line->ClearHLines();
        for (int i = 0; i < count; ++i)
            line->AddHLine(levels->values[i]);
    }
}

QString CRIndicator::GetName() const
{
    if (m_lines.empty() || !m_lines.front()->GetDpa())
        return QString();
    // The record is zeroed first, so a failed request leaves no text in the name field.
    auto description = std::make_unique<coreFullNameDpa>();
    std::memset(description.get(), 0, sizeof(coreFullNameDpa));
    Send(CORE_GET_DPA_DESC, m_lines.front()->GetDpa()->item, description.get());
    // The name sits at an odd offset of the packed record.
    return Common::FixedUtf16Text(
        reinterpret_cast<const char*>(description.get()) + offsetof(coreFullNameDpa, name), 255);
}

QString CRIndicator::GetTitle() const
{
    if (m_lines.empty())
        return GetName();
    CRPrimitive* line = m_lines.front();
    zqDataPointArray* array = line->GetDpa();
    if (!array)
        return GetName();

    QString value;
    const int position = line->GetLastSignedTimePos();
    // Without a last position or a bar for it, the title carries no value.
    const int bar = position >= 0 ? line->GetPos(position) : -1;
    if (bar >= 0 && line->GetType() != PRIMITIVE_RANGE_ONLY) {
        // The decimals follow from the point value: 0.01 gives 2 and 0.0001 gives 4. Rounding is
        // needed because the logarithm of a float is not exactly whole.
        const int decimals = int(std::lround(std::fabs(std::log10(double(line->GetPointValue())))));
        const PRIMITIVE_TYPES type = line->GetType();
        const double number
            = type == PRIMITIVE_CANDLES || type == PRIMITIVE_OHLC || type == PRIMITIVE_RANGE_BOXES
            ? double(line->GetClose(bar))
            : double(float(line->GetValue(bar)));
        value = QStringLiteral(" (%1) ").arg(number, 0, 'f', decimals);
    }

    // A root shows the instrument's name, and its real period after a slash only when kind or
    // length differs from the line's key. The display name is refreshed first, so the title does
    // not use an outdated one.
    if (m_root) {
        line->RefreshExName();
        const QString name = line->GetDisplayName();
        namePeriod real;
        std::memset(&real, 0, sizeof real);
        // A core that knows no other period leaves the record zero.
        if (Send(CORE_GET_REAL_NAME_PERIOD, array->item, &real) < 0 || real.kind == 0)
            return name + value;
        if (real.kind == array->name.period.kind && real.lenPeriod == array->name.period.lenPeriod)
            return name + value;
        return name + QStringLiteral("/") + hlp::Period::ToString(real) + value;
    }
    // When this check passes, the title names the single output; otherwise it names the whole
    // item.
    if (Graph::OnePrimitiveOnArea::Check(line)) {
        return Common::FixedUtf16Text(array->name.name, sizeof(array->name.name) / sizeof(char16_t)) + value;
    }
    return GetName() + value;
}
