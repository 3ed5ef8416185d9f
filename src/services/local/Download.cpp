/*
 * Fetches one URL through libcurl without blocking the caller. The constructor sets the transfer
 * up, and each Poll drives it a step, returning nothing while it runs and then the text or a
 * failure. Nothing moves between polls, so the owner has to keep calling until an answer comes.
 */
#include "services/local/Download.h"

#include <curl/curl.h>

namespace ironhold {
namespace {

constexpr std::size_t maxSize = 1024 * 1024;
constexpr long timeoutSeconds = 10;
constexpr long maxRedirects = 5;

/// Taking less than was offered ends the transfer.
std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
    std::string& text = *static_cast<std::string*>(target);
    // Checked before appending, so exactly 1048576 bytes still fit and one more fails the
    // transfer.
    if (text.size() + size > maxSize)
        return 0;
    text.append(data, size);
    return size;
}

} // namespace

struct Download::Transfer {
    std::string text;
    std::unique_ptr<CURL, void (*)(CURL*)> request{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> driver{curl_multi_init(), curl_multi_cleanup};
};

Download::Download(const std::string& url) : transfer(std::make_unique<Transfer>()) {
    CURL* request = transfer->request.get();
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Leaves out file, so a web address cannot redirect to a local file.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, maxRedirects);
    // Makes a status of 400 or above a failure, where the error page would otherwise come back as
    // the text.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT, timeoutSeconds);
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    // Giving up would otherwise wait for a name look-up that is still running.
    curl_easy_setopt(request, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &transfer->text);
    curl_multi_add_handle(transfer->driver.get(), request);
}

Download::~Download() {
    // The request has to leave the driver before either handle is cleaned up.
    curl_multi_remove_handle(transfer->driver.get(), transfer->request.get());
}

std::string Download::UrlOf(const std::filesystem::path& file) {
    std::error_code error;
    std::string url = "file://";
    for (const std::filesystem::path& part : std::filesystem::absolute(file, error).relative_path()) {
        const std::unique_ptr<char, void (*)(void*)> escaped{curl_easy_escape(nullptr, part.c_str(), 0), curl_free};
        url.append("/").append(escaped ? escaped.get() : "");
    }
    return url;
}

std::optional<Result<std::string>> Download::Poll() {
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(transfer->driver.get(), &running); code != CURLM_OK)
        return Failure{curl_multi_strerror(code)};
    if (running > 0)
        return std::nullopt;
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(transfer->driver.get(), &queued);
    // Having no message counts as a failure, which is also what polling again after the result
    // gives.
    if (const CURLcode code = message ? message->data.result : CURLE_FAILED_INIT; code != CURLE_OK)
        return Failure{curl_easy_strerror(code)};
    return std::move(transfer->text);
}

} // namespace ironhold
