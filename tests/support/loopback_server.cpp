/*
 * Runs an HTTP server on its own thread and gives scripted replies, with delays, stalled bodies
 * and cut connections on request. A handler first takes the next reply for its path, waits out the
 * delay, and then writes the answer. One mutex guards the scripts, the counters and the stopping
 * flag, which handlers and the test's thread share. The destructor wakes waiting handlers before
 * it joins the thread. RunUntil is the test's side: it turns frames while transfers move.
 */
#include "support/loopback_server.h"

#include "engine/net/http_client.h"
#include "support/test_app.h"

#include <gtest/gtest.h>
#include <httplib.h>

namespace Vantor {

struct LoopbackServer::State {
    httplib::Server server;
    // Bound during construction, after the server that it needs, so the port is known before the
    // listener starts.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener;

    std::mutex mutex;
    std::condition_variable stopping;
    bool isStopping = false;
    std::map<std::string, std::vector<Reply>> replies;
    std::map<std::string, int> requests;
    int total = 0, atOnce = 0, mostAtOnce = 0;

    Reply NextReply(const std::string& path) {
        std::unique_lock lock(mutex);
        ++total;
        const std::size_t turn = requests[path]++;
        const auto& list = replies[path];
        // The last reply repeats: with two in the list, the third request has turn 2 and gets
        // index 1. The reply is copied because Serve may replace the list during the delay.
        const Reply reply = list.empty() ? Reply{.status = 404} : list[std::min(turn, list.size() - 1)];

        mostAtOnce = std::max(mostAtOnce, ++atOnce);
        // Waiting releases the mutex, so other requests can enter and be counted as running at
        // once. Stopping cuts the delay short.
        stopping.wait_for(lock, std::chrono::milliseconds(reply.delayMilliseconds),
                          [this] { return isStopping; });
        --atOnce;
        return reply;
    }

    void Answer(const Reply& reply, httplib::Response& response) {
        response.status = reply.status;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
        if (reply.fault == Reply::Fault::None)
            return response.set_content(reply.body, "application/octet-stream");

        // The full length is announced but half is sent: 5 bytes of 10. Returning false then
        // breaks off the transfer, for a stall only once the server is stopping.
        response.set_content_provider(reply.body.size(), "application/octet-stream",
                                      [this, reply](std::size_t, std::size_t, httplib::DataSink& sink) {
                                          sink.write(reply.body.data(), reply.body.size() / 2);
                                          std::unique_lock lock(mutex);
                                          if (reply.fault == Reply::Fault::Stall)
                                              stopping.wait(lock, [this] { return isStopping; });
                                          return false;
                                      });
    }
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    // An idle connection would hold one of the server's threads, and delay its end.
    state.server.set_keep_alive_max_count(1);
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.Answer(state.NextReply(request.path), response);
    });
    state.listener = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so a handler about to wait cannot miss it. A stalled handler that
        // was not woken would keep the server from ending.
        const std::lock_guard lock(_state->mutex);
        _state->isStopping = true;
    }
    _state->stopping.notify_all();
    _state->server.stop();
    _state->listener.join();
}

std::string LoopbackServer::Serve(const std::string& path, std::vector<Reply> replies) {
    const std::lock_guard lock(_state->mutex);
    _state->replies[path] = std::move(replies);
    // Serving a path again starts its replies and its count from the beginning.
    _state->requests[path] = 0;
    return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _state->port, path);
}

int LoopbackServer::Requests(const std::string& path) const {
    const std::lock_guard lock(_state->mutex);
    return _state->requests[path];
}

int LoopbackServer::TotalRequests() const {
    const std::lock_guard lock(_state->mutex);
    return _state->total;
}

int LoopbackServer::MostAtOnce() const {
    const std::lock_guard lock(_state->mutex);
    return _state->mostAtOnce;
}

double RunUntil(TestApp& app, const std::function<bool()>& condition, double limitSeconds) {
    const double start = app->clock.RealTime();
    while (!condition()) {
        // A timeout marks the test as failed but does not throw, so the caller goes on. A
        // condition that holds at the start runs no frame.
        if (app->clock.RealTime() - start > limitSeconds) {
            ADD_FAILURE() << "still waiting after " << limitSeconds << " s";
            break;
        }
        app->Shared<HttpClient>().AwaitActivity(16);
        app.Frames();
    }
    return app->clock.RealTime() - start;
}

} // namespace Vantor
