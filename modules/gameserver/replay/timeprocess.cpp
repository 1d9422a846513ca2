/*
 * Steps through the recorded time objects, handing out a few ticks and news items per call. A
 * position marks the current object, and marks inside the bodies record what has been given out.
 * Once the position passes the last object, the next call throws RtEndDataExc, which the replay
 * thread turns into its end event. The helpers named NoMutex rely on emitProcess holding the lock.
 */
#include "modules/gameserver/replay/timeprocess.h"

#include "modules/gameserver/replay/rtenddataexc.h"

#include <QMutexLocker>

#include <algorithm>

namespace gms {

void TimeProcess::backUp(const std::vector<FileProcess::TimeObject>& timeObjects)
{
    QMutexLocker lock(&m_mutex);
    m_timeObjects = timeObjects;
    m_position = 0;
}

// Rewinds the loaded data for another run. Resetting the position alone would not do: news still
// marked as emitted would be skipped.
void TimeProcess::backUp()
{
    QMutexLocker lock(&m_mutex);
    for (FileProcess::TimeObject& timeObject : m_timeObjects) {
        for (FileProcess::RtBody& body : timeObject.rtBodies)
            body.state = 0;
        for (FileProcess::NewsBody& body : timeObject.newsBodies)
            body.emitted = false;
    }
    m_position = 0;
}

// Looks for quote bodies only, so a recording with nothing but news counts as empty. Replay
// progress does not affect the answer.
bool TimeProcess::empty() const
{
    return std::none_of(m_timeObjects.begin(), m_timeObjects.end(),
        [](const FileProcess::TimeObject& timeObject) { return !timeObject.rtBodies.empty(); });
}

void TimeProcess::seed(unsigned value)
{
    QMutexLocker lock(&m_mutex);
    m_random.seed(value);
}

void TimeProcess::emitProcess(std::vector<PointTime>& points, std::vector<LanguageNews>& news)
{
    QMutexLocker lock(&m_mutex);
    if (m_position >= m_timeObjects.size())
        throw RtEndDataExc();
    FileProcess::TimeObject& current = m_timeObjects[m_position];
    // Also true for an object without any quote bodies, whose news then goes out in a single step.
    const bool candlesDone = std::all_of(current.rtBodies.begin(), current.rtBodies.end(),
        [](const auto& body) { return FileProcess::EmptyRt(body); });
    if (candlesDone) {
        for (FileProcess::NewsBody& body : current.newsBodies) {
            if (!body.emitted)
                FillNewsNoMutex(news, body);
        }
        // This step yields no ticks. If quotes last two steps and there are five news items, those
        // steps give one item each and this one gives the other three.
        ++m_position;
        return;
    }
    auto next = std::find_if(
        current.newsBodies.begin(), current.newsBodies.end(), [](const auto& body) { return !body.emitted; });
    if (next != current.newsBodies.end())
        FillNewsNoMutex(news, *next);
    FillRtNoMutex(points, current.rtBodies);
}

void TimeProcess::FillNewsNoMutex(std::vector<LanguageNews>& news, FileProcess::NewsBody& body)
{
    news.emplace_back(body.language.toLatin1().toStdString(),
        RawNews(body.title, body.text, !body.text.isEmpty(), body.flag));
    body.emitted = true;
}

// Two instruments of the time object, drawn at random among those with values left, give one
// value each; the same instrument never gives two in one step.
void TimeProcess::FillRtNoMutex(std::vector<PointTime>& points, std::vector<FileProcess::RtBody>& bodies)
{
    const size_t n = bodies.size();
    std::vector<size_t> chosen;
    std::vector<size_t> finished;
    // The sum ends the loop when fewer than two instruments have values left: with two bodies, one
    // of them finished, it stops at one chosen plus one finished. With no bodies the loop is not
    // entered, so n - 1 is never computed from zero.
    while (chosen.size() < 2 && finished.size() < n && chosen.size() + finished.size() < n) {
        const size_t index = std::uniform_int_distribution<size_t>(0, n - 1)(m_random);
        // A repeated draw is simply drawn again, which leaves both lists free of duplicates and
        // the sum in the loop condition correct.
        if (std::find(chosen.begin(), chosen.end(), index) != chosen.end())
            continue;
        if (FileProcess::EmptyRt(bodies[index])) {
            if (std::find(finished.begin(), finished.end(), index) == finished.end())
                finished.push_back(index);
        } else {
            chosen.push_back(index);
        }
    }
    for (size_t index : chosen) {
        points.push_back({ bodies[index].name, bodies[index].GetValue() });
        bodies[index].SetNewState();
    }
}

} // namespace gms
