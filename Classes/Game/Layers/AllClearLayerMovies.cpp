/*
 * Plays the ending's two movies as numbered steps. playStep picks the movie by type, and the
 * movie's switch picks what to show. In a step one node's script goes through playThenGoOn and
 * leads to the next number, while others shown with it merely fade in alongside. The last step
 * calls the callback with the page.
 */
#include "Classes/App/CommonFunction.h"
#include "Classes/App/Services/Worlds.h"
#include "Classes/App/SoundManager.h"
#include "Classes/Game/Layers/AllClearLayer.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace {

// The steps of the two movies. Each is followed by the next number.
namespace StageStep {
// The rows take one step each, so SlideOut moves with their number: with 6 stages to a world, rows
// would be steps 3 to 8, SlideOut 9 and End 10.
enum { SlideIn = 1, Captions, FirstRow, SlideOut = FirstRow + StagesPerWorld, End };
}
namespace TotalStep {
enum { Title = 1, Clear, Captions, Sum, Rate, Farewell, End };
}

constexpr float ReadingSeconds = 1.5f;

// Shows the node as yet transparent, and returns the script that fades it in.
Script revealing(Node* node) {
    // This happens when the script is built, not when it runs. The opacity is cleared before the
    // node is made visible, so it does not flash up at full strength.
    node->setOpacity(0);
    node->setVisible(true);
    return fadeIn(0.25f);
}

void reveal(Node* node) { node->run(revealing(node)); }

Script announcing(Node* node, const char* sound = "SE_Success.mp3", float holdSeconds = ReadingSeconds) {
    // The sound comes after the fade, so by default a step lasts 0.25 + 1.5 seconds. The lambda
    // keeps only the pointer, so the sound's name must outlive the script, as a literal does.
    return sequence(revealing(node), call([sound] { CommonFunction::myEffectPlayWithFile(sound); }),
                    wait(holdSeconds));
}

}  // namespace

void AllClearLayer::playStep(AllClearMovieType type, int step) {
    switch (type) {
        case AllClearMovieType::StageResult: return callStageResultMovie(step);
        case AllClearMovieType::TotalResult: return callTotalResultMovie(step);
        default: ENGINE_FAIL("AllClearMovieType : wrong type.");
    }
}

void AllClearLayer::callStageResultMovie(int step) {
    constexpr float SlideSeconds = 1;
    Node* panel = child(Panel);
    // Without the panel no further step is started, and the callback is not called.
    if (!panel) return;

    switch (step) {
        case StageStep::SlideIn:
            return playThenGoOn(panel, sequence(moveTo(SlideSeconds, size().centre()), wait(0.2f)));
        case StageStep::Captions: {
            for (const auto& [row, caption] : stageTexts) {
                reveal(caption);
                // setSprites fills both maps for the same rows. A row without a number would make
                // at() throw.
                reveal(stageNumberLabels.at(row));
            }
            Node* header = panel->child(Header);
            // Only the header leads on. If the captions did so too, the next step would be started
            // several times.
            if (header) playThenGoOn(header, sequence(revealing(header), wait(ReadingSeconds)));
            return;
        }
        // The panel now stands at the centre, so the reversed offset takes page 1, which came from
        // the right, out to the left.
        case StageStep::SlideOut: return playThenGoOn(panel, moveBy(SlideSeconds, panelOffset() * -1));
        case StageStep::End: return endMovie();
        // The steps between Captions and SlideOut are rows: step 5 is 5 - 3 + 1, row 3.
        default: return showNumberLabel(step - StageStep::FirstRow + 1);
    }
}

void AllClearLayer::showNumberLabel(int row) {
    if (const auto found = trialLabels.find(row); found != trialLabels.end()) {
        playThenGoOn(found->second, announcing(found->second));
    }
}

void AllClearLayer::callTotalResultMovie(int step) {
    // A node that is missing is passed over. Without the one whose script leads on, the movie ends there.
    const auto showCaption = [this](Tag tag, float holdSeconds) {
        if (Node* caption = child(tag))
            playThenGoOn(caption, sequence(revealing(caption), wait(holdSeconds)));
    };
    const auto alsoShow = [this](Tag tag) {
        if (Node* node = child(tag)) reveal(node);
    };

    switch (step) {
        case TotalStep::Title: return showCaption(Title, 0.25f);
        case TotalStep::Clear: return showCaption(ClearCaption, 0.25f);
        // Both captions appear together, but only the sum's leads on; their values follow one
        // after the other.
        case TotalStep::Captions: alsoShow(RateCaption); return showCaption(SumCaption, ReadingSeconds);
        case TotalStep::Sum: return showTotalResultLabel(Sum);
        case TotalStep::Rate: return showTotalResultLabel(Rate);
        case TotalStep::Farewell:
            // The music stops first, so that it does not play on under the closing sound.
            SoundManager::getInstance()->stopBgm();
            alsoShow(Hero);
            if (Node* closing = child(ClosingCaption)) {
                playThenGoOn(closing, announcing(closing, "SE_Peace.mp3", 3));
            }
            return;
        case TotalStep::End: return endMovie();
    }
}

void AllClearLayer::showTotalResultLabel(int tag) {
    if (Node* label = child(tag)) playThenGoOn(label, announcing(label));
}

void AllClearLayer::endMovie() {
    // The page tells the receiver which one has ended. Without a callback the movie simply stops
    // here.
    if (callback) callback(page);
}
