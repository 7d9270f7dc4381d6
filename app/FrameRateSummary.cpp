/*
 * Sums frame and work times after a warm-up: Record feeds the run totals and a short window that
 * keeps the lowest rate, and Print reports both on one line.
 */
#include "FrameRateSummary.h"

#include <cstdio>

void FrameRateSummary::Record(double frameSeconds, double workSeconds) {
    if (skipped_ < kSkippedSeconds) {
        skipped_ += frameSeconds;
        return;
    }
    ++frames_;
    elapsed_ += frameSeconds;
    work_ += workSeconds;
    ++windowFrames_;
    windowElapsed_ += frameSeconds;
    // A window closes on the first frame that reaches the limit, so it divides by its real length:
    // 20 frames in 0.52 s give 38.5 fps.
    if (windowElapsed_ < kWindowSeconds) return;
    const double fps = windowFrames_ / windowElapsed_;
    if (slowestWindowFps_ == 0.0 || fps < slowestWindowFps_) slowestWindowFps_ = fps;
    windowFrames_ = 0;
    windowElapsed_ = 0.0;
}

void FrameRateSummary::Print() const {
    if (frames_ == 0 || elapsed_ <= 0.0) {
        std::printf("frame rate: too few frames after the first %.0f s\n", kSkippedSeconds);
        return;
    }
    std::printf("frame rate: %.1f fps over %d frames, %.1f ms of work a frame, slowest half second %.0f fps\n",
                frames_ / elapsed_, frames_, work_ * 1000.0 / frames_, slowestWindowFps_);
}
