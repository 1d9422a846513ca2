/*
 * Holds what the drawing objects have in common: point indexes, properties, series bindings and
 * alerts. Indexes are converted between plain bar numbers and offsets past the newest bar, with
 * the count taken from a bar view that is synchronized on access. Property changes are stored
 * first and then reported to the main window. Alerts live in m_alertData, while m_alerts carries
 * the address and count that other modules see, so the two must change together. Outgoing messages
 * pass through send, which gives up without a send function or a target.
 */
#include "modules/linestudies/objects/cbaseclassls.h"

#include "api/alertrecords.h"
#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemmessages.h"
#include "api/propertymessages.h"
#include "common/numbers/numbers.h"
#include "common/series/ccandledatapointarray.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/linestudies/context/linestudiescontext.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <ctime>

using Common::DataArray::CCandleDataPointArray;
using Common::DataArray::eCandleField;

namespace {

// The output names of a series: 259-byte entries, the name from byte 4.
constexpr int kOutputNameBytes = 259;
// Leaves 255 bytes for a name. The name of entry 2 starts at byte 2 * 259 + 4 = 522.
constexpr int kOutputNameOffset = 4;

// An index past the newest bar travels as an offset from it.
void Correct(int32_t& index, int32_t& flag, int n)
{
    // With 100 bars the newest index is 99, so 103 becomes 4 with the flag set and 99 stays as it
    // is. The flag test keeps a second call from shifting the index again.
    if (flag == 0 && index > n - 1) {
        index -= n - 1;
        flag = 1;
    }
}

void Normalize(int32_t& index, int32_t& flag, int n)
{
    // The way back: with 100 bars, 4 with the flag set becomes 103. An index without the flag is
    // already plain and stays.
    if (flag != 0) {
        index += n - 1;
        flag = 0;
    }
}

// Packed points: the fields go through locals, never through references.
template <class Step> void OnPoint(lsPointShape& point, int n, Step step)
{
    int32_t index = point.index;
    int32_t flag = point.beyondLast;
    step(index, flag, n);
    point.index = index;
    point.beyondLast = flag;
}

// Applies the step to the indexes held in the shapes' data. Shapes without an object or data are
// passed over, and kinds without a case below keep their bytes unchanged.
template <class Step> void EachShapeIndex(lsControlPointsShapes* s, int n, Step step)
{
    if (!s->shapes)
        return;
    for (int i = 0; i < s->countShapes; ++i) {
        lsShape& shape = s->shapes[i];
        if (!shape.object || !shape.data || shape.dataCount < 1)
            continue;
        auto* bytes = static_cast<unsigned char*>(shape.data);
        switch (shape.kind) {
        // A line has two ends, and either of them may lie past the newest bar on its own.
        case 0: {
            auto* line = static_cast<lsShapeLine*>(shape.data);
            OnPoint(line->p1, n, step);
            OnPoint(line->p2, n, step);
            break;
        }
        case 1:
        case 2: {
            auto* point = static_cast<lsPointShape*>(shape.data);
            OnPoint(*point, n, step);
            break;
        }
        case 4: {
            // In this kind the index is at byte 8 and the flag at byte 13. Byte 13 is not aligned
            // for an int32_t, so both are copied out and back with memcpy.
            int32_t index;
            int32_t flag;
            std::memcpy(&index, bytes + 8, sizeof index);
            std::memcpy(&flag, bytes + 13, sizeof flag);
            step(index, flag, n);
            std::memcpy(bytes + 8, &index, sizeof index);
            std::memcpy(bytes + 13, &flag, sizeof flag);
            break;
        }
        default:
            break;
        }
    }
}

template <class Step> void EachIndex(lsControlPointsShapes* s, int n, Step step)
{
    if (!s)
        return;
    for (lsPointShape* points : { s->points, s->outPoints }) {
        // The loop runs over two arrays, so the pointer tells which count belongs to the current
        // one.
        const int count = points == s->points ? s->countPoints : s->countOutPoints;
        for (int i = 0; points && i < count; ++i)
            OnPoint(points[i], n, step);
    }
    EachShapeIndex(s, n, step);
}

void CopyText(char16_t* buffer, size_t capacity, const QString& text)
{
    Common::SetFixedUtf16Text(static_cast<void*>(buffer), capacity, text, Common::FixedOverflow::Cut);
}

template <size_t N> QString TextOf(const char16_t (&buffer)[N])
{
    // Stops at the first zero or at the end of the array, so a buffer filled to its last unit is
    // still read within its bounds.
    size_t units = 0;
    while (units < N && buffer[units])
        ++units;
    return QString::fromUtf16(buffer, qsizetype(units));
}

template <size_t N> void SetText(char16_t (&buffer)[N], const QString& text)
{
    CopyText(buffer, N, text);
}

// One bar's close from the bar view; a bar that does not exist gives 0.
double CloseOf(CCandleDataPointArray* view, int index)
{
    // The index may be negative: with a single bar, InitRecalcAlertData asks for -1 and -2 and
    // gets 0 for both.
    const unsigned char* point = view && index >= 0 ? view->getDataForIndex(index) : nullptr;
    double close = 0;
    if (point)
        std::memcpy(&close, point + 32, sizeof close);
    return close;
}

// Gives a field the spelling used in the output names of a series, so that it can be looked up
// among the binding candidates. A field without a name gives the text passed for none.
QString FieldName(eCandleField field, const QString& none)
{
    switch (field) {
    case Common::DataArray::CandleOpen:
        return QStringLiteral("OPEN");
    case Common::DataArray::CandleHigh:
        return QStringLiteral("HIGH");
    case Common::DataArray::CandleLow:
        return QStringLiteral("LOW");
    case Common::DataArray::CandleClose:
        return QStringLiteral("CLOSE");
    case Common::DataArray::CandleClose2:
        return QStringLiteral("VALUE");
    default:
        return none;
    }
}

eCandleField FieldOfName(const QString& name)
{
    if (name == QLatin1String("OPEN"))
        return Common::DataArray::CandleOpen;
    if (name == QLatin1String("CLOSE"))
        return Common::DataArray::CandleClose;
    if (name == QLatin1String("HIGH"))
        return Common::DataArray::CandleHigh;
    if (name == QLatin1String("LOW"))
        return Common::DataArray::CandleLow;
    if (name == QLatin1String("VALUE"))
        return Common::DataArray::CandleClose2;
    // Stands for no field. The translated text for none ends here as well, because it matches none
    // of the names above.
    return eCandleField(8);
}

} // namespace

CBaseClassLS::CBaseClassLS(LineStudiesContext* module, void* moduleHandle, long)
    : m_module(module)
{
    if (m_module && m_module->GetSendFunction())
        m_mainWindow = CCoreModuleWrapper().CoreGetInterface("MAINWINDOW", "QUORVEL", "");
    // The alert list routes its requests back by these two words.
    m_alerts.moduleInterface = moduleHandle;
    m_alerts.object = this;
}

CBaseClassLS::~CBaseClassLS()
{
    // The alerts are withdrawn first, while m_alerts still describes them. The main window is told
    // about the page last, because the page's address is of no use to it once the object has gone.
    delAlertList();
    send(mainWindow(), PROP_PAGE_CLOSED, reinterpret_cast<ZQ_WPARAM>(&page()), 0);
}

int CBaseClassLS::send(void* target, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    // -1 means that nothing was sent. Otherwise the receiver's own answer is passed back.
    if (!m_module || !m_module->GetSendFunction() || !target)
        return -1;
    return m_module->GetSendFunction()(target, message, p1, p2);
}

CCandleDataPointArray* CBaseClassLS::bars() const
{
    // Synchronizing on each call keeps the view in step with the series. A method that needs the
    // count and the data to agree should take the pointer once and work with that.
    if (m_bars)
        m_bars->synchronize();
    return m_bars.get();
}

void CBaseClassLS::setBars(std::unique_ptr<CCandleDataPointArray> bars)
{
    // Takes ownership and destroys the earlier view, so a pointer obtained from bars() before this
    // call is no longer valid.
    m_bars = std::move(bars);
}

int CBaseClassLS::barCount() const
{
    CCandleDataPointArray* view = bars();
    return view ? view->getCount() : 0;
}

long long CBaseClassLS::barTime(int index) const
{
    const unsigned char* point = bars() && index >= 0 ? bars()->getDataForIndex(index) : nullptr;
    if (!point)
        return 0;
    // The time is the first eight bytes of the bar. memcpy reads it without any demand on
    // alignment.
    int64_t time;
    std::memcpy(&time, point, sizeof time);
    return time;
}

void CBaseClassLS::placeTime(long long time, lsPointShape& point) const
{
    CCandleDataPointArray* view = bars();
    long long copy = time;
    const int found = view ? view->findIndexForTime(copy) : -1;
    const int last = (view ? view->getCount() : 0) - 1;
    // With 100 bars, a time found at 102 is stored as index 3 with the flag set, and one found at
    // 50 as index 50 without it. With no view, found and last are both -1, so the point gets index
    // -1 and no flag.
    point.beyondLast = found > last ? 1 : 0;
    point.index = found > last ? found - last : found;
}

void CBaseClassLS::sendUpdate(int shapes, int points)
{
    zqDataPointArray* owner = getOwner();
    if (!m_module || !owner)
        return;
    // The record is on the stack, so the receiver must be done with it when send returns.
    coreUpdateLs update { owner, this, shapes, points };
    send(m_module->GetCoreHandle(), CORE_UPDATE_LS, reinterpret_cast<ZQ_WPARAM>(owner->item),
        reinterpret_cast<ZQ_LPARAM>(&update));
}

void CBaseClassLS::getPrecLS(int* out)
{
    if (!out)
        return;
    *out = 4;
    // The four digits set above remain when there is no bar view to ask.
    if (CCandleDataPointArray* view = bars())
        *out = view->getDataPointArray()->precision;
}

// Turns indexes past the newest bar into offsets from it. NormalizeControlPoints reverses this,
// but restores the same index only if the bar count has not changed in between; otherwise the
// point has moved along with the newest bar.
void CBaseClassLS::CorrectControlPoints(lsControlPointsShapes* s) const
{
    EachIndex(s, barCount(), Correct);
}

void CBaseClassLS::NormalizeControlPoints(lsControlPointsShapes* s) const
{
    EachIndex(s, barCount(), Normalize);
}

bool CBaseClassLS::isTickBaseData() const
{
    const zqDataPointArray* owner = getOwner();
    // Only kind 'I' with a period length of 0 counts as ticks. Without an owner the answer is
    // false.
    return owner && owner->name.period.kind == 'I' && owner->name.period.lenPeriod == 0;
}

// A negative number of digits is treated as 0, so -1 digits and 2.6 give "3".
QString CBaseClassLS::DoubleToString(int digits, double value)
{
    // QString::number writes the C locale's point whatever the process locale.
    return QString::number(value, 'f', digits < 0 ? 0 : digits);
}

// Rounds by way of text, so that the stored value is the double nearest to the decimal number
// shown. With 2 digits, 1.23456 becomes "1.23" and then 1.23.
void CBaseClassLS::roundCP(int digits, lsControlPointsShapes* s) const
{
    if (!s)
        return;
    for (int i = 0; s->points && i < s->countPoints; ++i)
        s->points[i].value = DoubleToString(digits, s->points[i].value).toDouble();
    for (int i = 0; s->outPoints && i < s->countOutPoints; ++i)
        s->outPoints[i].value = DoubleToString(digits, s->outPoints[i].value).toDouble();
}

void CBaseClassLS::roundShape(int digits, lsControlPointsShapes* s) const
{
    if (!s || !s->shapes)
        return;
    for (int i = 0; i < s->countShapes; ++i) {
        lsShape& shape = s->shapes[i];
        // Only lines are rounded here. The other kinds have a different layout and must not be
        // read as lsShapeLine.
        if (shape.kind != 0 || !shape.data || shape.dataCount < 1)
            continue;
        auto* line = static_cast<lsShapeLine*>(shape.data);
        line->p1.value = DoubleToString(digits, line->p1.value).toDouble();
        line->p2.value = DoubleToString(digits, line->p2.value).toDouble();
    }
}

void CBaseClassLS::CreateNameForCP(QString& out, int n) const
{
    out = m_module ? m_module->tr("LS0066") : QStringLiteral("LS0066");
    // A negative number leaves the bare text; 2 adds a space and the digit.
    if (n >= 0)
        out += QStringLiteral(" %1").arg(n);
}

long long CBaseClassLS::getDateTimeToLong(const QDateTime& time)
{
    if (!time.isValid())
        return -1;
    // The fields are read as local standard time, whatever zone the value names.
    std::tm fields {};
    fields.tm_sec = time.time().second();
    fields.tm_min = time.time().minute();
    fields.tm_hour = time.time().hour();
    fields.tm_mday = time.date().day();
    // std::tm counts months from 0 and years from 1900, so March 2024 becomes 2 and 124.
    fields.tm_mon = time.date().month() - 1;
    fields.tm_year = time.date().year() - 1900;
    fields.tm_isdst = 0;
    const long long seconds = static_cast<long long>(std::mktime(&fields));
    // mktime reports a failure as -1, and times further before 1970 are folded into the same
    // value. Callers thus have a single value to test for a date that cannot be used.
    return seconds < -1 ? -1 : seconds;
}

CXMLWorkData* CBaseClassLS::getUndoXmlWorkData(void* undoData) const
{
    if (!undoData || !m_module || !m_module->GetSendFunction())
        return nullptr;
    auto* work = new CXMLWorkData(m_module->GetCoreHandle(), undoData, "UndoLS", m_module->GetSendFunction());
    // Work data without a node cannot be written to or read from, so this too is reported as null.
    // A result that is not null belongs to the caller.
    if (!work->GetNode()) {
        delete work;
        return nullptr;
    }
    return work;
}

void CBaseClassLS::SetProperty(int group, int id, const QVariant& value)
{
    // A date that cannot be converted is dropped before anything changes: the property keeps its
    // value and the main window hears nothing.
    if (value.userType() == QMetaType::QDateTime && getDateTimeToLong(value.toDateTime()) == -1)
        return;
    SetPropertyMessage(group, id, value);
}

void CBaseClassLS::SetPropertyMessage(int group, int id, const QVariant& value)
{
    // Stored before the message is sent, because the message carries the address of the stored
    // item and its receiver may read the new value there.
    PROPERTY* item = CPropertyHead::SetProperty(group, id, value);
    send(mainWindow(), PROP_PROPERTY_CHANGED, reinterpret_cast<ZQ_WPARAM>(&page()),
        reinterpret_cast<ZQ_LPARAM>(item));
}

void CBaseClassLS::SetPropertyEnable(bool enable)
{
    PROPERTY_PAGE& p = page();
    for (int g = 0; p.groups && g < p.groupCount; ++g) {
        PROPERTY_GROUP& group = p.groups[g];
        for (int i = 0; group.items && i < group.count; ++i) {
            PROPERTY* item = group.items[i];
            if (!item)
                continue;
            // Set before the message, so the receiver already finds the new state in the item it
            // is pointed to.
            item->option = enable ? 1 : 0;
            send(mainWindow(), PROP_SET_ENABLE, reinterpret_cast<ZQ_WPARAM>(&p),
                reinterpret_cast<ZQ_LPARAM>(item));
        }
    }
}

void CBaseClassLS::FillLineTypeNames()
{
    // Filled once, as soon as there is a module to translate. The order has to match
    // LineTypeEntry: entry 2 is the dash-dot pen, and its text LS0163 is third in this list.
    if (m_lineTypeNames.isEmpty() && m_module) {
        m_lineTypeNames = { m_module->tr("C0098"), m_module->tr("LS0061"), m_module->tr("LS0163"),
            m_module->tr("LS0063"), m_module->tr("LS0064") };
    }
}

namespace {
// A list item's choice as its text: an entry number, or the text itself.
QString ListText(const QVariant& value, const QStringList& names)
{
    // With the names A and B, the integer 1 gives B. An integer outside the list, such as 7, is
    // turned into its digits, and a string is returned as it is.
    return value.userType() == QMetaType::Int && value.toInt() >= 0 && value.toInt() < names.size()
        ? names.at(value.toInt())
        : value.toString();
}

// Solid, dash, dash-dot, dash-dot-dot, dot.
int LineTypeEntry(eCoreTypeShowPen pen)
{
    switch (pen) {
    case coreTypePenDash:
        return 1;
    case coreTypePenDashDot:
        return 2;
    case coreTypePenDashDotDot:
        return 3;
    case coreTypePenDot:
        return 4;
    default:
        return 0;
    }
}
} // namespace

void CBaseClassLS::SetPropertyTypeLine(int group, int id, eCoreTypeShowPen pen)
{
    FillLineTypeNames();
    const int entry = LineTypeEntry(pen);
    // Without a module the names stay empty, so the entry number is stored in place of the text.
    SetProperty(
        group, id, entry < m_lineTypeNames.size() ? QVariant(m_lineTypeNames.at(entry)) : QVariant(entry));
}

int CBaseClassLS::AddPropertyTypeLine(
    int group, const QString& name, const QString& description, eCoreTypeShowPen pen)
{
    FillLineTypeNames();
    return AddPropertyListItem(group, name, description, m_lineTypeNames, LineTypeEntry(pen));
}

eCoreTypeShowPen CBaseClassLS::GetPropertyTypeLine(int group, int id)
{
    // The choice may be stored as a number or as text, and ListText reduces both to text. It is
    // then compared with the translations, and a text that matches none of them reads as solid.
    const QString text = ListText(GetPropertyItem(group, id), m_lineTypeNames);
    if (!m_module)
        return coreTypePenSolid;
    if (text == m_module->tr("LS0064"))
        return coreTypePenDot;
    if (text == m_module->tr("LS0063"))
        return coreTypePenDashDotDot;
    if (text == m_module->tr("LS0163"))
        return coreTypePenDashDot;
    if (text == m_module->tr("LS0061"))
        return coreTypePenDash;
    return coreTypePenSolid;
}

// Collects the output names of the series that are also price fields, in the order of the series
// and without repeats. Outputs CLOSE, MID, CLOSE, HIGH with none allowed give the text for none,
// CLOSE, HIGH.
QStringList CBaseClassLS::BindingCandidates(zqDataPointArray* series, bool allowNone) const
{
    const QString none = m_module ? m_module->tr("C0077") : QStringLiteral("C0077");
    static const QStringList known = { QStringLiteral("HIGH"), QStringLiteral("LOW"), QStringLiteral("CLOSE"),
        QStringLiteral("OPEN"), QStringLiteral("VALUE") };
    QStringList candidates;
    if (allowNone)
        candidates << none;
    if (series && series->auxData) {
        const auto* entries = static_cast<const char*>(series->auxData);
        for (int i = 0; i < series->auxCount; ++i) {
            const char* text = entries + size_t(i) * kOutputNameBytes + kOutputNameOffset;
            // A name may fill its 255 bytes without a closing zero, so the search for the end is
            // bounded.
            const QString name
                = QString::fromLatin1(text, int(qstrnlen(text, kOutputNameBytes - kOutputNameOffset)));
            if (known.contains(name) && !candidates.contains(name))
                candidates << name;
        }
    }
    return candidates;
}

// Keeps the wanted field if the series offers it and otherwise falls back to the first candidate.
// For a series with HIGH and LOW, a wanted close becomes high; if none is allowed, it comes first
// in the list and the result is 8.
eCandleField CBaseClassLS::GetCurrentBinding(
    zqDataPointArray* series, eCandleField field, bool allowNone) const
{
    const QString none = m_module ? m_module->tr("C0077") : QStringLiteral("C0077");
    const QStringList candidates = BindingCandidates(series, allowNone);
    if (candidates.contains(FieldName(field, none)))
        return field;
    return candidates.isEmpty() ? eCandleField(8) : FieldOfName(candidates.first());
}

int CBaseClassLS::AddPropertyBinding(int group, const QString& name, const QString& description,
    zqDataPointArray* series, eCandleField field, bool allowNone)
{
    const QString none = m_module ? m_module->tr("C0077") : QStringLiteral("C0077");
    // Kept in the object because GetPropertyBinding needs the same list to turn an entry number
    // back into a name.
    m_bindingNames = BindingCandidates(series, allowNone);
    const int selected
        = int(m_bindingNames.indexOf(FieldName(GetCurrentBinding(series, field, allowNone), none)));
    // indexOf gives -1 when there are no candidates, and the choice then becomes entry 0.
    return AddPropertyListItem(group, name, description, m_bindingNames, std::max(selected, 0));
}

eCandleField CBaseClassLS::GetPropertyBinding(int group, int id)
{
    return FieldOfName(ListText(GetPropertyItem(group, id), m_bindingNames));
}

void CBaseClassLS::SetPropertyBinding(int group, int id, eCandleField field)
{
    // Stores the name rather than a number, which ListText returns unchanged when the property is
    // read.
    SetProperty(group, id, FieldName(field, m_module ? m_module->tr("C0077") : QStringLiteral("C0077")));
}

// The length counts the units of the output, closing zero included: with length 4, "abcdef"
// becomes a, b, c and 0. A null text gives an empty string.
void CBaseClassLS::copyStringToUsn(unsigned short* out, const char* text, unsigned long length)
{
    if (!out || length == 0)
        return;
    unsigned long i = 0;
    // Going through unsigned char keeps bytes above 127 positive. As negative values they would be
    // widened to units such as 0xFFE9.
    for (; text && i + 1 < length && text[i]; ++i)
        out[i] = static_cast<unsigned char>(text[i]);
    out[i] = 0;
}

void CBaseClassLS::clickAlertButton()
{
    if (m_module)
        m_module->ShowLogInfo(LogTypeError, LogLevel5,
            QStringLiteral("CBaseClassLS::clickAlertButton: no alert list is registered"));
}

void CBaseClassLS::resizeAlerts(int count)
{
    // Resizing can move the array, so the count and the address in m_alerts are taken anew each
    // time. Changing the size of m_alertData anywhere else would leave the published address
    // pointing at freed memory. Kept entries hold their values, new ones are zeroed, and a
    // negative count empties the list.
    m_alertData.resize(size_t(std::max(count, 0)), alertItemData {});
    m_alerts.count = int32_t(m_alertData.size());
    m_alerts.alerts = m_alertData.empty() ? nullptr : reinterpret_cast<unsigned char*>(m_alertData.data());
}

void* CBaseClassLS::alertInterface() const
{
    return m_module ? m_module->alertInterface() : nullptr;
}

void CBaseClassLS::getCountAlerts(alertItem* request) const
{
    if (!request)
        return;
    request->count = m_alerts.count;
    std::memcpy(request->name, m_alerts.name, sizeof request->name);
}

void CBaseClassLS::getListAlerts(alertItem* request) const
{
    if (!request || !request->alerts || m_alertData.empty())
        return;
    // The caller sized its array from the count of 15007, which it hands back; the list may have
    // grown since, so no more than that is written.
    const size_t room = size_t(std::max(request->count, 0));
    std::memcpy(
        request->alerts, m_alertData.data(), std::min(room, m_alertData.size()) * sizeof(alertItemData));
}

void CBaseClassLS::delListAlerts(alertItem* request)
{
    if (!request || !request->alerts)
        return;
    const auto* asked = reinterpret_cast<const alertItemData*>(request->alerts);
    for (int r = 0; r < request->count; ++r) {
        // Alerts are matched by offsetAlert, not by position. A match is switched off rather than
        // erased, because recalcAlert pairs alert k with line k and erasing would shift the alerts
        // behind it.
        for (alertItemData& alert : m_alertData) {
            if (alert.offsetAlert == asked[r].offsetAlert)
                alert.enable = 0;
        }
    }
    send(alertInterface(), ALERT_DEL_LIST, reinterpret_cast<ZQ_WPARAM>(request), request->count);
}

void CBaseClassLS::changeAlertList(alertItem* request)
{
    if (!request || !request->alerts)
        return;
    const auto* changed = reinterpret_cast<const alertItemData*>(request->alerts);
    for (int r = 0; r < request->count; ++r) {
        const alertItemData& next = changed[r];
        for (alertItemData& alert : m_alertData) {
            if (alert.offsetAlert != next.offsetAlert)
                continue;
            // Saved before the copy overwrites it, because the change decides the message: 0 to 1
            // adds the alert, 1 to 0 deletes it, and an unchanged state sends a change.
            const int32_t wasEnabled = alert.enable;
            alert = next;
            if (wasEnabled == next.enable)
                chgAlert(&next);
            else if (next.enable == 1)
                addAlert(&next);
            else
                delAlert(&next);
        }
    }
    // Over the whole list: alerts the request did not carry count as well.
    m_alertsActive = std::any_of(
        m_alertData.begin(), m_alertData.end(), [](const alertItemData& a) { return a.enable == 1; });
}

// Publishes the whole list, and updates the active flag even when nothing can be sent. The result
// is 0 without a send function and -1 without an alert interface.
int CBaseClassLS::addAlertList()
{
    m_alertsActive = std::any_of(
        m_alertData.begin(), m_alertData.end(), [](const alertItemData& a) { return a.enable == 1; });
    if (!m_module || !m_module->GetSendFunction())
        return 0;
    return send(alertInterface(), ALERT_ADD_LIST, reinterpret_cast<ZQ_WPARAM>(&m_alerts), m_alerts.count);
}

void CBaseClassLS::delAlertList()
{
    m_alertsActive = false;
    // Sent before the list is emptied, so that the message still carries the count and address of
    // the alerts being withdrawn.
    send(alertInterface(), ALERT_DEL_LIST, reinterpret_cast<ZQ_WPARAM>(&m_alerts), m_alerts.count);
    resizeAlerts(0);
}

// Wraps a single alert as a list of one under this object's two identifying words, so the receiver
// gets the same record layout as for the whole list. The head and the alert copy are local and are
// gone after the call.
void CBaseClassLS::sendOneAlert(unsigned message, const alertItemData* alert)
{
    if (!alert || !alertInterface())
        return;
    auto head = std::make_unique<alertItem>();
    std::memset(head.get(), 0, sizeof(alertItem));
    head->moduleInterface = m_alerts.moduleInterface;
    head->object = m_alerts.object;
    head->ownerType = 1;
    std::memcpy(head->name, m_alerts.name, sizeof head->name);
    // The alerts field is not const, so it points to a copy; a receiver that writes to it does not
    // change the caller's alert.
    alertItemData copy = *alert;
    head->count = 1;
    head->alerts = reinterpret_cast<unsigned char*>(&copy);
    send(alertInterface(), message, reinterpret_cast<ZQ_WPARAM>(head.get()), 1);
}

void CBaseClassLS::addAlert(const alertItemData* alert)
{
    sendOneAlert(ALERT_ADD_LIST, alert);
}

void CBaseClassLS::chgAlert(const alertItemData* alert)
{
    sendOneAlert(ALERT_CHG, alert);
}

void CBaseClassLS::delAlert(const alertItemData* alert)
{
    sendOneAlert(ALERT_DEL_LIST, alert);
}

// Collects the three newest closes and the previous price for recalcAlert, and returns the index
// of the newest bar. With 100 bars that is 99, index2 is 98 and index3 is 97.
int CBaseClassLS::InitRecalcAlertData(recalcAlertData& data, double& lastClose)
{
    CCandleDataPointArray* view = bars();
    const int n = view ? view->getCount() : 0;
    lastClose = CloseOf(view, n - 1);
    // The first evaluation sees no movement.
    if (Common::double_eq(m_lastPrice, 9999999, DBL_EPSILON))
        m_lastPrice = lastClose;
    data.index2 = n - 2;
    data.close2 = CloseOf(view, n - 2);
    data.index3 = n - 3;
    data.close3 = CloseOf(view, n - 3);
    // On the first evaluation this equals close1. Each price crossing in recalcAlert needs one
    // strict difference between the two, so neither direction can fire then.
    data.previousPrice = m_lastPrice;
    data.close1 = lastClose;
    data.time1 = double(barTime(n - 1));
    return n - 1;
}

void CBaseClassLS::recalcAlert(recalcAlertData* data)
{
    if (!data || !data->lines)
        return;
    // Alerts and lines are paired by position, and the surplus on either side is ignored.
    const int lines = std::min<int>(data->lineCount, int(m_alertData.size()));
    const int index2 = data->index2;
    const int index3 = data->index3;
    const double close2 = data->close2;
    const double close3 = data->close3;
    const double previous = data->previousPrice;
    const double close1 = data->close1;
    const double time1 = data->time1;
    for (int k = 0; k < lines; ++k) {
        alertItemData& alert = m_alertData[size_t(k)];
        // An alert is tested only while enable and state are both 1. After a hit it is tested
        // again only if abrasion is 1, so with any other value it fires once and then rests until
        // hitCondition is cleared.
        if (alert.enable != 1 || alert.state != 1 || (alert.hitCondition != 0 && alert.abrasion != 1))
            continue;
        const recalcAlertLine line = data->lines[k];
        // The line's value at bar i: a slope of 0.5 and an intercept of 10 give 60 at bar 100.
        const auto y = [&line](int i) { return line.slope * i + line.intercept; };
        bool fire = false;
        switch (alert.condition) {
        case alertOnClose: {
            // Compares the two bars before the newest with the line at their own positions. With
            // direct 0, a line at 100 and closes of 99 and then 101 fire; any other direct value
            // looks for the way down. Only the later bar may touch the line: a close of exactly
            // 100 fires as close2, but not again as close3 after the next bar.
            const double y2 = y(index3);
            const double y1 = y(index2);
            fire = alert.direct == 0 ? y2 > close3 && close2 >= y1 : close3 > y2 && close2 <= y1;
            break;
        }
        case alertOnPrice: {
            // index2 + 1 is the newest bar. The price seen before is compared with its current
            // close, so with direct 0 a move from 99.5 to 100 fires at a line of 100.
            const double at = y(index2 + 1);
            fire = alert.direct == 0 ? at > previous && close1 >= at : previous > at && close1 <= at;
            break;
        }
        case alertOnTime:
            // Slope and intercept play no part here; the newest bar's time reaching the limit is
            // enough.
            fire = time1 >= line.timeLimit;
            break;
        default:
            break;
        }
        if (!fire)
            continue;
        // Recorded before the messages go out, so the list already shows the hit if a receiver
        // asks for it during the send.
        alert.hitCondition = 1;
        alertFired fired { m_alerts.moduleInterface, m_alerts.object, alert.offsetAlert, int64_t(time1) };
        send(alertInterface(), ALERT_TRIGGERED, reinterpret_cast<ZQ_WPARAM>(&fired), 0);
        // Only alerts that can fire again send this second message.
        if (alert.abrasion == 1) {
            alertNotify notify { m_alerts.moduleInterface, m_alerts.object, alert.offsetAlert, 1 };
            send(alertInterface(), ALERT_TRIGGERED_NOTIFY, reinterpret_cast<ZQ_WPARAM>(&notify), 0);
        }
    }
}

void CBaseClassLS::writeAlerts(CXMLWorkData* node) const
{
    // createNode returns a raw pointer, and the unique_ptr deletes it on every way out.
    std::unique_ptr<CXMLWorkData> alerts(node ? node->createNode("Alerts", 1) : nullptr);
    if (!alerts)
        return;
    alerts->writeInteger("Count", m_alerts.count);
    // Tells readAlerts to build the display names from the codes saved below instead of using the
    // saved names.
    alerts->writeBool("ReadNewAlertNames", true);
    alerts->writeString("Name", TextOf(m_alerts.name));
    alerts->writeString("NameAlert", TextOf(m_alerts.nameAlert));
    alerts->writeString("NameLS", TextOf(m_alerts.nameLS));
    alerts->writeString("NameInstrument", TextOf(m_alerts.nameInstrument));
    alerts->writeInteger("OwnerType", m_alerts.ownerType);
    for (const alertItemData& alert : m_alertData) {
        std::unique_ptr<CXMLWorkData> item(alerts->createNode("AlertItem", 1));
        if (!item)
            continue;
        item->writeBool("Enable", alert.enable != 0);
        item->writeBool("HitCondition", alert.hitCondition != 0);
        item->writeString("Name", TextOf(alert.name));
        item->writeString("NameCode", TextOf(alert.nameCode));
        item->writeInteger("OffsetAlert", alert.offsetAlert);
        item->writeInteger("State", alert.state);
        item->writeBool("RunApp", alert.runApp != 0);
        item->writeString("PathApp", TextOf(alert.pathApp));
        item->writeBool("Sound", alert.sound != 0);
        item->writeString("PathSound", TextOf(alert.pathSound));
        item->writeBool("WindowMessage", alert.windowMessage != 0);
        item->writeString("TextMessage", TextOf(alert.textMessage));
        item->writeInteger("Condition", alert.condition);
        item->writeInteger("Direct", alert.direct);
        // The key is part of the saved format. readAlerts asks for this same spelling, and
        // changing it on one side alone would lose the value.
        item->writeDouble("Boreder", alert.boreder, 8);
        item->writeInteger("Abrasion", alert.abrasion);
        item->writeParameters();
    }
    alerts->writeParameters();
}

// Restores the alerts from the node that writeAlerts fills. Without an Alerts node the present
// list stays untouched. Nothing is sent to the alert list here, and the active flag is not
// updated; addAlertList does both.
void CBaseClassLS::readAlerts(CXMLWorkData* node)
{
    std::unique_ptr<CXMLWorkData> alerts(node ? node->getFirstNode("Alerts") : nullptr);
    if (!alerts)
        return;
    int children = 0;
    for (std::unique_ptr<CXMLWorkData> item(alerts->getFirstNode("AlertItem")); item;
         item.reset(alerts->getNextNode()))
        ++children;
    // A count beyond the items present would announce alerts that hold nothing.
    resizeAlerts(std::min(alerts->readInteger("Count", 0), children));
    // A node without the marker counts as one whose saved display names are to be used as they
    // are.
    const bool newNames = alerts->readBool("ReadNewAlertNames", false);
    // Without a module the keys themselves serve as texts.
    const auto tr = [this](const QString& key) { return m_module ? m_module->tr(key) : key; };
    if (newNames) {
        const QString nameAlert = alerts->readString("NameAlert", QString());
        const QString nameLS = alerts->readString("NameLS", QString());
        const QString instrument = alerts->readString("NameInstrument", QString());
        SetText(m_alerts.nameAlert, nameAlert);
        SetText(m_alerts.nameLS, nameLS);
        SetText(m_alerts.nameInstrument, instrument);
        // The first two parts are translated and the instrument is not: codes A and B with
        // instrument C give the text of A, then the text of B and C in brackets, separated by a
        // comma.
        SetText(m_alerts.name,
            tr(nameAlert) + QLatin1Char('(') + tr(nameLS) + QLatin1Char(',') + instrument + QLatin1Char(')'));
    } else {
        SetText(m_alerts.name, alerts->readString("Name", QString()));
    }
    m_alerts.ownerType = alerts->readInteger("OwnerType", 0);
    // Asking for the first item again restarts the walk, which the counting loop above has run to
    // its end.
    std::unique_ptr<CXMLWorkData> item(alerts->getFirstNode("AlertItem"));
    for (alertItemData& alert : m_alertData) {
        if (!item)
            break;
        // A missing value counts as on here and for Sound and WindowMessage. The other values fall
        // back to off, 0 or empty, and a state of 0 keeps the alert out of recalcAlert.
        alert.enable = item->readBool("Enable", true) ? 1 : 0;
        alert.hitCondition = item->readBool("HitCondition", false) ? 1 : 0;
        const QString code = item->readString("NameCode", QString());
        SetText(alert.nameCode, code);
        // With the marker, the name follows the current language; otherwise it stays as it was
        // saved.
        SetText(alert.name, newNames ? tr(code) : item->readString("Name", QString()));
        alert.offsetAlert = item->readInteger("OffsetAlert", 0);
        alert.state = item->readInteger("State", 0);
        // Paths stay data: nothing here starts a program or plays a sound.
        alert.runApp = item->readBool("RunApp", false) ? 1 : 0;
        alert.sound = item->readBool("Sound", true) ? 1 : 0;
        alert.windowMessage = item->readBool("WindowMessage", true) ? 1 : 0;
        SetText(alert.pathApp, item->readString("PathApp", QString()));
        SetText(alert.pathSound, item->readString("PathSound", QString()));
        SetText(alert.textMessage, item->readString("TextMessage", QString()));
        alert.condition = item->readInteger("Condition", 0);
        alert.direct = item->readInteger("Direct", 0);
        alert.abrasion = item->readInteger("Abrasion", 0);
        alert.boreder = item->readDouble("Boreder", 0);
        // Moves on to the item for the next alert. The list is no longer than the number of items
        // counted above, so surplus items are left unread.
        item.reset(alerts->getNextNode());
    }
}
