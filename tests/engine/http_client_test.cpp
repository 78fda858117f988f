/*
 * Sends requests to a loopback server and checks the answers, the downloaded files and the folder
 * they go to. The fixture's Get runs the app until the answer arrives, so a test reads like
 * blocking code although the client answers later. After a failure the whole folder must be empty,
 * which also catches partial files.
 */
#include "engine/net/http_client.h"

#include "core/files.h"
#include "services/service_mode.h"
#include "support/loopback_server.h"
#include "support/test_app.h"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

using Fault = LoopbackServer::Reply::Fault;

struct HttpClientTest : testing::Test {
    HttpResponse Get(HttpRequest request) {
        std::optional<HttpResponse> answer;
        app->Shared<HttpClient>().Get(std::move(request), *app,
                                      [&](HttpResponse response) { answer = response; });
        // The answer must not arrive inside the call itself, hence this check before the app runs
        // on.
        EXPECT_FALSE(answer);
        RunUntil(app, [&] { return answer.has_value(); });
        return answer.value();
    }

    LoopbackServer server;
    TestApp app;
    TempDir downloads;
    const std::filesystem::path file = downloads.Path() / "video.mp4";
    const std::string body = std::string(300'000, 'v');
};

TEST_F(HttpClientTest, FollowsRedirectsIntoMemoryOrAFile) {
    // The inner Serve gives the address that /old then redirects to.
    const std::string url = server.Serve("/old", {.status = 302, .location = server.Serve("/new", {body})});
    EXPECT_EQ(Get({url}).body, body);

    const HttpResponse streamed = Get({.url = url, .file = file});
    EXPECT_TRUE(streamed.isOk);
    EXPECT_EQ(streamed.size, std::ssize(body));
    EXPECT_EQ(ReadFile(file), body);
    EXPECT_FALSE(app->Shared<HttpClient>().IsBusy());
}

TEST_F(HttpClientTest, EveryFailureIsAnsweredAndLeavesNoFile) {
    const std::string local = "file://" + (app.folder.Path() / "secret").string();
    WriteFile(app.folder.Path() / "secret", "secret");
    // Besides broken replies there are a redirect to itself, a redirect to a local file, that file
    // asked for directly, and an address without its scheme. The body of 300,000 bytes exceeds the
    // limit of 1000.
    const HttpRequest cases[] = {
        {server.Url("/missing")},
        {server.Serve("/cut", {.body = body, .fault = Fault::Cut})},
        {.url = server.Serve("/stall", {.body = body, .fault = Fault::Stall}), .timeoutSeconds = 1},
        {.url = server.Serve("/long", {body}), .maxBytes = 1000},
        {server.Serve("/loop", {.status = 302, .location = "/loop"})},
        {server.Serve("/escape", {.status = 302, .location = local})},
        {local},
        {server.Url("/long").substr(std::size("http://") - 1)},
        {"http://[broken"},
        {""},
    };
    for (HttpRequest request : cases) {
        request.file = file;
        EXPECT_FALSE(Get(request).isOk) << request.url;
        EXPECT_TRUE(std::filesystem::is_empty(downloads.Path())) << request.url;
    }

    // With the network set to fail, the request is answered before it reaches the server, which
    // counts none.
    app->Shared<ServiceModes>()[ServiceModes::Name::Network] = ServiceMode::Fail;
    const HttpResponse offline = Get({.url = server.Serve("/offline", {body}), .file = file});
    EXPECT_EQ(offline.error, "no connection");
    EXPECT_EQ(server.Requests("/offline"), 0);
    EXPECT_TRUE(std::filesystem::is_empty(downloads.Path()));
}

TEST_F(HttpClientTest, AnUnfinishedBodyNeverBearsTheTargetsNameAndEndsWithItsOwner) {
    Object& owner = app->scene.Create("Owner");
    const std::string url = server.Serve("/stall", {.body = body, .fault = Fault::Stall});
    app->Shared<HttpClient>().Get({.url = url, .file = file}, owner, [](HttpResponse) { ADD_FAILURE(); });
    // Bytes gather under the name with .part added. The stalled reply holds the download there
    // until its owner is destroyed, which must end it without an answer.
    RunUntil(app, [&] { return std::filesystem::file_size(file.string() + ".part") > 0; });
    EXPECT_FALSE(std::filesystem::exists(file));

    owner.DestroyNow();
    app.Frames();
    EXPECT_TRUE(std::filesystem::is_empty(downloads.Path()));
}

} // namespace
} // namespace Vantor
