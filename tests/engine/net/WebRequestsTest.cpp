/*
 * Runs WebRequests against local servers and checks how each outcome is reported. A test starts a
 * request with Get, calls Poll through PollUntil until Done holds, then reads Result and Status. A
 * reply of 404 or 500 comes out as ProtocolError, while a request that got no reply, be it
 * refused, timed out or of a scheme that is not fetched, comes out as ConnectionError. Results and
 * callbacks are expected to surface from Poll, on the polling thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "engine/net/TestHttpServer.h"
#include "engine/net/WebRequests.h"

using engine::RequestId;
using engine::RequestResult;
using engine::WebRequests;

namespace {

// Polls like a frame loop would until the condition holds or a generous bound runs out.
bool PollUntil(WebRequests& web, const std::function<bool()>& done, double seconds = 5.0) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    web.Poll();
    // Checked after Poll, so a condition that the last poll made true is seen without another
    // sleep.
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return false;
}

TEST(WebRequestsTest, ReplyStatusDecidesTheResult) {
  struct Case {
    int status;
    RequestResult result;
  };
  // The 302 reply carries no Location header, so there is nothing to follow and the status is
  // expected back as it came.
  const Case cases[] = {{200, RequestResult::Success},
                        {302, RequestResult::Success},
                        {404, RequestResult::ProtocolError},
                        {500, RequestResult::ProtocolError}};
  WebRequests web;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    TestHttpServer server(TestHttpServer::Mode::Reply, c.status);
    ASSERT_NE(server.Port(), 0);
    RequestId id = web.Get(server.Url("/probe"), 3.0f);
    EXPECT_FALSE(web.Done(id));
    ASSERT_TRUE(PollUntil(web, [&] { return web.Done(id); }));
    EXPECT_EQ(web.Result(id), c.result);
    EXPECT_EQ(web.Status(id), c.status);
    web.Forget(id);
  }
}

TEST(WebRequestsTest, RefusedConnectionIsAConnectionError) {
  WebRequests web;
  RequestId id = web.Get("http://127.0.0.1:" + std::to_string(TestHttpServer::ClosedPort()) + "/", 3.0f);
  ASSERT_TRUE(PollUntil(web, [&] { return web.Done(id); }));
  EXPECT_EQ(web.Result(id), RequestResult::ConnectionError);
  // Status 0 stands for no HTTP reply at all.
  EXPECT_EQ(web.Status(id), 0);
}

TEST(WebRequestsTest, SilentServerTimesOutAsConnectionError) {
  TestHttpServer server(TestHttpServer::Mode::Hang);
  WebRequests web;
  auto start = std::chrono::steady_clock::now();
  RequestId id = web.Get(server.Url(), 0.5f);
  ASSERT_TRUE(PollUntil(web, [&] { return web.Done(id); }));
  std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(web.Result(id), RequestResult::ConnectionError);
  // One accepted connection shows that connecting worked, so the error came from waiting for the
  // reply.
  EXPECT_EQ(server.Accepted(), 1);
  EXPECT_GE(took.count(), 0.4);  // it was the timeout, not an early failure
}

TEST(WebRequestsTest, SeveralRequestsRunAtOnce) {
  TestHttpServer ok(TestHttpServer::Mode::Reply, 200);
  TestHttpServer broken(TestHttpServer::Mode::Reply, 500);
  TestHttpServer silent(TestHttpServer::Mode::Hang);
  WebRequests web;
  // This 0.5 s timeout is also the time the four quick requests have to finish in. Were they
  // queued behind this one, it would be done before them and the check on slow below would fail.
  RequestId slow = web.Get(silent.Url(), 0.5f);
  std::vector<RequestId> fast = {web.Get(ok.Url("/a"), 3.0f), web.Get(ok.Url("/b"), 3.0f), web.Get(ok.Url("/c"), 3.0f),
                                 web.Get(broken.Url(), 3.0f)};

  // The quick ones finish while the silent one is still waiting for its reply.
  ASSERT_TRUE(PollUntil(web, [&] {
    for (RequestId id : fast) {
      if (!web.Done(id)) return false;
    }
    return true;
  }));
  EXPECT_FALSE(web.Done(slow));
  // The server closes the connection after each reply, so three requests mean three connections.
  EXPECT_EQ(ok.Accepted(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(web.Result(fast[i]), RequestResult::Success);
  EXPECT_EQ(web.Result(fast[3]), RequestResult::ProtocolError);

  ASSERT_TRUE(PollUntil(web, [&] { return web.Done(slow); }));
  EXPECT_EQ(web.Result(slow), RequestResult::ConnectionError);
}

TEST(WebRequestsTest, OnlyWebAddressesAreFetchedAndFailuresWaitForPoll) {
  TestHttpServer server(TestHttpServer::Mode::Reply, 200);
  WebRequests web;
  for (const char* url : {"ftp://127.0.0.1/x", "file:///etc/passwd", "127.0.0.1:80/", "", "gopher://x"}) {
    SCOPED_TRACE(url);
    RequestId id = web.Get(url, 1.0f);
    EXPECT_FALSE(web.Done(id));
    // A single Poll must be enough here, since a refused address has no network to wait for.
    web.Poll();
    EXPECT_TRUE(web.Done(id));
    EXPECT_EQ(web.Result(id), RequestResult::ConnectionError);
  }
  EXPECT_EQ(server.Accepted(), 0);

  // The scheme is matched without regard to case.
  RequestId upper = web.Get("HTTP://127.0.0.1:" + std::to_string(server.Port()) + "/", 3.0f);
  ASSERT_TRUE(PollUntil(web, [&] { return web.Done(upper); }));
  EXPECT_EQ(web.Result(upper), RequestResult::Success);
}

TEST(WebRequestsTest, CallbacksRunFromPollOnceAndMayStartMoreRequests) {
  TestHttpServer server(TestHttpServer::Mode::Reply, 200);
  WebRequests web;
  std::vector<RequestResult> seen;
  std::thread::id caller = std::this_thread::get_id();
  bool sameThread = true;
  RequestId first = web.Get(server.Url(), 3.0f, [&](RequestResult r) {
    seen.push_back(r);
    sameThread = sameThread && std::this_thread::get_id() == caller;
    // Starts a request while Poll is still running the outer callback. Its failure is reported by
    // a callback too, which makes the second entry in seen.
    web.Get("ftp://nowhere", 1.0f, [&](RequestResult r2) { seen.push_back(r2); });
  });
  ASSERT_TRUE(PollUntil(web, [&] { return seen.size() == 2; }));
  // Further polls would let a repeated callback show up as a third entry in seen.
  for (int i = 0; i < 5; ++i) web.Poll();
  EXPECT_EQ(seen, (std::vector<RequestResult>{RequestResult::Success, RequestResult::ConnectionError}));
  EXPECT_TRUE(sameThread);
  EXPECT_EQ(web.Status(first), 0);  // forgotten once its callback returned
}

TEST(WebRequestsTest, ForgottenRequestNeverCallsBack) {
  TestHttpServer server(TestHttpServer::Mode::Hang);
  WebRequests web;
  bool called = false;
  RequestId id = web.Get(server.Url(), 0.3f, [&](RequestResult) { called = true; });
  // Waits for the accept so that the request is under way, not merely queued, when it is
  // forgotten.
  ASSERT_TRUE(PollUntil(web, [&] { return server.Accepted() == 1; }));
  web.Forget(id);
  EXPECT_TRUE(web.Done(id));  // an unknown id never keeps anyone waiting
  // The condition never holds, so this polls for the full 0.6 s, twice the request's 0.3 s
  // timeout, which gives a leftover timeout the chance to call back.
  PollUntil(web, [] { return false; }, 0.6);
  EXPECT_FALSE(called);
}

}  // namespace
