#pragma once
// Awaits one of the engine's web requests inside a routine:
//   RequestId id = Engine::Get().web().Get(url, 5.0f);
//   RequestResult r = co_await WaitForRequest{id};
// The routine resumes in the frame the engine's poll reports the request done. The request is
// forgotten once the wait ends, or when the routine is dropped while still waiting.
#include "engine/core/Routine.h"
#include "engine/net/WebRequests.h"

namespace engine {

class WaitForRequest {
 public:
  explicit WaitForRequest(RequestId id) : id_(id) {}
  ~WaitForRequest();
  WaitForRequest(const WaitForRequest&) = delete;
  WaitForRequest& operator=(const WaitForRequest&) = delete;

  bool await_ready() const;
  void await_suspend(Routine::Handle h) const;
  RequestResult await_resume();

 private:
  RequestId id_;
  bool forgotten_ = false;
};

}  // namespace engine
