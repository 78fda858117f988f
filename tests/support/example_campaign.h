/*
 * Locates the example campaign beside the asset folder and lets a test serve it from a local
 * server.
 */
#pragma once

#include "app/game.h"
#include "core/files.h"
#include "support/loopback_server.h"

namespace Vantor {

inline std::filesystem::path ExampleFolder() {
    return FindAssetDir() / ".." / "examples" / "campaign";
}
inline std::filesystem::path ExampleMedia(const char* name) {
    return ExampleFolder() / "media" / name;
}
inline std::string ExampleBytes(const char* name) {
    return ReadFile(ExampleMedia(name)).value();
}

/// Serves the example's media, and gives its remote configuration with the addresses pointed at the server.
inline std::string ServeExampleCampaign(LoopbackServer& server) {
    for (const auto& file : std::filesystem::directory_iterator(ExampleFolder() / "media"))
        server.Serve("/media/" + file.path().filename().string(), {.body = ReadFile(file).value()});

    constexpr std::string_view Origin = "http://127.0.0.1:8000/";
    std::string remote = ReadFile(ExampleFolder() / "remote.json").value();
    // The search resumes one character past each replacement, so the loop ends even if the
    // server's own address equals `Origin`.
    for (auto at = remote.find(Origin); at != std::string::npos; at = remote.find(Origin, at + 1))
        remote.replace(at, Origin.size(), server.Url("/"));
    return remote;
}

} // namespace Vantor
