#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/rig_node.h"

namespace engine {

/// A rig played one animation at a time, chosen by index or name. Each animation carries its own
/// loop setting and blend time, which a play may override. Named frame events and movement events
/// are handed to the handlers as the armature advances, drawn or not.
class Armature : public RigNode {
 public:
  enum class Movement { Start, Complete, LoopComplete };
  using FrameEventHandler = std::function<void(Armature& armature, const std::string& event)>;
  using MovementHandler =
      std::function<void(Armature& armature, Movement movement, const std::string& animation)>;

  Armature(Ref<const RigData> data, std::string name);

  /// An armature of rig data added under that name (see armatures::addFile); an unknown name is an
  /// AssetError.
  static Ref<Armature> create(std::string_view name);

  /// Plays animation `index` (`name`), blending in over `blend` seconds and looping as `loop` says;
  /// either left out takes the animation's own setting. An animation the rig lacks is an AssetError.
  void play(int index, std::optional<float> blend = {}, std::optional<bool> loop = {});
  void play(std::string_view name, std::optional<float> blend = {}, std::optional<bool> loop = {});
  /// Stops playing; the armature keeps its present pose.
  void stop() { player().clear(0); }

  const std::string& armatureName() const { return name_; }
  /// The index of the animation playing (or that last played and holds its last pose), or -1.
  int currentIndex() const;
  bool isPlaying() const;

  void setFrameEventHandler(FrameEventHandler handler) { frameEvents_ = std::move(handler); }
  /// Logs an error when the animation playing sends none of these frame events: a handler waiting
  /// for one of them would wait in vain.
  void expectFrameEvent(std::initializer_list<std::string_view> anyOf) const;
  void setMovementHandler(MovementHandler handler) { movements_ = std::move(handler); }

 protected:
  void onSignal(const RigSignal& signal) override;

 private:
  std::string name_;
  FrameEventHandler frameEvents_;
  MovementHandler movements_;
};

/// The armature data of the game, registered by name.
namespace armatures {

/// Loads a sheet (its picture and frame list) and a rig file, and registers the rig under the rig
/// file's name without folder or extension ("Animations/pop/pop.ExportJson" gives "pop"). Loading
/// a file a second time costs nothing.
void addFile(std::string_view picture, std::string_view sheet, std::string_view rigFile);
bool has(std::string_view name);
void clear();

}  // namespace armatures

/// Rig files, parsed once.
namespace rigs {

/// The parsed rig file; a missing or malformed one is an AssetError naming the file.
Ref<const RigData> load(std::string_view path);
void clearCache();

}  // namespace rigs

}  // namespace engine
