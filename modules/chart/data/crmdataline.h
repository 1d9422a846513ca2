#pragma once

#include "api/datapointrecords.h"
#include "api/pentypes.h"
#include "modules/chart/data/fieldvalue.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

// The chart's typed view of one data point array: bound to the core's (or an indicator's)
// descriptor, or owning a descriptor and a point buffer of its own.
class CRMDataLine
{
public:
    CRMDataLine();
    explicit CRMDataLine(zqDataPointArray* array);
    virtual ~CRMDataLine();
    CRMDataLine(const CRMDataLine&) = delete;
    CRMDataLine& operator=(const CRMDataLine&) = delete;
    CRMDataLine(CRMDataLine&&) noexcept;
    CRMDataLine& operator=(CRMDataLine&&) noexcept;

    zqDataPointArray* Create(zqDataPointArray* array);
    // A descriptor of the line's own, for 48-byte points.
    zqDataPointArray* Create();
    // Points added since the last update.
    int Update(zqDataPointArray* array);

    zqDataPointArray* GetDpa() const { return m_dpa; }
    const zqDataPointArray& GetSnapshot() const { return m_snapshot; }
    bool IsOwner() const { return m_owned != nullptr; }
    int GetCapacity() const { return m_capacity; }

    void SetName(const coreNameInstrument* name);
    void SetName(
        const QString& name, const QString& localName, char periodLetter, int periodLength, int periodField);
    void SetAdditionalName(const QString& text);
    void SetLineColor(int32_t color);
    void SetPenType(eCoreTypeShowPen pen);
    void SetWeightPen(int weight);
    void SetLineShowType(int type);
    void SetBorderValue(double value);
    void SetTypeShow(const coreTypeShow* show);
    void SetOwner(void* owner);
    void SetPrecis(int precision);

    int GetDataPointCount() const;
    const void* GetDataPoint(int i) const;
    bool GetDataPoint(int i, void* dst) const;
    void ReplaceData(int i, const unsigned char* src);
    int32_t GetTime(int i) const;
    float GetOpen(int i) const;
    float GetHigh(int i) const;
    float GetLow(int i) const;
    float GetClose(int i) const;
    float GetVolume(int i) const;
    double GetValue(int i) const;
    int GetSign(int i) const;
    int GetPosition(int i) const;
    int GetCount(int i) const;
    int GetAll(int i) const;
    bool HasField(BaseDpa::FieldType type) const;
    static const char* GetFieldName(BaseDpa::FieldType type);
    QString GetNameForToolTip() const;

    unsigned char* AllocateMemory(int n);
    void AppendData(const unsigned char* src);
    void ClearData();

    double FindMaxElement(BaseDpa::FieldType type, int from, int to) const;
    double FindMinElement(BaseDpa::FieldType type, int from, int to) const;
    // FindMaxElement(maxType, ...) and FindMinElement(minType, ...) in one pass.
    void FindRange(BaseDpa::FieldType maxType, BaseDpa::FieldType minType, int from, int to, double& maximum,
        double& minimum) const;
    int FindElement(BaseDpa::FieldType type, double value, int from, int to) const;
    int FindTime(int64_t time, int from, int to) const;

    void GetStringRepresentation(QString& out) const;

private:
    bool HasPoints() const;
    // The double at `offset` of point i at the fixed 48-byte stride; 0 outside the buffer.
    double Field(int i, int offset) const;
    double FindExtreme(BaseDpa::FieldType type, int from, int to, bool maximum) const;
    std::pair<int, int> ExtremeRange(int from, int to) const;

    zqDataPointArray* m_dpa = nullptr;
    zqDataPointArray m_snapshot;
    std::unique_ptr<zqDataPointArray> m_owned;
    std::vector<unsigned char> m_buffer;
    int m_capacity = 0;
    int m_lastCount = 0;
};
