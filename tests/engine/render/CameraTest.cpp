/*
 * Checks which camera counts as the main one, and how world points map to screen points and back.
 * The selection tests change a camera's enabled state, tag, object or engine and ask
 * Camera::main() again after each change. The projection tests rely on the screen size the fixture
 * sets, and on screen z being the distance ahead of the camera, negative behind it.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "tests/support/SceneFixture.h"

namespace engine {
namespace {

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public tovrin_test::SceneFixture {
protected:
    // The expected pixels rest on this size: the centre is (270, 480) and the aspect is 0.5625.
    CameraTest() { Input::SetScreenSize(540, 960); }

    // The default tag makes the camera a candidate for main. Pass another tag for one that should
    // be passed over.
    Camera* MakeCamera(const std::string& name, const std::string& tag = "MainCamera") {
        GameObject* go = Make(name);
        go->tag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, MainIsTheFirstLiveCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* minimap = MakeCamera("minimap", "Untagged");
    Camera* first = MakeCamera("first");
    Camera* second = MakeCamera("second");
    EXPECT_EQ(Camera::main(), first);

    // Disabling hands the role to the next tagged camera at once, with no step in between.
    first->enabled(false);
    EXPECT_EQ(Camera::main(), second);
    first->enabled(true);  // enabled again, it now comes after the second
    EXPECT_EQ(Camera::main(), second);

    second->gameObject()->tag("Untagged");
    EXPECT_EQ(Camera::main(), first);
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // The list is not filtered by tag, so both untagged cameras are in it. The first is left out
    // because its object is inactive.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{minimap, second}));
}

TEST_F(CameraTest, ADestroyedOrShutDownCameraIsNeverMain) {
    Camera* cam = MakeCamera("cam");
    Destroy(cam->gameObject());
    Step();
    EXPECT_EQ(Camera::main(), nullptr);

    MakeCamera("left behind");
    engineInstance.reset();  // shutdown sends no OnDisable
    engineInstance = std::make_unique<Engine>();
    // An entry that outlasted its engine would point at a camera of the engine that is gone.
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_TRUE(Camera::allCameras().empty());
}

TEST_F(CameraTest, WorldToScreenPointPutsKnownPointsWhereAPerspectiveViewShowsThem) {
    Camera* cam = MakeCamera("cam");
    cam->fieldOfView(90);  // the top edge is as far up as it is ahead
    cam->transform()->position({0, 2, -10});
    const float aspect = 540.0f / 960.0f;
    struct Case {
        const char* name;
        Vector3 world;
        Vector3 screen;
    };
    // At 90 degrees the view reaches as far up as it is deep, and that times the aspect sideways.
    // For halfwayRight the depth is 10, so 5 * aspect is half of the half-width, and the pixel is
    // 270 + 135 = 405.
    const Case cases[] = {
        {"ahead", {0, 2, 10}, {270, 480, 20}},
        {"topEdge", {0, 22, 10}, {270, 960, 20}},
        {"bottomLeftCorner", {-20 * aspect, -18, 10}, {0, 0, 20}},
        {"halfwayRight", {5 * aspect, 2, 0}, {405, 480, 10}},
        {"behind", {0, 2, -20}, {270, 480, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen, 1e-3f);
    }
}

TEST_F(CameraTest, ScreenPointsAndRaysLeadBackToTheWorldPoint) {
    struct Pose {
        Vector3 position;
        Vector3 euler;
        float fov;
    };
    const Pose poses[] = {
        {{0, 0, 0}, {0, 0, 0}, 60},
        {{0, 3, -6}, {20, 0, 0}, 60},  // behind and above the runner, looking down
        {{5, -2, 8}, {-10, 135, 5}, 40},
    };
    const Vector3 points[] = {{0, 0, 10}, {2, -1, 25}, {-3, 4, 7}};
    for (const Pose& pose : poses) {
        Camera* cam = MakeCamera("cam");
        cam->fieldOfView(pose.fov);
        cam->transform()->position(pose.position);
        cam->transform()->eulerAngles(pose.euler);
        for (Vector3 local : points) {
            // The point is given in the camera's own space, so its z is the expected screen depth
            // whatever the pose.
            Vector3 world = cam->transform()->TransformPoint(local);
            Vector3 screen = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f);
            ExpectNear(cam->ScreenToWorldPoint(screen), world, 1e-3f);

            // The near plane is measured along the forward direction, since a ray away from the
            // screen's centre starts further from the camera than the plane's distance.
            Ray ray = cam->ScreenPointToRay(screen);
            EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
            // The ray starts on the near plane, in front of the camera.
            EXPECT_NEAR(Vector3::Dot(ray.origin - pose.position, cam->transform()->forward()), cam->nearClipPlane(),
                        1e-4f);
            // Going along the ray by the distance to the point must end on the point, which also
            // proves the direction.
            ExpectNear(ray.GetPoint(Vector3::Distance(ray.origin, world)), world, 1e-3f);
        }
        Destroy(cam->gameObject());
        Step();
    }
}

TEST_F(CameraTest, UnusableLensValuesAreLoggedAndKept) {
    Camera* cam = MakeCamera("cam");
    cam->fieldOfView(0);
    cam->fieldOfView(200);
    cam->nearClipPlane(-1);
    // 0.1 lies in front of the near plane, still at 0.3 because -1 was refused, so the far plane
    // keeps its 1000.
    cam->farClipPlane(0.1f);
    EXPECT_FLOAT_EQ(cam->fieldOfView(), 60);
    EXPECT_FLOAT_EQ(cam->nearClipPlane(), 0.3f);
    EXPECT_FLOAT_EQ(cam->farClipPlane(), 1000);
    // One warning for each of the four refused values.
    EXPECT_EQ(log.CountAt(LogLevel::Warning), 4);
}

}  // namespace
}  // namespace engine
