/*
 * Serves reads from a map in memory and sends writes to an SQLite file in transactions. Each
 * change goes into both `values_` and `pending_`; `commit` writes out the pending part and from
 * time to time rereads the file if another connection changed it, laying the pending changes over
 * what it read. Opening takes the lock, loads and checks the file, recovers from damage if need
 * be, and then renews the backup. Closing writes what is pending before the database and the lock
 * are released.
 */
#include "engine/store/store.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/base/log.h"
#include "engine/store/save_files.h"

namespace engine {
namespace {

/// How often the file is asked whether another process wrote to it; twice a second keeps what the
/// Java side writes visible within a second.
constexpr std::chrono::milliseconds kPollInterval{500};
/// How long a write waits for another process that is writing at the same moment.
constexpr int kBusyTimeoutMs = 20;

// `value` has no declared type, so SQLite keeps each value in the storage class it was bound with.
// `rowValue` relies on that when it compares the class with the type name.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL,"
    " value"
    ") WITHOUT ROWID";

// The type column's names; other processes write these too.
constexpr std::string_view kBool = "bool";
constexpr std::string_view kInt = "int";
constexpr std::string_view kText = "text";
constexpr std::string_view kBytes = "bytes";

bool isDamage(int code) {
  // Extended codes carry the primary code in the low byte: 267, a special case of
  // `SQLITE_CORRUPT`, gives 267 & 0xff = 11, which is `SQLITE_CORRUPT` itself.
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::unique_ptr<Store>& installed() {
  static std::unique_ptr<Store> store;
  return store;
}

// One count for the whole process, so a hold outlasts the replacement of the current store.
int& commitHolds() {
  static int holds = 0;
  return holds;
}

/// The value of a row, or nothing when the row is not one the game can read.
std::optional<Store::Value> rowValue(sqlite3_stmt* row) {
  const auto* typeText = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
  const std::string_view type = typeText ? typeText : "";
  const int storage = sqlite3_column_type(row, 2);
  // The type name and the storage class must both fit; a row marked as a bool but holding text is
  // refused, not converted.
  if (type == kBool && storage == SQLITE_INTEGER) return Store::Value(sqlite3_column_int64(row, 2) != 0);
  if (type == kInt && storage == SQLITE_INTEGER) {
    const int64_t v = sqlite3_column_int64(row, 2);
    // 3000000000 fits SQLite's 64-bit integer but not a 32-bit `int`, so such a row counts as
    // unreadable instead of being cut to another number.
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return Store::Value(static_cast<int>(v));
  }
  if (type == kText && storage == SQLITE_TEXT) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
    // The length comes from SQLite and not from a terminator, so text with zero bytes inside
    // survives. It is asked for after the text, so that it measures the same encoding.
    return Store::Value(std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 2))));
  }
  if (type == kBytes && (storage == SQLITE_BLOB || storage == SQLITE_NULL)) {
    // For an empty blob or NULL this pointer is null and the size is 0, which gives empty bytes.
    const auto* data = static_cast<const uint8_t*>(sqlite3_column_blob(row, 2));
    return Store::Value(Store::Bytes(data, data + sqlite3_column_bytes(row, 2)));
  }
  return std::nullopt;
}

// Fills parameters 2 and 3; the caller binds the key as parameter 1. `SQLITE_STATIC` means SQLite
// makes no copy, so `value` must stay unchanged until the statement has been stepped.
void bindValue(sqlite3_stmt* statement, const Store::Value& value) {
  struct Binder {
    sqlite3_stmt* s;
    void bindType(std::string_view type) const {
      sqlite3_bind_text(s, 2, type.data(), static_cast<int>(type.size()), SQLITE_STATIC);
    }
    void operator()(bool v) const {
      bindType(kBool);
      sqlite3_bind_int(s, 3, v ? 1 : 0);
    }
    void operator()(int v) const {
      bindType(kInt);
      sqlite3_bind_int(s, 3, v);
    }
    void operator()(const std::string& v) const {
      bindType(kText);
      sqlite3_bind_text(s, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
    }
    void operator()(const Store::Bytes& v) const {
      bindType(kBytes);
      // An empty vector has no data pointer, and a null pointer would bind NULL.
      if (v.empty()) {
        sqlite3_bind_zeroblob(s, 3, 0);
      } else {
        sqlite3_bind_blob(s, 3, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
      }
    }
  };
  std::visit(Binder{statement}, value);
}

// The number changes when another connection commits to the file, but not for commits made through
// `db` itself, so the game's own writes do not cause a reread. Gives 0 when the query fails.
int64_t dataVersion(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  int64_t version = 0;
  if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    version = sqlite3_column_int64(statement, 0);
  }
  sqlite3_finalize(statement);
  return version;
}

}  // namespace

Store::Opened Store::open(const std::string& path) {
  std::unique_ptr<Store> store(new Store());
  store->path_ = path;
  std::string error;
  // A store in memory has no lock, no backup and no recovery.
  if (path.empty()) {
    if (store->load(":memory:", error) != Load::Ok)
      return {nullptr, "Cannot keep the game's values: " + error};
    return {std::move(store), {}};
  }

  // Taken before the database is opened, so a second copy of the game stops here and cannot set
  // aside a file in use. On the early returns below, the store's destructor gives the lock back.
  store->lockFd_ = save_files::lock(path, error);
  if (store->lockFd_ < 0) return {nullptr, error};

  Load result = store->load(path, error);
  // Only damage leads to replacement. Other failures, such as missing permission, leave the save
  // where it is.
  if (result == Load::Damaged) {
    log::error("The save file {} is damaged ({}); it is set aside", path, error);
    if (!store->replaceDamaged(error)) return {nullptr, error};
    result = Load::Ok;
  }
  if (result != Load::Ok) return {nullptr, "Cannot open the save file " + path + ": " + error + "."};
  // Runs only after a load has succeeded, so a file that failed the check does not overwrite the
  // good copy.
  store->refreshBackup();
  return {std::move(store), {}};
}

bool Store::replaceDamaged(std::string& error) {
  // The good copy is staged before the damaged file moves, so that an interruption between the steps
  // never leaves the save missing while a good copy exists.
  const std::string backup = save_files::backupPath(path_);
  const std::string staged = path_ + ".restoring";
  std::error_code ignored;
  const bool haveCopy = std::filesystem::exists(backup, ignored) && save_files::copyWhole(backup, staged);
  const auto aside = save_files::setAside(path_);
  if (!aside) {
    std::filesystem::remove(staged, ignored);
    error = "The save file " + path_ + " is damaged and cannot be set aside.";
    return false;
  }
  setAside_ = *aside;

  // The path is free now, since the damaged file has moved away with its companions.
  if (haveCopy && std::rename(staged.c_str(), path_.c_str()) == 0) {
    if (load(path_, error) == Load::Ok) {
      notice_ = "Your saved game was damaged. It has been replaced by the last good copy.";
      log::info("{}", notice_);
      return true;
    }
    // The copy is no better; it is only a copy, so it goes.
    save_files::removeWithCompanions(path_);
  }
  // With nothing left at the path, this load creates a new, empty save.
  if (load(path_, error) != Load::Ok) {
    error = "Cannot open the save file " + path_ + ": " + error + ".";
    return false;
  }
  notice_ = "Your saved game was damaged and could not be recovered. A new game begins.";
  log::info("{}", notice_);
  return true;
}

Store& Store::current() {
  auto& store = installed();
  // An empty path gives a store in memory. Values written to it do not carry over when the host
  // installs another store.
  if (!store) store = open({}).store;
  return *store;
}

void Store::install(std::unique_ptr<Store> store) {
  // The previous store is destroyed here, which writes its pending values and frees its lock. A
  // save can be opened again only after its old store is gone, because the lock also conflicts
  // within one process.
  installed() = std::move(store);
}

Store::~Store() {
  // Calls `writeOut` directly, since `commit` would respect the holds. The lock goes last, once
  // the database is closed.
  if (db_) writeOut();
  close();
  save_files::unlock(lockFd_);
}

void Store::close() {
  // The statements must go first: `sqlite3_close` refuses to close a connection that still has
  // any. Null is accepted by all of these calls, so closing twice does no harm.
  sqlite3_finalize(upsert_);
  sqlite3_finalize(remove_);
  upsert_ = remove_ = nullptr;
  sqlite3_close(db_);
  db_ = nullptr;
}

Store::Load Store::load(const std::string& file, std::string& error) {
  // Recovery loads again on the same store, so any earlier connection is dropped first.
  close();
  const auto fail = [&](int code) {
    // The message belongs to the connection and must be copied before `close`.
    error = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    const Load kind = isDamage(code) ? Load::Damaged : Load::Failed;
    close();
    return kind;
  };
  int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (code != SQLITE_OK) return fail(code);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema}) {
    code = sqlite3_exec(db_, setup, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) return fail(code);
  }

  // A file whose pages are missing or scrambled may still answer simple queries; the check reads
  // every page.
  sqlite3_stmt* check = nullptr;
  // The argument 1 stops the check at the first problem. Damage found this way arrives as a row of
  // text and not as an error code, so the verdict is compared with "ok" below.
  code = sqlite3_prepare_v2(db_, "PRAGMA quick_check(1)", -1, &check, nullptr);
  if (code != SQLITE_OK) return fail(code);
  code = sqlite3_step(check);
  std::string verdict;
  if (code == SQLITE_ROW) verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
  sqlite3_finalize(check);
  if (code != SQLITE_ROW) return fail(code);
  if (verdict != "ok") {
    error = verdict;
    close();
    return Load::Damaged;
  }

  const char* upsert = "INSERT OR REPLACE INTO entries (key, type, value) VALUES (?1, ?2, ?3)";
  code = sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr);
  if (code == SQLITE_OK)
    code = sqlite3_prepare_v2(db_, "DELETE FROM entries WHERE key = ?1", -1, &remove_, nullptr);
  if (code != SQLITE_OK) return fail(code);

  Entries entries;
  // Read into a local map, so that `values_` changes only when every row was read without an
  // error.
  code = readAll(entries);
  if (code != SQLITE_DONE) return fail(code);
  values_ = std::move(entries);
  dataVersion_ = dataVersion(db_);
  lastPoll_ = std::chrono::steady_clock::now();
  return Load::Ok;
}

int Store::readAll(Entries& into) {
  sqlite3_stmt* rows = nullptr;
  int code = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM entries", -1, &rows, nullptr);
  int unreadable = 0;
  // `code` drives the loop: it is reset to `SQLITE_OK` after each row, and ends as `SQLITE_DONE`
  // or as the error that stopped the reading. A failed prepare skips the loop and is returned as
  // it is.
  while (code == SQLITE_OK && (code = sqlite3_step(rows)) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    if (auto value = rowValue(rows); key && value) {
      into.insert_or_assign(std::string(key, static_cast<size_t>(sqlite3_column_bytes(rows, 0))),
                            std::move(*value));
    } else {
      // The row is left out of memory but stays in the file.
      ++unreadable;
    }
    code = SQLITE_OK;
  }
  sqlite3_finalize(rows);
  if (code == SQLITE_DONE && unreadable > 0) {
    log::detail("The save file {} has {} entries of unknown type; they read as defaults", path_, unreadable);
  }
  return code;
}

std::optional<Store::Value> Store::find(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool Store::getBool(std::string_view key, bool fallback) const {
  const auto it = values_.find(key);
  // `get_if` gives null for another type, so an int 1 read as a bool yields the fallback, not
  // true.
  const bool* v = it == values_.end() ? nullptr : std::get_if<bool>(&it->second);
  return v ? *v : fallback;
}

int Store::getInt(std::string_view key, int fallback) const {
  const auto it = values_.find(key);
  const int* v = it == values_.end() ? nullptr : std::get_if<int>(&it->second);
  return v ? *v : fallback;
}

std::string Store::getText(std::string_view key, std::string_view fallback) const {
  const auto it = values_.find(key);
  const std::string* v = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
  return v ? *v : std::string(fallback);
}

Store::Bytes Store::getBytes(std::string_view key) const {
  const auto it = values_.find(key);
  const Bytes* v = it == values_.end() ? nullptr : std::get_if<Bytes>(&it->second);
  return v ? *v : Bytes{};
}

void Store::set(std::string_view key, Value value) {
  // Reads see the new value at once; the copy in `pending_` waits for the file. Setting a key
  // twice before a commit writes only the last value.
  values_.insert_or_assign(std::string(key), value);
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void Store::erase(std::string_view key) {
  const auto it = values_.find(key);
  if (it == values_.end()) return;
  values_.erase(it);
  // The empty value must be kept so that the row is deleted at the next commit. If the key was set
  // and erased within one frame, the delete simply finds no row.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Store::holdCommits() {
  ++commitHolds();
}

void Store::releaseCommits() {
  // An unmatched release leaves the count at 0. With two holds, the first release brings it to 1
  // and commits still wait.
  if (commitHolds() > 0) --commitHolds();
}

void Store::commit() {
  if (!db_) return;
  // Holds stop only the writing; polling goes on, and pending values keep their precedence there.
  if (commitHolds() == 0) writeOut();
  const auto now = std::chrono::steady_clock::now();
  if (now - lastPoll_ >= kPollInterval) {
    // Set before the poll, so a failed one also waits the full interval.
    lastPoll_ = now;
    pollOthers();
  }
}

void Store::writeOut() {
  if (pending_.empty()) return;
  // After a failure `pending_` is kept whole. Later writes to the same keys replace their entries,
  // so the retry stores the newest values.
  if (writePending()) {
    pending_.clear();
    if (failing_) log::info("The save file {} is written again", path_);
    failing_ = false;
  } else if (!failing_) {
    // Remembers that the failure was logged, so a failure lasting many frames gives one error
    // line, and one more line when writing works again.
    failing_ = true;
    log::error("Cannot write the save file {}: {}; trying again", path_, sqlite3_errmsg(db_));
  }
}

bool Store::writePending() {
  // `IMMEDIATE` claims the write lock at the start, so waiting for another writer happens here,
  // within the busy timeout, before any row is changed.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  for (const auto& [key, value] : pending_) {
    sqlite3_stmt* statement = value ? upsert_ : remove_;
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) bindValue(statement, *value);
    if (sqlite3_step(statement) != SQLITE_DONE) {
      // Keep the message of the failed step for the log; the rollback would replace it.
      sqlite3_reset(statement);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      return false;
    }
  }
  // The bindings may still point into `pending_`, which is cleared after success; the next use
  // clears and rebinds them before stepping.
  sqlite3_reset(upsert_);
  sqlite3_reset(remove_);
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  // A failed commit can leave the transaction open, and the next `BEGIN` would then fail.
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

void Store::pollOthers() {
  const int64_t version = dataVersion(db_);
  if (version == dataVersion_) return;
  Entries fresh;
  if (readAll(fresh) != SQLITE_DONE) return;  // tried again at the next poll
  // This version was read before the rows, so a write that lands between the two makes the next
  // poll read again.
  dataVersion_ = version;
  // What this game has not yet committed stays as the game wrote it.
  for (const auto& [key, value] : pending_) {
    // If the game has set a key to 3 and another process wrote 5, memory keeps 3 and the next
    // successful write puts 3 in the file.
    if (value) {
      fresh.insert_or_assign(key, *value);
    } else {
      fresh.erase(key);
    }
  }
  // Replacing the whole map also drops keys that another process deleted.
  values_ = std::move(fresh);
}

void Store::refreshBackup() {
  // Written beside the backup and renamed over it, so the backup is always a whole good copy.
  const std::string backup = save_files::backupPath(path_);
  const std::string temporary = backup + ".part";
  std::error_code ignored;
  // A leftover from an interrupted run would otherwise be opened as an existing database.
  std::filesystem::remove(temporary, ignored);
  sqlite3* copy = nullptr;
  bool ok = sqlite3_open_v2(temporary.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK;
  if (ok) {
    // Copies through SQLite and not file by file, so changes that are still in the WAL file are
    // included.
    sqlite3_backup* backupJob = sqlite3_backup_init(copy, "main", db_, "main");
    ok = backupJob && sqlite3_backup_step(backupJob, -1) == SQLITE_DONE;
    // The job must be finished even after a failed step, to release it. `&& ok` keeps the earlier
    // failure, since finishing a null job reports success.
    ok = sqlite3_backup_finish(backupJob) == SQLITE_OK && ok;
  }
  // Closed before the rename, and also when opening failed, because SQLite usually hands out a
  // connection even then.
  sqlite3_close(copy);
  if (ok) ok = std::rename(temporary.c_str(), backup.c_str()) == 0;
  // A failure here is only logged: the previous backup stays in place and the game still starts.
  if (!ok) {
    std::filesystem::remove(temporary, ignored);
    log::error("Cannot refresh the copy {} of the save file", backup);
  }
}

}  // namespace engine
