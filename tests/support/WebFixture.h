#pragma once
// A scene fixture for tests that talk to the local test servers: requests may reach this
// machine only, and frames are stepped (with a short real pause each) until a transfer ends.
#include <functional>

#include "engine/web/WebRequest.h"
#include "tests/support/SceneFixture.h"

namespace tovrin_test {

class WebFixture : public SceneFixture {
protected:
    WebFixture();
    ~WebFixture() override;

    // Steps frames until done() holds; false if it still does not after wallSeconds of real
    // time, a guard against a hung test rather than a measure.
    bool StepUntil(const std::function<bool()>& done, double wallSeconds = 60);
    // Sends the request and steps frames until it has ended.
    void Run(engine::WebRequest& request);
    // Short limits, so time-out cases end within a couple of seconds.
    static engine::WebRequest::Limits QuickLimits();
};

}  // namespace tovrin_test
