#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {

class TestApp;

/// A real HTTP server on a free port of this machine, which can be made to misbehave.
class LoopbackServer {
public:
    struct Reply {
        enum class Fault { None, Stall, Cut };

        std::string body;
        int status = 200;
        std::string location; ///< For a redirect.

        /// Each strikes halfway through the body.
        Fault fault = Fault::None;
        int delayMilliseconds = 0;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// Answers the path with each reply in turn, and with the last one from then on; gives its address. Any
    /// other path is not found.
    std::string Serve(const std::string& path, std::vector<Reply> replies);
    std::string Serve(const std::string& path, Reply reply) {
        return Serve(path, std::vector{std::move(reply)});
    }
    std::string Url(const std::string& path) const;

    int Requests(const std::string& path) const;
    int TotalRequests() const;

    /// The most requests that were ever waiting out their delay together.
    int MostAtOnce() const;

private:
    struct State;

    std::unique_ptr<State> _state;
};

/// Runs frames until the condition holds, leaving transfers true time to move. Gives the simulated seconds
/// that it took, and fails the test when that is more than `limitSeconds`.
double RunUntil(TestApp& app, const std::function<bool()>& condition, double limitSeconds = 120);

} // namespace Vantor
