/*
 * Splits an absolute address into scheme, path and query with curl's URL parser.
 */
#include "engine/net/url.h"

#include <curl/curl.h>

#include <memory>

namespace Vantor {
namespace {

std::string ReadPart(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
    return text;
}

} // namespace

std::optional<Url> Url::Parse(const std::string& text) {
    // `c_str` would end at the zero byte, and only the beginning would be parsed.
    if (text.find('\0') != std::string::npos) return std::nullopt;

    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // Schemes unknown to curl and spaces are accepted. No flag lets it guess a scheme, so "a/b" is
    // refused.
    const unsigned flags = CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), flags) != CURLUE_OK) return std::nullopt;
    return Url{.scheme = ReadPart(url.get(), CURLUPART_SCHEME),
               .path = ReadPart(url.get(), CURLUPART_PATH),
               .query = ReadPart(url.get(), CURLUPART_QUERY)};
}

} // namespace Vantor
