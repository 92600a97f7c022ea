/*
 * Wraps each answer in a closure that owns its arguments and posts it to the frame-loop thread,
 * where it calls the matching method of the facade.
 */
#include "sdk/answers.h"

#include "engine/base/log.h"
#include "engine/scene/director.h"
#include "sdk/sdk_util.h"

namespace quintaro::answers {
namespace {

void onFrameThread(std::function<void(SDKUtil&)> handler) {
  // The facade is looked up inside the posted closure, so an answer that is its first use also
  // constructs it on the frame-loop thread.
  engine::Director::instance().postToFrameThread(
      [handler = std::move(handler)] { handler(SDKUtil::getInstance()); });
}

}  // namespace

void video(int result) {
  onFrameThread([result](SDKUtil& sdk) { sdk.getVideoResult(result); });
}

void purchase(int result, int goodsId) {
  onFrameThread([result, goodsId](SDKUtil& sdk) { sdk.OnGetBuyResponse(result, goodsId); });
}

void hasAd(int first, int second) {
  engine::log::info("here here here");
  onFrameThread([first, second](SDKUtil& sdk) { sdk.OnGetHasResponse(first, second); });
}

void market() {
  onFrameThread([](SDKUtil& sdk) { sdk.OnGotoMarket(); });
}

void isOpen(std::string key, int value) {
  // The text moves into the closure because this parameter is gone once the function returns,
  // while the handler runs later.
  onFrameThread([key = std::move(key), value](SDKUtil& sdk) { sdk.OnIsOpenResponse(key, value); });
}

void data(std::string text) {
  onFrameThread([text = std::move(text)](SDKUtil& sdk) { sdk.OnCDKResponse(text); });
}

}  // namespace quintaro::answers
