#include "runtime/platform/Platform.h"

#include <gtest/gtest.h>

#include "TempFolder.h"

namespace {

TEST(TestPlatform, FakesWorkTogetherThroughTheServices) {
  rt::TestPlatform test;
  rt::Platform& p = test.services();
  test.addSound("title_music", 16000);
  auto music = p.mixer.play(p.sounds.find("title_music"), {.loops = rt::PlayOptions::kForever, .volume = 0});
  ASSERT_TRUE(music);

  // A fade of the kind the sound manager runs: ten 100 ms steps.
  rt::Timer fade(p.timers, 100);
  fade.onTick([&] {
    music->setVolume(music->volume() + 0.1);
    if (music->volume() >= 1) fade.stop();
  });
  fade.start();
  for (int frame = 0; frame < 45; ++frame) test.advance(33);
  EXPECT_DOUBLE_EQ(music->volume(), 1);
  EXPECT_FALSE(fade.running());
  EXPECT_NEAR(music->positionMs(), 45 * 33, 1e-6);

  test.random.push(0.5);
  EXPECT_EQ(p.random.next(), 0.5);
  p.stores.open("QualitySetting").set("quality", "low");
  EXPECT_EQ(test.stores.open("QualitySetting").getText("quality"), "low");
  EXPECT_TRUE(p.links.open("https://example.com/"));
  EXPECT_EQ(test.links.opened().size(), 1u);

  test.images.serve("https://promo.example/a.png", rt::Image{1, 1, {0xFF123456}});
  auto request = p.images.load("https://promo.example/a.png");
  test.advance(33);
  EXPECT_EQ(request->state(), rt::ImageRequest::State::Ready);
}

TEST(TestPlatform, SwitchedOffServicesGiveTheirFixedAnswers) {
  rt::TestPlatform test;
  rt::Platform& p = test.services();
  EXPECT_FALSE(p.analytics.isEnabled());
  EXPECT_FALSE(p.adverts.showPreGame("id"));
  EXPECT_FALSE(p.achievements.isAvailable());
  EXPECT_FALSE(p.leaderboards.isAvailable());
  EXPECT_FALSE(p.store.isAvailable());
  EXPECT_FALSE(p.store.areDetailsLoaded());
  EXPECT_EQ(p.store.localizedPrice("anything"), " ");
  EXPECT_FALSE(p.photos.canAddPictures());
  EXPECT_FALSE(p.photos.addPicture(rt::Image{}));
  EXPECT_FALSE(p.webViews.isSupported());
  p.analytics.customMetric("Continued_Game", "Slots", false);
  ASSERT_EQ(test.analytics.calls().size(), 1u);
  EXPECT_EQ(test.analytics.calls()[0].group, "Slots");
}

TEST(RealPlatform, StartsSilentWithItsStoresInTheGivenFolder) {
  TempFolder dir;
  rt::RealPlatform real({.silent = true, .dataFolder = dir.path(), .soundFolder = dir.path() / "no-sounds", .seed = 9, .soundsFirst = {}});
  rt::Platform& p = real.services();
  EXPECT_TRUE(dynamic_cast<rt::SilentMixer*>(&p.mixer));
  p.stores.open("zirarovezeva_1").set("rank", 2);
  EXPECT_TRUE(p.stores.open("zirarovezeva_1").flush().ok);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "zirarovezeva_1.json"));
  EXPECT_EQ(p.sounds.size(), 0u);
  EXPECT_FALSE(p.links.open("javascript:alert(1)"));
  rt::SeededRandom same(9);
  EXPECT_EQ(p.random.next(), same.next());
  p.pumpBetweenFrames();
}

}  // namespace
