#pragma once

// Timing helpers shared by the benchmark programs: medians of repeated runs and the ratio lines.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace BenchMedian {

constexpr int kRepetitions = 7;

// Median wall time in seconds of `work` over `repetitions` runs; `prepare` runs untimed before each.
template <typename Prepare, typename Work>
double median(Prepare prepare, Work work, int repetitions = kRepetitions)
{
    std::vector<double> times;
    for (int r = 0; r < repetitions; ++r) {
        prepare();
        const auto begin = std::chrono::steady_clock::now();
        work();
        times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

template <typename Work> double median(Work work, int repetitions = kRepetitions)
{
    return median([] {}, work, repetitions);
}

// Median wall times in seconds of `project` and of `anchor`, their runs taken in turn, so that a
// change of the machine's pace during the program weighs on both alike; each `prepare` runs
// untimed before its side's run.
template <typename PrepareProject, typename Project, typename PrepareAnchor, typename Anchor>
std::pair<double, double> medians(PrepareProject prepareProject, Project project, PrepareAnchor prepareAnchor,
    Anchor anchor, int repetitions = kRepetitions)
{
    std::vector<double> projectTimes;
    std::vector<double> anchorTimes;
    const auto timed = [](auto& work) {
        const auto begin = std::chrono::steady_clock::now();
        work();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    };
    for (int r = 0; r < repetitions; ++r) {
        prepareProject();
        projectTimes.push_back(timed(project));
        prepareAnchor();
        anchorTimes.push_back(timed(anchor));
    }
    std::sort(projectTimes.begin(), projectTimes.end());
    std::sort(anchorTimes.begin(), anchorTimes.end());
    return { projectTimes[projectTimes.size() / 2], anchorTimes[anchorTimes.size() / 2] };
}

template <typename Project, typename Anchor>
std::pair<double, double> medians(Project project, Anchor anchor, int repetitions = kRepetitions)
{
    return medians([] {}, project, [] {}, anchor, repetitions);
}

// Prints the project and anchor lines of one figure and answers project / anchor.
inline double compare(const char* figure, double project, double anchor, double units, const char* unit)
{
    std::printf(
        "project %-28s %10.3f ms  %10.2f ns/%s\n", figure, project * 1e3, project * 1e9 / units, unit);
    std::printf("anchor  %-28s %10.3f ms  %10.2f ns/%s\n", figure, anchor * 1e3, anchor * 1e9 / units, unit);
    const double ratio = anchor > 0 ? project / anchor : 0;
    std::printf("        %-28s ratio %.2f\n", figure, ratio);
    return ratio;
}

struct Figure
{
    std::string name;
    double ratio;
    std::string goal; // "<=1.5"
};

// The closing lines: one `ratio <figure> <value> goal <op><value>` line per figure.
inline void printRatios(const std::vector<Figure>& figures)
{
    for (const Figure& f : figures)
        std::printf("ratio %s %.2f goal %s\n", f.name.c_str(), f.ratio, f.goal.c_str());
}

} // namespace BenchMedian
