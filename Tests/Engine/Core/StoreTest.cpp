#include "Engine/Core/Store.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <functional>
#include <thread>
#include <tuple>

#include "Engine/Core/Files.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StoreFile : public testing::Test {
protected:
    void save(const std::string& key, Value value) {
        Store store(file);
        store.set(key, std::move(value));
        ASSERT_TRUE(store.flush());
    }

    Value saved(const std::string& key) { return Store(file).get(key, -1); }

    const TempFolder folder;
    const Files::Path file = folder / "not/yet/there/progress.json";
};

// While it lives, a write fails part of the way through.
class FullDisk {
public:
    FullDisk() : oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit fewBytes{8, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &fewBytes);
    }
    ~FullDisk() {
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
                  if (end >= 0) close(end);
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
              }
          }) {}
    ~EmptyPipeWriter() {
        isDone = true;
        writer.join();
    }

private:
    std::atomic<bool> isDone = false;
    std::thread writer;
};

// Counts up under two keys that lie far apart in the file, and reports every count that it has flushed.
[[noreturn]] void keepCounting(const Files::Path& file, int reports) {
    Store store(file);
    for (int count = store.get("first", 0).asInt() + 1;; ++count) {
        store.set("first", count);
        store.set("last", count);
        if (!store.flush() || write(reports, &count, sizeof count) != sizeof count) _exit(1);
    }
}

// Returns the last count that the writer reported.
int killWriterAfter(const Files::Path& file, useconds_t delay) {
    int reports[2];
    if (pipe(reports) != 0) throw std::runtime_error("no pipe");
    const pid_t writer = fork();
    if (writer < 0) throw std::runtime_error("no process");
    if (writer == 0) keepCounting(file, reports[1]);
    close(reports[1]);

    int count = -1;
    const auto readReport = [&] { return read(reports[0], &count, sizeof count) > 0; };
    EXPECT_TRUE(readReport());
    usleep(delay);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    while (readReport()) continue;
    close(reports[0]);
    return count;
}

}  // namespace

TEST_F(StoreFile, ValuesOfEveryKindComeBackAtTheNextLaunch) {
    const std::string awkward = "\"風\"\\\n";
    save("sound", false);
    save("tries", INT_MAX);
    save("reach", 0.1f);
    save(awkward, awkward);

    EXPECT_FALSE(saved("sound").asBool());
    EXPECT_EQ(saved("tries").asInt(), INT_MAX);
    EXPECT_EQ(saved("reach").asFloat(), 0.1f);
    EXPECT_EQ(saved(awkward).asString(), awkward);
    EXPECT_EQ(saved("never set").asInt(), -1);
}

TEST_F(StoreFile, FailedWriteIsAnErrorAndLeavesTheOldFileWhole) {
    save("tries", 1);
    Store store(file);
    store.set("tries", 2);
    const LogRecord log;

    const bool isFlushed = (FullDisk(), store.flush());
    EXPECT_FALSE(isFlushed);
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("cannot write " + file.string())));
    EXPECT_EQ(saved("tries").asInt(), 1);

    EXPECT_TRUE(store.flush());
    EXPECT_EQ(saved("tries").asInt(), 2);
}

TEST_F(StoreFile, EachDamagedFileIsSetAsideAndTheGameStartsAfresh) {
    const std::string damages[] = {"", R"({"tries": 3, "so)", "[3]", R"({"tries": 3, "a": null})",
                                   std::string(100'000, '[')};
    int number = 0;
    for (const std::string& damage : damages) {
        Files::write(file, damage);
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
        const int flushed = killWriterAfter(file, round * 37);

        const int count = saved("first").asInt();
        ASSERT_THAT(count, testing::AnyOf(flushed, flushed + 1));
        ASSERT_EQ(saved("last").asInt(), count);
    }
}

TEST_F(StoreFile, ANameThatLeadsToNoRegularFileIsNeitherReadNorReplaced) {
    const Files::Path pipe = folder / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const EmptyPipeWriter writer(pipe);
    const auto linkTo = [](Files::Path target) {
        return [target](const Files::Path& at) { std::filesystem::create_symlink(target, at); };
    };
    const std::tuple<const char*, std::function<void(const Files::Path&)>, const char*> cases[] = {
        {"pipe", [](const Files::Path&) {}, "is a named pipe"},
        {"link to a pipe", linkTo(pipe), "is a named pipe"},
        {"folder", [](const Files::Path& at) { std::filesystem::create_directory(at); }, "is a folder"},
        {"link to zeros", linkTo("/dev/zero"), "is a character device"},
    };
    for (const auto& [name, make, reason] : cases) {
        const Files::Path at = folder / name;
        make(at);
        const auto kind = std::filesystem::symlink_status(at).type();
        const LogRecord log;
        Store store(at);
        store.set("tries", 1);

        EXPECT_TRUE(store.flush());
        EXPECT_EQ(store.get("tries", 0).asInt(), 1);
        ASSERT_EQ(std::filesystem::symlink_status(at).type(), kind) << name;
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(at.string() + " " + reason),
                                                  HasSubstr("nothing is saved in this run"))));
        EXPECT_FALSE(std::filesystem::exists(at.string() + ".damaged-1")) << name;
    }
}

TEST_F(StoreFile, AFileTooLargeForProgressIsSetAsideUnreadButALinkToAFileIsRead) {
    const auto fileOf = [](std::size_t bytes) {
        const std::string start = R"({"tries": 3, "filling": ")", end = "\"}";
        return start + std::string(bytes - start.size() - end.size(), 'x') + end;
    };
    Files::write(folder / "largest", fileOf(Store::MaxFileBytes));
    std::filesystem::create_directories(file.parent_path());
    std::filesystem::create_symlink(folder / "largest", file);
    EXPECT_EQ(saved("tries").asInt(), 3);

    Files::write(file, fileOf(Store::MaxFileBytes + 1));
    const LogRecord log;
    EXPECT_EQ(saved("tries").asInt(), -1);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr(file.string() + " is larger than 1048576 bytes"),
                                              HasSubstr("kept as " + file.string() + ".damaged-1"))));
}

TEST_F(StoreFile, AValueTheFileCannotHoldIsRefusedAloneAndTheRestIsSaved) {
    save("reach", 0.5f);
    Store store(file);
    const LogRecord log;
    for (const Value& wrong : {Value(NAN), Value(-INFINITY), Value(double(INFINITY)), Value("\xC0\xAF")})
        EXPECT_FALSE(store.set("reach", wrong));
    EXPECT_FALSE(store.set("\xFF", 1));
    EXPECT_TRUE(store.set("tries", 2));
    EXPECT_TRUE(store.flush());

    EXPECT_THAT(log.errors, testing::Each(HasSubstr("keeps its old value")));
    EXPECT_THAT(log.errors,
                Contains(AllOf(HasSubstr("reach cannot be saved"), HasSubstr("nan is not a finite"))));
    EXPECT_EQ(log.errors.size(), 5u);
    EXPECT_EQ(saved("reach").asFloat(), 0.5f);
    EXPECT_EQ(saved("tries").asInt(), 2);
}
