#pragma once
// Asynchronous HTTP GETs on the main thread: start them, Poll() once a frame, read the outcome.
// Nothing here ever blocks the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class RequestResult {
  InProgress,
  Success,
  ConnectionError,      // refused, unreachable, DNS, timeout, unsupported address
  ProtocolError,        // a reply with HTTP status >= 400
  DataProcessingError,  // the reply arrived but could not be taken in
};

using RequestId = std::uint32_t;  // 0 is never handed out

class WebRequests {
 public:
  WebRequests();
  ~WebRequests();
  WebRequests(const WebRequests&) = delete;
  WebRequests& operator=(const WebRequests&) = delete;

  // Only http:// and https:// are fetched; anything else fails as ConnectionError on the next Poll.
  // timeoutSeconds <= 0 means no overall limit; connecting is always bounded.
  RequestId Get(std::string url, float timeoutSeconds);
  // The callback runs inside Poll on this thread; the request is forgotten once it returns.
  RequestId Get(std::string url, float timeoutSeconds, std::function<void(RequestResult)> onDone);

  void Poll();

  // An unknown or forgotten id reads as done with ConnectionError, so nobody waits on it forever.
  bool Done(RequestId id) const;
  RequestResult Result(RequestId id) const;
  long Status(RequestId id) const;  // HTTP status of the reply, 0 without one
  void Forget(RequestId id);        // cancels the request if it is still under way

  static constexpr float kConnectTimeout = 10.0f;  // seconds, upper bound on connecting

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
