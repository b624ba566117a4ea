/*
 * Tests the loader of the three promo icons: how a link is read from coloured pixels below the
 * picture, how the icons load one after another, and when a press opens a link. An icon settles by
 * a picture, an error, a refusal or a timeout, and only then does the next one start; those
 * without a picture take the default link set for their number. Time moves only through the
 * fixture's wait, which advances the test platform's clock in small steps.
 */
#include <set>

#include "AdapterFixture.h"

namespace adaptertest {
namespace {

using varovaZadi::AppPromoLoader;

// A picture of `rows` rows whose data rows (from row 144) spell `link`, one
// character a pixel; `filler` black pixels follow each character.
rt::Image promoPicture(const std::string& link, int width = 20, int rows = 160, int filler = 0) {
  rt::Image img;
  img.width = width;
  img.height = rows;
  img.pixels.assign(static_cast<size_t>(width) * rows, 0xff40a0ff);
  // The first data pixel: with a width of 20 it is 144 * 20 = 2880, and 160 rows leave 320 pixels
  // for the link. A picture of 144 rows has no data pixels, so nothing is written.
  size_t at = static_cast<size_t>(AppPromoLoader::startReadingAtY) * width;
  for (char c : link) {
    // A link longer than the room is cut short here, not written past the end.
    if (at >= img.pixels.size()) break;
    img.pixels[at++] = 0xff000000 | AppPromoLoader::colorFor(c);
    for (int f = 0; f < filler && at < img.pixels.size(); ++f) img.pixels[at++] = 0xff000000;
  }
  while (at < img.pixels.size()) img.pixels[at++] = 0xff000000;
  return img;
}

class PromoTest : public AdapterTest {
 protected:
  void SetUp() override {
    AdapterTest::SetUp();
    // Owned by the adapter; the tests only borrow it.
    loader = helper->promoLoader.get();
    // Without a server address the loader fetches nothing, so the tests of loading depend on this
    // line.
    loader->serverURL = "https://promo.example/icons/";
    for (int n = 1; n <= 3; ++n) loader->setDefaultPromoURL(n, "https://fallback.example/" + std::to_string(n));
  }
  std::string address(int n) const { return loader->iconAddress(n); }
  // Presses icon n at a point of its own picture.
  void pressIcon(int n, double localY) {
    // Puts the icon at the holder's origin, so that the stage point (5, localY) is also a point of
    // the picture.
    holder->addChild(loader->iconClip(n));
    loader->iconClip(n)->setPosition(0, 0);
    stage.driver().pressAt({5, localY});
    stage.driver().releaseAt({5, localY});
  }
  AppPromoLoader* loader = nullptr;
  // Runs while the fixture is being constructed, before SetUp. The stage belongs to the base class
  // and so already exists.
  std::shared_ptr<rt::Sprite> holder = [this] {
    auto h = std::make_shared<rt::Sprite>();
    stage.stage().addChild(h);
    return h;
  }();
};

// With three filler pixels each character takes four: the second link's 18 characters use 72 of
// the 182 data pixels in a 7 wide, 170 high picture, and they don't line up with its rows.
TEST_F(PromoTest, DecodesTheLinkFromTheDataRows) {
  EXPECT_EQ(AppPromoLoader::parseImage(promoPicture("https://a.example/x?y=1")), "https://a.example/x?y=1");
  // Filler between characters and after them adds nothing.
  EXPECT_EQ(AppPromoLoader::parseImage(promoPicture("https://a.example/", 7, 170, 3)), "https://a.example/");
  // 144 rows or fewer carry no link.
  EXPECT_EQ(AppPromoLoader::parseImage(promoPicture("", 20, 144)), "");
  rt::Image odd = promoPicture("ab");
  const int first = AppPromoLoader::startReadingAtY * odd.width;
  odd.pixels[first] = 0x80000000 | AppPromoLoader::colorFor('q');  // half transparent: counts by colour
  odd.pixels[first + 1] = 0xff123457;                              // no such colour
  odd.pixels[first + 2] = 0xff000000 | AppPromoLoader::colorFor('z');
  stage.log().clear();
  // The first two characters were painted over and a third was added. The unknown colour in the
  // middle is logged and skipped, and reading goes on to the "z" behind it.
  EXPECT_EQ(AppPromoLoader::parseImage(odd), "qz");
  EXPECT_TRUE(stage.log().contains("Couldn't Find Color: 123457 (ff123457)"));
}

TEST_F(PromoTest, AHostilePictureCostsBoundedWork) {
  rt::Image flood;
  flood.width = 1024;
  flood.height = 1024;
  // 880 data rows of 1024 pixels make 901,120 characters, so the reading must stop at
  // kMaxLinkLength and not at the end of the picture.
  flood.pixels.assign(static_cast<size_t>(flood.width) * flood.height, 0xff000000 | AppPromoLoader::colorFor('a'));
  EXPECT_EQ(AppPromoLoader::parseImage(flood).size(), AppPromoLoader::kMaxLinkLength);
  flood.pixels.assign(flood.pixels.size(), 0xff7f7f7e);
  stage.log().clear();
  EXPECT_EQ(AppPromoLoader::parseImage(flood), "");
  size_t reports = 0;
  // Each comparison adds 1 or 0, which counts the matching lines.
  for (const auto& line : stage.log().lines()) reports += line.find("Couldn't Find Color") != std::string::npos;
  // Each data pixel here has an unknown colour, yet the log may hold at most one matching line
  // more than the cap.
  EXPECT_LE(reports, static_cast<size_t>(AppPromoLoader::kMaxColorReports) + 1);
}

TEST_F(PromoTest, TheColourTableIsACode) {
  std::set<uint32_t> seen;
  for (char c : std::string("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~:/?#[]@!$&'()*+,;=%")) {
    const uint32_t colour = AppPromoLoader::colorFor(c);
    // Black is the filler between characters, so a character coded as 0 would be lost when the
    // link is read.
    EXPECT_NE(colour, 0u) << c;
    // insert reports false for a colour already seen, and two characters of one colour couldn't be
    // told apart when read back.
    EXPECT_TRUE(seen.insert(colour).second) << c;
  }
}

TEST_F(PromoTest, ReadyErrorTimeOutAndFailureToStartEachSettleAnIcon) {
  platform.images.serve(address(1), promoPicture("https://game.example/one"));
  platform.images.failWith(address(2), "404");
  // Icon 3: never answered.
  loader->loadPromoButtonImages();
  // The call returns with icon 1 under way; the other two wait for their turn.
  EXPECT_EQ(loader->loadingWhichPromo(), 1);
  wait(20);
  EXPECT_EQ(loader->iconURL(1), "https://game.example/one");
  wait(20);
  EXPECT_EQ(loader->iconURL(2), "https://fallback.example/2");
  EXPECT_TRUE(stage.log().contains("Load Promo Image IO Error: 404"));
  EXPECT_EQ(loader->loadingWhichPromo(), 3);
  EXPECT_FALSE(loader->areAllIconsAvailable());
  // 20 + 20 + 9,900 = 9,940 ms after the start, icon 3 is still waiting. Another 200 ms takes it
  // past ten seconds from its own start, and it gives up.
  wait(9'900);
  EXPECT_FALSE(loader->areAllIconsAvailable());
  wait(200);
  EXPECT_TRUE(loader->areAllIconsAvailable());
  EXPECT_TRUE(stage.log().contains("Button Image Tomeout - 3"));
  EXPECT_EQ(loader->iconURL(3), "https://fallback.example/3");
  // The request that timed out must not be left waiting for an answer.
  EXPECT_EQ(platform.images.pending(), 0u);
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(loader->iconClip(n)) << n;
}

TEST_F(PromoTest, WhenNothingCanStartTheChainEndsWithinTheCall) {
  for (int n = 1; n <= 3; ++n) platform.images.refuseToStart(address(n), "no network");
  loader->loadPromoButtonImages();
  // There is no wait before this line: each refusal moves straight on to the next icon, so all
  // three settle inside the one call.
  EXPECT_TRUE(loader->areAllIconsAvailable());
  EXPECT_TRUE(stage.log().contains("Error loading promo image 2: no network"));
  EXPECT_EQ(loader->iconURL(1), "https://fallback.example/1");
}

TEST_F(PromoTest, WithoutAServerTheFallbacksStandAtOnceAndNothingIsFetched) {
  // Takes away the address that SetUp gave, which leaves only the default links.
  loader->serverURL.clear();
  loader->loadPromoButtonImages();
  EXPECT_TRUE(loader->areAllIconsAvailable());
  EXPECT_TRUE(platform.images.requested().empty());
  EXPECT_EQ(loader->iconClip(2)->name(), "promo2");
}

TEST_F(PromoTest, ARestartWhileLoadingIsIgnoredAndLateAnswersLandOnTheirOwnIcon) {
  loader->loadPromoButtonImages();
  loader->loadPromoButtonImages();  // play, then back, on the title screen
  // The second call came while icon 1 was loading and must not ask for it again.
  EXPECT_EQ(platform.images.requested().size(), 1u);
  // Icon 1 times out; its answer then arrives late and must not touch icon 2.
  wait(10'050);
  // Icon 1 has run out its ten seconds, so icon 2 is now loading.
  EXPECT_EQ(loader->loadingWhichPromo(), 2);
  platform.images.serve(address(1), promoPicture("https://late.example/one"));
  platform.images.serve(address(2), promoPicture("https://game.example/two"));
  wait(20);
  // The late picture was dropped, so icon 1 keeps its default link, and icon 2 has its own answer
  // and not the one meant for icon 1.
  EXPECT_EQ(loader->iconURL(1), "https://fallback.example/1");
  EXPECT_EQ(loader->iconURL(2), "https://game.example/two");
  // Once finished, a later call fetches nothing more.
  platform.images.serve(address(3), promoPicture("https://game.example/three"));
  wait(20);
  ASSERT_TRUE(loader->areAllIconsAvailable());
  const size_t asked = platform.images.requested().size();
  loader->loadPromoButtonImages();
  EXPECT_EQ(platform.images.requested().size(), asked);
}

TEST_F(PromoTest, PressesOpenTheLinkOnlyOnThePictureRowsAndInTheForeground) {
  // Three cases: icon 1 has a link, icon 2 has no data rows and so no link, and icon 3 has a link
  // that is not a web address.
  platform.images.serve(address(1), promoPicture("https://game.example/one", 120, 160));
  platform.images.serve(address(2), promoPicture("", 120, 144));
  platform.images.serve(address(3), promoPicture("javascript:alert(1)", 120, 160));
  loader->loadPromoButtonImages();
  wait(100);
  ASSERT_TRUE(loader->areAllIconsAvailable());
  pressIcon(1, 120);
  EXPECT_TRUE(platform.links.opened().empty()) << "row 120 is below the picture";
  // The loader asks through the fixture's callback, so the flag takes effect at the next press.
  deactivated = true;
  pressIcon(1, 50);
  EXPECT_TRUE(platform.links.opened().empty());
  deactivated = false;
  pressIcon(1, 50);
  EXPECT_EQ(platform.links.opened(), std::vector<std::string>{"https://game.example/one"});
  // One sound for three presses: the one below the picture and the one in the background were
  // silent as well as ignored.
  EXPECT_EQ(sounds, std::vector<std::string>{"buttonclick.wav"});
  // Takes icon 1 off the holder, since the next icon is put at the same spot.
  loader->removePromoButtons();
  pressIcon(2, 50);  // no link: not pressable
  loader->removePromoButtons();
  pressIcon(3, 50);  // a link that is not a web link is refused
  EXPECT_EQ(platform.links.opened().size(), 1u);
}

TEST_F(PromoTest, ShowingAndDetachingIcons) {
  // There are only icons 1 to 3, so a default link for 7 must be ignored, as must the request to
  // show 4 further down.
  loader->setDefaultPromoURL(7, "https://nowhere.example/");
  rt::Sprite holderA;
  auto box = std::make_shared<rt::Sprite>();
  // Nothing was loaded before this, so showing an icon must be enough to create its clip with the
  // default link.
  loader->showPromoButton(2, *box, 10, 20, 0.5);
  ASSERT_TRUE(loader->iconClip(2));
  EXPECT_EQ(loader->iconURL(2), "https://fallback.example/2");
  // Showing the same icon again moves and scales the clip already in the box instead of adding a
  // second one.
  loader->showPromoButton(2, *box, 30, 40, 0.75);
  EXPECT_EQ(box->numChildren(), 1);
  EXPECT_DOUBLE_EQ(loader->iconClip(2)->x(), 30);
  EXPECT_DOUBLE_EQ(loader->iconClip(2)->scaleX(), 0.75);
  loader->showPromoButton(4, *box, 0, 0);
  EXPECT_EQ(box->numChildren(), 1);
  loader->removePromoButtons();
  // The second removal finds nothing attached and must leave things as they are.
  loader->removePromoButtons();
  EXPECT_EQ(box->numChildren(), 0);
  EXPECT_TRUE(loader->iconClip(2)) << "kept for the next visit";
}

}  // namespace
}  // namespace adaptertest
