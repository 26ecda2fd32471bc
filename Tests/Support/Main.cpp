#include <gmock/gmock.h>

#include <cstdio>

#include "Engine/Core/Device.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Store.h"

namespace {

using namespace engine;

// Every test starts as a fresh install on the usual phone, with the same luck.
class FreshInstall : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        device = {};
        Store::shared() = {};
        Random::seed(1);
        Files::setResourceRoot(QUILLMOOR_ROOT "/Resources");
        Files::setSearchPaths({"data", "fonts", "images", "sounds"});
    }
};

void failOnError(const Log::Line& line) {
    if (line.level == Log::Level::Error) {
        ADD_FAILURE() << "logged error: " << line.text;
    } else {
        std::fprintf(stderr, "%s\n", line.text.c_str());
    }
}

}  // namespace

// Where there is a DISPLAY, SDL looks for the desktop's message bus, whose library leaks a little.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

// The sanitizer guesses the size of the graphics driver's thread-local storage from its address. Now and then
// it guesses wrong, and the leak check at exit crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshInstall);
    Log::redirect(failOnError);
    return RUN_ALL_TESTS();
}
