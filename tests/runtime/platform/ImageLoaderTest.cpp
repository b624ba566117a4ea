/*
 * Drives two image loaders in the same way: load() returns a request, watch() attaches handlers
 * that tally what they are told, and pump() delivers the results. The CurlImageLoader tests talk
 * to a LocalHttpServer whose paths each play out one way a download can go, while the
 * FakeImageLoader tests set outcomes by address beforehand. Handlers may be attached after load()
 * because nothing is reported before the next pump().
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "LocalHttpServer.h"
#include "PngFixture.h"
#include "runtime/platform/CurlImageLoader.h"
#include "runtime/platform/FakeImageLoader.h"

namespace {

std::string asText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

struct Outcome {
  std::shared_ptr<rt::ImageRequest> request;
  int readies = 0, errors = 0;
  std::string error;
};

// The handlers keep a reference to o, so the Outcome must stay at the same address while its
// request can still report.
void watch(Outcome& o) {
  o.request->onReady([&o](const rt::Image&) { ++o.readies; });
  o.request->onError([&o](const std::string& e) {
    ++o.errors;
    o.error = e;
  });
}

TEST(CurlImageLoader, AgainstALocalServer) {
  const auto pixels = gradientPixels(12, 150);
  const std::string good = asText(encodePng(12, 150, pixels));
  const std::string wide = asText(encodePng(1025, 1, std::vector<uint32_t>(1025, 0xFF00FF00)));
  // Runs on the server's threads and reads good and wide by reference; both are declared before
  // the server, so they outlive it.
  LocalHttpServer server([&](const std::string& path, const LocalHttpServer::Send& send, const std::atomic<bool>& stopping) {
    // A prefix match lets a query follow good.png. truncated.png promises the full Content-Length
    // but stops after 200 bytes, so the transfer itself fails; cut.png gives no length, so closing
    // looks like a normal end and only decoding can notice the missing half.
    if (path.rfind("/good.png", 0) == 0) send(LocalHttpServer::response(200, good));
    else if (path == "/truncated.png") send(LocalHttpServer::response(200, good).substr(0, 200));
    else if (path == "/cut.png") send(LocalHttpServer::response(200, good.substr(0, good.size() / 2), false));
    else if (path == "/big.png") send(LocalHttpServer::response(200, std::string(1024 * 1024 + 1, 'x')));
    else if (path == "/endless.png") {
      // With no length given, the loader has to count what arrives: sixteen blocks make exactly
      // 1048576 bytes and the seventeenth goes over. The loop ends when send() fails or the server
      // stops.
      send(LocalHttpServer::response(200, "", false));
      std::string block(64 * 1024, 'y');
      while (!stopping && send(block)) {
      }
    } else if (path == "/wide.png") send(LocalHttpServer::response(200, wide));
    else if (path == "/text.png") send(LocalHttpServer::response(200, "<html>not a picture</html>"));
    else if (path == "/silent.png") {
      while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } else send(LocalHttpServer::response(404, "nope"));
  });

  // Short enough for silent.png, which gets no answer, to fail well inside the ten-second deadline
  // below.
  rt::CurlImageLoader loader({.timeoutMs = 1500});
  struct Case {
    std::string path;
    std::string errorFragment;  // empty: the picture arrives
  };
  const Case cases[] = {{"/good.png?ts=1700000000000", ""},
                        {"/missing.png", "HTTP 404"},
                        {"/truncated.png", "transfer closed"},
                        {"/cut.png", "not a usable picture"},
                        {"/big.png", "over 1048576 bytes"},
                        {"/endless.png", "over 1048576 bytes"},
                        {"/wide.png", "limit"},
                        {"/text.png", "not a PNG"},
                        {"/silent.png", "timed out"}};
  // Sized once and never grown, because watch() keeps references to the elements.
  std::vector<Outcome> outcomes(std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string error;
    outcomes[i].request = loader.load(server.url(cases[i].path), &error);
    ASSERT_TRUE(outcomes[i].request) << error;
    watch(outcomes[i]);
  }
  EXPECT_EQ(outcomes[0].request->state(), rt::ImageRequest::State::Loading);  // nothing arrives outside pump()
  // Bounds the loop, so a request that never finishes becomes a failed expectation and not a hang.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (loader.inFlight() > 0 && std::chrono::steady_clock::now() < deadline) {
    auto before = std::chrono::steady_clock::now();
    loader.pump();
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200)) << "pump() must not wait";
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Outcome& o = outcomes[i];
    if (cases[i].errorFragment.empty()) {
      EXPECT_EQ(o.readies, 1) << cases[i].path << ": " << o.error;
      ASSERT_TRUE(o.request->image()) << cases[i].path;
      EXPECT_EQ(o.request->image()->pixels, pixels);
    } else {
      EXPECT_EQ(o.errors, 1) << cases[i].path;
      EXPECT_EQ(o.readies, 0) << cases[i].path;
      EXPECT_NE(o.error.find(cases[i].errorFragment), std::string::npos) << cases[i].path << ": " << o.error;
    }
  }
}

TEST(CurlImageLoader, CancelledAndAbandonedRequestsSayNothingMore) {
  LocalHttpServer server([](const std::string&, const LocalHttpServer::Send& send, const std::atomic<bool>&) {
    send(LocalHttpServer::response(404, ""));
  });
  rt::CurlImageLoader loader;
  Outcome cancelled;
  cancelled.request = loader.load(server.url("/a.png"));
  watch(cancelled);
  cancelled.request->cancel();
  loader.load(server.url("/b.png"));  // dropped at once
  // Leaves at least 250 ms for the 404 answers to come in, so silence means more than a slow
  // reply.
  for (int i = 0; i < 50; ++i) {
    loader.pump();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(loader.inFlight(), 0u);
  EXPECT_EQ(cancelled.errors + cancelled.readies, 0);
  EXPECT_EQ(cancelled.request->state(), rt::ImageRequest::State::Cancelled);
}

TEST(CurlImageLoader, NonWebAddressesFailToStart) {
  rt::CurlImageLoader loader;
  for (const char* url : {"", "file:///etc/passwd", "ftp://example.com/a.png", "http://exa mple.com/a.png", "gopher://x"}) {
    std::string error;
    EXPECT_EQ(loader.load(url, &error), nullptr) << url;
    EXPECT_FALSE(error.empty());
  }
}

TEST(FakeImageLoader, ServesFailsRefusesOrStaysSilent) {
  rt::FakeImageLoader loader;
  rt::Image picture{2, 1, {0xFF000000, 0x80FFFFFF}};
  loader.serve("https://promo.example/icon1.png", picture);
  loader.failWith("https://promo.example/icon2.png", "Error #2032");
  loader.refuseToStart("https://promo.example/icon3.png", "no network");

  Outcome one, two, silent;
  // The query plays no part in the lookup: icon1.png?ts=5 finds the entry for icon1.png. icon4.png
  // has no entry, so its request stays pending.
  one.request = loader.load("https://promo.example/icon1.png?ts=5");
  two.request = loader.load("https://promo.example/icon2.png");
  silent.request = loader.load("https://promo.example/icon4.png");
  std::string error;
  EXPECT_EQ(loader.load("https://promo.example/icon3.png?ts=6", &error), nullptr);
  EXPECT_EQ(error, "no network");
  for (Outcome* o : {&one, &two, &silent}) watch(*o);
  EXPECT_EQ(loader.pending(), 3u);
  loader.pump();
  EXPECT_EQ(one.readies, 1);
  EXPECT_EQ(one.request->image()->pixel(1, 0), 0x80FFFFFFu);
  EXPECT_EQ(two.errors, 1);
  EXPECT_EQ(two.error, "Error #2032");
  EXPECT_EQ(silent.readies + silent.errors, 0);
  EXPECT_EQ(loader.pending(), 1u);
  silent.request->cancel();
  EXPECT_EQ(loader.pending(), 0u);
  // The refused load counts as requested too, although it never became pending.
  EXPECT_EQ(loader.requested().size(), 4u);
}

TEST(FakeImageLoader, AHandlerMayStartTheNextRequest) {
  rt::FakeImageLoader loader;
  loader.failWith("https://promo.example/icon1.png", "gone");
  loader.serve("https://promo.example/icon2.png", rt::Image{1, 1, {0xFFFFFFFF}});
  std::shared_ptr<rt::ImageRequest> first = loader.load("https://promo.example/icon1.png"), second;
  int readies = 0;
  first->onError([&](const std::string&) {
    first.reset();  // the handler drops its own request, as a chain moving on does
    second = loader.load("https://promo.example/icon2.png");
    second->onReady([&](const rt::Image&) { ++readies; });
  });
  loader.pump();
  // The second request was started from inside the first pump(), so its result has to wait for the
  // next one.
  EXPECT_EQ(readies, 0);
  loader.pump();
  EXPECT_EQ(readies, 1);
}

}  // namespace
