#pragma once

#include "modules/gameserver/file/gamefilerecords.h"
#include "modules/gameserver/news/rawnews.h"
#include "modules/gameserver/replay/pointtime.h"

#include <QMutex>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace gms {

typedef std::pair<std::string, RawNews> LanguageNews;

// The replay position over the recorded time objects.
class TimeProcess
{
public:
    void backUp(const std::vector<FileProcess::TimeObject>& timeObjects);
    void backUp();
    bool empty() const;
    void seed(unsigned value);

    // One step; raises RtEndDataExc once every time object is done.
    void emitProcess(std::vector<PointTime>& points, std::vector<LanguageNews>& news);
    void FillRtNoMutex(std::vector<PointTime>& points, std::vector<FileProcess::RtBody>& bodies);
    void FillNewsNoMutex(std::vector<LanguageNews>& news, FileProcess::NewsBody& body);

private:
    QMutex m_mutex;
    std::vector<FileProcess::TimeObject> m_timeObjects;
    unsigned m_position = 0;
    std::mt19937 m_random;
};

} // namespace gms
