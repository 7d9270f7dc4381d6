#pragma once
#include <string>
#include <vector>

#include "../../support/RuntimeFixture.h"

// A runtime whose frame runs the scene's own phases and the modules asked for, none unless told,
// with a shared trace of hook calls.
struct SceneFixture : RuntimeFixture {
    explicit SceneFixture(uint32_t modules = engine::Modules::None) : RuntimeFixture({.modules = modules}) {}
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
