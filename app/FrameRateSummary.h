#pragma once

// The run's frame rate for whoever measures it in a window (--show-fps): printed once at the
// end, so a fixed number of frames reads as one line instead of a screenshot of the counter.
// The first seconds (loading, the start screen) are left out.
class FrameRateSummary {
public:
    static constexpr double kSkippedSeconds = 2.0;
    static constexpr double kWindowSeconds = 0.5;

    // One frame: the real time since the previous one and the time its own work took (seconds).
    void Record(double frameSeconds, double workSeconds);
    // "frame rate: 58.1 fps over 1080 frames, 12.3 ms of work a frame, slowest half second 51 fps"
    void Print() const;

private:
    double skipped_ = 0.0;
    int frames_ = 0;
    double elapsed_ = 0.0;
    double work_ = 0.0;
    int windowFrames_ = 0;
    double windowElapsed_ = 0.0;
    double slowestWindowFps_ = 0.0;
};
