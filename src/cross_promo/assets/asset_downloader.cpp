/*
 * Fetches one file per call to a target path, with retries. Both public downloads only fill in a
 * request and leave the loop to Download, which waits frame by frame for the reply and reports
 * through the callback. A request that names a file is streamed there by the HTTP client;
 * otherwise the body is written here.
 */
#include "cross_promo/assets/asset_downloader.h"

#include "core/files.h"
#include "engine/app.h"
#include "engine/media/image_decoder.h"
#include "engine/net/http_client.h"

namespace Vantor::CrossPromo::AssetDownloader {
namespace {

constexpr double RetryPauseSeconds = 2;

// A server that never stops sending must not fill the memory or the disk.
constexpr std::int64_t MaxImageBytes = 32 << 20;
// The shift is done in int, where 1 << 31 would come out negative, so a larger limit needs a
// 64-bit operand.
constexpr std::int64_t MaxVideoBytes = 1 << 30;

/// Lives in the routine, so stopping the routine abandons the transfer.
struct Reply : Tracked {
    std::optional<HttpResponse> response;
};

// A failed write becomes false, so it uses up an attempt just as a failed transfer does.
bool TryWrite(const std::filesystem::path& target, std::string_view content) {
    try {
        WriteFile(target, content);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

Routine Download(App& app, HttpRequest request, std::filesystem::path target, int retryCount,
                 Callback onComplete) {
    // A retryCount of 2 gives attempts 0, 1 and 2. The 64-bit counter can pass the largest int, so
    // the loop ends for any value; a negative one reports failure without trying.
    for (std::int64_t attempt = 0; attempt <= retryCount; ++attempt) {
        if (attempt > 0) co_await GameSeconds(RetryPauseSeconds);
        Reply reply;
        app.Shared<HttpClient>().Get(
            request, reply, [&reply](HttpResponse response) { reply.response = std::move(response); });
        while (!reply.response) co_await NextFrame();

        const bool wasStreamed = !request.file.empty();
        if (reply.response->isOk && (wasStreamed || TryWrite(target, reply.response->body))) {
            onComplete(true, reply.response->size);
            co_return;
        }
    }
    onComplete(false, 0);
}

} // namespace

Routine DownloadImage(App& app, std::string url, std::filesystem::path target, int timeoutSeconds,
                      int retryCount, Callback onComplete) {
    HttpRequest request{.url = std::move(url), .timeoutSeconds = timeoutSeconds, .maxBytes = MaxImageBytes};
    return Download(app, std::move(request), std::move(target), retryCount, std::move(onComplete));
}

Routine DownloadVideo(App& app, std::string url, std::filesystem::path target, int timeoutSeconds,
                      int retryCount, Callback onComplete) {
    // The target is copied into the request here, before the next statement moves it away.
    HttpRequest request{
        .url = std::move(url), .timeoutSeconds = timeoutSeconds, .maxBytes = MaxVideoBytes, .file = target};
    return Download(app, std::move(request), std::move(target), retryCount, std::move(onComplete));
}

std::shared_ptr<const Picture> LoadTextureFromDisk(const std::filesystem::path& path) {
    auto picture = DecodeImage(ReadFile(path, MaxImageBytes).value_or(""));
    return picture ? std::make_shared<const Picture>(std::move(*picture)) : nullptr;
}

} // namespace Vantor::CrossPromo::AssetDownloader
