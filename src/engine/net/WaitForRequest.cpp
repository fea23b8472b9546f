#include "engine/net/WaitForRequest.h"

#include "engine/core/Engine.h"

namespace engine {

WaitForRequest::~WaitForRequest() {
  // A routine dropped mid-wait (its object destroyed) must not leave the request running.
  if (!forgotten_ && Engine::Exists()) Engine::Get().web().Forget(id_);
}

bool WaitForRequest::await_ready() const { return Engine::Get().web().Done(id_); }

void WaitForRequest::await_suspend(Routine::Handle h) const {
  const RequestId id = id_;
  h.promise().ready = [id] { return Engine::Get().web().Done(id); };
}

RequestResult WaitForRequest::await_resume() {
  WebRequests& web = Engine::Get().web();
  const RequestResult result = web.Result(id_);
  web.Forget(id_);
  forgotten_ = true;
  return result;
}

}  // namespace engine
