#pragma once

#include <fmt/format.h>

#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/java/bridge.h"

namespace engine::testing {

/// A Java side that records each call as "name(arg, ...)" into a list the test owns, and answers
/// yes to every question. The list outlives the recorder, which the bridge owns once installed.
class JavaRecorder final : public java::Bridge {
 public:
  explicit JavaRecorder(std::vector<std::string>& calls) : calls_(&calls) {}

  using Bridge::callStatic;
  java::Result callStatic(std::string_view, std::string_view name, std::string_view signature,
                          std::span<const java::Arg> args) override {
    std::string line = std::string(name) + "(";
    for (size_t i = 0; i < args.size(); ++i) {
      if (i > 0) line += ", ";
      std::visit([&](const auto& value) { line += fmt::format("{}", value); }, args[i]);
    }
    calls_->push_back(line + ")");
    if (signature.ends_with(")Z")) return java::Result::of(true);
    return java::Result::of(java::Result::Void{});
  }

 private:
  std::vector<std::string>* calls_;
};

}  // namespace engine::testing
