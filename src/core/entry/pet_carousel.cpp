/*
 * Builds the pet carousel of the pre-level popup, keeps it wrapping round and plays the
 * celebration when a pet is unlocked. buildCarousel ties each page to its pet, lock and info
 * button; update then fades the pages by their distance from the centre and jumps from a copy page
 * to the real one. Taps open a pet's guide or its sale, and a purchase comes back through buyPet
 * to onLockPet. From there celebrate moves the pet to an overlay, pop and dance animate it, and
 * the OK button puts it back and opens the share picture.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>

#include "core/entry/entry_keys.h"
#include "core/entry/start_layer.h"
#include "core/services/animation_pool.h"
#include "core/services/sound.h"
#include "core/shop/pets/buy_pet_layer.h"
#include "core/shop/pets/estel_sale_layer.h"
#include "core/shop/pets/pet_guide.h"
#include "core/ui/layout_child.h"
#include "engine/actions/actions.h"
#include "engine/animation/layout.h"
#include "engine/animation/skeleton.h"
#include "engine/base/random.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/page_view.h"
#include "level/rules/pet_keys.h"
#include "sdk/sdk_util.h"

namespace quintaro {
namespace {

/// The six pages of the carousel: the four pets in pet-type order on pages 1 to 4, with the elf
/// before them and the frog after them again, so that it wraps round.
struct PetPage {
  std::string_view node;
  int pet;  // 1 frog, 2 rabbit, 3 chick, 4 elf
};
// On pages 1 to 4 the page index equals the pet number, and onLockPet and celebrate rely on this
// when they use n for both.
constexpr std::array<PetPage, 6> kPages{{
    {"Panel_2", 4},
    {"Panel_2_0", 1},
    {"Panel_2_1", 2},
    {"Panel_2_2", 3},
    {"Panel_2_3", 4},
    {"Panel_2_3_0", 1},
}};
constexpr int kFirstPetPage = 1;
constexpr int kLastPetPage = 4;
constexpr int kFrogCopyPage = 5;
constexpr int kElfCopyPage = 0;
constexpr int kFrog = 1;
constexpr int kElf = 4;
// A frog still locked when the carousel is built for this level is unlocked there and then, with
// the full celebration.
constexpr int kFreeFrogLevel = 8;

constexpr int kPageTagBase = 1;
constexpr int kAnimationTagBase = 100;
// These tags overlap the animation tags: 101 is the info button of page 0 and the pet of page 1.
// The pet is still found, because pageParts searches from the page's own holder, where the two
// differ by one.
constexpr int kInfoTagBase = 101;

constexpr float kPetY = 60;
constexpr float kElfY = 80;
constexpr std::string_view kIdle = "pingchang";
constexpr std::string_view kHappy = "gaoxing";
constexpr int kIdleTrack = 0;
constexpr int kDanceTrack = 1;
constexpr int kPopTrack = 2;
constexpr float kDancePause = 4.8f;

constexpr std::string_view kInfoPicture = "info.png";
constexpr engine::Size kInfoSize{121, 63};
/// A page answers a tap only this near the centre: 200 of 255 is about a fifth of a page away.
constexpr int kTappableOpacity = 200;
/// The carousel wraps once the copy page has come this close to opaque.
constexpr int kWrapOpacity = 250;

constexpr int kCelebrationZ = 999999;
constexpr int kCelebrationTag = 999;
constexpr uint8_t kCelebrationShade = 180;
constexpr int kPetInOverlayZ = 2;
constexpr float kTextBelowLight = 200;
constexpr float kOkBelowLight = 300;
constexpr float kLightTurnSeconds = 3.2f;
constexpr float kLightTurn = 180;
constexpr float kLightScale = 2;
constexpr float kGrowSeconds = 0.2f;
constexpr float kLightGoneSeconds = 0.1f;
// Together with kGrowSeconds this makes kLightTurnSeconds (0.2 + 3 = 3.2), so the endless turning
// starts as the first half turn ends.
constexpr float kLightRestSeconds = 3;

constexpr std::string_view kShareClose = "CSBs/StepRecouse/stepClose.png";
constexpr std::string_view kShareButton = "share/sharebtn.png";
constexpr engine::Vec2 kShareCloseAt{660, 700};
constexpr float kShareAbove = 130;
constexpr float kShareButtonBelow = 400;
constexpr int kSharePictureZ = 100;

std::string animationFolder(int pet) {
  return "Animations/PetDongHua" + std::to_string(pet);
}

/// The second dance of each pet; every pet's first is the happy jump.
std::string_view secondDance(int pet) {
  return pet == kFrog ? "tiao" : "dongyixia";
}

engine::ui::Button& loadInfo(engine::ui::Button& info) {
  info.loadNormal(kInfoPicture);
  info.loadPressed(kInfoPicture);
  info.setContentSize(kInfoSize);
  return info;
}

}  // namespace

// The carousel's pieces of page `i`.
struct CarouselPage {
  // Plain pointers do for the nodes that stay on their page. The pet is held by a counted
  // reference, since celebrate takes it off its holder.
  engine::ui::Layout* page;
  engine::Node* holder;
  engine::Node* lock;
  engine::ui::Button* info;
  engine::Ref<engine::Node> pet;
};

namespace {

// Pages are taken by index here but by name in buildCarousel, so the page order in the layout has
// to match kPages. The pet is null before buildCarousel has added it, and while it stands on the
// celebration overlay.
CarouselPage pageParts(engine::ui::PageView& view, size_t index) {
  auto* page = static_cast<engine::ui::Layout*>(view.pages()[index].get());
  engine::Node* holder = page->findByName("Node_1").get();
  return {page, holder, holder->findByName("tusuo_1").get(),
          static_cast<engine::ui::Button*>(holder->findByName("tishi").get()),
          holder->childByTag(kAnimationTagBase + static_cast<int>(index))};
}

}  // namespace

void StartLayer::buildCarousel() {
  petPageView = child<engine::ui::PageView>("PageView_1").get();
  leftArrow = button("zuo").get();
  rightArrow = button("you").get();
  // The stored choice counts pets from 0 and page 0 is the elf's copy, so choice 2, the chick,
  // opens page 3.
  const int shownPage = entry_keys::storedPetChoice() + kFirstPetPage;
  petPageView->jumpToPage(static_cast<size_t>(shownPage));

  for (size_t i = 0; i < kPages.size(); ++i) {
    const PetPage& entry = kPages[i];
    auto page = layoutChild<engine::ui::Layout>(layout(), entry.node, petPageView);
    int index = static_cast<int>(i);
    page->setTag(kPageTagBase + index);
    auto holder = layoutChild<engine::Node>(layout(), "Node_1", page.get());
    auto lock = layoutChild<engine::Node>(layout(), "tusuo_1", holder.get());
    auto info = layoutChild<engine::ui::Button>(layout(), "tishi", holder.get());
    info->setTag(kInfoTagBase + index);

    std::string folder = animationFolder(entry.pet);
    auto pet = engine::Skeleton::create(folder + "/skeleton.json", folder + "/skeleton.atlas", 1);
    pet->setPosition(page->contentSize().width / 2, entry.pet == kElf ? kElfY : kPetY);
    pet->setAnimation(kIdleTrack, kIdle, true);
    holder->addChild(pet, 0, kAnimationTagBase + index);

    // The unlock state is kept by pet number, so a copy page starts out locked or unlocked
    // together with its real page.
    if (kPetUnlocked.get(entry.pet)) {
      lock->setVisible(false);
      loadInfo(*info);
    } else {
      pet->setVisible(false);
      lock->setVisible(false);
      if (i == kFirstPetPage) {
        loadInfo(*info);
        if (level == kFreeFrogLevel) {
          // This runs while the later pages are still unbuilt. onLockPet itself touches just page
          // 1, which is complete by now; the celebration, which also needs the frog's copy on page
          // 5, waits for a timer.
          onLockPet(kFrog);
        } else {
          lock->setVisible(true);
        }
      } else {
        lock->setVisible(true);
      }
    }
    onTap(
        *page, [this, index] { tapPage(index); }, Feedback::None);
    onTap(*info, [this, index] { tapPage(index); });
  }

  // The press resets each arrow to its own facing: the right one is the left one mirrored.
  onTap(*leftArrow, [this] {
    size_t current = petPageView->currentPageIndex();
    // From page 1 this scrolls on to the elf's copy, and update then jumps to the real elf on page
    // 4. The right arrow does the same through page 5 to page 1.
    if (current > 0) petPageView->scrollToPage(current - 1);
  });
  onTap(*rightArrow, [this] {
    size_t current = petPageView->currentPageIndex();
    if (current <= kLastPetPage) petPageView->scrollToPage(current + 1);
  });
}

void StartLayer::update(float) {
  if (!petPageView) return;
  float width = petPageView->contentSize().width;
  float inner = petPageView->innerContainer().positionX();
  const auto& pages = petPageView->pages();
  for (size_t i = 0; i < pages.size(); ++i) {
    // The share is 1 for a centred page and 0 for one a full width away. In a view 600 wide, a
    // page 60 off centre gets 0.9 and so an opacity of 229; pages further than a width away go
    // negative and are raised to 0.
    float share = (width - std::abs(pages[i]->positionX() + inner)) / width;
    auto opacity = static_cast<int>(std::max(0.0f, share * 255));
    engine::Node& holder = *pages[i]->findByName("Node_1");
    holder.setOpacity(static_cast<uint8_t>(std::min(opacity, 255)));
    size_t current = petPageView->currentPageIndex();
    if (opacity <= kWrapOpacity) continue;
    // Both tests are needed: the copy has to be the current page as well as nearly centred, so the
    // jump to its twin comes when the scroll has all but ended and the two look alike.
    if (current == kElfCopyPage && i == kElfCopyPage) petPageView->jumpToPage(kLastPetPage);
    if (current == kFrogCopyPage && i == kFrogCopyPage) petPageView->jumpToPage(kFirstPetPage);
  }
}

void StartLayer::tapPage(int index) {
  CarouselPage parts = pageParts(*petPageView, static_cast<size_t>(index));
  if (parts.holder->opacity() < kTappableOpacity) return;
  int pageTag = kPageTagBase + index;
  // The frog's own page opens the guide even while the frog is locked, so no sale is offered
  // there.
  if (index == kFirstPetPage || kPetUnlocked.get(kPages[static_cast<size_t>(index)].pet)) {
    petGuide(pageTag);
    return;
  }
  // A locked pet is for sale; its purchase posts "Buy_Pet", which unlocks it here.
  int pet = kPages[static_cast<size_t>(index)].pet;
  if (pet == kElf) {
    addChild(EstelSaleLayer::createWithType(1), EstelSaleLayer::kStartZ);
  } else {
    // Pet numbers start at 1 and PetType at 0: the rabbit is pet 2 and type 1.
    addChild(BuyPetLayer::createWithType(static_cast<PetType>(pet - 1)), BuyPetLayer::kZ);
  }
}

void StartLayer::petGuide(int tag) {
  // Page tags 2 to 5 carry the pets in `PetType` order.
  int pet = tag - kPageTagBase - kFirstPetPage;
  // The copy pages drop out here: tag 1 gives -1 and tag 6 gives 4.
  if (pet < 0 || pet >= kPetCount) return;
  auto type = static_cast<PetType>(pet);
  showPetGuide(*this, type, {.loopTo = petGuideLoopEnd(type)});
}

void StartLayer::buyPet(std::string_view payload) {
  // from_chars leaves this untouched when the payload is empty or does not start with a number, so
  // such a payload is turned away by the range check below.
  int type = -1;
  std::from_chars(payload.data(), payload.data() + payload.size(), type);
  // Only the four pet types unlock anything.
  if (type < 0 || type >= kPetCount) return;
  onLockPet(type + 1);
}

// Adds a dark layer over the whole visible area that swallows touches, so the popup beneath cannot
// be used until the layer is removed. The popup owns the layer, which keeps the returned reference
// valid until then.
engine::Node& StartLayer::celebrationOverlay(int z) {
  auto overlay = engine::ui::Layout::create();
  overlay->setContentSize(engine::Director::instance().visibleSize());
  overlay->setBackgroundColor({0, 0, 0}, kCelebrationShade);
  overlay->setTouchEnabled(true);
  overlay->setSwallowTouches(true);
  addChild(overlay, z, kCelebrationTag);
  return *overlay;
}

void StartLayer::onLockPet(int n) {
  if (n < kFrog || n > kElf) return;
  if (n == kElf && !AnimationPool::getInstance().liveLevelScene.expired()) {
    if (engine::Scene* scene = engine::Director::instance().runningScene()) {
      if (auto offer = scene->findByName("Button_15")) offer->setVisible(false);
    }
  }
  // The inverse of the page choice in buildCarousel. A copy page would store -1 or 4, and
  // storedPetChoice reads both as the frog.
  entry_keys::kNextChoosePet.set(static_cast<int>(petPageView->currentPageIndex()) - 1);
  CarouselPage parts = pageParts(*petPageView, static_cast<size_t>(n));
  petPageView->jumpToPage(static_cast<size_t>(n));
  parts.lock->setVisible(true);
  // The lock shows on the pet's page for a moment before celebrate takes it away. The delay also
  // lets buildCarousel finish its loop when the call comes from there.
  after(0.01f, [this, n] { celebrate(n); });
}

void StartLayer::celebrate(int n) {
  CarouselPage parts = pageParts(*petPageView, static_cast<size_t>(n));
  parts.lock->setVisible(false);
  playSound("Sounds/reward.mp3");
  // Stored before the animation starts, so the unlock does not depend on the player pressing OK.
  kPetUnlocked.set(n, true);
  petPageView->jumpToPage(static_cast<size_t>(n));

  // The pet leaves its page for the overlay, at the same place on the screen.
  engine::Vec2 home = parts.pet->position();
  // The page is in view, so the pet stands where its page view is.
  engine::Vec2 shown = atRest({home.x + petPageView->positionX(), home.y + petPageView->positionY()});
  // This reference keeps the pet alive while it has no parent, between leaving the page and
  // joining the overlay; the callbacks below hold copies of it.
  engine::Ref<engine::Node> pet = parts.pet;
  pet->setScale(0);
  pet->removeFromParent();
  engine::Node& overlay = celebrationOverlay(kCelebrationZ);
  overlay.addChild(pet, kPetInOverlayZ);
  pet->setPosition(shown);

  auto light = engine::Sprite::create("petLight.png");
  light->setPosition(shown);
  light->setScale(0);
  overlay.addChild(light);
  auto text = engine::Sprite::create("petText.png");
  text->setPosition(shown.x, shown.y - kTextBelowLight);
  overlay.addChild(text);
  loadInfo(*parts.info);

  light->runAction(engine::rotateBy(kLightTurnSeconds, kLightTurn));
  // Runs alongside the first half turn: the light grows, pop brings out the pet, and after the
  // rest the light goes on turning for as long as the overlay stands.
  light->runAction(engine::sequence({
      engine::scaleTo(kGrowSeconds, kLightScale),
      engine::call([this, n, pet] { pop(n, static_cast<engine::Skeleton&>(*pet)); }),
      engine::delay(kLightRestSeconds),
      engine::call([light = light.get()] {
        light->runAction(engine::repeatForever(engine::rotateBy(kLightTurnSeconds, kLightTurn)));
      }),
  }));

  auto ok = engine::ui::Button::create("OK.png", "OK.png");
  ok->setName("petOk");  // so that a script finds it as a player sees it
  ok->setPosition(shown.x, shown.y - kOkBelowLight);
  overlay.addChild(ok);
  // The overlay owns the button, and the button owns its handler, so a strong reference in the
  // handler would form a cycle and keep the overlay alive after its removal.
  engine::Weak<engine::Node> weakOverlay = overlay.shared_from_this();
  onButton(
      *ok,
      [this, n, light = light.get(), pet, home, weakOverlay] {
        light->runAction(engine::sequence({
            engine::scaleTo(kLightGoneSeconds, 0),
            engine::call([this, n, pet, home, weakOverlay] {
              pet->removeFromParent();
              // The pet goes back under the same tag as before; without it pageParts would no
              // longer find the pet.
              pageParts(*petPageView, static_cast<size_t>(n)).holder->addChild(pet, 0, kAnimationTagBase + n);
              pet->setPosition(home);
              // The pet has to be back on its page by now, since the overlay takes its remaining
              // children with it.
              if (auto node = weakOverlay.lock()) node->removeFromParent();
              showPetShare(n);
            }),
        }));
      },
      Feedback::Sound);
}

void StartLayer::pop(int n, engine::Skeleton& pet) {
  // The frog and the elf also stand on a copy page, which has to look unlocked as well before the
  // carousel next wraps.
  if (engine::Skeleton* twin = twinOf(n)) {
    CarouselPage parts = pageParts(*petPageView, n == kFrog ? kFrogCopyPage : kElfCopyPage);
    twin->setVisible(true);
    parts.lock->setVisible(false);
    parts.info->setVisible(true);
  }
  pet.addAnimation(kPopTrack, kHappy, false);
  // A pet that was locked has been hidden since buildCarousel, and celebrate set its scale to 0,
  // so it needs both this and the scaling below to appear.
  pet.setVisible(true);
  pet.runAction(engine::scaleTo(kGrowSeconds, 1));
  pet.setCompleteListener([this, n, &pet](const engine::Skeleton::Entry& entry) {
    // The looping idle animation reports the end of each round too; the dances wait for the end of
    // the jump, and the first one follows 4.8 seconds after it.
    if (entry.track != kPopTrack) return;
    pet.setCompleteListener(nullptr);
    pet.runAction(engine::repeatForever(
        engine::sequence({engine::delay(kDancePause), engine::call([this, n, &pet] { dance(n, pet); })})));
  });
}

engine::Skeleton* StartLayer::twinOf(int n) const {
  // The rabbit and the chick have no copy; for them the index is one past the last page, which the
  // next line turns into null.
  size_t copy = n == kFrog ? kFrogCopyPage : n == kElf ? kElfCopyPage : kPages.size();
  if (copy >= kPages.size()) return nullptr;
  return static_cast<engine::Skeleton*>(pageParts(*petPageView, copy).pet.get());
}

void StartLayer::dance(int n, engine::Skeleton& pet) {
  // An even choice between the happy jump and the pet's own second dance.
  std::string_view move = engine::random::integer(0, 1) == 0 ? kHappy : secondDance(n);
  engine::Skeleton* twin = twinOf(n);
  if (twin) {
    twin->setVisible(true);
    pageParts(*petPageView, n == kFrog ? kFrogCopyPage : kElfCopyPage).lock->setVisible(false);
  }
  // The copy gets the same move at the same moment, so a wrap in the middle of a dance shows no
  // break. For the rabbit and the chick the twin is null and is skipped.
  for (engine::Skeleton* dancer : {&pet, twin}) {
    if (!dancer) continue;
    dancer->addAnimation(kDanceTrack, move, false);
    dancer->setCompleteListener([dancer](const engine::Skeleton::Entry& entry) {
      // Once the dance on its own track is over, the idle loop is queued again on the base track.
      if (entry.track == kDanceTrack) dancer->addAnimation(kIdleTrack, kIdle, true);
    });
  }
}

void StartLayer::showPetShare(int n) {
  engine::Node& overlay = celebrationOverlay(kCelebrationZ);
  engine::Weak<engine::Node> weakOverlay = overlay.shared_from_this();
  engine::Size visible = engine::Director::instance().visibleSize();
  auto picture = engine::Sprite::create("share/share_pet_" + std::to_string(n) + ".png");
  picture->setPosition(visible.width / 2, visible.height / 2 + kShareAbove);
  overlay.addChild(picture, kSharePictureZ);
  auto closeShare = engine::ui::Button::create(kShareClose, kShareClose);
  closeShare->setName("petShareClose");
  closeShare->setPosition(kShareCloseAt);
  // The close button is a child of the picture, so its position is measured within the picture and
  // not on the screen.
  picture->addChild(closeShare);
  onButton(
      *closeShare,
      [weakOverlay] {
        if (auto node = weakOverlay.lock()) node->removeFromParent();
      },
      Feedback::Sound);
  auto share = engine::ui::Button::create(kShareButton, kShareButton);
  share->setPosition(visible.width / 2, visible.height / 2 - kShareButtonBelow);
  overlay.addChild(share);
  // Sharing closes the overlay first and then passes the pet number, 1 to 4, to the SDK; the same
  // number picks the picture above.
  onButton(
      *share,
      [weakOverlay, n] {
        if (auto node = weakOverlay.lock()) node->removeFromParent();
        SDKUtil::getInstance().FacebookShare(n);
      },
      Feedback::Sound);
}

}  // namespace quintaro
