/*
 * Game calls into Java end in callStatic, which logs them and replies at once from two readiness
 * flags. The script's words arrive in command, which drains that log, sets those flags, or hands
 * video and purchase results to quintaro::answers. Bad input comes back as a refusal and changes
 * nothing.
 */
#include "drive/sdk_recorder.h"

#include <charconv>
#include <optional>

#include "sdk/answers.h"

namespace drive {
namespace {

// The whole word must be a decimal int: "-3" parses, while "", "+3", "12x" and out-of-range values
// give nullopt.
std::optional<int> integer(const std::string& word) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

Answer refused(std::string message) {
  return Answer{{"ok", false}, {"error", "sdk: " + std::move(message)}};
}

}  // namespace

engine::java::Result SdkRecorder::callStatic(std::string_view, std::string_view name,
                                             std::string_view signature,
                                             std::span<const engine::java::Arg> args) {
  // One flat array per call, name first: f(1, "a") is kept as ["f", 1, "a"].
  Answer call = Answer::array({std::string(name)});
  for (const auto& arg : args) std::visit([&](const auto& value) { call.push_back(value); }, arg);
  calls_.push_back(std::move(call));
  // In a JNI signature, ")Z" marks a boolean return; other calls get Void.
  if (signature.ends_with(")Z"))
    return engine::java::Result::of(name == "isUpDate" ? updateReady_ : adsReady_);
  return engine::java::Result::of(engine::java::Result::Void{});
}

// words[0] is the command's own name, so words must not be empty.
Answer SdkRecorder::command(const std::vector<std::string>& words) {
  if (words.size() == 1) {
    Answer answer{{"ok", true}, {"calls", std::move(calls_)}};
    // The move leaves calls_ unspecified, and callStatic needs an array to push into.
    calls_ = Answer::array();
    return answer;
  }
  const std::string& what = words[1];
  if (what == "ready") {
    auto ready = words.size() == 3 ? integer(words[2]) : std::nullopt;
    if (!ready || (*ready != 0 && *ready != 1)) return refused("usage: sdk ready 0|1");
    adsReady_ = updateReady_ = *ready == 1;
    return Answer{{"ok", true}};
  }
  if (what == "video") {
    auto result = words.size() == 3 ? integer(words[2]) : std::nullopt;
    if (!result) return refused("usage: sdk video RESULT");
    quintaro::answers::video(*result);
    return Answer{{"ok", true}};
  }
  if (what == "buy") {
    auto result = words.size() == 4 ? integer(words[2]) : std::nullopt;
    auto goods = words.size() == 4 ? integer(words[3]) : std::nullopt;
    if (!result || !goods) return refused("usage: sdk buy RESULT GOODS");
    quintaro::answers::purchase(*result, *goods);
    return Answer{{"ok", true}};
  }
  return refused("no such command");
}

}  // namespace drive
