#pragma once

#include <string>

/// The Java side's answers, as the native callbacks receive them: each is handed over to the
/// frame-loop thread, where the facade acts on it at the next frame. Safe from any thread; the
/// driver answers through these too.
namespace quintaro::answers {

void video(int result);
void purchase(int result, int goodsId);
void hasAd(int first, int second);
void market();
void isOpen(std::string key, int value);
void data(std::string text);

}  // namespace quintaro::answers
