// The elf joins the player: bought from the map's pet offer, it flies out of the offer's button
// into the middle of the dimmed screen, a light turns behind it, and OK takes the player on to the
// next level with the elf chosen.

#include "core/map/reveal/reveal_keys.h"
#include "core/map/screen/level_scene.h"
#include "core/shop/pets/estel_sale_layer.h"
#include "core/ui/button.h"
#include "core/ui/touch_blocker.h"
#include "engine/actions/actions.h"
#include "engine/animation/skeleton.h"
#include "engine/render/layer_color.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/director.h"
#include "engine/scene/notifications.h"
#include "engine/ui/button.h"
#include "sdk/sdk_keys.h"

namespace quintaro {
namespace {

constexpr std::string_view kElfSkeleton = "Animations/PetDongHua4/skeleton.json";
constexpr std::string_view kElfAtlas = "Animations/PetDongHua4/skeleton.atlas";
constexpr std::string_view kTrail = "Plists/tuiweilizi.plist";
constexpr std::string_view kLight = "petLight.png";
constexpr std::string_view kWords = "petText.png";
constexpr std::string_view kOk = "OK.png";

constexpr uint8_t kDimOpacity = 100;
constexpr float kDimSeconds = 1;
constexpr float kFlightSeconds = 1;
constexpr float kElfStartScale = 0.5f;
constexpr float kElfScale = 1.5f;
constexpr float kElfTimeScale = 2;
constexpr float kRiseAboveMiddle = 200;
// Twice the flight's length, so the trail goes on growing for a second after it has arrived.
constexpr float kTrailSeconds = 2;
constexpr float kTrailScale = 2;
constexpr float kLightGrow = 0.2f;
constexpr float kLightScale = 2;
constexpr float kLightTurnSeconds = 2.2f;
// Half a turn in 2.2 seconds, so the light needs 4.4 for a full one.
constexpr float kLightTurn = 180;
constexpr float kWordsBelow = 200;
constexpr float kOkBelow = 300;
constexpr int kTrailZ = 1;
constexpr int kElfZ = 2;
constexpr int kOkZ = 9999;
constexpr float kFadeSeconds = 0.3f;

constexpr int kPetElf = 3;
// Ten pages of 40 levels; it must grow with the page table.
constexpr int kLastLevel = 400;

// The steps add up to 1.2 seconds, so the elf is still swinging back for 0.2 seconds after its
// one-second flight, and ends upright.
engine::Ref<engine::FiniteAction> rock() {
  return engine::sequence(engine::rotateTo(0.2f, 30), engine::delay(0.3f), engine::rotateTo(0.3f, -30),
                          engine::delay(0.2f), engine::rotateTo(0.2f, 0));
}

}  // namespace

// The sale layer only announces the purchase; the scene listens for it and runs the celebration
// itself.
void LevelScene::openPetSale() {
  addChild(EstelSaleLayer::createWithType(0), EstelSaleLayer::kMapZ, EstelSaleLayer::kMapTag);
  engine::NotificationCenter::instance().observe(static_cast<engine::Node*>(this), "Buy_Pet_Home",
                                                 [this](std::string_view) { unlockPet(); });
}

// Everything shown hangs under one node, so fading and removing that node clears it all. Elf,
// trail and shade run side by side, and the end of the shade's fade brings in the light, the words
// and OK. petOfferButton must still have a parent, as the flight starts from its place.
void LevelScene::unlockPet() {
  engine::Size visible = engine::Director::instance().visibleSize();
  petOfferButton->setVisible(false);

  auto celebration = engine::Node::create();
  celebration->setContentSize(visible);
  // Without this the fade after OK, which runs on this node alone, would leave its children fully
  // visible.
  celebration->setCascadeOpacity(true);
  swallowTouches(*celebration);
  addChild(celebration, kTouchBlockerZ, kTouchBlockerTag);
  auto shade = engine::LayerColor::create({0, 0, 0, 255}, visible);
  shade->setOpacity(0);
  celebration->addChild(shade);

  // The button's position is in its parent's space, so it goes through world space into the
  // celebration's. That needs the celebration to be in the scene already, hence the addChild
  // above.
  engine::Vec2 from = celebration->toLocal(petOfferButton->parent()->toWorld(petOfferButton->position()));
  engine::Vec2 middle{visible.width / 2, visible.height / 2 + kRiseAboveMiddle};
  // On a 720 by 1280 screen the end is (360, 840) and the controls are (360, 0) and (720, 640):
  // the path is drawn first towards the bottom edge, then out to the right, before it reaches the
  // middle.
  engine::BezierConfig way{
      .control1 = {visible.width / 2, 0}, .control2 = {visible.width, visible.height / 2}, .end = middle};

  auto elf = engine::Skeleton::create(kElfSkeleton, kElfAtlas, 1);
  elf->setScale(kElfStartScale);
  elf->setPosition(from);
  elf->setAnimation(0, "pingchang", true);
  elf->setTimeScale(kElfTimeScale);
  celebration->addChild(elf, kElfZ);
  elf->runAction(engine::spawn(engine::bezierTo(kFlightSeconds, way),
                               engine::scaleTo(kFlightSeconds, kElfScale), rock()));

  auto trail = engine::ParticleSystem::create(kTrail);
  trail->setPosition(from);
  celebration->addChild(trail, kTrailZ);
  trail->runAction(
      engine::spawn(engine::bezierTo(kFlightSeconds, way), engine::scaleTo(kTrailSeconds, kTrailScale)));

  engine::Node* stage = celebration.get();
  // The callback runs a second later and must cope with an elf that is gone by then. The raw stage
  // pointer needs no such check, because the shade running the action is the stage's own child.
  engine::Weak<engine::Node> shown = elf;
  // The light, words and button are placed from where the elf is when this fade ends, so
  // kDimSeconds must not be shorter than kFlightSeconds or they would be set around a point on its
  // way.
  shade->runAction(engine::sequence(
      engine::fadeTo(kDimSeconds, kDimOpacity), engine::call([this, stage, shown] {
        auto dancer = std::static_pointer_cast<engine::Skeleton>(shown.lock());
        if (!dancer) return;
        dancer->setTimeScale(1);
        engine::Vec2 at = dancer->position();
        auto light = engine::Sprite::create(kLight);
        light->setPosition(at);
        light->setScale(0);
        // Added without a z, the light stays behind the trail at 1 and the elf at 2.
        stage->addChild(light);
        light->runAction(engine::scaleTo(kLightGrow, kLightScale));
        // Run beside the growth and not after it in a sequence, since an endless action has no
        // finish for a sequence to wait on.
        light->runAction(engine::repeatForever(engine::rotateBy(kLightTurnSeconds, kLightTurn)));
        auto words = engine::Sprite::create(kWords);
        words->setPosition(at.x, at.y - kWordsBelow);
        stage->addChild(words, kElfZ);
        auto ok = engine::ui::Button::create(kOk);
        ok->setPosition({at.x, at.y - kOkBelow});
        stage->addChild(ok, kOkZ, "OK");
        onButton(*ok, [this, stage, button = ok.get()] {
          // One answer: the popup opens once however often OK is pressed during the fade.
          button->setTouchEnabled(false);
          // removeSelf has to come last: the stage runs this sequence itself, and removing it
          // sooner would stop the step that opens the popup.
          stage->runAction(engine::sequence(engine::fadeOut(kFadeSeconds), engine::call([this] {
                                              // Stored before the popup opens, so the choice is
                                              // already in place when the start layer is built.
                                              reveal_keys::kNextChosenPet.set(kPetElf);
                                              int highest = sdk_keys::kHighestLevel.get();
                                              // With 57 as the highest level this opens 58; at 400
                                              // it opens 400 again, as there is no page for 401.
                                              openStartLayer(highest >= kLastLevel ? kLastLevel
                                                                                   : highest + 1);
                                            }),
                                            engine::removeSelf()));
        });
      })));
}

}  // namespace quintaro
