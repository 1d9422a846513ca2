#pragma once

#include "api/dataitemrecords.h"
#include "api/undorecords.h"
#include "common/series/ccandledatapointarray.h"
#include "common/series/cinddatapointarray.h"
#include "common/series/workresultdataarray.h"
#include "modules/indicators/base/ccontrolline.h"
#include "modules/indicators/registry/indicatortype.h"

#include <QString>

#include <initializer_list>
#include <memory>
#include <vector>

class CCoreModuleWrapper;
class CMainWindowModuleWrapper;
class CXMLWorkData;
class QWidget;
struct coreHorizontLine;
struct coreListIndicatorLinks;

namespace Gui {
struct BaseData;
}

// One calculation object per indicator item of the core: binds the item's bars, owns the lines
// the chart draws, recalculates them and keeps its parameters in the defaults file, desktops,
// the clipboard and undo records. The kinds fill the hooks of the common pattern.
class CBaseIndicator
{
public:
    using Line = Common::DataArray::CIndDataPointArray;

    CBaseIndicator(void* owner, coreNameInstrument& instrument, zqDataPointArray* input,
        coreCalcCallback callback, Indicators::Type type);
    CBaseIndicator(const CBaseIndicator&) = delete;
    CBaseIndicator& operator=(const CBaseIndicator&) = delete;
    virtual ~CBaseIndicator();

    virtual void GetParamsString(char16_t* text) = 0;
    virtual void copyDataIndicator(CBaseIndicator* source);
    virtual void setBaseData(coreAddOwnerDpa* inputs);
    virtual int Serialize(CXMLWorkData* xml, int load);
    virtual void setPrecis() = 0;
    virtual void setStartParam();
    virtual int getInfoAboutDpa(coreListCreateData* list);
    int calculat(unsigned mode);
    virtual bool ValidateTest();
    virtual int recalcAllData();
    virtual int updateLastValue();
    virtual int getCountOutDpa() { return int(m_outLines.size()); }
    virtual int getCountNeedData() = 0;
    virtual int getListTypeShow(coreListIndicatorLinks* list);
    virtual int getCountTypeShow() { return 0; }
    virtual int getInfoAboutHorizontalLine(coreHorizontLine* record);
    virtual void inicIndicator() { }
    virtual void inicFieldValue() { }
    virtual int getTypeCoor() { return -1; }
    virtual void saveStartParam();
    virtual void WriteStartParam(CXMLWorkData* xml);
    virtual void SaveStartParam(CXMLWorkData* xml);
    virtual int ShowPropertyDialog(QWidget* parent);
    virtual QWidget* GetIndicatorPropertyWidget(QWidget* parent, Indicators::Type type);
    virtual void ApplyPropertyIndicator(const Gui::BaseData* data, coreTypeUpdateDpa& update);

    Indicators::Type GetType() const { return m_type; }
    void* GetOwner() const { return m_owner; }
    bool isMyOwner(void* owner) const { return owner == m_owner; }
    bool IsLoaded() const { return m_loaded; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }
    int GetDepth() const { return m_depth; }
    void SetDepth(int depth, coreTypeUpdateDpa& update);
    int GetOffsetForDepth() const;
    bool isFirstIndex(unsigned index) const;
    int GetDpaSystemNumber() const;
    const Indicators::CControlLine& GetControlLine() const { return m_controlLine; }
    Common::DataArray::CCandleDataPointArray* GetInput() const { return m_input.get(); }
    // Every line the object made, reported or not, in creation order.
    const std::vector<std::unique_ptr<Line>>& GetLines() const { return m_lines; }
    const std::vector<Line*>& GetOutLines() const { return m_outLines; }
    int GetProcessedCount() const { return m_processed; }
    // The palette offset of a reported line's colour; 0 when it is not a palette colour.
    int GetLineColorIndex(int outLine) const;

    int ApplyPropertyDialog(const Gui::BaseData* data);
    void coreCreateUndoStart();
    void coreCreateUndoRead(coreUndoStart* start);
    void coreCopyFromUndo(coreUndoAtom* item);
    void corePasteFromUndo(coreUndoAtom* item);
    void exCopyData(CBaseIndicator* source);

    int ReadDepthParam(CXMLWorkData* node);
    void WriteDepthParam(CXMLWorkData* node) const;
    static Common::DataArray::AveragingTypes ReadAveragingType(
        CXMLWorkData* node, const char* key, Common::DataArray::AveragingTypes def);
    static void WriteAveragingType(
        CXMLWorkData* node, const char* key, Common::DataArray::AveragingTypes type);
    static int SerializeLoadZqDataPointArray(CXMLWorkData* node, zqDataPointArray* array, int number);
    static int SerializeSaveZqDataPointArray(CXMLWorkData* node, zqDataPointArray* array, int number);
    static void readZqDpaParam(CXMLWorkData* node, zqDataPointArray* array);
    static void writeZqDpaParam(CXMLWorkData* node, const zqDataPointArray* array);
    int SerializeLoad(CXMLWorkData* node, coreAddOwnerDpa* inputs);
    int SerializeSave(CXMLWorkData* node, coreAddOwnerDpa* inputs);
    int AddOwnerDpa(coreAddOwnerDpa& record) const;

    static CCoreModuleWrapper* GetCoreModuleWrapper();
    static CMainWindowModuleWrapper* GetMainWindowModuleWrapper();

protected:
    // A new line of the owner named `name`; the object keeps it. Reported lines are listed with
    // AddOutLine in the order the chart gets them.
    Line* CreateLine(void* owner, const QString& name);
    Line* CreateLine(void* owner, const QString& name, int pointSize, int capacity);
    void AddOutLine(Line* line) { m_outLines.push_back(line); }

    // The kinds' part of the common pattern.
    virtual const char* DefaultsNodeName() const = 0;
    virtual const char* DesktopNodeName() const = 0;
    // Lines whose display settings are persisted, as "DPA1", "DPA2", ... in the defaults node.
    virtual std::vector<Line*> PersistedLines() const { return m_outLines; }
    virtual void SetLineDefaults() = 0;
    virtual void ReadParams(CXMLWorkData& node) = 0;
    virtual void WriteParams(CXMLWorkData& node) const = 0;
    // The desktop node's keys, where they differ from the defaults node's.
    virtual void ReadDesktopParams(CXMLWorkData& node) { ReadParams(node); }
    virtual void WriteDesktopParams(CXMLWorkData& node) const { WriteParams(node); }
    // Computes input bars from `start` on; positions[k] is where line k of GetLines() writes next.
    virtual int recalcData(int start, std::vector<int>& positions) = 0;
    // Whether an update may resume at the last bar: every line has a point for it, so each line's
    // last point is the one written again.
    virtual bool CanResume() const { return true; }
    int SerializeState(CXMLWorkData* xml, int load, bool withInput);
    // Called by a pass before it computes the input's last bar: an update computes that bar again
    // from these work buffers and line positions.
    void MarkResume(std::vector<int> positions)
    {
        m_resumeWork = m_work;
        m_resumePositions = std::move(positions);
    }
    // Input bars `a` to `count - 1` through `step`, the resume point marked before the last;
    // false when a step fails.
    template <class Step>
    bool StepToEnd(int a, int count, const std::vector<int>& positions, const Step& step)
    {
        for (; a < count; ++a) {
            if (a == count - 1)
                MarkResume(positions);
            if (!step(a))
                return false;
        }
        return true;
    }
    // Whether a tick series leaves the lines empty.
    virtual bool SkipsTickSeries() const { return true; }

    bool IsTickSeries() const;
    bool HasLines() const;
    void CopyLineStyles(const CBaseIndicator& source);
    // The lines take `digits` decimals (the input's with -1) and, with `period`, the input's period.
    void SetLinePrecision(std::initializer_list<Line*> lines, int digits, bool period);
    void SetLineStyle(Line* line, int typeShow, int simpleShow, double border, unsigned color, int pen,
        int weight, int placement);
    // Copies the text into the caller's 255-unit buffer: at most 254 units, zeros after them.
    static void CopyParamsText(const QString& text, char16_t* buffer);
    // A form's period: a changed one is stored and asks for a recalculation; below 1 the current
    // one stays.
    static void ApplyPeriod(int& member, int value, coreTypeUpdateDpa& update);
    // A form's palette offset for both colours of the line; black outside the palette.
    static void ApplyColor(Line* line, int index);
    static void LogError(const QString& text);

    Common::DataArray::workResultDataArray m_work;
    // The work buffers as they were before the last bar of the last pass: an update computes that
    // bar again from them, as the full calculation does, whatever the averages make of a bar seen twice.
    Common::DataArray::workResultDataArray m_resumeWork;
    Indicators::Type m_type;
    void* m_owner;
    std::unique_ptr<Common::DataArray::CCandleDataPointArray> m_input;
    coreCalcCallback m_callback;
    int m_lastSystemNumber;
    bool m_loaded;
    Indicators::CControlLine m_controlLine;
    int m_depth;
    bool m_saveAsDefault;
    int m_processed;
    // Where each line writes the last bar again; empty when the kind keeps no such record.
    std::vector<int> m_resumePositions;

private:
    // What a start anew left of a line's buffer.
    struct LineRoom
    {
        const unsigned char* points = nullptr;
        int allocated = 0;
        int capacity = 0;
        int growStep = 0;
    };
    static LineRoom RoomOf(const Line& line);
    static void StartLineAnew(Line& line, LineRoom& last, int points);

    void ReadLineStyles(CXMLWorkData& node, bool coreNumbers);
    void WriteLineStyles(CXMLWorkData& node, bool coreNumbers) const;

    std::vector<std::unique_ptr<Line>> m_lines;
    std::vector<Line*> m_outLines;
    std::vector<LineRoom> m_lineRooms;
};
