/*
 * Runs http transfers on one curl multi handle, driven by the app's poll event. Each `Transfer`
 * owns an easy handle and records its ending as a flag and a response, without calling anyone.
 * `Poll` moves the sockets on, marks what has finished or run out of time, clears those transfers
 * away, and only then calls their answers. A request refused in the constructor takes the same
 * path, so its answer also waits for a poll.
 */
#include "engine/net/http_client.h"

#include "core/log.h"
#include "engine/app.h"

#include <curl/curl.h>

#include <fstream>

namespace Vantor {
namespace {

constexpr const char* Protocols = "http,https";
constexpr long MaxRedirects = 10;
constexpr long LongestSilenceSeconds = 120;

/// How many times one frame drains the sockets; a single pass reads too little for a video.
constexpr int MaxPassesPerFrame = 8;

} // namespace

// One request, from its checks to its answer. Curl holds a plain pointer to it, so it must keep
// its address; the list therefore stores it behind a `unique_ptr`.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, HttpRequest request, double now, bool isReachable, const Tracked& owner,
             Callback onDone)
        : _multi(multi), _request(std::move(request)), _startTime(now), _owner(owner),
          _onDone(std::move(onDone)) {
        // The library would read an address with no scheme as http, and stop at a zero byte.
        const bool isMalformed =
            _request.url.find("://") == std::string::npos || _request.url.find('\0') != std::string::npos;
        // The first check that fails gives the reason, and the later steps are then not tried:
        // without a connection no file is opened.
        if (!isReachable)
            Fail("no connection");
        else if (isMalformed)
            Fail("malformed address");
        else if (!_request.file.empty() && !OpenPartialFile())
            Fail("cannot write the file");
        else if (!Begin())
            Fail("cannot start the transfer");
    }

    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        std::error_code ignored;
        // After a commit the part file has been renamed away and there is nothing to remove;
        // otherwise this discards what was written.
        if (!_partialPath.empty()) std::filesystem::remove(_partialPath, ignored);
    }

    bool IsOver() const { return _isOver || !_owner; }

    void CheckDeadline(double now) {
        // With a timeout of 30 and a start at 100, the first poll at 130 or later fails it. One
        // that finished in that same poll keeps its result.
        if (_request.timeoutSeconds > 0 && now - _startTime >= _request.timeoutSeconds) Fail("timed out");
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // Checked before the status, since a transfer can break off after a 200. If `Append`
        // refused a body as too long, curl reports a write error here, but the earlier reason
        // stands.
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        if (status / 100 != 2) return Fail(fmt::format("status {}", status));
        if (!_request.file.empty() && !CommitFile()) return Fail("cannot write the file");
        _response.isOk = _isOver = true;
    }

    /// The answer, ready to be given once this transfer has been cleared away.
    std::function<void()> TakeAnswer() {
        // The owner is tested again when called, because another answer of the same round may have
        // destroyed it.
        return [owner = _owner, onDone = std::move(_onDone), response = std::move(_response)]() mutable {
            if (owner) onDone(std::move(response));
        };
    }

private:
    bool Begin() {
        if (!_easy) return false;
        // Curl keeps a separate list for redirects, so both are set.
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MaxRedirects);
        // Together these end a transfer that stays below one byte per second for 120 seconds, even
        // when the request sets no timeout.
        curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, LongestSilenceSeconds);
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
        // Otherwise abandoning a transfer waits for its name lookup.
        curl_easy_setopt(_easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, this);
        // Lets `Poll` get from a finished easy handle back to its transfer.
        curl_easy_setopt(_easy, CURLOPT_PRIVATE, this);
        return curl_easy_setopt(_easy, CURLOPT_URL, _request.url.c_str()) == CURLE_OK &&
               curl_multi_add_handle(_multi, _easy) == CURLM_OK;
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t count, void* transfer) {
        // Curl passes an item size of 1, so `count` is in bytes. Returning anything else than
        // `count` makes it abort the transfer.
        return static_cast<Transfer*>(transfer)->Append({data, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    bool Append(std::string_view bytes) {
        _response.size += std::ssize(bytes);
        // The limit itself is allowed: with `maxBytes` 10, ten bytes pass and the eleventh fails.
        if (_response.size > _request.maxBytes) {
            Fail("the body is too long");
            return false;
        }
        if (_partialFile.is_open()) return _partialFile.write(bytes.data(), std::ssize(bytes)).good();
        _response.body += bytes;
        return true;
    }

    bool OpenPartialFile() {
        std::error_code ignored;
        std::filesystem::create_directories(_request.file.parent_path(), ignored);
        // In the same folder as the final file, so that the rename need not cross file systems.
        _partialPath = _request.file.string() + ".part";
        _partialFile.open(_partialPath, std::ios::binary);
        return _partialFile.is_open();
    }

    bool CommitFile() {
        _partialFile.close();
        // Closing flushes the last bytes, so a full disk may show only now.
        if (!_partialFile) return false;
        std::error_code error;
        std::filesystem::rename(_partialPath, _request.file, error);
        return !error;
    }

    /// The first ending stands.
    void Fail(std::string reason) {
        // Replacing the whole response also drops a partial body and sets the size back to 0.
        if (!std::exchange(_isOver, true)) _response = {.error = std::move(reason)};
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    HttpRequest _request;
    double _startTime;
    Handle<const Tracked> _owner;
    Callback _onDone;
    HttpResponse _response;
    std::filesystem::path _partialPath;
    std::ofstream _partialFile;
    bool _isOver = false;
};

HttpClient::HttpClient(App& app) : _app(app) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    app.onPoll.Listen(*this, [this] { Poll(); });
}

HttpClient::~HttpClient() {
    // The transfers take their handles out of `_multi`, so they must go before it does.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void HttpClient::Get(HttpRequest request, const Tracked& owner, Callback onDone) {
    const bool isReachable = !isNetworkReachable || isNetworkReachable();
    _transfers.push_back(std::make_unique<Transfer>(_multi, std::move(request), _app.clock.RealTime(),
                                                    isReachable, owner, std::move(onDone)));
}

void HttpClient::AwaitActivity(int milliseconds) {
    // Unlike `curl_multi_wait`, this can sleep even when there is no socket to watch, so a waiting
    // loop does not spin.
    if (IsBusy()) curl_multi_poll(_multi, nullptr, 0, milliseconds, nullptr);
}

void HttpClient::Poll() {
    if (!IsBusy()) return;

    // Starts at 1 to force the first pass. The wait has a timeout of 0: it only counts the sockets
    // with more to read, and none ends the loop early.
    for (int pass = 0, readySockets = 1; pass < MaxPassesPerFrame && readySockets > 0; ++pass) {
        int running = 0;
        curl_multi_perform(_multi, &running);
        curl_multi_wait(_multi, nullptr, 0, 0, &readySockets);
    }
    int queued = 0;
    // A message is valid only until its handle is removed, so transfers are marked here and
    // destroyed below.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }

    // An answer may start another transfer to the same file, so the finished ones go first.
    std::vector<std::function<void()>> answers;
    for (auto& transfer : _transfers) {
        transfer->CheckDeadline(_app.clock.RealTime());
        if (!transfer->IsOver()) continue;
        answers.push_back(transfer->TakeAnswer());
        transfer.reset();
    }
    // Must precede the answers, which may call `Get` and so add to this list.
    std::erase(_transfers, nullptr);

    for (const auto& answer : answers) {
        // One failing handler does not keep the others from their answers.
        try {
            answer();
        } catch (const std::exception& failure) {
            Log::Error("[Http] {}", failure.what());
        }
    }
}

} // namespace Vantor
