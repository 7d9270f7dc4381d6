/*
 * Checks the camera's mapping between world and screen in both directions, and which camera counts
 * as the main one. Each test starts with a 540 x 960 screen and a camera at z = -10 looking along
 * +z, so the world origin falls on the pixel centre (270, 480) at distance 10. The screen size is
 * static state that the projection reads, so SetUp sets it anew each time.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../scene/SceneTestUtil.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"

namespace {

using engine::Camera;

class CameraProjectionTest : public ::testing::Test, public SceneFixture {
protected:
    // Declared before the camera because members are initialised in this order and the camera is
    // added to this object.
    engine::SceneObject& cameraObject = scene.CreateObject("Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();

    void SetUp() override {
        engine::Screen::Set(540, 960);
        cameraObject.SetPosition({0.f, 0.f, -10.f});
    }
};

TEST_F(CameraProjectionTest, WorldToScreenFollowsTheSideView) {
    struct Case {
        glm::vec3 world;
        const char* expectation;
        bool (*holds)(glm::vec3 screen);
    };
    // The z of a screen point is the distance along the view, not a depth buffer value: world z 5
    // seen from -10 reads 15, and world z -15 lies 5 behind and reads negative.
    const Case cases[] = {
        {{0.f, 0.f, 0.f},
         "centre",
         [](glm::vec3 s) { return std::abs(s.x - 270.f) < 1e-3f && std::abs(s.y - 480.f) < 1e-3f; }},
        {{2.f, 0.f, 0.f}, "+x right", [](glm::vec3 s) { return s.x > 270.f && std::abs(s.y - 480.f) < 1e-3f; }},
        {{0.f, 2.f, 0.f}, "+y up (origin bottom left)", [](glm::vec3 s) { return s.y > 480.f; }},
        {{0.f, 0.f, 5.f}, "z is the distance in front", [](glm::vec3 s) { return std::abs(s.z - 15.f) < 1e-4f; }},
        {{0.f, 0.f, -15.f}, "behind the camera reads negative", [](glm::vec3 s) { return s.z < 0.f; }},
    };
    for (const Case& c : cases) EXPECT_TRUE(c.holds(camera.WorldToScreenPoint(c.world))) << c.expectation;
}

TEST_F(CameraProjectionTest, TopEdgeOfTheViewIsHalfTheFieldOfView) {
    camera.fieldOfView = 90.f;  // tan(45°) = 1: at distance 10 the top edge is 10 up
    const glm::vec3 s = camera.WorldToScreenPoint({0.f, 10.f, 0.f});
    EXPECT_NEAR(s.y, 960.f, 1e-2f);
    // Half the width at distance 10 is 10 * 540 / 960 = 5.625, which has to land on the right
    // edge, pixel 540.
    const glm::vec3 side = camera.WorldToScreenPoint({10.f * 540.f / 960.f, 0.f, 0.f});
    EXPECT_NEAR(side.x, 540.f, 1e-2f) << "the horizontal extent follows the aspect";
}

TEST_F(CameraProjectionTest, ScreenPointsAndRaysRoundTrip) {
    // Off centre and turned about all three axes, so that a wrong sign or rotation order can't
    // cancel out.
    cameraObject.SetPosition({3.f, 4.f, -12.f});
    cameraObject.SetLocalEulerAngles({15.f, -20.f, 5.f});
    for (const glm::vec3 world : {glm::vec3(0.f), glm::vec3(1.f, 2.f, 3.f), glm::vec3(-4.f, 6.f, 1.f)}) {
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        const glm::vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, world), 0.f, 1e-3f);
        // The ray gets only x and y, so the distance is lost and the point itself can't be
        // recovered. Instead the directions are compared: a dot product of 1 between unit vectors
        // means they are the same.
        const engine::Ray ray = camera.ScreenPointToRay(glm::vec2(screen));
        const glm::vec3 toWorld = glm::normalize(world - ray.origin);
        EXPECT_NEAR(glm::dot(ray.direction, toWorld), 1.f, 1e-5f) << "the ray passes through the point";
    }
}

TEST_F(CameraProjectionTest, MainIsTheFirstEnabledCamera) {
    auto& other = scene.CreateObject("Other").AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    cameraObject.SetActive(false);
    EXPECT_EQ(Camera::main(), &other);
    cameraObject.SetActive(true);
    EXPECT_EQ(Camera::main(), &other) << "re-enabled cameras queue behind";
    // Destroying the object takes its camera out of the queue at once, without waiting for a
    // frame.
    scene.Destroy(other.object());
    EXPECT_EQ(Camera::main(), &camera);
}

TEST_F(CameraProjectionTest, EmptyScreenDoesNotDivideByZero) {
    engine::Screen::Set(0, 0);
    // With no height to divide by, the aspect falls back to 1, which keeps the projection and its
    // inverse finite.
    EXPECT_EQ(camera.aspect(), 1.f);
    const glm::vec3 s = camera.WorldToScreenPoint({1.f, 1.f, 0.f});
    EXPECT_TRUE(std::isfinite(s.x) && std::isfinite(s.y));
    const engine::Ray ray = camera.ScreenPointToRay({0.f, 0.f});
    EXPECT_TRUE(std::isfinite(ray.direction.x));
    // Puts back the usual size, since the screen outlives this fixture.
    engine::Screen::Set(540, 960);
}

}  // namespace
