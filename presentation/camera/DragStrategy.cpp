/*
 * Holds the idle strategy's size clamp and the geometry helpers that other camera code shares.
 * Init stamps the start of the spring-back, and each late step measures the time since that stamp
 * to decide how small the view may still be.
 */
#include "presentation/camera/DragStrategy.h"

#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "presentation/camera/CameraMoverAndZoomer.h"

using engine::Mathf;

namespace Ridgefell {

bool FirstCornerHeight(const CameraRange& range, float& height) {
    if (!range || range->empty()) return false;
    height = range->front().y;
    return true;
}

// forward.y must not be 0. Ground (0, 0, 0), forward (0, -0.8, 0.6) and height 70 give a factor of
// -87.5 and the point (0, 70, -52.5).
engine::Vector3 LookFromPoint(const engine::Vector3& ground, const engine::Vector3& forward, float height) {
    return ground + forward * ((height - ground.y) / forward.y);
}

float DragStrategy::Now() { return engine::Time::unscaledTime(); }

void DragStrategy::Init(engine::Handle<engine::Camera> camera_, CameraRange range_, float camMin_, float camMax_,
                        float scaleBackDuration_, float, float) {
    // A 1080 x 1920 screen gives 0.5625, 1.7778, 0.49 and 0.872, the same as the field defaults,
    // which stay in use without a main camera.
    if (const auto main = engine::Camera::main()) {
        const auto width = static_cast<float>(main->pixelWidth());
        const auto height = static_cast<float>(main->pixelHeight());
        const float diagonal = Mathf::Sqrt(width * width + height * height);
        whRate = width / height;
        hwRate = height / width;
        wsRate = width / diagonal;
        hsRate = height / diagonal;
    }
    camera = camera_ ? camera_ : engine::Camera::main();
    range = std::move(range_);
    camMin = camMin_;
    camMax = camMax_;
    scaleBackDuration = scaleBackDuration_;
    scaleBackStartTime = Now();
}

void DragStrategy::LateStep() {
    if (!Running()) return;
    const float lowest = GetCamMinThisFrame();
    const auto controller = CameraMoverAndZoomer::Current();
    if (controller && !controller->runCameraClamOrthographicSize) return;
    // lowest is the current size when that is below camMin, so the floor rises from wherever the
    // last frame left it: size 30, camMin 42 and half the duration gone give 36. After the full
    // duration the floor is camMin itself.
    const float lower = GetMinScale(scaleBackStartTime, scaleBackDuration, lowest, camMin);
    const float size = camera->orthographicSize();
    if (size < lower) camera->SetOrthographicSize(lower);
    else if (size > camMax) camera->SetOrthographicSize(camMax);
}

float DragStrategy::GetMinScale(float startTime, float duration, float startMin, float finalMin) const {
    return startMin + (finalMin - startMin) * Mathf::Clamp((Now() - startTime) / duration, 0.0f, 1.0f);
}

float DragStrategy::GetCamMinThisFrame() const { return Mathf::Min(camera->orthographicSize(), camMin); }

engine::Vector3 DragStrategy::GetConvertedXzMousePos(const engine::Vector3& screenPos) const {
    const auto main = engine::Camera::main();
    if (!main) return engine::Vector3::zero;
    const engine::Vector3 viewport = main->ScreenToViewportPoint(screenPos);
    return {viewport.x * wsRate, 0.0f, viewport.y * hsRate * hwRate};
}

}  // namespace Ridgefell
