/*
 * Drives the reading of a picture ahead of its use. A hook that runs on the reading thread lets a
 * test note, hold up or break that read, and `load` then shows what came of it. The fixture writes
 * a small picture into its own folder and takes the hook away at the end, as the hook is static
 * and would otherwise outlast the locals that some hooks refer to.
 */
#include <pthread.h>

#include <atomic>
#include <future>
#include <thread>

#include "Engine/Core/Files.h"
#include "Engine/Render/Texture.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogRecord.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

constexpr const char* Picture = "ahead.png";
// Reached only when the read ahead does not do what it should.
constexpr auto LongWait = std::chrono::seconds(20);

// While it lives, a thread's stack is to be larger than the address space, and so no thread starts.
class ThreadsThatCannotStart {
public:
    // Changes the defaults of the whole process, which apply to threads started without attributes
    // of their own; they are kept in `usual` first, so that the destructor can put them back.
    ThreadsThatCannotStart() {
        pthread_getattr_default_np(&usual);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        // 2^50 bytes are 1 PiB, beyond the 128 TiB that a 64-bit process usually has, so that the
        // stack cannot be mapped.
        pthread_attr_setstacksize(&huge, std::size_t(1) << 50);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~ThreadsThatCannotStart() {
        pthread_setattr_default_np(&usual);
        pthread_attr_destroy(&usual);
    }

private:
    pthread_attr_t usual;
};

}  // namespace

class ReadAhead : public EngineTest {
protected:
    ReadAhead() {
        Files::setSearchPaths({resources.path});
        Image(8, 8).saveAsPng(resources / Picture);
    }
    ~ReadAhead() override { Texture::setReadAheadHook(nullptr); }

    TempFolder resources;
};

TEST_F(ReadAhead, ThePictureIsReadOnAThreadOfItsOwn) {
    // A default id stands for no thread, which tells a hook that did not run from one that ran on
    // this thread.
    std::thread::id reader;
    Texture::setReadAheadHook([&](const std::string&) { reader = std::this_thread::get_id(); });
    const auto holder = Texture::readAhead(Picture);
    ASSERT_NE(Texture::load(Picture), nullptr);
    EXPECT_NE(reader, std::thread::id()) << "the read ahead was not taken";
    EXPECT_NE(reader, std::this_thread::get_id());
}

// As when the player leaves the loading overlay before the help's picture is read.
TEST_F(ReadAhead, ItsHolderGoesMidReadWithoutWaitingForTheRead) {
    // Shared with the reading thread, which may outlive the test.
    const auto started = std::make_shared<std::promise<void>>();
    // Becomes true if the hook waits its full time, as it would if `reset` waited for the read:
    // the release comes only after it.
    const auto waitedOut = std::make_shared<std::atomic<bool>>(false);
    std::promise<void> release;
    // Captured by value, and as a shared future, since a `std::function` has to be copyable. If
    // the test stops early, the destroyed promise also wakes the hook.
    Texture::setReadAheadHook([=, released = release.get_future().share()](const std::string&) {
        started->set_value();
        *waitedOut = released.wait_for(LongWait) == std::future_status::timeout;
    });
    auto holder = Texture::readAhead(Picture);
    // The holder has to go while the hook is running, or the test would show nothing about a read
    // under way.
    ASSERT_EQ(started->get_future().wait_for(LongWait), std::future_status::ready);
    holder.reset();
    EXPECT_FALSE(*waitedOut) << "the holder waited for the read to end";
    release.set_value();
}

TEST_F(ReadAhead, AReadAheadThatFailsLeavesThePictureToBeReadInPlaceWithADiagnostic) {
    const struct {
        const char* name;
        std::function<std::shared_ptr<const void>()> readAhead;
        bool isStarted;  // and so held, until its `load`
    } failures[] = {
        {"no thread can start",
         [] {
             // Lives until the return value is made, so that threads can start again by the time
             // of `load`.
             const ThreadsThatCannotStart noThreads;
             return Texture::readAhead(Picture);
         },
         false},
        {"the read throws",
         [] {
             Texture::setReadAheadHook([](const std::string&) { throw std::runtime_error("out of memory"); });
             return Texture::readAhead(Picture);
         },
         true},
        {"the read throws what is no exception",
         [] {
             // An int is missed by a handler for `std::exception`, and an exception that leaves a
             // thread's function ends the process.
             Texture::setReadAheadHook([](const std::string&) { throw 42; });
             return Texture::readAhead(Picture);
         },
         true},
    };
    for (const auto& [name, readAhead, isStarted] : failures) {
        SCOPED_TRACE(name);
        LogRecord log;
        const auto holder = readAhead();
        EXPECT_EQ(holder != nullptr, isStarted);
        EXPECT_EQ(Texture::isReadAhead(Picture), isStarted);
        EXPECT_NE(Texture::load(Picture), nullptr);
        EXPECT_THAT(log.diagnostics, Contains(HasSubstr(Picture)));
        EXPECT_THAT(log.errors, IsEmpty());
    }
}
