/*
 * Checks a key-value store that gathers the writes of a turn and commits them to an SQLite file
 * when the turn ends. Reads through the store see a change at once, while a second connection to
 * the same file shows what has really been committed. Restarting the engine tells what was saved
 * from what was merely held in memory. The later tests make the file full, locked or corrupt and
 * check that saved texts are not lost.
 */
#include "engine/runtime/store.h"

#include "engine/runtime/database.h"
#include "engine/runtime/files.h"
#include "tests/support/engine_test.h"

#include <csignal>
#include <sys/resource.h>

namespace {

using namespace engine;

class store_test : public engine_test {
protected:
    static store& saves() { return store::getInstance(); }
    static std::string get(const std::string& in_name) {
        // The store answers a missing key with a null pointer; the word "nothing" lets the tests
        // compare plain strings.
        const std::string* const value = saves().get(in_name, "k");
        return value ? *value : "nothing";
    }
    static std::int64_t rows_on_disk() {
        // Opens a connection of its own, so writes that the store has not committed yet are not
        // counted.
        return database(data_path("saves.db")).integer("SELECT count(*) FROM store", {});
    }
};

// While it exists, no file can grow past the given size.
class full_disk {
public:
    explicit full_disk(rlim_t in_size) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Just the soft limit is lowered. The hard one is kept, since a process without privileges
        // could not raise it again in the destructor.
        const rlimit limit{in_size, before_.rlim_max};
        // By default this signal ends the process when a write passes the limit; ignored, it lets
        // the write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~full_disk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

TEST_F(store_test, the_writes_of_a_turn_reach_the_file_together_at_its_end) {
    EXPECT_TRUE(saves().put("price", "k", "paid"));
    // The quote and the SQL in this text must come back unchanged, which they would not if values
    // were pasted into statements.
    EXPECT_TRUE(saves().put("goods", "k", "'); DROP TABLE store; --"));
    EXPECT_EQ(get("price"), "paid");
    EXPECT_EQ(rows_on_disk(), 0);
    turn();
    EXPECT_EQ(rows_on_disk(), 2);
    restart_engine();
    EXPECT_EQ(get("goods"), "'); DROP TABLE store; --");

    // An erased text leaves the file in the commit of its turn, and a name lists only the keys it still holds.
    saves().put("list", "2", "b");
    saves().put("list", "1", "a");
    saves().put("lists", "1", "other");
    turn();
    EXPECT_TRUE(saves().erase("price", "k"));
    EXPECT_TRUE(saves().erase("list", "1"));
    // Both erased rows are still in the file: two from before and three new ones. The commit then
    // leaves goods, list 2 and lists 1.
    EXPECT_EQ(rows_on_disk(), 5);
    turn();
    EXPECT_EQ(rows_on_disk(), 3);
    restart_engine();
    EXPECT_EQ(get("price"), "nothing");
    EXPECT_EQ(saves().keys("list"), std::vector<std::string>{"2"});
}

// A removal that may be done twice waits: it goes with the next commit that writes anything else, or in one of its
// own once enough of them or enough time have gathered. A program killed before then finds the texts again.
TEST_F(store_test, a_later_removal_leaves_readers_at_once_and_the_file_with_a_later_commit) {
    for (int key = 0; key < 3; ++key) saves().put("outbox", std::to_string(key), "report");
    turn();
    ASSERT_EQ(rows_on_disk(), 3);

    EXPECT_TRUE(saves().erase_later("outbox", "0"));
    EXPECT_EQ(saves().keys("outbox"), (std::vector<std::string>{"1", "2"}));
    turn();
    EXPECT_EQ(rows_on_disk(), 3) << "no commit of its own yet";
    // Stands in for a kill: the removal that was never committed is forgotten, and the row in the
    // file counts again.
    saves().drop_waiting();
    EXPECT_EQ(saves().keys("outbox"), (std::vector<std::string>{"0", "1", "2"})) << "a kill brings it back";

    saves().erase_later("outbox", "0");
    saves().put("price", "k", "paid");
    turn();
    // One row left and one came, so the number stays at 3; without the removal it would be 4.
    EXPECT_EQ(rows_on_disk(), 3) << "it went with the next write";
    saves().erase_later("outbox", "1");
    run(store::LATER_MS / 1000 + 0.1);
    EXPECT_EQ(rows_on_disk(), 2) << "and after a while on its own";

    for (std::size_t key = 0; key < store::LATER_LIMIT; ++key) saves().put("many", std::to_string(key), "report");
    turn();
    // The number of removals reaches the limit exactly, so the commit must come in this turn
    // without waiting for LATER_MS.
    for (std::size_t key = 0; key < store::LATER_LIMIT; ++key) saves().erase_later("many", std::to_string(key));
    turn();
    EXPECT_EQ(rows_on_disk(), 2) << "enough of them commit at once";

    // A text written again after its removal stays, and a clean end writes what waits.
    saves().erase_later("outbox", "2");
    // The new text has to cancel the waiting removal, or the next commit would delete what was
    // just written.
    saves().put("outbox", "2", "again");
    saves().erase_later("price", "k");
    restart_engine();
    EXPECT_EQ(get("price"), "nothing");
    EXPECT_EQ(*saves().get("outbox", "2"), "again");
}

TEST_F(store_test, a_full_disk_loses_nothing_saved_and_the_rest_follows_when_there_is_room) {
    int failures = 0;
    saves().add_event_listener(store::COMMIT_FAILED, owner(), [&] { ++failures; });
    saves().put("old", "k", "safe");
    turn();
    {
        // The limit of 64 KiB leaves no room for the 200000 bytes below, so the commit of this
        // turn fails as a whole.
        const full_disk full(64 * 1024);
        saves().put("old", "k", "newer");
        saves().put("big", "k", std::string(200000, 'x'));
        run(3);
        // While commits fail, put answers false but still keeps the text; it is one of the three
        // rows found once there is room.
        EXPECT_FALSE(saves().put("late", "k", "too"));
        // The old text is untouched in the file, because the smaller write was in the same failed
        // commit as the big one.
        EXPECT_EQ(database(data_path("saves.db")).run("SELECT value FROM store"), std::vector<database::row>{{"safe"}});
    }
    // Three seconds of a full disk are reported as one failure, not as one for each attempt.
    EXPECT_EQ(failures, 1);
    run(1.1);
    EXPECT_EQ(rows_on_disk(), 3);
    // A failed write is no sign of corruption, so the file must not have been moved aside.
    EXPECT_FALSE(file_exists(data_path("saves.db.damaged-1")));
}

TEST_F(store_test, a_locked_file_stays_and_opens_once_it_is_free) {
    saves().put("gold", "k", "5");
    restart_engine();
    {
        database other(data_path("saves.db"));
        other.run("PRAGMA locking_mode = EXCLUSIVE");
        other.run("BEGIN EXCLUSIVE");
        // A lock held by someone else makes opening fail for now; treating it as damage would
        // throw away a good file.
        EXPECT_FALSE(saves().open());
    }
    EXPECT_TRUE(saves().open());
    EXPECT_EQ(get("gold"), "5");
}

TEST_F(store_test, a_corrupt_file_is_moved_aside_whole) {
    saves().put("gold", "k", std::string(20000, 'g'));
    restart_engine();
    std::string torn = *read_file(data_path("saves.db"));
    // The first 4096 bytes stay intact, so the file still begins like a database and the damage
    // lies further in. The second case is no database from its first byte.
    torn.replace(4096, 8192, 8192, '\xAA');
    int number = 0;
    for (const std::string& damaged : {torn, std::string(5000, 'x')}) {
        write_file(data_path("saves.db"), damaged);
        EXPECT_EQ(get("gold"), "nothing");
        // Each damaged file is kept byte for byte under the next free number, and an empty store
        // takes its place.
        EXPECT_EQ(read_file(data_path("saves.db.damaged-" + std::to_string(++number))), damaged);
        EXPECT_TRUE(saves().put("ruby", "k", "1"));
        restart_engine();
    }
    EXPECT_EQ(get("ruby"), "1");
}

} // namespace
