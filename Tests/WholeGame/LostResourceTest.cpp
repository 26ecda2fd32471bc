/*
 * Runs the game on a copy of its resources in which one file is gone or cut in half, shows one
 * screen after another and draws frames of each. The fixture's first base makes the copy and sets
 * it as the resource root, so it has to stay ahead of FrontEndTest in the list of bases. The test
 * passes when the tour reaches its end and at least one logged error names the damaged file.
 */
#include "Classes/App/Services/Worlds.h"
#include "Classes/Game/Boss/UI/BossScene.h"
#include "Classes/Game/Layers/Select/LoadingLayer.h"
#include "Classes/Game/Layers/SplashLayer.h"
#include "Classes/Game/Scenes/AllClearScene.h"
#include "Classes/Game/Scenes/EndingScene.h"
#include "Classes/Game/Scenes/GameScene.h"
#include "Classes/Game/Scenes/SelectScene.h"
#include "Classes/Game/Scenes/TitleScene.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Format.h"
#include "Engine/Render/DrawList.h"
#include "Tests/Support/FrontEndTest.h"
#include "Tests/Support/LogRecord.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Damage {
    fs::path file;
    bool isCutInHalf = false;  // else it is gone
};

// GoogleTest finds this by argument-dependent lookup and prints the file's name for a case,
// instead of the raw bytes of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.file.filename().string(); }

// A base of its own, so that the damage is done before the game is launched.
class DamagedInstall : public testing::WithParamInterface<Damage> {
protected:
    // The members are constructed before this body runs, so the folder exists by now. The file is
    // removed in both cases; a cut one is then written anew from the first half of the original's
    // bytes, so that 1001 bytes become 500.
    DamagedInstall() {
        const fs::path resources = QUILLMOOR_ROOT "/Resources";
        const auto& [file, isCutInHalf] = GetParam();
        fs::copy(resources, folder.path, fs::copy_options::recursive);
        fs::remove(folder / file);
        if (isCutInHalf) {
            const std::string bytes = Files::read(resources / file).value();
            Files::write(folder / file, bytes.substr(0, bytes.size() / 2));
        }
        Files::setResourceRoot(folder.path);
    }

    TempFolder folder;
    LogRecord log;
};

}  // namespace

// A button without its picture cannot be touched, so the tour opens each screen itself.
class LostResource : public DamagedInstall, public FrontEndTest {
protected:
    static void drawFrame() {
        DrawList list;
        mainLoop().render(list);
    }

    static void watch(float seconds) {
        constexpr float GlanceSeconds = 0.5f;
        for (; seconds > 0; seconds -= GlanceSeconds) {
            runFor(GlanceSeconds);
            drawFrame();
        }
    }

    static void visitTitle() {
        watch(1);
        runningScreen<TitleScene>(SceneTags::TitleTag)->startAnimation();
        watch(1);
    }

    static void visitMap(int stagesCleared, bool isUnlocking) {
        clearStagesUpTo(stagesCleared);
        show(SelectScene::createScene(Normal, isUnlocking));
        watch(4);
        // Without its stages' pictures there is no map, and the screen before it stays.
        auto* map = runningScreen<SelectScene>(SceneTags::SelectTag);
        if (!map || isUnlocking) return;
        map->stageTouched(1);
        watch(7);
    }

    // Calls the pause layer's restart directly, then plays the recording and draws on every 45th
    // tick. What play returns is not checked, as a run on damaged data need not go as recorded.
    static void pauseAndPlay(Scene* scene, const std::string& recording) {
        constexpr int TicksPerGlance = 45;
        show(scene);
        playScene()->pauseGame();
        drawFrame();
        playScene()->child<PauseLayer>(playScene()->getOverlayTags().pause)->restartTouched();
        play(recordedTouches(recording), [](int ticks) {
            if (ticks % TicksPerGlance == 0) drawFrame();
        });
        watch(2);
    }

    static void visitResults() {
        show(EndingScene::createScene(Normal, 1, false));
        runningScreen(SceneTags::EndingTag)->addChild(SplashLayer::createWithDelegate(nullptr));
        watch(1);
        show(EndingScene::createScene(Normal, lastStageOf(1), true));
        watch(1);
        show(AllClearScene::createScene());
        watch(43);
    }
};

TEST_P(LostResource, IsNamedInTheLogAndCrashesNoScreen) {
    visitTitle();
    visitMap(5, false);
    // After stage 1 the next stage is in the same world, after the last of world 1 it is in a new
    // one, and after StageCount there is none left.
    for (int stagesCleared : {1, lastStageOf(1), StageCount}) visitMap(stagesCleared, true);
    pauseAndPlay(GameScene::createScene(Normal, 11), "stage-11.touches");
    for (int boss = 1; boss <= WorldCount; ++boss)
        pauseAndPlay(BossScene::createScene(lastStageOf(boss), boss), format("boss-%d.touches", boss));
    visitResults();

    EXPECT_THAT(log.errors, testing::Contains(testing::HasSubstr(GetParam().file.filename())));
}

// A new case must name a file that some screen of the tour loads, or no error would name it:
// STAGE_11.txt is read because the tour plays stage 11.
INSTANTIATE_TEST_SUITE_P(WholeGame, LostResource,
                         testing::Values(Damage{"images/main_gameimage.plist"},
                                         Damage{"images/ground_gameimage.png"},
                                         Damage{"images/select_gameimage.plist", true},
                                         Damage{"images/boss_gameimage.png", true},
                                         Damage{"fonts/main_font.png"}, Damage{"data/STAGE_11.txt", true}));
