// Plays every level of the tables from FIRST to LAST with the careful bot until it wins, at most
// five tries a level, each try in a driver run under another seed; the rules of play are checked
// after every turn. Fails, naming each level, when one is absent from the table, when a game breaks
// a rule of play or does not end (never tried again: the fault is the game's, not the seed's), and
// when one is not won in five tries, with its answers.

#include <fmt/format.h>

#include <charconv>
#include <exception>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/process.h"

namespace {

constexpr int kTries = 5;

/// The level numbers of the baked table.
std::set<int> levelsInTable() {
  std::ifstream in(std::string(QUINTARO_ASSETS_DIR) + "/xml/Quintaro.xml");
  std::stringstream text;
  text << in.rdbuf();
  std::set<int> found;
  std::string table = text.str();
  static const std::regex level("<level\\s+level=\"([0-9]+)\"");
  for (std::sregex_iterator it(table.begin(), table.end(), level), end; it != end; ++it) {
    found.insert(std::stoi((*it)[1].str()));
  }
  return found;
}

int argument(const char* text) {
  int value = 0;
  std::string_view word(text);
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) throw std::invalid_argument(text);
  return value;
}

/// One driver run under `seed` that plays each level once; the answer of each game, in order.
std::vector<std::string> playOnce(const std::set<int>& levels, int seed) {
  testing_support::Launch launch;
  launch.args = {QUINTARO_DRIVE_EXE, "--seed", std::to_string(seed)};
  launch.input = "until MainScene 60\n";
  for (int level : levels) launch.input += fmt::format("level {}\nautoplay careful\n", level);
  launch.timeout = 60.0 * static_cast<double>(levels.size()) + 60;
  testing_support::Finished finished = testing_support::run(launch);
  std::vector<std::string> lines;
  std::istringstream out(finished.out);
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  std::vector<std::string> games;
  for (size_t i = 2; i < lines.size(); i += 2) games.push_back(lines[i]);
  if (games.size() < levels.size()) {
    std::cerr << fmt::format(
        "the driver stopped after {} games (status {}):\n{}", games.size(), finished.status,
        finished.err.substr(finished.err.size() > 2000 ? finished.err.size() - 2000 : 0));
  }
  games.resize(levels.size(), R"({"ok":false,"error":"no answer"})");
  return games;
}

/// Plays levels `first` to `last` until each is won or has had its tries; 1 when any was not won.
int playAll(int first, int last) {
  std::set<int> waiting;
  for (int level : levelsInTable()) {
    if (level >= first && level <= last) waiting.insert(level);
  }
  bool failed = false;
  for (int level = first; level <= last; ++level) {
    if (waiting.contains(level)) continue;
    std::cerr << fmt::format("level {} is not in the table\n", level);
    failed = true;
  }
  std::map<int, std::vector<std::string>> tries;
  std::map<int, std::string> broken;
  for (int seed = 1; seed <= kTries && !waiting.empty(); ++seed) {
    std::vector<std::string> games = playOnce(waiting, seed);
    std::set<int> stillWaiting;
    size_t i = 0;
    for (int level : waiting) {
      const std::string& answer = games[i++];
      tries[level].push_back(answer);
      nlohmann::json parsed = nlohmann::json::parse(answer, nullptr, false);
      if (!parsed.is_object() || !parsed.value("ok", false) || !parsed.contains("won")) {
        broken[level] = answer;
      } else if (!parsed["won"].get<bool>()) {
        stillWaiting.insert(level);
      }
    }
    waiting = std::move(stillWaiting);
  }
  for (const auto& [level, answer] : broken) std::cerr << fmt::format("level {}: {}\n", level, answer);
  for (int level : waiting) {
    std::cerr << fmt::format("level {} was not won in {} tries:\n", level, kTries);
    for (const std::string& answer : tries[level]) std::cerr << "  " << answer << "\n";
  }
  std::cout << fmt::format("levels {} to {}: {} broken, {} not won\n", first, last, broken.size(),
                           waiting.size());
  return failed || !broken.empty() || !waiting.empty() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: every_level_wins FIRST LAST\n";
    return 2;
  }
  try {
    return playAll(argument(argv[1]), argument(argv[2]));
  } catch (const std::exception& error) {
    std::cerr << "every_level_wins: stopped: " << error.what() << "\n";
    return 1;
  }
}
