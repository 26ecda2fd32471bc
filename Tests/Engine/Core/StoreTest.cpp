#include "Engine/Core/Store.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Engine/Core/Files.h"
#include "Tests/Support/LogRecord.h"
#include "Tests/Support/TempFolder.h"

using namespace engine;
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
