#pragma once
// The engine's web layer: every request's transfer runs on one libcurl multi handle that is
// polled once per frame without waiting, so a slow or silent server never holds up a frame.
// Made on first use, gone with its engine; transfers still running then are cancelled.
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class WebRequest;

class WebClient : public IEngineModule {
public:
    static WebClient& Get();
    static WebClient* TryGet();

    ~WebClient() override;
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    void OnFrameBegin() override;
    void OnEngineDestroyed() override;

    std::size_t transfersRunning() const { return running_.size(); }

    // Transfer handles alive in the process; every path ends by releasing its own.
    static long openHandles();
    // Requests sent in this process, and those that ended without a 2xx reply.
    static long long requestsSent();
    static long long requestsFailed();

    // For curl's callbacks: a body piece (false once past the cap) and one header line.
    static bool AppendBody(WebRequest& request, const char* data, std::size_t n);
    static void AddHeaderLine(WebRequest& request, std::string_view line);

private:
    friend class WebRequest;
    explicit WebClient(Engine& engine);

    void Start(WebRequest& request);
    bool Launch(WebRequest& request);
    void Cancel(WebRequest& request);
    void Finish(WebRequest& request, int curlResult);
    bool FollowRedirect(WebRequest& request);
    void Complete(WebRequest& request);
    void Release(WebRequest& request);

    static std::unique_ptr<WebClient> instance_;

    Engine* engine_;
    void* multi_ = nullptr;
    std::vector<WebRequest*> running_;
};

}  // namespace engine
