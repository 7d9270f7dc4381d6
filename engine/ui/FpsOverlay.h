#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Scene;
class Text;

// A frame counter for anyone measuring the game on a device: frames per second and the
// milliseconds a frame's own work took, averaged over half a second, in the screen's lower-left
// corner (inside the safe area) over every other canvas. The app feeds it each frame's real
// interval and work time; nothing in the game reads it.
class FpsOverlay : public Component {
public:
    static constexpr double kWindowSeconds = 0.5;
    static constexpr int kSortingOrder = 1000;

    // Builds the overlay's canvas, backdrop and label in the scene.
    static FpsOverlay& Create(Scene& scene);

    // One frame: the real time since the previous one and the time its work took (seconds).
    void Record(double frameSeconds, double workSeconds);
    // The figures of the last full window (0 before the first) and the text shown, as "60 fps 4.2 ms".
    float fps() const { return fps_; }
    float frameMs() const { return frameMs_; }
    const std::string& label() const;

private:
    Ref<Text> label_;
    int frames_ = 0;
    double elapsed_ = 0.0;
    double work_ = 0.0;
    float fps_ = 0.f;
    float frameMs_ = 0.f;
};

}  // namespace engine
