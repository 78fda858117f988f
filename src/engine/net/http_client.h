#pragma once

#include "engine/scene/handle.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Vantor {

class App;

struct HttpRequest {
    std::string url;

    /// For the whole transfer, on the app's real clock. With 0 or less only a long silence ends it.
    int timeoutSeconds = 30;

    /// A longer body fails the transfer.
    std::int64_t maxBytes = 32 << 20;

    /// When set, the body is streamed beside this file and takes its place only once it is whole.
    std::filesystem::path file;
};

struct HttpResponse {
    /// The whole body arrived, with a status of 2xx.
    bool isOk = false;
    std::string body; ///< Empty when it went to a file.
    std::int64_t size = 0;
    std::string error; ///< Why it failed. Never holds the address, whose query may be secret.
};

/// Fetches over http and https alone, redirects included, without ever blocking a frame:
/// `app.Shared<HttpClient>()`.
class HttpClient final : public Tracked {
public:
    using Callback = std::function<void(HttpResponse)>;

    explicit HttpClient(App& app);
    ~HttpClient();

    /// Asked at every request when set. Without a network a request fails as a phone's would, and nothing
    /// leaves the machine.
    std::function<bool()> isNetworkReachable;

    /// Answers exactly once, early in a later frame, even to an address that makes no sense. If `owner`
    /// dies first, the transfer is abandoned without an answer.
    void Get(HttpRequest request, const Tracked& owner, Callback onDone);

    /// Whether any transfer is in flight. Whoever simulates the clock must then let true time pass.
    bool IsBusy() const { return !_transfers.empty(); }

    /// Blocks until a transfer can go on, or for that long. Only for runs on a simulated clock.
    void AwaitActivity(int milliseconds);

private:
    class Transfer;

    void Poll();

    App& _app;
    void* _multi;
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

} // namespace Vantor
