/*
 * Drives scene frames in real time so that tests can wait on transfers from local servers. Run
 * sends a request and hands StepUntil a test of its completion.
 */
#include "tests/support/WebFixture.h"

#include <chrono>
#include <thread>

#include "engine/web/WebAddress.h"

namespace tovrin_test {

WebFixture::WebFixture() { engine::WebAddress::RestrictToLoopback(true); }

WebFixture::~WebFixture() { engineInstance.reset(); }

bool WebFixture::StepUntil(const std::function<bool()>& done, double wallSeconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    // The condition is tested before the deadline, so one that already holds succeeds without a
    // step, even with wallSeconds at 0.
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void WebFixture::Run(engine::WebRequest& request) {
    (void)request.SendWebRequest();
    EXPECT_TRUE(StepUntil([&] { return request.isDone(); })) << request.url() << " never ended";
}

engine::WebRequest::Limits WebFixture::QuickLimits() {
    engine::WebRequest::Limits limits;
    limits.connectSeconds = 1;
    limits.totalSeconds = 2;
    limits.lowSpeedBytes = 16;
    limits.lowSpeedSeconds = 1;
    return limits;
}

}  // namespace tovrin_test
