#pragma once
#include <string>
#include <vector>

#include "engine/loop/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

// A scene made current for one test, with a frame loop and a shared trace of hook calls.
struct SceneFixture {
    std::vector<std::string> trace;  // outlives the scene: its teardown still traces
    engine::Scene scene;
    engine::FrameLoop loop{scene};

    SceneFixture() {
        engine::Time::Reset();
        engine::Scene::SetCurrent(&scene);
    }
    ~SceneFixture() { engine::Scene::SetCurrent(nullptr); }
    void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) loop.Frame(dt);
    }
};

// Records every lifecycle hook as "<name>.<Hook>".
class Tracer : public engine::Component {
public:
    Tracer(std::vector<std::string>& trace, std::string name) : trace_(trace), name_(std::move(name)) {}
    const std::string& name() const { return name_; }

protected:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

private:
    void Log(const char* hook) { trace_.push_back(name_ + "." + hook); }
    std::vector<std::string>& trace_;
    std::string name_;
};
