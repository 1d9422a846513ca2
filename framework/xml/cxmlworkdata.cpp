/*
 * Moves one serializer element between the core and a local copy, using messages sent through a
 * function pointer. Binding to a node ends in readParameters, which fills the attribute map and
 * the child list; the typed read and write methods then work on the map alone, and writeParameters
 * sends both lists back. Child elements are separate heap objects with their own copies, reached
 * by a cursor that moves over the child list. The helpers for fonts and data point arrays are
 * built on the same attribute calls. Without a send function the object loads nothing, and reads
 * of attributes that were not set locally give their defaults.
 */
#include "framework/xml/cxmlworkdata.h"

#include "api/coremessages.h"
#include "api/corerecords.h"
#include "api/dataitemrecords.h"
#include "api/datapointrecords.h"
#include "api/xmlrecords.h"
#include "common/text/fixedcopy.h"
#include "common/utf16/fixedutf16.h"

#include <cstring>
#include <iterator>
#include <vector>

namespace {

// One less than the 255-byte name field, so a cut name still leaves room for its terminator.
constexpr int NameBytes = 254;
// Size in UTF-16 units of the value area inside an item; longer values travel through separate
// buffers.
constexpr int InlineUnits = 255;

// A null name becomes an empty QString, so a lookup with null matches only an item whose name is
// empty.
QString nameOf(const char* name)
{
    return name ? QString::fromLocal8Bit(name) : QString();
}

// The cut is made after the conversion because the field is measured in bytes: a 300-byte name
// keeps 254 bytes and the zero lands in dst[254].
void copyName(char (&dst)[255], const QString& name)
{
    const QByteArray bytes = name.toLocal8Bit().left(NameBytes);
    std::memcpy(dst, bytes.constData(), size_t(bytes.size()));
    dst[bytes.size()] = 0;
}

} // namespace

// Leaves the object unbound, with no send function; readFont uses such an object as a source of
// pure defaults.
CXMLWorkData::CXMLWorkData()
    : m_cursor(m_children.end())
{
}

CXMLWorkData::CXMLWorkData(void* target, void* serializer, const char* rootName, ZQ_SEND_MESSAGE send)
    : m_cursor(m_children.end())
{
    inicParameters(target, serializer, rootName, send);
}

CXMLWorkData::CXMLWorkData(void* target, void* serializer, void* node, ZQ_SEND_MESSAGE send)
    : m_cursor(m_children.end())
{
    inicParameters(target, serializer, node, send);
}

// The cursor points into the other object's list and cannot be copied as it is, so its distance
// from the start is carried over. A cursor on the third child gives distance 2 and lands on the
// third child of the new list. Both objects keep referring to the same core node.
CXMLWorkData::CXMLWorkData(const CXMLWorkData& other)
    : m_serializer(other.m_serializer)
    , m_node(other.m_node)
    , m_target(other.m_target)
    , m_send(other.m_send)
    , m_children(other.m_children)
    , m_attrs(other.m_attrs)
    , m_cursor(std::next(m_children.begin(),
          std::distance(other.m_children.begin(), Children::const_iterator(other.m_cursor))))
    , m_filter(other.m_filter)
{
}

CXMLWorkData& CXMLWorkData::operator=(const CXMLWorkData& other)
{
    if (this != &other) {
        const auto position
            = std::distance(other.m_children.begin(), Children::const_iterator(other.m_cursor));
        m_serializer = other.m_serializer;
        m_node = other.m_node;
        m_target = other.m_target;
        m_send = other.m_send;
        m_children = other.m_children;
        m_attrs = other.m_attrs;
        // Must come after the list assignment, because the position has to be counted in the new
        // elements.
        m_cursor = std::next(m_children.begin(), position);
        m_filter = other.m_filter;
    }
    return *this;
}

// Does not test m_send, so callers check it first. Answers come back in the records behind p1 and
// p2, although the pointers are const here.
int CXMLWorkData::send(unsigned message, const void* p1, const void* p2) const
{
    return m_send(m_target, message, ZQ_WPARAM(p1), ZQ_LPARAM(p2));
}

// Asks the core for a node by name, with no parent and mode 0, then loads it. Without a send
// function the node stays null and the load only empties the local copy.
int CXMLWorkData::inicParameters(void* target, void* serializer, const char* rootName, ZQ_SEND_MESSAGE send)
{
    m_target = target;
    m_serializer = serializer;
    m_send = send;
    m_node = nullptr;
    if (m_send) {
        coreCreateNode record {};
        record.serializer = serializer;
        record.mode = 0;
        Common::CopyFixed(record.name, rootName);
        // The parameter named send hides the method, hence the explicit this.
        this->send(CORE_SZ_CREATE_NODE, &record, nullptr);
        m_node = record.node;
    }
    return readParameters();
}

// Attaches to a node the caller already has; no create message is sent.
int CXMLWorkData::inicParameters(void* target, void* serializer, void* node, ZQ_SEND_MESSAGE send)
{
    m_target = target;
    m_serializer = serializer;
    m_node = node;
    m_send = send;
    return readParameters();
}

void CXMLWorkData::fillNodeData(coreSzNode& node) const
{
    node.serializer = m_serializer;
    node.node = m_node;
}

// Takes three messages in a fixed order: the item count, the size of each value, then the data,
// since the buffers must exist before the core copies into them. The local state is reset first,
// so an empty element or a failed size query leaves the object empty. The result is 0 in those
// cases too.
int CXMLWorkData::readParameters()
{
    m_children.clear();
    m_attrs.clear();
    m_filter.clear();
    m_cursor = m_children.end();
    if (!m_send)
        return 0;
    coreSzNode ref {};
    fillNodeData(ref);
    int count = 0;
    send(CORE_SZ_GET_COUNT_ITEMS, &ref, &count);
    if (count <= 0)
        return 0;
    std::vector<r2::coreSzItem> items(static_cast<size_t>(count));
    std::memset(items.data(), 0, items.size() * sizeof(r2::coreSzItem));
    std::vector<int32_t> sizes(static_cast<size_t>(count), 0);
    r2::coreSzIntArray sizeArray { count, sizes.data() };
    if (send(CORE_SZ_GET_SIZE_OF_DATA, &ref, &sizeArray) != 0)
        return 0;
    // Owns the long values until they are turned into QString; the items hold bare pointers into
    // these buffers.
    std::vector<std::vector<char16_t>> buffers(static_cast<size_t>(count));
    for (size_t i = 0; i < items.size(); ++i) {
        // A size of 254 still goes inline, while 255 gets its own buffer of 255 units.
        if (sizes[i] < InlineUnits) {
            items[i].isInline = 1;
            items[i].capacity = InlineUnits;
        } else {
            buffers[i].assign(size_t(sizes[i]), 0);
            items[i].buffer = buffers[i].data();
            items[i].capacity = sizes[i];
        }
    }
    r2::coreSzArrayItem array { count, items.data() };
    send(CORE_SZ_COPY_TO_ARRAY, &ref, &array);
    for (size_t i = 0; i < items.size(); ++i) {
        const r2::coreSzItem& in = items[i];
        CCoreSzItem item;
        // The length is bounded by the field, so a name that fills it without a zero is not read
        // past its end.
        item.name = QString::fromLocal8Bit(in.name, qsizetype(strnlen(in.name, sizeof(in.name))));
        if (in.isInline) {
            // The inline area of a packed item is not aligned for char16_t.
            char16_t units[InlineUnits];
            std::memcpy(units, reinterpret_cast<const unsigned char*>(&in) + offsetof(r2::coreSzItem, value),
                sizeof(units));
            // fromUtf16 without a length runs to the first zero, so the last unit is forced to
            // zero whatever was copied in.
            units[InlineUnits - 1] = 0;
            item.value = QString::fromUtf16(units);
        } else {
            // The same guard for long values; back() exists because these buffers hold at least
            // 255 units.
            buffers[i].back() = 0;
            item.value = QString::fromUtf16(buffers[i].data());
        }
        item.node = in.node;
        // Kind 1 marks a child; children keep the received order and may repeat a name. Other
        // items are attributes, and emplace keeps the first of two with the same name.
        if (in.kind == 1)
            m_children.push_back(item);
        else
            m_attrs.emplace(item.name, item);
    }
    m_cursor = m_children.end();
    return 0;
}

// Sends attributes first as kind 0, then children as kind 1, matching the test in readParameters.
// The local lists are left as they are, so the object can be changed and pushed again.
int CXMLWorkData::writeParameters()
{
    if (!m_send)
        return 0;
    std::vector<const CCoreSzItem*> sources;
    std::vector<int> kinds;
    for (const auto& attr : m_attrs) {
        sources.push_back(&attr.second);
        kinds.push_back(0);
    }
    for (const CCoreSzItem& child : m_children) {
        sources.push_back(&child);
        kinds.push_back(1);
    }
    // Both vectors get their final size up front: the items keep raw pointers into the strings,
    // and a growing vector could move the characters of short ones.
    std::vector<r2::coreSzItem> items(sources.size());
    std::vector<std::u16string> values(sources.size());
    for (size_t i = 0; i < sources.size(); ++i) {
        r2::coreSzItem& out = items[i];
        std::memset(&out, 0, sizeof(out));
        copyName(out.name, sources[i]->name);
        values[i] = sources[i]->value.toStdU16String();
        out.buffer = values[i].data();
        // Counts the terminator, so the value "abc" gives 4.
        out.capacity = int(values[i].size() + 1);
        out.isInline = 0;
        out.kind = kinds[i];
        out.node = sources[i]->node;
    }
    coreSzNode ref {};
    fillNodeData(ref);
    r2::coreSzArrayItem array { int(items.size()), items.data() };
    // An element with no attributes and no children is sent as a null array.
    send(CORE_SZ_COPY_FROM_ARRAY, &ref, items.empty() ? nullptr : &array);
    return 0;
}

// Empties the local copy even when there is no send function, and otherwise returns the core's own
// answer instead of a fixed 0.
int CXMLWorkData::clearNode()
{
    m_children.clear();
    m_attrs.clear();
    m_filter.clear();
    m_cursor = m_children.end();
    if (!m_send)
        return 0;
    coreSzNode ref {};
    fillNodeData(ref);
    return send(CORE_SZ_CLEAR, &ref, nullptr);
}

// Asks the core and not the local lists, so attributes set but not yet pushed are not counted.
int CXMLWorkData::getCountParamsInTag()
{
    if (!m_send)
        return 0;
    coreSzNode ref {};
    fillNodeData(ref);
    int count = 0;
    send(CORE_SZ_GET_COUNT_ITEMS, &ref, &count);
    return count;
}

// The pointer leads into the map and lasts until readParameters, clearNode or an assignment
// replaces the contents. The value may be edited in place, but changing the name does not move the
// entry to a new key.
CCoreSzItem* CXMLWorkData::FindAttr(const char* name)
{
    auto it = m_attrs.find(nameOf(name));
    return it == m_attrs.end() ? nullptr : &it->second;
}

// The constructor used here loads the element at once, so each call costs messages to the core.
CXMLWorkData* CXMLWorkData::bindTo(void* node) const
{
    return new CXMLWorkData(m_target, m_serializer, node, m_send);
}

// The local child list is not changed, so getFirstNode on this object cannot find a new node
// before readParameters has run again. Gives null when there is no send function or no node comes
// back.
CXMLWorkData* CXMLWorkData::createNode(const char* name, int mode)
{
    if (!m_send)
        return nullptr;
    coreCreateNode record {};
    record.serializer = m_serializer;
    record.parent = m_node;
    record.mode = mode;
    Common::CopyFixed(record.name, name);
    send(CORE_SZ_CREATE_NODE, &record, nullptr);
    return record.node ? bindTo(record.node) : nullptr;
}

// Restarts the walk and sets the name filter. With children a, b, a and the name "a", this call
// gives the first child, getNextNode the third, and the next getNextNode null.
CXMLWorkData* CXMLWorkData::getFirstNode(const char* name)
{
    m_filter = nameOf(name);
    m_cursor = m_children.begin();
    return getNode();
}

// Steps off the current child before searching, as getNode would otherwise find it again. At the
// end it stays there and keeps returning null.
CXMLWorkData* CXMLWorkData::getNextNode()
{
    if (m_cursor == m_children.end())
        return nullptr;
    ++m_cursor;
    return getNode();
}

// Stops on the match without stepping past it, so a repeated call builds another object for the
// same child.
CXMLWorkData* CXMLWorkData::getNode()
{
    while (m_cursor != m_children.end() && m_cursor->name != m_filter)
        ++m_cursor;
    return m_cursor == m_children.end() ? nullptr : bindTo(m_cursor->node);
}

// The position must be a real child, not EndChildren(), because it is dereferenced without a test.
std::shared_ptr<CXMLWorkData> CXMLWorkData::GetChild(Children::const_iterator position, QString& name) const
{
    name = position->name;
    return std::shared_ptr<CXMLWorkData>(bindTo(position->node));
}

// An existing attribute only gets a new value and keeps its node; a new one takes this element as
// its owner. The core sees neither before writeParameters.
void CXMLWorkData::setAttr(const char* name, const QString& value)
{
    const QString key = nameOf(name);
    auto it = m_attrs.find(key);
    if (it != m_attrs.end()) {
        it->second.value = value;
        return;
    }
    CCoreSzItem item;
    item.name = name ? QString::fromLatin1(name) : QString();
    item.value = value;
    item.node = m_node;
    m_attrs.emplace(item.name, item);
}

// A null result lets the readers tell a missing attribute from one that is present but empty.
const QString* CXMLWorkData::attrText(const char* name) const
{
    auto it = m_attrs.find(nameOf(name));
    return it == m_attrs.end() ? nullptr : &it->second.value;
}

int CXMLWorkData::writeString(const char* name, const QString& value)
{
    setAttr(name, value);
    return 0;
}

int CXMLWorkData::writeString(const char* name, const char16_t* value)
{
    setAttr(name, value ? QString::fromUtf16(value) : QString());
    return 0;
}

int CXMLWorkData::writeString(const char* name, const char* value)
{
    setAttr(name, value ? QString::fromLocal8Bit(value) : QString());
    return 0;
}

int CXMLWorkData::writeInteger(const char* name, int value)
{
    setAttr(name, QString::number(value));
    return 0;
}

int CXMLWorkData::writeInt64(const char* name, qint64 value)
{
    setAttr(name, QString::number(value));
    return 0;
}

int CXMLWorkData::writeBool(const char* name, bool value)
{
    setAttr(name, value ? QStringLiteral("1") : QStringLiteral("0"));
    return 0;
}

// The precision counts significant digits, not decimals: 1234.5678 with 6 is stored as 1234.57.
int CXMLWorkData::writeDouble(const char* name, double value, int precision)
{
    setAttr(name, QString::number(value, 'g', precision));
    return 0;
}

int CXMLWorkData::writeFloat(const char* name, float value, int precision)
{
    setAttr(name, QString::number(double(value), 'g', precision));
    return 0;
}

// Stores the ARGB value as a signed number, so opaque red, 0xFFFF0000, is written as -65536.
int CXMLWorkData::writeColor(const char* name, const QColor& value)
{
    setAttr(name, QString::number(int32_t(value.rgba())));
    return 0;
}

// The default stands in only for a missing attribute; an empty one is returned as empty text.
QString CXMLWorkData::readString(const char* name, const QString& defaultValue)
{
    const QString* text = attrText(name);
    return text ? *text : defaultValue;
}

void CXMLWorkData::readString(const char* name, const QString& defaultValue, QString& out)
{
    out = readString(name, defaultValue);
}

void CXMLWorkData::readString(const char* name, const char16_t* defaultValue, char16_t* buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return;
    const QString* text = attrText(name);
    const QString value = text ? *text : (defaultValue ? QString::fromUtf16(defaultValue) : QString());
    Common::SetFixedUtf16Text(buffer, size_t(capacity), value, Common::FixedOverflow::Cut);
}

// Cuts to the buffer and adds a zero: with capacity 5, a ten-byte text keeps 4 bytes. A null
// buffer or a capacity below 1 leaves everything untouched.
void CXMLWorkData::readString(const char* name, const char* defaultValue, char* buffer, int capacity)
{
    if (!buffer || capacity <= 0)
        return;
    const QString* text = attrText(name);
    const QByteArray value = text ? text->toLocal8Bit() : QByteArray(defaultValue ? defaultValue : "");
    const qsizetype n = std::min<qsizetype>(value.size(), capacity - 1);
    std::memcpy(buffer, value.constData(), size_t(n));
    buffer[n] = 0;
}

// Text that is not a number gives 0, not the default; the other numeric readers behave alike.
int CXMLWorkData::readInteger(const char* name, int defaultValue)
{
    const QString* text = attrText(name);
    return text ? text->toInt() : defaultValue;
}

qint64 CXMLWorkData::readInt64(const char* name, qint64 defaultValue)
{
    const QString* text = attrText(name);
    return text ? text->toLongLong() : defaultValue;
}

// The text is parsed as a number, so "2" is true while "0" and the word "true" are false.
bool CXMLWorkData::readBool(const char* name, bool defaultValue)
{
    const QString* text = attrText(name);
    return text ? text->toInt() != 0 : defaultValue;
}

double CXMLWorkData::readDouble(const char* name, double defaultValue)
{
    const QString* text = attrText(name);
    return text ? text->toDouble() : defaultValue;
}

float CXMLWorkData::readFloat(const char* name, float defaultValue)
{
    const QString* text = attrText(name);
    return text ? text->toFloat() : defaultValue;
}

// Undoes writeColor: -65536 becomes 0xFFFF0000 again. Alpha is dropped on both paths, so the
// result is opaque even if the stored or default colour was not.
QColor CXMLWorkData::readColor(const char* name, const QColor& defaultValue)
{
    const QString* text = attrText(name);
    if (!text)
        return QColor(defaultValue.red(), defaultValue.green(), defaultValue.blue());
    QColor color = QColor::fromRgba(QRgb(uint32_t(text->toInt())));
    color.setAlpha(255);
    return color;
}

// Reads decimal parts split by commas, with missing parts as 0 and each clamped to 0..255: "300,
// 20" gives (255, 20, 0). For missing or empty text the default is returned with its own alpha.
QColor CXMLWorkData::readColorString(const char* name, const QColor& defaultValue)
{
    const QString* text = attrText(name);
    if (!text || text->isEmpty())
        return defaultValue;
    const QStringList parts = text->split(QLatin1Char(','));
    int rgb[3] = { 0, 0, 0 };
    for (int i = 0; i < 3 && i < parts.size(); ++i)
        rgb[i] = std::clamp(parts[i].trimmed().toInt(), 0, 255);
    return QColor(rgb[0], rgb[1], rgb[2], 255);
}

int CXMLWorkData::writeHeadNode(void* object)
{
    if (!m_send)
        return 0;
    coreInterfaceTriple triple {};
    send(CORE_GET_INFO_INTERFACE, object, &triple);
    auto text = [](const char(&field)[255]) {
        return QString::fromLocal8Bit(field, qsizetype(strnlen(field, 255)));
    };
    setAttr("FInterface", text(triple.type));
    setAttr("FProvider", text(triple.provider));
    setAttr("FName", text(triple.name));
    return 0;
}

// Each buffer that is not null must hold at least 255 bytes, the capacity passed on here.
int CXMLWorkData::readHeadNode(char* type, char* provider, char* name)
{
    readString("FInterface", "", type, 255);
    readString("FProvider", "", provider, 255);
    readString("FName", "", name, 255);
    return 0;
}

// Stores the array's names, period and line as attributes for readDpaInfo; they stay local until
// writeParameters.
int CXMLWorkData::writeDpaInfo(const zqDataPointArray* array)
{
    if (!array || !m_send)
        return 0;
    // Stays -1 if the core fills in nothing, and readDpaInfo later treats that as a missing line.
    int line = -1;
    send(CORE_GET_NUMBER_POINT_ARRAY, array, &line);
    coreFullNameDpa desc {};
    send(CORE_GET_DPA_DESC, array->item, &desc);
    auto text = [](const char(&field)[255]) {
        return QString::fromLocal8Bit(field, qsizetype(strnlen(field, 255)));
    };
    // The name is passed by its byte address within the record, adding the offsets of the outer
    // and inner field.
    const QString name = Common::FixedUtf16Text(reinterpret_cast<const unsigned char*>(&desc)
            + offsetof(coreFullNameDpa, name) + offsetof(coreNameInstrument, name),
        255);
    setAttr("FDPAinterface", text(desc.triple.type));
    setAttr("FDPAprovider", text(desc.triple.provider));
    setAttr("FDPAobject", text(desc.triple.name));
    setAttr("FDPAName", name);
    setAttr("FDPAType", text(desc.name.type));
    setAttr("FDPAperiod", QString(QChar::fromLatin1(desc.name.period.kind)));
    setAttr("FDPAlenPeriod", QString::number(desc.name.period.lenPeriod));
    setAttr("FDPAstartTimePeriod", QString::number(desc.name.period.startTimePeriod));
    setAttr("FDPAuniqueNumber", QString::number(desc.systemNumber));
    setAttr("FDPAnumberLine", QString::number(line));
    return 0;
}

// Returns 0 only if the owner is found and all four numbers are present; otherwise 1. The record
// is zeroed first, so an early return leaves the fields not yet reached at zero. numberLine is
// written only when the last step is reached, and may then receive -1.
int CXMLWorkData::readDpaInfo(coreDemandsIndicator* record, int* numberLine)
{
    if (!record)
        return 1;
    std::memset(record, 0, sizeof(*record));
    if (!m_send)
        return 1;
    coreInterfaceData lookup {};
    readString("FDPAinterface", "", lookup.type, 255);
    readString("FDPAprovider", "", lookup.provider, 255);
    readString("FDPAobject", "", lookup.name, 255);
    lookup.count = 1;
    void* owner = nullptr;
    // The core writes the one requested handle into this local through the array pointer.
    lookup.handles = &owner;
    const bool found = send(CORE_GET_INTERFACE, &lookup, nullptr) == 0 && owner;
    record->owner = owner;
    if (!found)
        return 1;
    // Fields of a packed record are filled through aligned copies.
    char16_t name[255];
    readString("FDPAName", u"", name, 255);
    std::memcpy(reinterpret_cast<unsigned char*>(record) + offsetof(coreDemandsIndicator, name)
            + offsetof(coreNameInstrument, name),
        name, sizeof(name));
    readString("FDPAType", "", record->name.type, 255);
    // The first number missing (or saved as -1) ends the reading.
    const int length = readInteger("FDPAlenPeriod", -1);
    record->name.period.lenPeriod = length;
    if (length == -1)
        return 1;
    const int start = readInteger("FDPAstartTimePeriod", -1);
    record->name.period.startTimePeriod = start;
    if (start == -1)
        return 1;
    const QString letter = readString("FDPAperiod", QString());
    if (!letter.isEmpty())
        record->name.period.kind = letter.at(0).toLatin1();
    const int unique = readInteger("FDPAuniqueNumber", -1);
    record->savedNumber = unique;
    if (unique == -1)
        return 1;
    const int line = readInteger("FDPAnumberLine", -1);
    if (numberLine)
        *numberLine = line;
    return line == -1 ? 1 : 0;
}

// Weight is reduced to a flag, so a DemiBold font is read back as Bold.
int CXMLWorkData::writeFont(const char* name, const QFont& font)
{
    std::unique_ptr<CXMLWorkData> child(createNode(name, 0));
    if (!child)
        return 0;
    child->writeString("Family", font.family().toLocal8Bit().constData());
    child->writeInteger("Size", font.pointSize());
    child->writeInteger("PixelSize", font.pixelSize());
    child->writeBool("Bold", font.weight() > QFont::Normal);
    child->writeBool("Italic", font.style() != QFont::StyleNormal);
    child->writeBool("Strikeout", font.strikeOut());
    child->writeBool("Underline", font.underline());
    // The child object is destroyed on return, and its attributes would be lost without this push.
    child->writeParameters();
    return 0;
}

int CXMLWorkData::writeFont(const char* name, const CZqFontBase& font)
{
    QFont nominal = font.font();
    if (font.nominalPointSize() > 0)
        nominal.setPointSize(font.nominalPointSize());
    return writeFont(name, nominal);
}

// Gets the child with the same createNode call as writeFont. If none comes back, the unbound
// object makes each read return its default.
QFont CXMLWorkData::readFont(const char* name, const QFont& defaultFont)
{
    std::unique_ptr<CXMLWorkData> child(createNode(name, 0));
    CXMLWorkData empty;
    CXMLWorkData& in = child ? *child : empty;
    const QString family = in.readString("Family", defaultFont.family());
    const int size = in.readInteger("Size", defaultFont.pointSize());
    const int pixelSize = in.readInteger("PixelSize", size);
    const bool bold = in.readBool("Bold", defaultFont.weight() > QFont::Normal);
    const bool italic = in.readBool("Italic", defaultFont.style() != QFont::StyleNormal);
    const bool strikeOut = in.readBool("Strikeout", defaultFont.strikeOut());
    const bool underline = in.readBool("Underline", defaultFont.underline());
    QFont font(family, size);
    font.setWeight(bold ? QFont::Bold : QFont::Normal);
    font.setItalic(italic);
    font.setStrikeOut(strikeOut);
    font.setUnderline(underline);
    // Qt reports a point size of -1 for a font set in pixels, so the pixel size counts only then:
    // Size -1 with PixelSize 16 gives a 16-pixel font.
    if (size == -1 && pixelSize != -1)
        font.setPixelSize(pixelSize);
    return font;
}

void CXMLWorkData::readFont(const char* name, CZqFontBase& out, const CZqFontBase& defaultFont)
{
    std::unique_ptr<CXMLWorkData> child(createNode(name, 0));
    CXMLWorkData empty;
    CXMLWorkData& in = child ? *child : empty;
    const QFont& base = defaultFont.font();
    const QString family = in.readString("Family", base.family());
    const int size = in.readInteger("Size", defaultFont.nominalPointSize());
    const int pixelSize = in.readInteger("PixelSize", base.pixelSize());
    const bool bold = in.readBool("Bold", base.weight() > QFont::Normal);
    const bool italic = in.readBool("Italic", base.style() != QFont::StyleNormal);
    const bool strikeOut = in.readBool("Strikeout", base.strikeOut());
    const bool underline = in.readBool("Underline", base.underline());
    // The defaults have been read by now, so out and defaultFont may be the same object.
    out.setPointSize(size);
    out.setFamily(family);
    out.m_font.setWeight(bold ? QFont::Bold : QFont::Normal);
    out.m_font.setItalic(italic);
    out.m_font.setStrikeOut(strikeOut);
    out.m_font.setUnderline(underline);
    // Comes last because setting a pixel size in Qt replaces the point size.
    if (size == -1 && pixelSize != -1)
        out.m_font.setPixelSize(pixelSize);
}
