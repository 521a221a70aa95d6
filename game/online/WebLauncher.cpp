#include "game/online/WebLauncher.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"

namespace tovrin {

bool WebLauncher::IsWebAddress(std::string_view url) {
    // The opener takes http, https and mailto; of those only the web ones have "//" after the scheme.
    return engine::Application::IsOpenableUrl(url) && url.find(':') == url.find("://");
}

void WebLauncher::OpenUrl(const std::string& url) {
    if (!IsWebAddress(url)) {
        // Not echoed: the address may come from outside.
        engine::Debug::LogWarning("WebLauncher: an address that is not http or https was not opened");
        return;
    }
    engine::Application::OpenURL(url);
}

}  // namespace tovrin
