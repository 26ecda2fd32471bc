/*
 * Checks that progress kept by Store lasts from launch to launch, whatever befalls its file. A new
 * Store on the same path stands for a launch: it reads the file and, unless opened for reading,
 * sets a damaged one aside and clears old temporaries; flush then saves. Helpers bring about the
 * trouble, such as a size limit, a killed writer, pipes, links and other users. The tests then
 * compare the values read back, the errors logged and the names left in the folder. Forked
 * children answer through pipes or exit codes, as they share no memory with the test.
 */
#include "Engine/Core/Store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <thread>
#include <tuple>
#include <utility>

#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Json.h"
#include "Tests/Support/FileSetUp.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/Process.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

namespace {

// A progress file of that many keys, each of that value, as JSON text.
std::string manyKeys(int count, std::string_view value) {
    std::string text = "{";
    for (int key = 0; key < count; ++key) text += format("\"key %05d\":%s,", key, std::string(value).c_str());
    // Puts the closing brace in place of the last comma, so count must be at least one. Two keys
    // of value 1 give {\"key 00000\":1,\"key 00001\":1}.
    text.back() = '}';
    return text;
}

// Gives each test a temporary folder of its own and a progress path in it. save and saved each
// open a new Store, so a value that passes from one to the other has gone through the file.
class StoreFile : public testing::Test {
protected:
    void save(const std::string& key, Value value) {
        Store store(file);
        store.set(key, std::move(value));
        ASSERT_TRUE(store.flush());
    }

    // Gives -1 for a key that the file does not hold. This is a full launch with all its effects:
    // it may log, set a damaged file aside or remove old temporaries.
    Value saved(const std::string& key) { return Store(file).get(key, -1); }

    const TempFolder folder;
    // None of these folders exists at first, so a first save has to make them. Tests that put
    // something there by other means create them beforehand.
    const Files::Path file = folder / "not/yet/there/progress.json";
};

// While it lives, a write fails part of the way through.
class FullDisk {
public:
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error instead, as it would on a full disk.
    FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        // Lowers the soft limit alone. An ordinary process may raise that again up to the hard
        // limit, but could not undo a lowered hard limit.
        const rlimit fewBytes{8, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    }
    ~FullDisk() {
        // The limit goes first, so that no write can meet the old handler while the limit is still
        // low.
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }

private:
    rlimit oldLimit;
    sighandler_t oldHandler;
};

// While it lives, it opens the pipe to write whenever someone waits to read it, and writes nothing. Whoever
// waited then reads the end of the pipe at once.
class EmptyPipeWriter {
public:
    explicit EmptyPipeWriter(const Files::Path& pipe)
        : writer([this, pipe] {
              while (!isDone) {
                  const int end = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);  // fails while no one reads
                  // Closing the only writing end is what gives the waiting reader its end of file.
                  if (end >= 0) close(end);
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~EmptyPipeWriter() {
        // Must come before the join, which would otherwise wait for a loop that never ends.
        isDone = true;
        writer.join();
    }

private:
    // Declared before the thread, since members are set up in this order and the thread reads the
    // flag as soon as it starts.
    std::atomic<bool> isDone = false;
    std::thread writer;
};

// Counts up under two keys that lie far apart in the file, and reports every count that it has flushed.
[[noreturn]] void keepCounting(const Files::Path& file, int reports) {
    Store store(file);
    // Goes on from the count that the last killed writer left in the file, so counts keep rising
    // from round to round.
    for (int count = store.get("first", 0).asInt() + 1;; ++count) {
        store.set("first", count);
        store.set("last", count);
        // The report follows the flush. A kill between the two leaves the file one count ahead of
        // the reports, and the test has to allow for that. _exit ends the child without running
        // the test program's own clean-up.
        if (!store.flush() || write(reports, &count, sizeof count) != sizeof count) _exit(1);
    }
}

// Returns the last count that the writer reported.
int killWriterAfter(const Files::Path& file, useconds_t delay) {
    int reports[2];
    if (pipe(reports) != 0) throw std::runtime_error("no pipe");
    const pid_t writer = fork();
    if (writer < 0) throw std::runtime_error("no process");
    // The child never comes back from this call, so it cannot run on into the rest of the tests.
    if (writer == 0) keepCounting(file, reports[1]);
    // While the parent held this end open, the last loop below would wait for ever instead of
    // meeting the end of the pipe.
    close(reports[1]);

    int count = -1;
    const auto readReport = [&] { return read(reports[0], &count, sizeof count) > 0; };
    // Waits for the first flush, so that the kill never comes before there is a count to compare
    // with.
    EXPECT_TRUE(readReport());
    usleep(delay);
    kill(writer, SIGKILL);
    // Once the writer is gone, the reports it had already sent are still in the pipe. The loop
    // below drains them, and count keeps the last.
    waitpid(writer, nullptr, 0);
    while (readReport()) continue;
    close(reports[0]);
    return count;
}

// Saves the store, and gives the name that its next save will first try for its temporary, from the name
// that this one took: the same, with the number after the last dash one higher.
std::string nextTemporaryName(const Store& store, const Files::Path& folder) {
    // The watch has to stand before the flush to see the temporary being made. IN_NONBLOCK lets
    // the read return at once, rather than wait, when nothing was made.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, folder.c_str(), IN_CREATE);
    EXPECT_TRUE(store.flush());
    // The events are read in place through a cast, so the buffer needs their alignment.
    alignas(inotify_event) char events[4096];
    const ssize_t length = read(watch, events, sizeof events);
    close(watch);
    for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        const std::string name = event->len ? event->name : "";
        // An event is followed by its name, padded to len bytes, so the next one begins after
        // both. The step comes before the test below, whose continue would otherwise look at the
        // same event for ever.
        at += sizeof(inotify_event) + event->len;
        if (!name.starts_with("progress.json.new-")) continue;
        const std::size_t dash = name.rfind('-');
        // A temporary named progress.json.new-812-3 gives progress.json.new-812-4. This holds only
        // while no other save in this process takes a number in between.
        return name.substr(0, dash + 1) + std::to_string(std::stoul(name.substr(dash + 1)) + 1);
    }
    ADD_FAILURE() << "the save made no temporary";
    return "";
}

// As if it had been left there two minutes ago.
void ageByTwoMinutes(const Files::Path& at) { makeOlder(at, std::chrono::minutes(2)); }

// Sorted.
std::vector<std::string> namesIn(const Files::Path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

}  // namespace

TEST_F(StoreFile, ValuesOfEveryKindComeBackAtTheNextLaunch) {
    // A quote, a backslash, a line break and a character of several bytes, which JSON has to
    // escape or carry through. It serves as key and as value, since both are written as strings.
    const std::string awkward = "\"風\"\\\n";
    save("sound", false);
    save("tries", INT_MAX);
    save("reach", 0.1f);
    save(awkward, awkward);

    EXPECT_FALSE(saved("sound").asBool());
    EXPECT_EQ(saved("tries").asInt(), INT_MAX);
    // Compared without a tolerance: the text must hold enough digits to give back the very same
    // float.
    EXPECT_EQ(saved("reach").asFloat(), 0.1f);
    EXPECT_EQ(saved(awkward).asString(), awkward);
    EXPECT_EQ(saved("never set").asInt(), -1);
}

TEST_F(StoreFile, FailedWriteIsAnErrorAndLeavesTheOldFileWhole) {
    save("tries", 1);
    Store store(file);
    store.set("tries", 2);
    const LogRecord log;

    // The unnamed FullDisk lives until the end of this whole expression, so the limit covers the
    // flush and is gone before the checks below, which may write more than eight bytes themselves.
    const bool isFlushed = (FullDisk(), store.flush());
    EXPECT_FALSE(isFlushed);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot write " + file.string())));
    EXPECT_EQ(saved("tries").asInt(), 1);

    // The failed flush has not lost the change: the same store saves it at the next try.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(saved("tries").asInt(), 2);
}

TEST_F(StoreFile, EachDamagedFileIsSetAsideAndTheGameStartsAfresh) {
    // An empty file, a text cut short, a list where an object belongs, nesting far too deep, and
    // one more oversized number than the parser accepts.
    const std::string damages[] = {"", R"({"tries": 3, "so)", "[3]", std::string(100'000, '['),
                                   manyKeys(MostNumbersTooLargeToParse + 1, "1e400")};
    int number = 0;
    for (const std::string& damage : damages) {
        Files::write(file, damage);
        // Files set aside earlier stay, so the number rises with each round: the list \"[3]\"
        // comes third and goes to .damaged-3.
        const std::string aside = file.string() + ".damaged-" + std::to_string(++number);
        const LogRecord log;

        Store store(file);
        EXPECT_EQ(store.get("tries", 0).asInt(), 0);
        EXPECT_TRUE(store.flush());
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(aside)));
        EXPECT_EQ(Files::read(aside), damage);
    }
}

TEST_F(StoreFile, WriterKilledInMidFlushLeavesTheOldValuesOrTheNew) {
    save("filling", std::string(4'000, 'x'));
    for (int round = 0; round < 100; ++round) {
        // The kill comes from 0 to 99 * 37 = 3663 microseconds after the first report, in order to
        // strike at different steps of a flush.
        const int flushed = killWriterAfter(file, round * 37);

        const int count = saved("first").asInt();
        // The second value is for a writer killed after its file was in place but before it had
        // reported it.
        ASSERT_THAT(count, testing::AnyOf(flushed, flushed + 1));
        // Both keys were set to the same count before each flush, so two different counts would
        // mean a file mixed from two saves.
        ASSERT_EQ(saved("last").asInt(), count);
    }
    // What a killed writer left is gone with the next launch once it has lain still; a running game's stays.
    const Files::Path running = Files::Path(file) += format(".new-%d-7", int(getpid()));
    Files::write(running, "");
    // Everything is aged, this game's own temporary too, so that age cannot be the reason why that
    // one stays.
    for (const auto& name : namesIn(file.parent_path())) ageByTwoMinutes(file.parent_path() / name);
    // The braces matter: with round ones this line would declare a new variable called file
    // instead of opening a store on the path.
    Store{file};
    EXPECT_THAT(namesIn(file.parent_path()), ElementsAre("progress.json", running.filename()));
}

TEST_F(StoreFile, TheLaunchRemovesOnlyTheTemporariesThatSavesOfEndedGamesLeft) {
    std::filesystem::create_directories(file.parent_path());
    const pid_t ended = endedGame();
    int hold[2];
    ASSERT_EQ(pipe(hold), 0);
    // A live process is needed whose number can stand in a temporary's name. The child does
    // nothing but wait on the pipe.
    const pid_t running = fork();
    if (running == 0) {
        // The child drops its own copy of the writing end. With that open, its read would never
        // see the end of the pipe, and the waitpid at the end of the test would hang.
        close(hold[1]);
        char any;
        _exit(read(hold[0], &any, 1) < 0);
    }
    const auto temporary = [&](pid_t pid, const char* rest = "-0") {
        return file.string() + format(".new-%d%s", int(pid), rest);
    };
    const auto regular = [](const Files::Path& at) { ASSERT_TRUE(Files::write(at, "{}")); };
    const auto old = [&](const Files::Path& at) { regular(at), ageByTwoMinutes(at); };
    using Make = std::function<void(const Files::Path&)>;
    // What it is, its path, how it is made, and whether the launch removes it. The first row has
    // everything that removal takes: an ended process, this file's exact name pattern, a regular
    // file and two minutes of age. The rows below it each depart from that in some way and must
    // stay. The one that wraps adds 2^32 to the number, which cut to 32 bits would be the ended
    // process again.
    const std::tuple<const char*, std::string, Make, bool> cases[] = {
        {"an ended game's", temporary(ended), old, true},
        {"an ended game's, written a moment ago", temporary(ended, "-1"), regular, false},
        {"an ended game's, written half a minute ago", temporary(ended, "-2"),
         [&](const Files::Path& at) { regular(at), makeOlder(at, std::chrono::seconds(30)); }, false},
        {"a running game's", temporary(running), old, false},
        {"this game's", temporary(getpid()), old, false},
        {"a folder", temporary(ended, "-3"),
         [](const Files::Path& at) { std::filesystem::create_directory(at), ageByTwoMinutes(at); }, false},
        {"a link", temporary(ended, "-4"),
         [&](const Files::Path& at) { std::filesystem::create_symlink(file, at), ageByTwoMinutes(at); },
         false},
        {"a copy", temporary(ended, "-0 (copy)"), old, false},
        {"a backup", temporary(ended, "-0.bak"), old, false},
        {"more after the number", temporary(ended, "-1x"), old, false},
        {"no number", temporary(ended, "-"), old, false},
        {"a sign", file.string() + format(".new-+%d-6", int(ended)), old, false},
        {"a space", file.string() + format(".new- %d-6", int(ended)), old, false},
        {"a leading zero", file.string() + format(".new-0%d-6", int(ended)), old, false},
        {"a process that wraps", file.string() + format(".new-%lld-6", (1ll << 32) + ended), old, false},
        {"another file's", (folder / "not/yet/there/other.json").string() + format(".new-%d-0", int(ended)),
         old, false},
    };
    // All of them are made before the one launch, so they are judged side by side in the same
    // folder.
    for (const auto& [name, at, make, isRemoved] : cases) make(at);
    Store{file};
    for (const auto& [name, at, make, isRemoved] : cases)
        EXPECT_EQ(std::filesystem::symlink_status(at).type() == std::filesystem::file_type::not_found,
                  isRemoved)
            << name;
    // Ends the child: its read returns 0 at the end of the pipe, and it exits.
    close(hold[1]);
    waitpid(running, nullptr, 0);
    close(hold[0]);
}

// Each user's game leaves the other's alone, whichever launches.
TEST(StoreUsers, TheLaunchRemovesOnlyTheTemporariesOfItsOwnUser) {
    if (!mayActAsAnotherUser()) GTEST_SKIP() << "only the system's owner can make another user's files";
    const TempFolder saves;
    // Nobody needs to own the folder in order to make and remove names in it.
    ASSERT_EQ(chown(saves.path.c_str(), Nobody, Nobody), 0);
    const Files::Path file = saves / "progress.json";
    const pid_t ended = endedGame();
    // Each user launches once, with one temporary of its own and one of the other's.
    for (const auto& [launcher, other] : {std::pair{geteuid(), Nobody}, {Nobody, geteuid()}}) {
        const auto leftBy = [&](uid_t user) {
            // The user's number ends the name, so the two files of a round differ in name although
            // both carry the same ended process.
            const Files::Path at = file.string() + format(".new-%d-%u", int(ended), user);
            EXPECT_TRUE(Files::write(at, "{}"));
            // Comes after the write, which makes the file as the test's own user.
            EXPECT_EQ(lchown(at.c_str(), user, user), 0);
            ageByTwoMinutes(at);
            return at;
        };
        const Files::Path own = leftBy(launcher), others = leftBy(other);
        const auto launch = [&] {
            Store{file};
            EXPECT_THAT(namesIn(saves.path), ElementsAre(others.filename())) << "launched by " << launcher;
        };
        if (launcher == Nobody) {
            EXPECT_TRUE(passesAsNobody(launch));
        } else {
            launch();
        }
        // The launch has left this one in place, and the next round expects to find a single name
        // again.
        std::filesystem::remove(others);
    }
}

TEST_F(StoreFile, ANameThatLeadsToNoRegularFileIsNeitherReadNorReplaced) {
    const SpecialFiles special(folder.path);
    // Opening a pipe to read normally waits for a writer. With this one at hand, a store that did
    // open the pipe would fail the checks below rather than hang the test.
    const EmptyPipeWriter writer(special.pipe.path);
    const auto linkTo = [&](const SpecialFiles::File& end) {
        const Files::Path link = folder / ("link to " + end.path.filename().string());
        std::filesystem::create_symlink(end.path, link);
        return SpecialFiles::File{link, end.kind};
    };
    for (const auto& [at, kind] :
         {special.pipe, linkTo(special.pipe), special.folder, linkTo(special.device)}) {
        const auto type = std::filesystem::symlink_status(at).type();
        const LogRecord log;
        Store store(at);
        store.set("tries", 1);

        EXPECT_FALSE(store.flush()) << at;
        // The value is still held in memory, so the game can go on without saving.
        EXPECT_EQ(store.get("tries", 0).asInt(), 1);
        ASSERT_EQ(std::filesystem::symlink_status(at).type(), type) << at;
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(at.string() + " is " + kind),
                                                  HasSubstr("nothing is saved in this run"))));
        // Something that is not a regular file is not a damaged one either, and is not renamed.
        EXPECT_FALSE(std::filesystem::exists(at.string() + ".damaged-1")) << at;
    }
    // A store without a path has nowhere to save to, and its flush says so.
    EXPECT_FALSE(Store().flush());
}

TEST_F(StoreFile, AFileTooLargeForProgressIsSetAsideUnreadButALinkToAFileIsRead) {
    const Files::Path largest = folder / "largest";
    // Fills up to an exact size. The start takes 25 bytes and the end 2, so a file of 1048576
    // bytes gets 1048549 letters between them.
    const auto fileOf = [](std::size_t bytes) {
        const std::string start = R"({"tries": 3, "filling": ")", end = "\"}";
        return start + std::string(bytes - start.size() - end.size(), 'x') + end;
    };
    Files::write(largest, fileOf(Store::MaxFileBytes));
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink(largest, file);
    EXPECT_EQ(saved("tries").asInt(), 3);

    // One byte more than the file that was just read in full.
    Files::write(largest, fileOf(Store::MaxFileBytes + 1));
    const LogRecord log;
    EXPECT_EQ(saved("tries").asInt(), -1);
    // The message names the link that was opened, while the file set aside keeps its place beside
    // the link's target.
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(file.string() + " is larger than 1048576 bytes"),
                                              HasSubstr("kept as " + largest.string() + ".damaged-1"))));
}

TEST_F(StoreFile, AValueTheFileCannotHoldIsRefusedAloneAndTheRestIsSaved) {
    save("reach", 0.5f);
    Store store(file);
    const LogRecord log;
    // Not a number, both infinities and a byte pair that is not valid UTF-8; JSON can hold none of
    // them.
    for (const Value& wrong : {Value(NAN), Value(-INFINITY), Value(double(INFINITY)), Value("\xC0\xAF")})
        EXPECT_FALSE(store.set("reach", wrong));
    EXPECT_FALSE(store.set("\xFF", 1));
    EXPECT_TRUE(store.set("tries", 2));
    EXPECT_TRUE(store.flush());

    EXPECT_THAT(log.errors, testing::Each(HasSubstr("keeps its old value")));
    EXPECT_THAT(log.errors,
                Contains(AllOf(HasSubstr("reach cannot be saved"), HasSubstr("nan is not a finite"))));
    // Four refused values and one refused key.
    EXPECT_EQ(log.errors.size(), 5u);
    // A refused set changes nothing, so the value from the first save is still there.
    EXPECT_EQ(saved("reach").asFloat(), 0.5f);
    EXPECT_EQ(saved("tries").asInt(), 2);
}

TEST_F(StoreFile, NoNameInTheFolderHoldsASaveUpOrLeadsItElsewhere) {
    using Make = std::function<void(const Files::Path&)>;
    const Files::Path elsewhere = folder / "elsewhere";
    int reader = -1;
    // What stands in the way, how it is made, and what the file elsewhere must hold afterwards,
    // where nullopt means that it must not exist.
    const std::tuple<const char*, Make, std::optional<std::string>> cases[] = {
        {"a named pipe",
         [&](const Files::Path& at) {
             makePipe(at);
             reader = open(at.c_str(), O_RDONLY | O_NONBLOCK);  // so that opening it to write does not wait
         },
         std::nullopt},
        {"a link to a file",
         [&](const Files::Path& at) {
             Files::write(elsewhere, "untouched");
             std::filesystem::create_symlink(elsewhere, at);
         },
         "untouched"},
        {"a link to nothing yet",
         [&](const Files::Path& at) { std::filesystem::create_symlink(elsewhere, at); }, std::nullopt},
    };
    for (const auto& [name, make, leftElsewhere] : cases) {
        const TempFolder saves;
        const Files::Path progress = saves / "progress.json";
        Store store(progress);
        store.set("tries", 3);
        // Stands where the next save's temporary would be made.
        const Files::Path planted = saves / nextTemporaryName(store, saves.path);
        make(planted);
        const auto kind = std::filesystem::symlink_status(planted).type();
        // Differs from the first save's 3, so the check below cannot pass on the old file.
        store.set("tries", 4);

        EXPECT_TRUE(store.flush()) << name;
        EXPECT_EQ(std::filesystem::symlink_status(progress).type(), std::filesystem::file_type::regular)
            << name;
        EXPECT_EQ(Store(progress).get("tries", 0), 4) << name;
        EXPECT_EQ(std::filesystem::symlink_status(planted).type(), kind) << name;
        // What was planted is still there, and the temporary that the save used in its stead is
        // gone.
        EXPECT_THAT(namesIn(saves.path), ElementsAre("progress.json", planted.filename())) << name;
        EXPECT_EQ(Files::read(elsewhere), leftElsewhere) << name;
        std::filesystem::remove(elsewhere);
        // Puts -1 back, so that the rounds without a pipe do not close a descriptor that is no
        // longer theirs.
        if (reader >= 0) close(std::exchange(reader, -1));
    }
}

TEST_F(StoreFile, ALinkStaysALinkAndTheFileThatItNamesIsSaved) {
    // middle is used by the last case alone, as the link between file and synced.
    const Files::Path synced = folder / "synced/progress.json", middle = folder / "middle";
    std::filesystem::create_directories(synced.parent_path());
    std::filesystem::create_directories(file.parent_path());
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a link", [&] { std::filesystem::create_symlink(synced, file); }},
        {"a link relative to its folder",
         [&] { std::filesystem::create_symlink("../../../synced/progress.json", file); }},
        {"a link to a link",
         [&] {
             std::filesystem::create_symlink("synced/progress.json", middle);
             std::filesystem::create_symlink(middle, file);
         }},
    };
    for (const auto& [name, make] : cases) {
        make();
        // The text of the link as written. Comparing it later shows that a save has not rewritten
        // a relative link as an absolute one.
        const Files::Path target = std::filesystem::read_symlink(file);
        // First with a file at the end of the link, then with none.
        for (const bool isThere : {true, false}) {
            std::filesystem::remove(synced);
            if (isThere) Files::write(synced, R"({"sound": false})");
            const LogRecord log;
            Store store(file);
            store.set("tries", 2);
            EXPECT_TRUE(store.flush()) << name;

            ASSERT_TRUE(std::filesystem::is_symlink(file)) << name;
            EXPECT_EQ(std::filesystem::read_symlink(file), target) << name;
            EXPECT_EQ(Store(synced).get("tries", 0), 2) << name;
            // An existing file holds false for sound, which the save must carry along. A new file
            // has no such key, so the default of true comes back.
            EXPECT_EQ(Store(synced).get("sound", true), !isThere) << name;
            // Looks in both folders, the target's and the link's, as a forgotten temporary could
            // lie in either.
            EXPECT_THAT(namesIn(synced.parent_path()), ElementsAre("progress.json")) << name;
            EXPECT_THAT(namesIn(file.parent_path()), ElementsAre("progress.json")) << name;
            // A link that leads nowhere yet is said once, and the save then makes the file that it names.
            if (isThere) {
                EXPECT_THAT(log.errors, testing::IsEmpty()) << name;
            } else {
                EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(file.string() + " leads to "),
                                                          HasSubstr("progress.json, which does not exist"))))
                    << name;
            }
        }
        std::filesystem::remove(file);
        // Does nothing in the first two cases, which make no middle link.
        std::filesystem::remove(middle);
    }
}

TEST_F(StoreFile, ADamagedFileIsSetAsideBesideWhatTheLinkNamesAndNeverOverAnotherName) {
    const Files::Path synced = folder / "synced/progress.json";
    std::filesystem::create_directories(synced.parent_path());
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink(synced, file);
    Files::write(synced, "[3]");
    // The first name is taken by a link that leads nowhere. A check that follows links would call
    // it free, and the rename would then replace it; the file has to go to number 2.
    const Files::Path taken = synced.string() + ".damaged-1", aside = synced.string() + ".damaged-2";
    std::filesystem::create_symlink(folder / "nothing", taken);
    const LogRecord log;

    Store store(file);
    store.set("tries", 5);
    EXPECT_TRUE(store.flush());

    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(file.string() + " is damaged"),
                                              HasSubstr("kept as " + aside.string()))));
    EXPECT_EQ(Files::read(aside), "[3]");
    EXPECT_TRUE(std::filesystem::is_symlink(taken));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(Store(synced).get("tries", 0), 5);
}

// The next launch must read whatever is saved, or the progress would all be set aside then.
TEST_F(StoreFile, WhatIsSavedIsWhatTheNextLaunchReads) {
    // Each key takes 14 bytes, so the text has 70000 * 14 + 1 = 980001. One blank after each colon
    // would bring it to 1050001, above the limit of 1048576, so a save this large has to do
    // without such blanks.
    const std::string text = manyKeys(70'000, "1");
    ASSERT_LT(text.size(), Store::MaxFileBytes);
    Files::write(file, text);

    Store store(file);
    store.set("tries", 6);
    EXPECT_TRUE(store.flush());
    EXPECT_LE(std::filesystem::file_size(file), Store::MaxFileBytes);
    EXPECT_EQ(saved("tries").asInt(), 6);
    EXPECT_EQ(saved("key 69999").asInt(), 1);

    const std::string before = Files::read(file).value();
    const LogRecord log;
    // The value alone is as long as the whole file may be, so with its key and quotes the text is
    // too long. The save must fail then and there and leave the old file in place.
    store.set("filling", std::string(Store::MaxFileBytes, 'x'));
    EXPECT_FALSE(store.flush());
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot write " + file.string())));
    EXPECT_EQ(Files::read(file), before);
}

TEST_F(StoreFile, WholeNumbersComeBackAsWrittenWithinSixtyFourBits) {
    // The first does not fit an int and the second, 2^53 + 1, has no exact double. The others are
    // the ends of the signed and unsigned ranges, -2^63 and 2^64 - 1.
    const std::pair<const char*, const char*> numbers[] = {
        {"above 2^31", "3000000000"},
        {"above 2^53", "9007199254740993"},
        {"least", "-9223372036854775808"},
        {"most", "18446744073709551615"},
    };
    std::string text = R"({"tries": 1)";
    for (const auto& [key, digits] : numbers) text += format(R"(, "%s": %s)", key, digits);
    Files::write(file, text + "}");
    Store store(file);
    // Another key changes, so the file is written anew while the numbers go through untouched.
    store.set("tries", 2);
    EXPECT_TRUE(store.flush());
    for (const auto& [key, digits] : numbers)
        EXPECT_THAT(Files::read(file).value(), HasSubstr(format(R"("%s": %s,)", key, digits)));
    EXPECT_EQ(saved("above 2^31").asDouble(), 3e9);

    // One that the game sets anew is written as it is set.
    store.set("most", 5);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(saved("most").asInt(), 5);

    // Nor does the file grow with each save, up past what the next launch reads.
    text = manyKeys(45'000, "3000000000");
    // Each key takes 23 bytes, 45000 * 23 + 1 = 1035001 in all. That leaves less than one byte a
    // key below the limit, so writing the numbers as 3000000000.0 would go over it.
    ASSERT_LT(text.size(), Store::MaxFileBytes);
    Files::write(file, text);
    Store large(file);
    large.set("tries", 6);
    EXPECT_TRUE(large.flush());
    EXPECT_EQ(saved("tries").asInt(), 6);
}

// One line for each key, which keeps its last value or, where that does not belong, is dropped.
TEST_F(StoreFile, AValueThatDoesNotBelongOrARepeatedKeyCostsOnlyThatKey) {
    // What it is, the text, and the errors in their order. In each row sound must read as false
    // and tries as 3. The bound lies at about 1.798e308, so -1.8e308 is only just beyond it. In
    // the row of repeated keys, a ends with a null and is therefore dropped although its first
    // value was good, and tries stands there three times but is named once.
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"a null, a list and an object",
         R"({"a": null, "b": [1], "c": {"d": 1}, "sound": false, "tries": 3})",
         {": a held null", ": b held a list", ": c held an object"}},
        {"a single null", R"({"sound": false, "a": null, "tries": 3})", {": a held null"}},
        {"numbers beyond a double",
         R"({"a": 1e400, "sound": false, "b": -1.8e308, "tries": 3})",
         {": a held a number larger than the game can hold; it is dropped", ": b held a number larger"}},
        {"numbers beyond a double with a signed exponent",
         R"({"a": 1e+400, "b": -1E+400, "sound": false, "c": 0.5e+400, "tries": 3})",
         {": a held a number larger", ": b held a number larger", ": c held a number larger"}},
        {"repeated keys",
         R"({"tries": 1, "a": 2, "sound": false, "a": null, "tries": 3, "tries": 3})",
         {": a is there more than once; its last value is kept", ": a held null",
          ": tries is there more than once"}},
        {"a repeated key alone",
         R"({"tries": 1, "sound": false, "tries": 3})",
         {": tries is there more than once; its last value is kept"}},
    };
    for (const auto& [name, text, lines] : cases) {
        Files::write(file, text);
        const LogRecord log;
        Store store(file);
        EXPECT_EQ(store.get("tries", 0), 3) << name;
        EXPECT_EQ(store.get("sound", true), false) << name;
        // The default of 7 comes back for a key that was dropped or was never there.
        for (const char* key : {"a", "b", "c"}) EXPECT_EQ(store.get(key, 7), 7) << name << ": " << key;
        std::vector<testing::Matcher<std::string>> each;
        for (const std::string& line : lines) each.push_back(HasSubstr(file.string() + line));
        EXPECT_THAT(log.errors, ElementsAreArray(each)) << name;
        // One bad key does not make the whole file a damaged one.
        EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1")) << name;

        // What is left is saved at once, so that the next launch has nothing to say.
        const LogRecord next;
        EXPECT_EQ(saved("tries").asInt(), 3) << name;
        EXPECT_THAT(next.errors, testing::IsEmpty()) << name;
    }
    // A number that is no larger than a double holds, however it is written, reads as its value, and a text
    // as it is.
    Files::write(file, R"({"tries": 0e400, "least": -1e-400, "name": "\"1e400"})");
    // Zero times any power of ten is zero, and -1e-400 is too small for a double and becomes a
    // zero, so the size of the exponent alone must not get a number dropped.
    EXPECT_EQ(saved("tries"), 0.0);
    EXPECT_EQ(saved("least"), 0.0);
    // The text holds an escaped quote right before 1e400. A scan that took this quote for the end
    // of the string would see an oversized number there.
    EXPECT_EQ(Store(file).get("name", ""), "\"1e400");
}

TEST_F(StoreFile, AStoreThatOnlyReadsMovesAndRemovesNothing) {
    Files::write(file, "[3]");
    // Of an ended process and two minutes old, so an ordinary launch would remove it.
    const Files::Path left = file.string() + format(".new-%d-0", int(endedGame()));
    Files::write(left, "{}");
    ageByTwoMinutes(left);
    const LogRecord log;

    Store store(file, Store::Access::Reading);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(file.string() + " is damaged"),
                                              HasSubstr("leaves it as it is"))));
    // Both names are still there, and no .damaged- one has joined them.
    EXPECT_THAT(namesIn(file.parent_path()), ElementsAre("progress.json", left.filename()));
    EXPECT_EQ(Files::read(file), "[3]");
}

// Those that would run a program as its owner are not carried onto what the game writes.
TEST_F(StoreFile, TheFileKeepsItsPermissions) {
    // The mode before the save and after it. 07755 loses its set-user, set-group and sticky bits
    // and becomes 0755. 0444 lets no one write, yet the save goes through, because a new file
    // takes the old one's name and the old one is not written into.
    for (const auto& [mode, kept] :
         {std::pair{0600, 0600}, {0444, 0444}, {0640, 0640}, {0664, 0664}, {07755, 0755}}) {
        save("tries", 1);
        ASSERT_EQ(chmod(file.c_str(), mode), 0);
        save("tries", 2);

        struct stat status {};
        ASSERT_EQ(stat(file.c_str(), &status), 0);
        // The mask takes in the three special bits, so one that was carried over would show.
        EXPECT_EQ(status.st_mode & 07777, mode_t(kept)) << std::oct << mode;
        EXPECT_EQ(saved("tries").asInt(), 2);
        // The next round starts from a new file rather than from one with this round's mode.
        std::filesystem::remove(file);
    }
}

// A game run by the system's owner gives the file back to its owner. Any other user's cannot give it away,
// and saves all the same.
TEST(StoreUsers, TheFileKeepsItsOwnerWhereTheGameMayGiveIt) {
    if (!mayActAsAnotherUser()) GTEST_SKIP() << "only the system's owner can give a file away";
    const TempFolder saves;
    ASSERT_EQ(chown(saves.path.c_str(), Nobody, Nobody), 0);
    const Files::Path file = saves / "progress.json";
    // Who saves, who owns the file before, and who owns it after. The system's owner hands
    // Nobody's file back to Nobody. Nobody cannot give a file to another user, so the file that it
    // saves in place of the system's owner's becomes its own.
    for (const auto& [saver, owner, kept] :
         {std::tuple{geteuid(), Nobody, Nobody}, {Nobody, geteuid(), Nobody}}) {
        ASSERT_TRUE(Files::write(file, R"({"tries": 1})"));
        ASSERT_EQ(chown(file.c_str(), owner, owner), 0);
        // Lets everyone read, so that Nobody can load a file that belongs to the system's owner.
        ASSERT_EQ(chmod(file.c_str(), 0644), 0);
        const auto saveAndLook = [&] {
            Store store(file);
            store.set("tries", 2);
            EXPECT_TRUE(store.flush()) << "saved by " << saver;
            struct stat status {};
            ASSERT_EQ(stat(file.c_str(), &status), 0);
            EXPECT_EQ(std::pair(status.st_uid, status.st_gid), std::pair(kept, kept)) << "saved by " << saver;
            EXPECT_EQ(status.st_mode & 07777, 0644u);
            EXPECT_EQ(Store(file).get("tries", 0), 2);
        };
        if (saver == Nobody) {
            EXPECT_TRUE(passesAsNobody(saveAndLook));
        } else {
            saveAndLook();
        }
    }
}

// A player who is not the system's owner reads at the next launch what the game made at the last.
TEST(StoreUsers, ANewFileHasThePermissionsThatTheUmaskLeavesAndItsUserReadsIt) {
    if (!mayActAsAnotherUser()) GTEST_SKIP() << "only the system's owner can run as another user";
    const TempFolder saves;
    ASSERT_EQ(chown(saves.path.c_str(), Nobody, Nobody), 0);
    const Files::Path file = saves / "progress.json";
    // A new file asks for 0666 at most, and taking away 022 leaves 0644. The mask is set here so
    // that the result does not hang on the one that the tests were started with.
    const Umask usual(022);
    const auto saveAndLaunchAgain = [&] {
        Store store(file);
        store.set("tries", 2);
        ASSERT_TRUE(store.flush());
        EXPECT_EQ(permissionsOf(file), 0644u);
        const LogRecord log;
        EXPECT_EQ(Store(file).get("tries", 0), 2);
        EXPECT_THAT(log.errors, testing::IsEmpty());
    };
    EXPECT_TRUE(passesAsNobody(saveAndLaunchAgain));
}

// Were it to unwind instead, the rest of the tests would run there as that user.
TEST(AnotherUser, APartThatThrowsFailsThereAndEndsItsProcess) {
    if (!mayActAsAnotherUser()) GTEST_SKIP() << "only the system's owner can run as another user";
    // Stands guard on the stack below the call. If the exception unwound that far in the child,
    // the destructor would end the child with 0, which counts as a pass, and the check below would
    // fail. In the test's own process it does nothing.
    struct Unwound {
        ~Unwound() {
            if (getpid() != test) _exit(0);
        }
        // Taken before the call, in the test's own process, so that the destructor can tell a
        // child by its different number.
        const pid_t test = getpid();
    } const unwound;
    EXPECT_FALSE(passesAsNobody([] { throw std::runtime_error("no such file"); }));
}

TEST_F(StoreFile, WhatALinkLeadsToIsJudgedAtEachSave) {
    std::filesystem::create_directories(file.parent_path());
    const SpecialFiles special(folder.path);
    const Files::Path regular = folder / "regular";
    Files::write(regular, R"({"tries": 1})");
    std::filesystem::create_symlink(regular, file);
    // Opened while the link still leads to a regular file, so whatever is checked at the launch
    // finds nothing wrong.
    Store store(file);

    for (const auto& [end, kind] : {special.pipe, special.socket, special.folder}) {
        const auto type = std::filesystem::symlink_status(end).type();
        // Turns the link to a new end behind the open store's back, which only a look at the time
        // of the save can notice.
        std::filesystem::remove(file);
        std::filesystem::create_symlink(end, file);
        const LogRecord log;
        store.set("tries", 2);
        EXPECT_FALSE(store.flush()) << kind;
        EXPECT_THAT(log.errors,
                    ElementsAre(AllOf(HasSubstr("cannot write " + file.string()),
                                      HasSubstr(end.string() + " is " + kind), HasSubstr("left as it is"))));
        EXPECT_EQ(std::filesystem::symlink_status(end).type(), type) << kind;
        // The save replaced neither the end nor the link itself.
        EXPECT_TRUE(std::filesystem::is_symlink(file)) << kind;
    }
}

// Each is said once as the game starts, and saves say nothing more until it is mended.
TEST_F(StoreFile, WhatKeepsASaveFromBeingMadeIsSaidOnceAsItIs) {
    const Files::Path saves = folder / "saves", progress = saves / "progress.json",
                      nowhere = folder / "nowhere";
    const auto makeNowhere = [&] { std::filesystem::create_directory(nowhere); };
    // What it is, how the fault is made, what the message must hold, and how it is mended. In the
    // last two cases mending makes the missing folder, and the link that was there all along then
    // leads somewhere.
    const std::tuple<const char*, std::function<void()>, std::string, std::function<void()>> cases[] = {
        {"a file for the folder", [&] { Files::write(saves, "x"); },
         saves.string() + " is a regular file, not a folder",
         [&] { std::filesystem::remove(saves), std::filesystem::create_directory(saves); }},
        {"a folder that is a link to nothing", [&] { std::filesystem::create_symlink(nowhere, saves); },
         saves.string() + " is a link to " + nowhere.string() + ", which does not exist", makeNowhere},
        {"a link into a folder that does not exist",
         [&] {
             std::filesystem::create_directory(saves);
             std::filesystem::create_symlink(nowhere / "progress.json", progress);
         },
         "there is no folder " + nowhere.string(), makeNowhere},
    };
    for (const auto& [name, make, fault, mend] : cases) {
        make();
        const LogRecord log;
        Store store(progress);
        // Four saves fail, yet together with the launch they may log one line in all.
        for (int tries = 1; tries <= 4; ++tries) {
            store.set("tries", tries);
            EXPECT_FALSE(store.flush()) << name;
        }
        EXPECT_THAT(log.errors,
                    ElementsAre(AllOf(HasSubstr(progress.string() + " cannot be made"), HasSubstr(fault))))
            << name;

        mend();
        // The same store saves without being opened again, and its last value, 4, is the one that
        // reaches the file.
        EXPECT_TRUE(store.flush()) << name;
        EXPECT_EQ(Store(progress).get("tries", 0), 4) << name;
        EXPECT_EQ(log.errors.size(), 1u) << name;
        // Both go, whether file, folder or link, so that the next case can make its own fault
        // under the same names.
        std::filesystem::remove_all(saves);
        std::filesystem::remove_all(nowhere);
    }
}
