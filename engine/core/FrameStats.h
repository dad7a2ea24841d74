#pragma once
#include <cstdint>
#include <string>

namespace eng {

// Figures of a run for `--frame-stats`: what each frame cost the main thread in CPU
// time (machine load barely moves it), how many frames changed, the process's
// peak memory and its CPU time up to the first drawn frame.
class FrameStats {
public:
    void beginFrame();
    // `changed`: some pixel of the frame differs from the last one. A scene's start
    // (the first frame, a frame that loads a scene and the one after, which draws it
    // whole) is counted apart: the worst frame is the worst of the others.
    void endFrame(bool changed, bool loadedScene);
    std::string report() const;

    std::int64_t frames() const { return frames_; }
    std::int64_t changedFrames() const { return changed_; }

    static double threadCpuMs();
    static double processCpuMs();
    static double peakResidentMb();

private:
    double frameStart_ = 0;
    std::int64_t frames_ = 0, changed_ = 0, still_ = 0;
    double totalMs_ = 0, stillMs_ = 0, maxMs_ = 0, maxStartMs_ = 0;
    std::int64_t maxFrame_ = 0;
    bool sceneStarting_ = true;
    double cpuMsAtFirstChange_ = -1;
};

} // namespace eng
