#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/net/TestHttpServer.h"
#include "engine/net/WaitForRequest.h"

using engine::Engine;
using engine::RequestId;
using engine::RequestResult;

namespace {

struct Prober : engine::Component {
  std::optional<RequestResult> result;
  long long resumedFrame = -1;
  RequestId id = 0;

  engine::Routine Probe(std::string url) {
    id = Engine::Get().web().Get(std::move(url), 3.0f);
    result = co_await engine::WaitForRequest{id};
    resumedFrame = Engine::Get().frame();
  }
};

// Steps frames at real time until the condition holds or a generous bound runs out.
template <class Fn>
bool FramesUntil(Engine& e, Fn done, double seconds = 5.0) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    e.RunFrame(1.0f / 60.0f);
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

TEST(WaitForRequestTest, RoutineResumesInTheFrameThePollReportsDone) {
  TestHttpServer ok(TestHttpServer::Mode::Reply, 200);
  TestHttpServer broken(TestHttpServer::Mode::Reply, 500);
  Engine e;
  auto* good = e.CreateObject("good")->AddComponent<Prober>();
  auto* bad = e.CreateObject("bad")->AddComponent<Prober>();
  good->StartRoutine(good->Probe(ok.Url()));
  bad->StartRoutine(bad->Probe(broken.Url()));
  EXPECT_FALSE(good->result);

  // Routines resume after the poll of the same frame: the frame that sees the request done resumes it.
  long long doneFrame = -1;
  ASSERT_TRUE(FramesUntil(e, [&] {
    if (doneFrame < 0 && good->result) doneFrame = e.frame();
    return good->result && bad->result;
  }));
  EXPECT_EQ(good->resumedFrame, doneFrame);
  EXPECT_EQ(*good->result, RequestResult::Success);
  EXPECT_EQ(*bad->result, RequestResult::ProtocolError);
  // The request is dropped once awaited: its id now reads as unknown.
  EXPECT_EQ(e.web().Status(good->id), 0);
}

TEST(WaitForRequestTest, DestroyingTheWaiterCancelsItsRequest) {
  TestHttpServer silent(TestHttpServer::Mode::Hang);
  Engine e;
  engine::GameObject* o = e.CreateObject("prober");
  auto* p = o->AddComponent<Prober>();
  p->StartRoutine(p->Probe(silent.Url()));
  const RequestId id = p->id;
  e.RunFrame(1.0f / 60.0f);
  EXPECT_FALSE(e.web().Done(id));
  e.DestroyImmediate(o);
  e.RunFrame(1.0f / 60.0f);
  // Forgotten: an unknown id reads as done with a connection error instead of hanging on.
  EXPECT_TRUE(e.web().Done(id));
  EXPECT_EQ(e.web().Result(id), RequestResult::ConnectionError);
}

}  // namespace
