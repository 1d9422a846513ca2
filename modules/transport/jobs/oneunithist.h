#pragma once

#include "api/transportrecords.h"
#include "modules/transport/jobs/zqbasejob.h"
#include "modules/transport/periods/candletime.h"

#include <vector>

// Asks the server for the bars or ticks of one series and collects the answer.
class oneUnitHist : public zqBaseJob
{
public:
    static constexpr int64_t UpToNow = -3;
    static constexpr int MaxCount = 2000;

    oneUnitHist(const CORE_OBJECT_SYSTEM& owner, const char* name, const char* sideText,
        const time_period& period, int64_t start, int64_t end, int count, int word);
    oneUnitHist(const oneUnitHist& other);
    // A finished job handed on takes its points along.
    oneUnitHist(oneUnitHist&& other);
    oneUnitHist& operator=(const oneUnitHist& other);

    bool isIdenticalName(const coreNameInstrument& key) const override;
    bool isMyObjectSystem(const CORE_OBJECT_SYSTEM& owner) const override;
    void fillReportData(reportData* report) const override;

    void addOneCandle(const coreCalcDpa& point);
    // The end of the range; up to now means a day past the series' last point.
    int64_t getStopTime() const;
    // Builds "HIST" (a range) or "HISN" (a count) into text and keeps a copy; false when the
    // period has no server name.
    bool createQuery(char* text, int size);
    bool createQueryHist(char* text, int size, int64_t stop);
    bool createQueryHisn(char* text, int size, int count);
    // Sends the collected points to the series (4021); on the GUI thread.
    int sendDataToDataStore();

    // A name that may stand in a command line: not empty, no control characters, no blanks.
    bool hasSafeName() const;

    const char* name() const { return m_name; }
    char side() const { return m_sideText[0]; }
    const time_period& period() const { return m_period; }
    int64_t start() const { return m_start; }
    int64_t end() const { return m_end; }
    void setRange(int64_t start, int64_t end);
    int count() const { return m_count; }
    int queryKind() const { return m_queryKind; }
    const char* query() const { return m_query; }
    const CORE_OBJECT_SYSTEM& owner() const { return m_owner; }
    const std::vector<coreCalcDpa>& points() const { return m_points; }
    bool ownsPoints() const { return m_ownsPoints; }

private:
    // The bars the server answers with when it fills the range or count asked for.
    int32_t expectedCount() const;

    char m_name[255] = {};
    char m_sideText[255] = {};
    time_period m_period;
    int m_count;
    bool m_ownsPoints = true;
    int m_queryKind = 0;
    CORE_OBJECT_SYSTEM m_owner;
    zqtrAnswerDataRequest m_answer {};
    std::vector<coreCalcDpa> m_points;
    int64_t m_start;
    int64_t m_end;
    int64_t m_lastPointTime = 0;
    int64_t m_firstStart;
    char m_query[1024] = {};
};
