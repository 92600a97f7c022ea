/*
 * Tests Store, a typed key-value save kept in an SQLite file, mostly from the outside: the tests
 * reopen it, look at it through connections of their own, damage its file and kill processes that
 * are writing it. A value that is set can be read back at once, but reaches the file with a later
 * commit or when the store closes. Each test uses one save path in its own scratch folder, and a
 * store has to be closed before that path can be opened again.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>
#include <signal.h>  // NOLINT(modernize-deprecated-headers): kill is POSIX's, declared here
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "engine/base/log.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A fresh folder for each test's save, removed afterwards.
class StoreTest : public ::testing::Test {
 protected:
  // A sink set by a test refers to that test's local variables, so it must not stay in place for
  // the next one.
  void TearDown() override { log::setSink({}); }

  std::unique_ptr<Store> openSave() {
    auto opened = Store::open(save);
    EXPECT_TRUE(opened.store) << opened.error;
    return std::move(opened.store);
  }

  /// Runs `sql` on a connection of its own, as another program sharing the file would.
  static void runSql(const std::string& file, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 1000);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }

  static std::string contents(const fs::path& file) {
    std::string data(fs::file_size(file), '\0');
    std::ifstream(file, std::ios::binary).read(data.data(), static_cast<std::streamsize>(data.size()));
    return data;
  }

  // Must stay above save, whose initialiser uses it: members are initialised in the order they are
  // declared.
  testing_support::ScratchFolder folder{"store-test"};
  std::string save = (folder / "save.db").string();
};

TEST_F(StoreTest, TypedValuesSurviveReopenAndWrongTypesReadAsDefaults) {
  const Store::Bytes firstPlay{0x10, 0x00, 0x00, 0x00, 0x7f, 0x00, 0x00, 0x00};
  {
    auto store = openSave();
    store->setBool("soundOn", false);
    store->setInt("Coin", -1234567);
    store->setText("days", "7");
    store->setBytes("first_play_time", firstPlay);
    store->setBytes("empty", {});
    store->setInt("gone", 5);
    store->commit();
    // The erase comes after the commit, so closing has to write a removal as well as a new value.
    store->erase("gone");
    // Left uncommitted: closing the store commits it.
    store->setInt("Zuan", 42);
  }
  auto store = openSave();
  EXPECT_FALSE(store->getBool("soundOn", true));
  EXPECT_EQ(store->getInt("Coin", 0), -1234567);
  EXPECT_EQ(store->getText("days", "1"), "7");
  EXPECT_EQ(store->getBytes("first_play_time"), firstPlay);
  // Asked through find, because getBytes also gives an empty result for a missing or mistyped key
  // and would hide a lost entry.
  EXPECT_EQ(store->find("empty"), Store::Value(Store::Bytes{}));
  EXPECT_EQ(store->getInt("Zuan", 0), 42);
  EXPECT_FALSE(store->find("gone"));
  EXPECT_EQ(store->getInt("gone", 9), 9);

  // Every read of another type gives the fallback, and so does a missing key.
  EXPECT_EQ(store->getInt("soundOn", 77), 77);
  EXPECT_TRUE(store->getBool("Coin", true));
  EXPECT_EQ(store->getText("Coin", "x"), "x");
  EXPECT_EQ(store->getInt("days", 3), 3);
  EXPECT_TRUE(store->getBytes("days").empty());
  EXPECT_EQ(store->getText("first_play_time", "none"), "none");
  EXPECT_EQ(store->getInt("never written", -1), -1);
  // A write replaces a value of any type.
  store->setText("Coin", "rich");
  EXPECT_EQ(store->getInt("Coin", 0), 0);
  EXPECT_EQ(store->getText("Coin"), "rich");
}

TEST_F(StoreTest, KeysAndTextsWithQuotesAreHarmless) {
  // Each key holds itself twice, so that a value cut short or run together shows.
  auto twice = [](const std::string& text) { return text + "|" + text; };
  // Quotes, pieces of SQL and an embedded nul, each used as key and as value. The nul entry needs
  // its explicit length, 3 + 1 + 6 = 10, or the string would end at the nul.
  const std::vector<std::string> hostile{
      "it's",
      "say \"hi\"",
      "x'); DROP TABLE entries; --",
      "\"; DELETE FROM entries WHERE 1=1; --",
      std::string("nul\0inside", 10),
      "\xe4\xb8\xad\xe6\x96\x87",
  };
  {
    auto store = openSave();
    // An ordinary entry beside the others: had one of the SQL pieces run, this would be gone too.
    store->setInt("plain", 1);
    for (const auto& text : hostile) store->setText(text, twice(text));
    store->commit();
  }
  auto store = openSave();
  EXPECT_EQ(store->getInt("plain", 0), 1);
  for (const auto& text : hostile) EXPECT_EQ(store->getText(text), twice(text));
}

TEST_F(StoreTest, InMemoryStoreNeedsNoFile) {
  auto opened = Store::open({});
  ASSERT_TRUE(opened.store) << opened.error;
  opened.store->setInt("CURR_LEVEL", 3);
  opened.store->commit();
  EXPECT_EQ(opened.store->getInt("CURR_LEVEL", 0), 3);
  EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(StoreTest, ASecondOpenerIsRefusedUntilTheFirstCloses) {
  auto first = openSave();
  // Both openers are in this one process, so the refusal must not depend on the second being
  // another program.
  auto second = Store::open(save);
  EXPECT_FALSE(second.store);
  EXPECT_NE(second.error.find("in use by another copy of the game"), std::string::npos) << second.error;
  EXPECT_NE(second.error.find(save), std::string::npos);
  first.reset();
  EXPECT_TRUE(Store::open(save).store);
}

TEST_F(StoreTest, AnUnwritableFolderGivesOneClearError) {
  // The folder "missing" is never created, and open is expected to report that, not to create it.
  auto opened = Store::open((folder / "missing" / "save.db").string());
  EXPECT_FALSE(opened.store);
  EXPECT_NE(opened.error.find("missing/save.db"), std::string::npos) << opened.error;
}

// A payment and its grant: every commit moves one unit from "Coin" to "PROP_BOMB". However the
// process is killed, the two always add up. Half the kills fall at any moment from the start, so
// some land while the save opens and its copy is refreshed; the other half fall while it moves.
TEST_F(StoreTest, KilledWhileMovingAnAmountTheSumStaysIntact) {
  constexpr int kTotal = 1'000'000;
  constexpr int kKills = 300;
  {
    // The block closes the store, which writes both amounts and frees the file for the first
    // child. It also means that no store is open in the parent when it forks.
    auto store = openSave();
    store->setInt("Coin", kTotal);
    store->setInt("PROP_BOMB", 0);
  }
  // The fixed seed repeats the same delays in every run, though where each kill lands still
  // depends on scheduling.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> delayMicros(0, 3000);
  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      auto opened = Store::open(save);
      // The child leaves only through _exit, never by returning, or it would go on to run the rest
      // of the test as a second parent. Its exit codes show up in the status message below.
      if (!opened.store) ::_exit(2);
      Store& store = *opened.store;
      for (bool first = true;; first = false) {
        // Both changes wait for the one commit that follows. A commit between them would let a
        // kill leave the sum one short.
        store.setInt("Coin", store.getInt("Coin", 0) - 1);
        store.setInt("PROP_BOMB", store.getInt("PROP_BOMB", 0) + 1);
        store.commit();
        // Half the kills wait for this, so that every one of them lands after at least one move.
        const char moved = 1;
        if (first && ::write(ready[1], &moved, 1) != 1) ::_exit(3);
      }
    }
    ::close(ready[1]);
    char moved = 0;
    if (kill % 2 == 1) {
      // The parent has closed its own write end, so if the child dies before its first move the
      // read returns 0 and fails here; it does not block.
      ASSERT_EQ(::read(ready[0], &moved, 1), 1) << "the mover could not open the save";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the mover stopped by itself, status " << status;

    auto store = openSave();
    ASSERT_TRUE(store);
    ASSERT_EQ(store->getInt("Coin", 0) + store->getInt("PROP_BOMB", 0), kTotal) << "after kill " << kill;
    ASSERT_TRUE(store->notice().empty()) << store->notice();
  }
  auto store = openSave();
  // Kills 1, 3, ... 299 waited for the byte, which is sent after the first commit. That makes 150
  // movers with at least one unit each, so no fewer than 150 units have moved.
  EXPECT_GE(store->getInt("PROP_BOMB", 0), kKills / 2) << "every waited-for mover made a move";
}

TEST_F(StoreTest, HeldCommitsWaitForTheLastReleaseAndClosingWritesThemAnyway) {
  // What another connection finds in the file, as the next game after a kill would.
  auto onFile = [this] {
    // Opened read-only, so that looking cannot change the file; -1 stands for no such row.
    sqlite3* db = nullptr;
    sqlite3_open_v2(save.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* row = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM entries WHERE key = 'Coin'", -1, &row, nullptr);
    const int coins = sqlite3_step(row) == SQLITE_ROW ? sqlite3_column_int(row, 0) : -1;
    sqlite3_finalize(row);
    sqlite3_close(db);
    return coins;
  };
  auto store = openSave();
  store->setInt("Coin", 1);
  store->commit();
  // Holds are counted: after two holds and one release, a commit still leaves 1 in the file. Only
  // after the second release does a commit write the 2.
  Store::holdCommits();
  Store::holdCommits();
  store->setInt("Coin", 2);
  store->commit();
  Store::releaseCommits();
  store->commit();
  EXPECT_EQ(onFile(), 1) << "one hold is still out";
  Store::releaseCommits();
  store->commit();
  EXPECT_EQ(onFile(), 2);

  Store::holdCommits();
  store->setInt("Coin", 3);
  store.reset();
  // Holds belong to the class, not to a store, so one left out here would also stop the commits of
  // later tests.
  Store::releaseCommits();
  EXPECT_EQ(onFile(), 3) << "a store that closes writes what is pending";
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodCopyTakesItsPlace) {
  struct Damage {
    const char* name;
    // Decides whether the .bak copy is there at recovery, and so whether Coin comes back as 500 or
    // falls to the default 0.
    bool keepBackup;
    void (*apply)(const fs::path&);
  };
  const Damage damages[] = {
      {"truncated", true, [](const fs::path& f) { fs::resize_file(f, fs::file_size(f) / 2); }},
      {"garbage", true,
       [](const fs::path& f) {
         std::ofstream(f, std::ios::binary | std::ios::trunc) << std::string(9000, '\x5a');
       }},
      {"garbage without a copy", false,
       [](const fs::path& f) {
         std::ofstream(f, std::ios::binary | std::ios::trunc) << "not a save at all";
       }},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.name);
    fs::remove_all(folder.path());
    fs::create_directories(folder.path());
    {
      auto store = openSave();
      // Enough rows to fill many pages, so that cutting the file loses some.
      for (int i = 0; i < 400; ++i)
        store->setText("LEVEL_" + std::to_string(i) + "_STAR", std::string(200, 'a'));
      store->setInt("Coin", 500);
    }
    // The copy is taken when a sound save opens.
    openSave().reset();
    if (!damage.keepBackup) fs::remove(save + ".bak");
    damage.apply(save);
    // Read before the next open, which moves the damaged file to another name.
    const std::string damagedBytes = contents(save);

    auto store = openSave();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->notice().empty());
    ASSERT_FALSE(store->setAsidePath().empty());
    EXPECT_EQ(contents(store->setAsidePath()), damagedBytes) << "the damaged file is kept as it was";
    EXPECT_EQ(store->getInt("Coin", 0), damage.keepBackup ? 500 : 0);
    // The game carries on with a sound file.
    store->setInt("Coin", 600);
    store.reset();
    store = openSave();
    EXPECT_EQ(store->getInt("Coin", 0), 600);
    EXPECT_TRUE(store->notice().empty());
  }
}

TEST_F(StoreTest, EachDamagedFileKeepsItsOwnName) {
  for (int round = 1; round <= 2; ++round) {
    openSave().reset();
    std::ofstream(save, std::ios::binary | std::ios::trunc) << "damage number " << round;
    auto store = openSave();
    // The second round must not overwrite the file set aside in the first; the bytes of both are
    // compared at the end.
    EXPECT_EQ(store->setAsidePath(), save + ".damaged-" + std::to_string(round));
  }
  EXPECT_EQ(contents(save + ".damaged-1"), "damage number 1");
  EXPECT_EQ(contents(save + ".damaged-2"), "damage number 2");
}

TEST_F(StoreTest, AnotherProcessWriteIsSeenWithinASecond) {
  auto store = openSave();
  store->setInt("interval_6", 2);
  store->setInt("mine", 1);
  store->commit();
  // Written just now and not yet committed: the other process's value must not replace it.
  store->setInt("mine", 2);

  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // A plain SQLite connection, since a second Store would be refused while the parent holds the
    // save. The child must not unwind into its inherited copy of the store, because closing that
    // would write the pending value of "mine".
    sqlite3* db = nullptr;
    sqlite3_open(save.c_str(), &db);
    sqlite3_busy_timeout(db, 1000);
    const int rc =
        sqlite3_exec(db,
                     "INSERT OR REPLACE INTO entries VALUES ('interval_6', 'int', 5), ('mine', 'int', 9),"
                     " ('banner_control', 'int', 0), ('fail', 'text', 1)",
                     nullptr, nullptr, nullptr);
    sqlite3_close(db);
    ::_exit(rc == SQLITE_OK ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  const auto written = std::chrono::steady_clock::now();
  // The loop gives up after two seconds, but the check below allows only one, so a late update is
  // reported as a failure and cannot hang the test.
  while (store->getInt("interval_6", 0) != 5 &&
         std::chrono::steady_clock::now() - written < std::chrono::seconds(2)) {
    std::this_thread::sleep_for(std::chrono::milliseconds(16));  // one frame
    // Stops as soon as the other process's 9 replaces the pending 2; the last check then fails.
    if (store->getInt("mine", 0) != 2) break;
    store->commit();
  }
  EXPECT_LT(std::chrono::steady_clock::now() - written, std::chrono::seconds(1));
  EXPECT_EQ(store->getInt("interval_6", 0), 5);
  EXPECT_EQ(store->getInt("banner_control", 1), 0);
  EXPECT_EQ(store->getInt("fail", 1), 1) << "text where an int is expected reads as the default";
  EXPECT_EQ(store->getInt("mine", 0), 2);
}

TEST_F(StoreTest, AFailedWriteIsLoggedOnceAndTriedAgain) {
  auto store = openSave();
  std::vector<std::string> errors;
  log::setSink([&](log::Level level, std::string_view line) {
    if (level == log::Level::Error) errors.emplace_back(line);
  });

  // Another program holds the write lock for a while.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(save.c_str(), &other), SQLITE_OK);
  // IMMEDIATE takes the write lock at once, where a plain BEGIN would wait for the first write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store->setInt("Coin", 10);
  store->setInt("Zuan", 20);
  for (int frame = 0; frame < 5; ++frame) store->commit();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(store->hasPending());
  EXPECT_EQ(store->getInt("Coin", 0), 10) << "reads still see what the game wrote";

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Nothing is set again here: the values kept from the failed commits must go through by
  // themselves.
  store->commit();
  EXPECT_FALSE(store->hasPending());
  EXPECT_EQ(errors.size(), 1u);
  store.reset();
  store = openSave();
  // A lost value would read as 0, so 10 + 20 = 30 shows that both reached the file.
  EXPECT_EQ(store->getInt("Coin", 0) + store->getInt("Zuan", 0), 30);
}

}  // namespace
}  // namespace engine
