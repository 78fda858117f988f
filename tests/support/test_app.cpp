/*
 * Gives each test a throwaway folder, a log that turns undeclared callback exceptions into
 * failures, and an app driven by hand at 60 frames a second. The options tie the app to its
 * folder, so a restarted app finds what the last one left there. The log is judged only in its
 * destructor, so it has to outlive the app that it captures.
 */
#include "support/test_app.h"

#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace Vantor {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-XXXXXX";
    // `mkdtemp` overwrites the six X's in place, so `pattern` holds the real name afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

TestLog::~TestLog() {
    std::vector<bool> seen(_expected.size());
    for (const Line& line : lines) {
        if (!line.text.starts_with("Exception in ")) continue;
        // The first declared part that matches takes the line, and one part may account for
        // several lines.
        const auto expected = std::ranges::find_if(
            _expected, [&](const std::string& part) { return line.text.find(part) != std::string::npos; });
        if (expected == _expected.end())
            ADD_FAILURE() << line.text;
        else
            seen[static_cast<std::size_t>(expected - _expected.begin())] = true;
    }
    for (std::size_t i = 0; i < _expected.size(); ++i)
        if (!seen[i]) ADD_FAILURE() << "no callback threw the expected \"" << _expected[i] << '"';
}

void TestLog::ExpectException(std::string part) {
    _expected.push_back(std::move(part));
}

GameOptions TestOptions(const std::filesystem::path& dataDir) {
    GameOptions options;
    options.app = {.dataDir = dataDir,
                   .assetDir = FindAssetDir(),
                   .seed = 1,
                   .simulatedStart = ParseDateTime("2027-01-10T15:00:00Z")};
    options.settings.values = LoadSettings(options.app.assetDir);
    return options;
}

void TestApp::Frames(int count) {
    for (int i = 0; i < count; ++i) _app->RunFrame(1.0 / 60);
}

void TestApp::Run(double seconds) {
    // Rounds to whole frames: 0.51 s is 30.6 frames, so 31 run.
    Frames(RoundToInt(seconds * 60));
}

void TestApp::Restart() {
    // The old app ends before the new one is built, so that two never share the folder.
    _app.reset();
    _app = std::make_unique<App>(options.app);
    ProvideLocalServices(*_app, options);
}

} // namespace Vantor
