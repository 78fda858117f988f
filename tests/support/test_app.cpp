#include "support/test_app.h"

#include "core/numbers.h"

#include <cstdlib>

namespace Vantor {

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "vantor-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    _path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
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
    Frames(RoundToInt(seconds * 60));
}

void TestApp::Restart() {
    _app.reset();
    _app = std::make_unique<App>(options.app);
    ProvideLocalServices(*_app, options);
}

} // namespace Vantor
