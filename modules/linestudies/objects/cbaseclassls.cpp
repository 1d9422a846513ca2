#include "modules/linestudies/objects/cbaseclassls.h"

#include "common/series/ccandledatapointarray.h"
#include "core/api/alertrecords.h"
#include "core/api/coremessages.h"
#include "core/api/corerecords.h"
#include "core/api/propertymessages.h"
#include "framework/wrappers/ccoremodulewrapper.h"
#include "framework/xml/cxmlworkdata.h"
#include "modules/linestudies/module/cdrawingmodule.h"

#include <cstring>

using Common::DataArray::CCandleDataPointArray;
using Common::DataArray::eCandleField;

namespace {

// The output names of a series: 259-byte entries, the name from byte 4.
constexpr int kOutputNameBytes = 259;
constexpr int kOutputNameOffset = 4;

// An index past the newest bar travels as an offset from it.
void Correct(int32_t& index, int32_t& flag, int n)
{
    if (flag == 0 && index > n - 1) {
        index -= n - 1;
        flag = 1;
    }
}

void Normalize(int32_t& index, int32_t& flag, int n)
{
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
        const int count = points == s->points ? s->countPoints : s->countOutPoints;
        for (int i = 0; points && i < count; ++i)
            OnPoint(points[i], n, step);
    }
    EachShapeIndex(s, n, step);
}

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
    return eCandleField(8);
}

} // namespace

CBaseClassLS::CBaseClassLS(CDrawingModule* module, void*, long)
    : m_module(module)
{
    if (m_module && m_module->GetSendFunction())
        m_mainWindow = CCoreModuleWrapper().CoreGetInterface("MAINWINDOW", "QUORVEL", "");
}

CBaseClassLS::~CBaseClassLS()
{
    // No alert can be made yet, so there is no alert list to withdraw.
    send(mainWindow(), PROP_PAGE_CLOSED, reinterpret_cast<ZQ_WPARAM>(&page()), 0);
}

int CBaseClassLS::send(void* target, unsigned message, ZQ_WPARAM p1, ZQ_LPARAM p2) const
{
    if (!m_module || !m_module->GetSendFunction() || !target)
        return -1;
    return m_module->GetSendFunction()(target, message, p1, p2);
}

CCandleDataPointArray* CBaseClassLS::bars() const
{
    if (m_bars)
        m_bars->synchronize();
    return m_bars.get();
}

void CBaseClassLS::setBars(std::unique_ptr<CCandleDataPointArray> bars)
{
    m_bars = std::move(bars);
}

int CBaseClassLS::barCount() const
{
    CCandleDataPointArray* view = bars();
    return view ? view->getCount() : 0;
}

void CBaseClassLS::getPrecLS(int* out)
{
    if (!out)
        return;
    *out = 4;
    if (CCandleDataPointArray* view = bars())
        *out = view->getDataPointArray()->precision;
}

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
    return owner && owner->name.period.kind == 'I' && owner->name.period.lenPeriod == 0;
}

QString CBaseClassLS::DoubleToString(int digits, double value)
{
    // QString::number writes the C locale's point whatever the process locale.
    return QString::number(value, 'f', digits < 0 ? 0 : digits);
}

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
    if (n >= 0)
        out += QStringLiteral(" %1").arg(n);
}

long long CBaseClassLS::getDateTimeToLong(const QDateTime& time)
{
    if (!time.isValid())
        return -1;
    // The fields are read as UTC, whatever zone the value names.
    const long long seconds = QDateTime(time.date(), time.time(), Qt::UTC).toSecsSinceEpoch();
    return seconds < -1 ? -1 : seconds;
}

CXMLWorkData* CBaseClassLS::getUndoXmlWorkData(void* undoData) const
{
    if (!undoData || !m_module || !m_module->GetSendFunction())
        return nullptr;
    auto* work = new CXMLWorkData(m_module->GetCoreHandle(), undoData, "UndoLS", m_module->GetSendFunction());
    if (!work->GetNode()) {
        delete work;
        return nullptr;
    }
    return work;
}

void CBaseClassLS::SetProperty(int group, int id, const QVariant& value)
{
    if (value.userType() == QMetaType::QDateTime && getDateTimeToLong(value.toDateTime()) == -1)
        return;
    SetPropertyMessage(group, id, value);
}

void CBaseClassLS::SetPropertyMessage(int group, int id, const QVariant& value)
{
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
            item->option = enable ? 1 : 0;
            send(mainWindow(), PROP_SET_ENABLE, reinterpret_cast<ZQ_WPARAM>(&p),
                reinterpret_cast<ZQ_LPARAM>(item));
        }
    }
}

void CBaseClassLS::SetPropertyTypeLine(int group, int id, eCoreTypeShowPen pen)
{
    if (m_lineTypeNames.isEmpty() && m_module) {
        m_lineTypeNames = { m_module->tr("C0098"), m_module->tr("LS0061"), m_module->tr("LS0163"),
            m_module->tr("LS0063"), m_module->tr("LS0064") };
    }
    // Solid, dash, dash-dot, dash-dot-dot, dot.
    int entry = 0;
    switch (pen) {
    case coreTypePenDash:
        entry = 1;
        break;
    case coreTypePenDashDot:
        entry = 2;
        break;
    case coreTypePenDashDotDot:
        entry = 3;
        break;
    case coreTypePenDot:
        entry = 4;
        break;
    default:
        break;
    }
    SetProperty(
        group, id, entry < m_lineTypeNames.size() ? QVariant(m_lineTypeNames.at(entry)) : QVariant(entry));
}

eCandleField CBaseClassLS::GetCurrentBinding(
    zqDataPointArray* series, eCandleField field, bool allowNone) const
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
            const QString name
                = QString::fromLatin1(text, int(qstrnlen(text, kOutputNameBytes - kOutputNameOffset)));
            if (known.contains(name) && !candidates.contains(name))
                candidates << name;
        }
    }
    if (candidates.contains(FieldName(field, none)))
        return field;
    return candidates.isEmpty() ? eCandleField(8) : FieldOfName(candidates.first());
}

void CBaseClassLS::writeAlerts(CXMLWorkData* node) const
{
    std::unique_ptr<CXMLWorkData> alerts(node ? node->createNode("Alerts", 1) : nullptr);
    if (!alerts)
        return;
    alerts->writeInteger("Count", m_alerts.count);
    alerts->writeParameters();
}
