#pragma once

#include <string_view>

/// The calls into the Java SDK class: one static function per Java method, with its exact name and
/// JNI signature. A method that the class lacks (or that throws) is skipped and gives the default
/// named with it. Only the facade `SDKUtil` calls these, on the frame-loop thread.
namespace quintaro {

/// The JNI path of the Java SDK class.
inline constexpr std::string_view SDKJavaClassName = "com/pellorin/PellorinSdk";

class SDKInterface {
 public:
  SDKInterface() = delete;

  static void showInters(std::string_view placement);
  static void showBanner();
  static void hideBanner();
  static void showNative(int placement, std::string_view placementName);
  /// False when missing.
  static bool hasNative(std::string_view placement);
  /// False when missing.
  static bool hasVideo();
  /// The answer comes through the video callback.
  static void showVideo(std::string_view placement);
  static void startLevel(std::string_view level);
  static void finishLevel(std::string_view level);
  static void failLevel(std::string_view level);
  static void umUserEvent(std::string_view category, std::string_view name, int count, double value,
                          int extra);
  /// False when missing.
  static bool hasInters();
  static void hasSignIn(int day);
  /// Milliseconds until the lives are full.
  static void setLifeTime(int milliseconds);
  static void closeAd(int kind);
  /// Shows the exit dialog.
  static void gameOut();
  /// The answer comes through the purchase callback. `price` is in US dollars.
  static void payforMoney(float price, std::string_view goodsId, std::string_view name,
                          std::string_view description);
  static void firebaselogEvent(std::string_view name, std::string_view first, std::string_view second,
                               std::string_view third);
  /// True when missing.
  static bool isUpDate();
  static void FacebookShare(int pet);
};

}  // namespace quintaro
