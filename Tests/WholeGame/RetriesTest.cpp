#include "Classes/Game/Scenes/GameScene.h"
#include "Tests/Support/FrontEndTest.h"

extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

class Retries : public FrontEndTest {
protected:
    // Gives the bytes in use on the last result screen.
    std::size_t dieAndRetry(int times) {
        std::size_t bytes = 0;
        for (int death = 0; death < times && !HasFailure(); ++death) {
            EXPECT_TRUE(play({}));
            EXPECT_TRUE(runUntilScreen(SceneTags::EndingTag, 2));
            forgetCallsAndSounds();
            bytes = __sanitizer_get_current_allocated_bytes();
            tapPicture("ending_btn_retry_jp.png");
            EXPECT_TRUE(runUntilScreen(SceneTags::GameTag, 1));
        }
        return bytes;
    }
};

// The leak check at exit would miss what piles up in a cache or a list that is still reachable.
TEST_F(Retries, AHundredOfThemDoNotRaiseMemory) {
    show(GameScene::createScene(Normal, 1));
    const std::size_t before = dieAndRetry(3);
    EXPECT_LE(dieAndRetry(100), before + 1024);
}
