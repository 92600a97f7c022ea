#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The saved game: typed values under string keys, kept in an SQLite file in the user's data folder
/// (or in memory only, for the driver and tests).
///
/// Reads come from memory. Writes collect until `commit()`, which the host calls at the end of each
/// frame, so that everything one frame wrote lasts together or not at all. The Java side may write
/// remote settings into the same file from another process; `commit()` picks them up within a second.
/// A damaged file is set aside and the last good copy takes its place; `notice()` then tells the
/// player. One game at a time may use a save file. Used on the frame-loop thread only.
class Store {
 public:
  using Bytes = std::vector<uint8_t>;
  using Value = std::variant<bool, int, std::string, Bytes>;

  /// The outcome of opening: `store` is null when the game cannot start, and `error` says why in one
  /// sentence that names the file.
  struct Opened {
    std::unique_ptr<Store> store;
    std::string error;
  };

  /// Opens the save at `path`, creating it when it is missing. An empty path keeps the values in
  /// memory only.
  static Opened open(const std::string& path);

  /// The store the game reads and writes. The host installs the one it opened; until then (and in
  /// tests) it is an empty store in memory.
  static Store& current();
  /// Takes over `store` as the current one; null drops the current store, committing and closing it.
  static void install(std::unique_ptr<Store> store);

  /// Commits what is still pending and releases the file.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // --- Reads: a missing key, or one that holds another type, gives the fallback. -----------------
  bool getBool(std::string_view key, bool fallback) const;
  int getInt(std::string_view key, int fallback) const;
  std::string getText(std::string_view key, std::string_view fallback = {}) const;
  /// Empty when absent.
  Bytes getBytes(std::string_view key) const;
  std::optional<Value> find(std::string_view key) const;

  // --- Writes: they reach the file at the next commit. A value replaces one of any type. ---------
  void setBool(std::string_view key, bool value) { set(key, value); }
  void setInt(std::string_view key, int value) { set(key, value); }
  void setText(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void setBytes(std::string_view key, Bytes value) { set(key, std::move(value)); }
  void set(std::string_view key, Value value);
  void erase(std::string_view key);

  /// Ends a frame: writes everything set since the last commit in one transaction, and at most twice a
  /// second looks for values that another process wrote. A failed write is logged once and kept for
  /// the next commit.
  void commit();
  bool hasPending() const { return !pending_.empty(); }

  /// Holds every store's commits back until the matching `releaseCommits()`; holds count. A payment
  /// or a gate stored now, whose grant an animation makes some frames later, then reaches the file
  /// in the same transaction as the grant, so that a process killed in between keeps neither.
  /// Closing a store writes what is pending whatever the holds.
  static void holdCommits();
  static void releaseCommits();

  /// What the player should be told about the save, or empty: set when the file was found damaged at
  /// opening and was replaced by the last good copy or by a new save.
  const std::string& notice() const { return notice_; }
  /// Where the damaged file was set aside, or empty.
  const std::string& setAsidePath() const { return setAside_; }
  const std::string& path() const { return path_; }

 private:
  using Entries = std::map<std::string, Value, std::less<>>;
  enum class Load { Ok, Damaged, Failed };

  Store() = default;
  Load load(const std::string& file, std::string& error);
  /// Sets the damaged save aside and opens the last good copy in its place, or a new save.
  bool replaceDamaged(std::string& error);
  /// Reads every row; returns SQLite's code of the last step (SQLITE_DONE when all went well).
  int readAll(Entries& into);
  /// Writes what is pending in one transaction, logging a failure once.
  void writeOut();
  bool writePending();
  void pollOthers();
  void refreshBackup();
  void close();

  std::string path_;
  int lockFd_ = -1;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;

  Entries values_;
  /// Keys written since the last commit; an empty value is an erase.
  std::map<std::string, std::optional<Value>, std::less<>> pending_;
  bool failing_ = false;

  int64_t dataVersion_ = 0;
  std::chrono::steady_clock::time_point lastPoll_{};

  std::string notice_;
  std::string setAside_;
};

}  // namespace engine
