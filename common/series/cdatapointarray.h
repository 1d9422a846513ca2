#pragma once

#include "api/datapointrecords.h"
#include "common/series/ecandlefield.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Common {
namespace DataArray {

class Getter;

// A series of fixed-size points in one C-heap buffer, described by a zqDataPointArray.
// Owning: it allocates, grows, trims and frees the buffer. Bound: a read-only view on another
// array's descriptor whose header synchronize() refreshes. Every buffer move is framed by the
// core's stop and start commands so that subscribers never read a moving buffer.
class CDataPointArray
{
public:
    CDataPointArray(void* item, const coreNameInstrument& name, int pointSize, int capacity);
    CDataPointArray(void* item, zqDataPointArray* other);
    CDataPointArray(const CDataPointArray&) = delete;
    CDataPointArray& operator=(const CDataPointArray&) = delete;
    virtual ~CDataPointArray();

    virtual Getter* GetGetterForDataPointValue(eCandleField field) const = 0;
    virtual int GetValueFromCandle(int i, eCandleField field, double* out) = 0;
    virtual int freeMemoForObject();

    int getCount() const { return m_descriptor.count; }
    int GetCapacity() const { return m_capacity; }
    int getPointSize() const { return m_pointSize; }
    int getAllocatedPoints() const { return m_allocatedPoints; }
    int getGrowStep() const { return m_growStep; }
    bool isBound() const { return m_boundArray != nullptr; }
    zqDataPointArray* getBoundArray() const { return m_boundArray; }

    unsigned char* getDataForIndex(int i)
    {
        if (i < 0 || i >= m_descriptor.count || !m_descriptor.points)
            return nullptr;
        return m_descriptor.points + static_cast<size_t>(i) * static_cast<size_t>(m_pointSize);
    }
    const unsigned char* getDataForIndex(int i) const
    {
        if (i < 0 || i >= m_descriptor.count || !m_descriptor.points)
            return nullptr;
        return m_descriptor.points + static_cast<size_t>(i) * static_cast<size_t>(m_pointSize);
    }
    unsigned char* operator[](int i) { return getDataForIndex(i); }
    const unsigned char* operator[](int i) const { return getDataForIndex(i); }
    unsigned char* getDataForIndex(unsigned char* buf, int n, int i) const;
    int copyMemo(unsigned char* dst, int dstPoints, int from, int to) const;

    zqDataPointArray* getDataPointArray() { return &m_descriptor; }
    const zqDataPointArray* getDataPointArray() const { return &m_descriptor; }
    void getName(coreNameInstrument& name) const;
    void getBaseName(coreNameInstrument& name) const;
    // The series holds ticks.
    bool getTypeDpaFromName() const
    {
        return m_descriptor.name.period.kind == 'I' && m_descriptor.name.period.lenPeriod == 0;
    }

    void synchronize();
    long long GetFirstDateTime();
    long long GetLastDateTime(int n);
    int findCandleForTime(long long t, int fromEnd);
    int findNearestCandle(long long t, int fromEnd, long long& distance);

    void setName(const coreNameInstrument& name);
    void setPrecis(int digits);
    void countIncMemoData(int n);
    int inicMemoForData();
    int ReInicMemoForData(int n, bool notify);
    unsigned char* getFirstFree();
    int addInEndList(unsigned char* point, bool replaceLast);
    unsigned char* getFreePosAfter(unsigned char* last, unsigned char* point);
    void deleteOne(long i);
    void cutPos(unsigned char* p);
    int shiftMemoLeft(int n);
    int chekLenMemo(int max);
    int chekForData(long long from, long long to);
    int insertDataPoints(unsigned char* pts, int n);
    int changeData(unsigned char* pts, int n);
    int replaceMemo(unsigned char* buf, int bytes, int n);
    int shiftMemo();
    void changeStateExData(zqDataPointArray* other);

    int setStopCommand(int p2);
    int setStartCommand(int p2);

protected:
    static long long timeOf(const unsigned char* point)
    {
        int64_t t;
        std::memcpy(&t, point, sizeof(t));
        return t;
    }
    static void setTimeOf(unsigned char* point, long long t);
    void setPointSize(int pointSize);
    // Room for one more point at the end: a buffer exists and is not full.
    bool makeRoom();
    // Clears a large buffer for m_allocatedPoints points in place when it fits them.
    bool reuseBuffer();

    int m_growStep;
    int m_allocatedPoints;
    int m_capacity;
    int m_pointSize;
    zqDataPointArray* m_boundArray;
    zqDataPointArray m_descriptor;
};

} // namespace DataArray
} // namespace Common
