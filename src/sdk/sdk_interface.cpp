/*
 * Turns each static function into one static Java call, named by its method and JNI signature. All
 * of them go through `call`, which adds the class name and uses the current Java bridge. Queries
 * read the result as a bool and name the value to use when there is none.
 */
#include "sdk/sdk_interface.h"

#include <string>

#include "engine/java/bridge.h"

namespace quintaro {
namespace {

using engine::java::Arg;

// The signature must agree with `args` in number, order and type: `(ILjava/lang/String;)V` takes
// an int, then a String, and returns nothing. The C++ compiler can't check that text, so change
// the two together.
engine::java::Result call(std::string_view name, std::string_view signature,
                          std::initializer_list<Arg> args = {}) {
  return engine::java::current().callStatic(SDKJavaClassName, name, signature, args);
}

// A view need not end in a zero byte, so the text is copied into a `std::string` before it becomes
// an argument.
Arg text(std::string_view value) {
  return std::string(value);
}

}  // namespace

void SDKInterface::showInters(std::string_view placement) {
  call("showInterstitial", "(Ljava/lang/String;)V", {text(placement)});
}

void SDKInterface::showBanner() {
  call("showBanner", "()V");
}

void SDKInterface::hideBanner() {
  call("hideBanner", "()V");
}

void SDKInterface::showNative(int placement, std::string_view placementName) {
  call("showNative", "(ILjava/lang/String;)V", {placement, text(placementName)});
}

bool SDKInterface::hasNative(std::string_view placement) {
  return call("hasNative", "(Ljava/lang/String;)Z", {text(placement)}).asBool(false);
}

bool SDKInterface::hasVideo() {
  // The int that Java receives is fixed at 0 here and at 1 in `hasInters`; callers can't vary it.
  return call("hasVideo", "(I)Z", {0}).asBool(false);
}

void SDKInterface::showVideo(std::string_view placement) {
  call("showExcitationVideo", "(Ljava/lang/String;)V", {text(placement)});
}

void SDKInterface::startLevel(std::string_view level) {
  call("UMStartLevel", "(Ljava/lang/String;)V", {text(level)});
}

void SDKInterface::finishLevel(std::string_view level) {
  call("UMFinishLevel", "(Ljava/lang/String;)V", {text(level)});
}

void SDKInterface::failLevel(std::string_view level) {
  call("UMFailLevel", "(Ljava/lang/String;)V", {text(level)});
}

void SDKInterface::umUserEvent(std::string_view category, std::string_view name, int count, double value,
                               int extra) {
  // The `IDI` in the signature needs an int, a double and an int in this order. `value` must stay
  // a double, since JNI's `D` is 64 bits wide and `F` only 32.
  call("UMUserAgent", "(Ljava/lang/String;Ljava/lang/String;IDI)V",
       {text(category), text(name), count, value, extra});
}

bool SDKInterface::hasInters() {
  return call("hasInters", "(I)Z", {1}).asBool(false);
}

void SDKInterface::hasSignIn(int day) {
  call("SignIn", "(I)V", {day});
}

void SDKInterface::setLifeTime(int milliseconds) {
  call("Vitality", "(I)V", {milliseconds});
}

void SDKInterface::closeAd(int kind) {
  call("closeAd", "(I)V", {kind});
}

void SDKInterface::gameOut() {
  call("GameOut", "()V");
}

void SDKInterface::payforMoney(float price, std::string_view goodsId, std::string_view name,
                               std::string_view description) {
  // The goods number leaves as text, while the purchase callback brings it back as an int. `F`
  // matches the float type of `price`.
  call("buyGoods", "(FLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
       {price, text(goodsId), text(name), text(description)});
}

void SDKInterface::firebaselogEvent(std::string_view name, std::string_view first, std::string_view second,
                                    std::string_view third) {
  call("FirebaselogEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
       {text(name), text(first), text(second), text(third)});
}

bool SDKInterface::isUpDate() {
  // The fallback is true here and false in the three has-queries, so making them alike would flip
  // the answer for a missing method.
  return call("isUpDate", "()Z").asBool(true);
}

void SDKInterface::FacebookShare(int pet) {
  call("FacebookShare", "(I)V", {pet});
}

}  // namespace quintaro
