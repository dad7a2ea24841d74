/*
 * Measures frames by CPU time and sums them up for a one-line report. beginFrame() notes the
 * thread's clock and endFrame() takes the difference, so the two must be called in pairs on the
 * same thread.
 */
#include "engine/core/FrameStats.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>

namespace eng {
namespace {

// For example, 2 s and 500000 ns give 2000.5 ms.
double milliseconds(const timespec& t) { return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6; }
double milliseconds(const timeval& t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; }

} // namespace

double FrameStats::threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return milliseconds(t);
}

double FrameStats::processCpuMs() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

double FrameStats::peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // Linux gives kilobytes
}

void FrameStats::beginFrame() { frameStart_ = threadCpuMs(); }

void FrameStats::endFrame(bool changed, bool loadedScene) {
    double spent = threadCpuMs() - frameStart_;
    ++frames_;
    totalMs_ += spent;
    // sceneStarting_ still holds the previous frame's loadedScene here, and starts out true. If
    // frame 10 loads a scene, frames 10 and 11 both count as starts.
    if (sceneStarting_ || loadedScene) maxStartMs_ = std::max(maxStartMs_, spent);
    else if (spent > maxMs_) {
        maxMs_ = spent;
        // frames_ has already been raised, so the first frame is number 1.
        maxFrame_ = frames_;
    }
    sceneStarting_ = loadedScene;
    if (changed) {
        ++changed_;
        // A negative value means no frame has changed yet, so this is taken once.
        if (cpuMsAtFirstChange_ < 0) cpuMsAtFirstChange_ = processCpuMs();
    } else {
        ++still_;
        stillMs_ += spent;
    }
}

std::string FrameStats::report() const {
    char line[512];
    std::snprintf(line, sizeof line,
                  "frame-stats: frames %lld changed %lld | frame cpu-ms mean %.4f max %.3f (frame %lld) "
                  "unchanged-mean %.4f scene-start-max %.2f | cpu-ms to first drawn frame %.1f | process cpu-ms %.1f | peak-rss-mb %.1f",
                  (long long)frames_, (long long)changed_, frames_ ? totalMs_ / double(frames_) : 0.0, maxMs_,
                  (long long)maxFrame_, still_ ? stillMs_ / double(still_) : 0.0, maxStartMs_, std::max(cpuMsAtFirstChange_, 0.0),
                  processCpuMs(), peakResidentMb());
    return line;
}

} // namespace eng
