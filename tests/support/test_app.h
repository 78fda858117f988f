#pragma once

#include "app/game.h"
#include "core/log.h"

namespace Vantor {

/// A new folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// The log of a test's game. Each exception that left a callback fails the test when the log closes, unless
/// the test has declared it with `ExpectException`.
class TestLog : public Log::Capture {
public:
    TestLog() = default;
    ~TestLog();

    /// Some callback is meant to throw, with `part` in its message. The test fails if none does.
    void ExpectException(std::string part);

private:
    std::vector<std::string> _expected;
};

/// The shipped settings, a fixed seed, and a simulated clock that starts at 2027-01-10 15:00 UTC.
GameOptions TestOptions(const std::filesystem::path& dataDir);

/// An empty scene on the local services, in a folder of its own, for testing components one at a time.
class TestApp {
public:
    TestApp() { Restart(); }

    App& operator*() const { return *_app; }
    App* operator->() const { return _app.get(); }

    /// Runs frames at 60 a second.
    void Frames(int count = 1);
    void Run(double seconds);

    /// Starts again on the same folder with `options`. Call `Quit` on the app first for an orderly end.
    void Restart();

    /// A component on a new object; `configure` sets its fields before it is created.
    template <class T> T& Add(const std::function<void(T&)>& configure = {}) {
        T* component = nullptr;
        _app->scene.Build([&] {
            component = &_app->scene.Create("Test").Add<T>();
            if (configure) configure(*component);
        });
        return *component;
    }

    TestLog log;
    TempDir folder;
    GameOptions options = TestOptions(folder.Path());

private:
    std::unique_ptr<App> _app;
};

} // namespace Vantor
