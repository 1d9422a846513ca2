/*
 * Keeps a growable array of levels in memory from the C allocator, together with a colour and a
 * state, and moves it to and from a HorizLine XML node. The object owns the block: count is the
 * part in use, capacity the part allocated, and count must not exceed capacity. addValue grows the
 * block through shiftMemo, while inicPosition only resets count, so that refilling reuses the
 * memory. The int methods return 0 on success and 1 on failure.
 */
#include "properties/levels/ccontrolline.h"

#include "framework/xml/cxmlworkdata.h"

#include <QColor>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Colours are compared and kept without the alpha byte: the XML form carries none.
constexpr uint32_t RgbMask = 0x00FFFFFF;

} // namespace

CControlLine::CControlLine() = default;

// The assignment frees the old block, which works on a new object because the member initialisers
// have already set values to null.
CControlLine::CControlLine(const CControlLine& other)
{
    *this = other;
}

CControlLine& CControlLine::operator=(const CControlLine& other)
{
    if (this == &other)
        return *this;
    // The new block is complete before the old one is freed, so a failed allocation leaves this
    // line as it was.
    double* copy = nullptr;
    if (other.capacity > 0) {
        copy = static_cast<double*>(std::calloc(size_t(other.capacity), sizeof(double)));
        if (!copy)
            return *this;
        if (other.values)
            std::memcpy(copy, other.values, size_t(other.count) * sizeof(double));
    }
    std::free(values);
    values = copy;
    capacity = other.capacity;
    count = copy ? other.count : 0;
    state = other.state;
    colour = other.colour;
    return *this;
}

CControlLine::~CControlLine()
{
    std::free(values);
}

// Grows by ten places at a time: the first level takes the capacity from 0 to 10, the eleventh to
// 20. The result is the start of the array, not the new element, and a later growth may move it;
// null means that nothing was added.
double* CControlLine::addValue(double v)
{
    if (count >= capacity && shiftMemo(capacity + 10) != 0)
        return nullptr;
    values[count++] = v;
    if (state == -1)
        state = 1;
    return values;
}

void CControlLine::changeValue(int index, double v)
{
    if (index >= 0 && index < count)
        values[index] = v;
}

double CControlLine::operator[](int index) const
{
    return index >= 0 && index < count ? values[index] : 0.0;
}

// The comparison is exact, without tolerance. An empty line gives false even when no block has
// been allocated.
bool CControlLine::valueExist(double v) const
{
    return std::find(values, values + count, v) != values + count;
}

bool CControlLine::compareLine(const CControlLine& other) const
{
    // Two lines without levels are equal whatever their colour and state.
    if (count == 0 && other.count == 0)
        return true;
    if ((colour & RgbMask) != (other.colour & RgbMask) || state != other.state || count != other.count)
        return false;
    // As multisets, so that the order does not matter and the comparison is symmetric.
    std::vector<double> mine(values, values + count);
    // Repeats count: 1, 2, 2 equals 2, 1, 2 but not 1, 1, 2.
    std::vector<double> theirs(other.values, other.values + other.count);
    std::sort(mine.begin(), mine.end());
    std::sort(theirs.begin(), theirs.end());
    return mine == theirs;
}

// Sets the capacity to n, which may also shrink it, but refuses to cut off levels in use.
int CControlLine::shiftMemo(int n)
{
    if (n < count || n < 0)
        return 1;
    // At least one element is requested because realloc with size zero may free the block. On
    // failure the old block remains valid, so values is replaced only after the check.
    auto* grown = static_cast<double*>(std::realloc(values, size_t(std::max(n, 1)) * sizeof(double)));
    if (!grown)
        return 1;
    values = grown;
    capacity = n;
    return 0;
}

int CControlLine::copyArrValue(const double* src, int n)
{
    if (!src || n <= 0)
        return 1;
    auto* copy = static_cast<double*>(std::malloc(size_t(n) * sizeof(double)));
    if (!copy)
        return 1;
    // Copied before the old block is freed, so src may point into this line's own array.
    std::memcpy(copy, src, size_t(n) * sizeof(double));
    std::free(values);
    values = copy;
    capacity = n;
    if (count >= n)
        count = 0;
    return 0;
}

void CControlLine::freeMemo()
{
    std::free(values);
    values = nullptr;
    count = 0;
    capacity = 0;
}

// The entries are numbered from 1, Hline1 to Hline followed by the count, and readData relies on
// the same names. The state is not stored.
int CControlLine::writeData(CXMLWorkData* node) const
{
    if (!node)
        return 1;
    std::unique_ptr<CXMLWorkData> child(node->createNode("HorizLine", 0));
    if (!child)
        return 1;
    child->writeInteger("Count", count);
    // Eight decimals, not eight significant digits: a level of the table (up to 99999.9999) is
    // read back as the same double.
    for (int i = 0; i < count; ++i)
        child->writeString(
            QString::asprintf("Hline%d", i + 1).toLatin1().constData(), QString::number(values[i], 'f', 8));
    child->writeColor("Color", QColor(QRgb(colour)));
    child->writeParameters();
    return 0;
}

int CControlLine::readData(CXMLWorkData* node)
{
    if (!node)
        return 1;
    std::unique_ptr<CXMLWorkData> child(node->createNode("HorizLine", 0));
    if (!child)
        return 1;
    // The old levels are dropped but their memory is kept; if the allocation below fails, the line
    // is left empty with its old colour.
    inicPosition();
    const int n = std::max(0, child->readInteger("Count", 0));
    if (n > capacity && shiftMemo(n) != 0)
        return 1;
    // The room was reserved above, so addValue does not reallocate here. A missing entry is read
    // as 0.0 and still counts as a level.
    for (int i = 1; i <= n; ++i)
        addValue(child->readDouble(QString::asprintf("Hline%d", i).toLatin1().constData(), 0.0));
    // rgb() sets the alpha byte: blue comes as 0xFF0000FF and is kept as 0x000000FF, the 255 a new
    // line starts with.
    colour = child->readColor("Color", QColor(Qt::blue)).rgb() & RgbMask;
    return 0;
}
