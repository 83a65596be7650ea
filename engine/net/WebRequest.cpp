// Web requests on the main thread's side.
#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"
#include "engine/net/Net.h"
#include "engine/net/Transfer.h"

namespace engine {

WebRequest::WebRequest(Private, std::string url, bool post) : url_(std::move(url)), post_(post) {}

WebRequest::~WebRequest() {
    // transfer_ is set only while a sent request is unfinished, so a finished or unsent one
    // cancels nothing.
    if (transfer_) Net::Cancel(*transfer_);
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::make_shared<WebRequest>(Private{}, std::move(url), false);
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, WebForm form) {
    auto request = std::make_shared<WebRequest>(Private{}, std::move(url), true);
    request->form_ = std::move(form);
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Download(std::string url, std::string filePath) {
    auto request = std::make_shared<WebRequest>(Private{}, std::move(url), false);
    request->downloadPath_ = std::move(filePath);
    // Downloads start with their own size limit in place of the one other requests have.
    request->maxBodyBytes_ = kDefaultMaxDownloadBytes;
    return request;
}

void WebRequest::setLowSpeedLimit(int64_t bytesPerSecond, int32_t seconds) {
    // The limit needs both numbers, so if either is zero or negative both are stored as 0, which
    // means no limit.
    const bool off = bytesPerSecond <= 0 || seconds <= 0;
    lowSpeedBytes_ = off ? 0 : bytesPerSecond;
    lowSpeedSeconds_ = off ? 0 : seconds;
}

bool WebRequest::SetRequestHeader(const std::string& name, const std::string& value) {
    const auto breaksLine = [](const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; };
    // A line break, or a colon in the name, would change how the header line is read. After Send
    // the list has been moved away, so later headers are refused.
    if (sent_ || name.empty() || name.find(':') != std::string::npos || breaksLine(name) ||
        breaksLine(value)) {
        return false;
    }
    headers_.emplace_back(name, value);
    return true;
}

void WebRequest::Send() {
    if (sent_ || disposed_) {
        Log::Warning("WebRequest: sent twice or after Dispose: " + url_);
        return;
    }
    sent_ = true;
    auto transfer = std::make_shared<Transfer>();
    transfer->url = Net::Resolve(url_);
    transfer->post = post_;
    // The form and headers are moved, not copied, which is fine because a request is sent only
    // once.
    transfer->form = std::move(form_);
    transfer->timeoutSeconds = timeout_;
    transfer->connectTimeoutSeconds = connectTimeout_;
    transfer->lowSpeedBytesPerSecond = lowSpeedBytes_;
    transfer->lowSpeedSeconds = lowSpeedSeconds_;
    transfer->maxBodyBytes = maxBodyBytes_;
    transfer->downloadPath = downloadPath_;
    transfer->headers = std::move(headers_);
    // Kept for reading progress and for cancelling; the worker shares the same object.
    transfer_ = transfer;
    Net::Start(shared_from_this(), std::move(transfer));
}

float WebRequest::downloadProgress() const {
    // Any finished request counts as 1, a failed one too.
    if (done_) return 1;
    // Covers an unknown size (-1) and avoids a division by zero.
    if (expectedBytes_ <= 0) return 0;
    const double fraction = static_cast<double>(receivedBytes_) / static_cast<double>(expectedBytes_);
    return static_cast<float>(std::min(fraction, 1.0));
}

void WebRequest::Abort() {
    if (done_) return;
    // Cancel needs the transfer, so it comes before the reset. It also removes Net's entry, so a
    // late result cannot overwrite the abort.
    if (transfer_) Net::Cancel(*transfer_);
    transfer_.reset();
    Fail("Request aborted");
}

void WebRequest::Dispose() {
    if (!done_) Abort();
    disposed_ = true;
    body_.clear();
    body_.shrink_to_fit();
}

void WebRequest::UpdateProgress() {
    if (!transfer_) return;
    receivedBytes_ = transfer_->receivedBytes;
    expectedBytes_ = transfer_->expectedBytes;
}

void WebRequest::Complete(Transfer& result) {
    // Copies the final byte counts, and must come before the reset because it reads transfer_. The
    // reference stays valid afterwards, since Net::Poll holds the transfer during this call.
    UpdateProgress();
    transfer_.reset();
    done_ = true;
    networkError_ = result.networkError;
    responseCode_ = result.responseCode;
    error_ = std::move(result.error);
    body_ = std::move(result.body);
}

// Ends the request without a reply. Abort uses it after cancelling, Net::Shutdown after the worker
// has stopped.
void WebRequest::Fail(std::string error) {
    transfer_.reset();
    done_ = true;
    networkError_ = true;
    error_ = std::move(error);
}

}  // namespace engine
