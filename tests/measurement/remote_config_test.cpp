/*
 * Checks how QV_RemoteConfig fetches, converts, caches and replaces published values. The fixture
 * points the app's remote source at a JSON file in its own folder; a test publishes text there,
 * launches the app and reads values through the static getters, each with a fallback. Several
 * launches in one test share that folder, so later ones meet the values cached by earlier ones.
 * The last test uses a local HTTP server in place of the file.
 */
#include "engine/net/http_client.h"
#include "measurement/qv_remote_config.h"
#include "support/measured_app.h"

#include <httplib.h>

#include <thread>

namespace Vantor {
namespace {

using QV::QV_RemoteConfig;

class RemoteConfig : public testing::Test {
protected:
    RemoteConfig() { app.options.remote = app.folder.Path() / "remote.json"; }

    void Publish(const std::string& text) { WriteFile(app.options.remote, text); }
    // With no remote value the launched app gives its declared default of 30; -1 would mean that
    // the key is not declared at all.
    std::int64_t RefillTime() { return QV_RemoteConfig::GetInt(*app, "refill_time", -1); }

    MeasuredApp app;
};

struct Offer {
    // Shows up in the parse failure messages, as in GetJson<Offer>.
    static constexpr const char* TypeName = "Offer";
    static Offer FromJson(const Json& json) { return {json["coins"].AsInt().value()}; }
    int coins;
};

TEST_F(RemoteConfig, PrefersRemoteValuesThenDeclaredDefaultsThenTheFallback) {
    using Type = QV_RemoteConfig::RCType;
    // The value of huge is a number of a million digits and vast is beyond the range of a float,
    // so both parse as text but fail on conversion.
    Publish(R"({"remote":"7","word":"soon","vast":"1e300","offer":{"coins":3},"broken":"{","huge":"[1)" +
            std::string(1'000'000, '0') + R"(]"})");
    app.Restart();
    app.Add<QV::QV_Core>();
    // Seven entries make five variables: the later local replaces the earlier, and the nameless
    // one is skipped.
    app.Add<QV_RemoteConfig>().variables = {
        {"remote", Type::Integer, "1"}, {"local", Type::Integer, "1"}, {"local", Type::Integer, "45"},
        {"junk", Type::Integer, "x"},   {"scale", Type::Float, "1.5"}, {"on", Type::Bool, "yes"},
        {"", Type::String, "nameless"},
    };
    int fetches = 0;
    QV_RemoteConfig::OnFetched(*app).Listen(*app, [&] { ++fetches; });
    app.Run(1);

    // A declared default that does not convert gives 0, as junk does, and not the fallback. The
    // fallback of 30 serves keys that are not declared, including word, whose remote text is no
    // number.
    for (const auto& [key, expected] :
         {std::pair{"remote", 7}, {"local", 45}, {"junk", 0}, {"word", 30}, {"absent", 30}, {"", 30}})
        EXPECT_EQ(QV_RemoteConfig::GetInt(*app, key, 30), expected) << key;
    EXPECT_EQ(QV_RemoteConfig::GetFloat(*app, "scale", 0), 1.5f);
    EXPECT_EQ(QV_RemoteConfig::GetFloat(*app, "vast", 2), 2);
    // The text yes does not count as true, and since the key is declared the result is false, not
    // the fallback.
    EXPECT_FALSE(QV_RemoteConfig::GetBool(*app, "on", true));
    EXPECT_EQ(QV_RemoteConfig::GetJson(*app, "offer", Offer{0}).coins, 3);
    EXPECT_EQ(QV_RemoteConfig::GetJson(*app, "broken", Offer{9}).coins, 9);
    EXPECT_TRUE(app.log.Contains("GetJson<Offer>('broken') parse failed: "));
    EXPECT_EQ(QV_RemoteConfig::GetJson(*app, "huge", Offer{9}).coins, 9);
    EXPECT_TRUE(app.log.Contains("GetJson<Offer>('huge') parse failed: "));
    // The million digits above must not end up in a log line.
    for (const auto& line : app.log.lines) EXPECT_LT(line.text.size(), 300u) << line.text.substr(0, 300);
    EXPECT_TRUE(app.log.Contains("ready — 5 variable(s)"));

    Publish(R"({"remote":"8"})");
    auto& config = *QV_RemoteConfig::Instance(*app);
    config.Start(config.Refetch());
    EXPECT_FALSE(QV_RemoteConfig::AllFetched(*app));
    app.Run(1);
    EXPECT_EQ(QV_RemoteConfig::GetInt(*app, "remote", 0), 8);
    // The refetch brought in 8, but listeners are not called a second time.
    EXPECT_EQ(fetches, 1);
}

TEST_F(RemoteConfig, IsCachedForAnHourUnlessTheSourceIsAnother) {
    Publish(R"({"refill_time":"10"})");
    app.Relaunch();
    Publish(R"({"refill_time":"20"})");
    *app.options.app.simulatedStart += std::chrono::minutes(59);
    app.Relaunch();
    // The file already says 20, but after 59 minutes the cached 10 still holds. Two more minutes
    // make 61, past the hour.
    EXPECT_EQ(RefillTime(), 10);

    *app.options.app.simulatedStart += std::chrono::minutes(2);
    app.Relaunch();
    EXPECT_EQ(RefillTime(), 20);

    // Publish writes to the path set here, so this is a new file. Its value is fetched a minute
    // later, because the cache belongs to the other source.
    app.options.remote += ".other";
    Publish(R"({"refill_time":"5"})");
    *app.options.app.simulatedStart += std::chrono::minutes(1);
    app.Relaunch();
    EXPECT_EQ(RefillTime(), 5);
}

TEST_F(RemoteConfig, KeepsTheLastActivatedValuesWhenTheSourceIsBad) {
    app.options.settings.testMode = true;
    Publish(R"({"refill_time":"10"})");
    app.Relaunch();

    // Valid JSON of just over 2 MB, so it can be refused only for its size; accepting it would set
    // refill_time to 1.
    const std::string huge = R"({"refill_time":"1","pad":")" + std::string(2 << 20, 'x') + "\"}";
    int failures = 0;
    for (const std::string& bad : {std::string("<html>"), std::string("[1]"), huge, std::string()}) {
        Publish(bad);
        // The empty entry stands for a source that does not exist.
        if (bad.empty()) std::filesystem::remove(app.options.remote);
        app.Relaunch();
        EXPECT_TRUE(QV_RemoteConfig::AllFetched(*app));
        EXPECT_EQ(RefillTime(), 10);
        EXPECT_EQ(app.log.Count("fetch failed"), ++failures);
    }
}

TEST_F(RemoteConfig, FetchesOverHttpAndGivesUpOnASlowServer) {
    httplib::Server server;
    server.Get("/values", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(R"({"refill_time":"12"})", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    app.options.remote = fmt::format("http://127.0.0.1:{}/values?token=s3cret", port);

    // The port is open, but nobody answers on it yet.
    app.Relaunch();
    EXPECT_FALSE(QV_RemoteConfig::AllFetched(*app));
    app.Run(8);
    EXPECT_TRUE(QV_RemoteConfig::AllFetched(*app));
    EXPECT_EQ(RefillTime(), 30);

    // A jthread joins when it is destroyed, so the server must be stopped before the scope ends or
    // the join would not return.
    const std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    app.Restart();
    app.Launch();
    for (int frame = 0; frame < 600 && !QV_RemoteConfig::AllFetched(*app); ++frame) {
        // The answer comes from a real thread, so each frame first waits for network activity; the
        // limit of 600 frames ends the loop if nothing arrives.
        if (auto& http = app->Shared<HttpClient>(); http.IsBusy()) http.AwaitActivity(50);
        app.Frames();
    }
    server.stop();
    EXPECT_EQ(RefillTime(), 12);
    // The cache has to tell one source from another, yet the token in the address must not be
    // written to disk.
    EXPECT_THAT(ReadFile(app->dataDir / "services/remote_config.json").value(),
                Not(testing::HasSubstr("s3cret")));
}

} // namespace
} // namespace Vantor
