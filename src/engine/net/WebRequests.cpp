/*
 * Runs HTTP GETs on one curl multi handle that moves only when Poll is called. Get files a Request
 * under a fresh id and hands an easy handle to curl; Poll drives the transfers, maps finished
 * handles back to their ids, stores the results and then runs the callbacks. A request with a
 * callback is forgotten after it, while one without stays in the map until Forget. A request that
 * could not start takes the same route through failedAtStart, so callers see one kind of
 * completion.
 */
#include "engine/net/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

void LogLine(std::string_view line) { log::Line("[web] " + std::string(line)); }

// One process-wide set-up; curl wants it before the first handle and after the last.
struct CurlGlobal {
  CurlGlobal() : ok(curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) {}
  ~CurlGlobal() {
    if (ok) curl_global_cleanup();
  }
  bool ok;
};

bool CurlReady() {
  // Built on the first call; a failed set-up is remembered, not tried again.
  static CurlGlobal global;
  return global.ok;
}

// Nobody reads the body yet; taking it keeps curl from printing it to stdout.
size_t DiscardBody(char*, size_t size, size_t count, void*) { return size * count; }

bool IsWebAddress(std::string_view url) {
  auto startsWith = [&](std::string_view prefix) {
    return url.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
             return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
  };
  return startsWith("http://") || startsWith("https://");
}

RequestResult ResultOf(CURLcode code, long status) {
  switch (code) {
    case CURLE_OK:
      // curl counts any complete reply as OK, so the status decides: 404 is a ProtocolError.
      // Redirects are not followed, so a 302 ends as Success.
      return status >= 400 ? RequestResult::ProtocolError : RequestResult::Success;
    case CURLE_WRITE_ERROR:
    case CURLE_BAD_CONTENT_ENCODING:
      return RequestResult::DataProcessingError;
    default:
      return RequestResult::ConnectionError;
  }
}

// Never 0, which curl reads as its default rather than as no time: 0.0004 s rounds to 0 and
// becomes 1 ms.
long Milliseconds(float seconds) { return std::max(1L, std::lround(static_cast<double>(seconds) * 1000.0)); }

}  // namespace

struct WebRequests::Impl {
  struct Request {
    CURL* easy = nullptr;  // null once finished or when it never started
    RequestResult result = RequestResult::InProgress;
    long status = 0;
    std::function<void(RequestResult)> onDone;
  };

  CURLM* multi = nullptr;
  std::unordered_map<RequestId, Request> requests;
  std::vector<RequestId> failedAtStart;  // reported on the next Poll, like any other completion
  RequestId next = 1;

  // The handle leaves the multi before it is cleaned up, as curl requires. Clearing the pointer
  // makes a second call harmless.
  void Release(Request& r) {
    if (r.easy == nullptr) return;
    curl_multi_remove_handle(multi, r.easy);
    curl_easy_cleanup(r.easy);
    r.easy = nullptr;
  }

  CURL* Start(RequestId id, const std::string& url, float timeoutSeconds) {
    if (multi == nullptr) return nullptr;
    CURL* easy = curl_easy_init();
    if (easy == nullptr) return nullptr;
    // A timeout of 5 s also limits connecting to 5 s; 30 s, or no timeout, gives 10 s.
    float connect = timeoutSeconds > 0.0f ? std::min(timeoutSeconds, kConnectTimeout) : kConnectTimeout;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // no SIGALRM for DNS timeouts in a game process
    // The callback must return the full byte count; a smaller one makes curl end the transfer with
    // CURLE_WRITE_ERROR.
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(connect));
    if (timeoutSeconds > 0.0f) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(timeoutSeconds));
    // Carries the id, not a Request pointer, so Poll finds the request through the map.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      return nullptr;
    }
    return easy;
  }
};

WebRequests::WebRequests() : impl_(std::make_unique<Impl>()) {
  if (CurlReady()) impl_->multi = curl_multi_init();
  if (impl_->multi == nullptr) LogLine("could not set up curl; every request will fail");
}

WebRequests::~WebRequests() {
  for (auto& [id, r] : impl_->requests) impl_->Release(r);
  if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
}

RequestId WebRequests::Get(std::string url, float timeoutSeconds) { return Get(std::move(url), timeoutSeconds, {}); }

RequestId WebRequests::Get(std::string url, float timeoutSeconds, std::function<void(RequestResult)> onDone) {
  RequestId id = impl_->next++;
  if (impl_->next == 0) impl_->next = 1;
  Impl::Request& r = impl_->requests[id];
  r.onDone = std::move(onDone);
  if (!IsWebAddress(url)) {
    // The address may carry a token; the log names only the reason.
    LogLine("refused a request to an address that is not http:// or https://");
  } else {
    r.easy = impl_->Start(id, url, timeoutSeconds);
  }
  // Reported later, so the caller holds the id before its callback can run.
  if (r.easy == nullptr) impl_->failedAtStart.push_back(id);
  return id;
}

void WebRequests::Poll() {
  std::vector<RequestId> finished;
  // Swapping empties the list first: a request that fails to start inside a callback below waits
  // for the next Poll.
  finished.swap(impl_->failedAtStart);
  for (RequestId id : finished) {
    auto it = impl_->requests.find(id);
    if (it != impl_->requests.end()) it->second.result = RequestResult::ConnectionError;
  }

  if (impl_->multi != nullptr) {
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      char* tag = nullptr;
      curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &tag);
      auto id = static_cast<RequestId>(reinterpret_cast<std::uintptr_t>(tag));
      auto it = impl_->requests.find(id);
      if (it == impl_->requests.end()) continue;
      Impl::Request& r = it->second;
      curl_easy_getinfo(r.easy, CURLINFO_RESPONSE_CODE, &r.status);
      // The status and the message's result must be read before Release, since removing the handle
      // invalidates msg.
      r.result = ResultOf(msg->data.result, r.status);
      impl_->Release(r);
      finished.push_back(id);
    }
  }

  // Callbacks may start or forget requests, so look each one up afresh.
  for (RequestId id : finished) {
    auto it = impl_->requests.find(id);
    if (it == impl_->requests.end() || !it->second.onDone) continue;
    // Moved out before the call because the callback may forget its own id, which would destroy
    // the function while it runs. The iterator is not used after the call for the same reason.
    auto onDone = std::move(it->second.onDone);
    RequestResult result = it->second.result;
    onDone(result);
    Forget(id);
  }
}

bool WebRequests::Done(RequestId id) const { return Result(id) != RequestResult::InProgress; }

RequestResult WebRequests::Result(RequestId id) const {
  auto it = impl_->requests.find(id);
  return it == impl_->requests.end() ? RequestResult::ConnectionError : it->second.result;
}

long WebRequests::Status(RequestId id) const {
  auto it = impl_->requests.find(id);
  return it == impl_->requests.end() ? 0 : it->second.status;
}

// Also drops the callback, so a request forgotten before its turn in Poll never calls back.
void WebRequests::Forget(RequestId id) {
  auto it = impl_->requests.find(id);
  if (it == impl_->requests.end()) return;
  impl_->Release(it->second);
  impl_->requests.erase(it);
}

}  // namespace engine
