/*
 * Lays out one page of the ending, either a world's table of tries or the totals, and works out
 * the totals. Apart from the panel, which waits outside the window, the nodes are created
 * invisible at their final places. The movie later finds them by tag, or by row in the three maps,
 * and only has to fade them in.
 */
#include "Classes/Game/Layers/AllClearLayer.h"

#include <algorithm>

#include "Classes/App/Look.h"
#include "Classes/App/Services/PrivateUserDefault.h"
#include "Classes/App/Services/ResultManager.h"
#include "Classes/App/Services/Worlds.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Numbers.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widgets/Label.h"

using namespace engine;

namespace {

// Everything but a panel waits unseen until the movie shows it.
Node* hidden(Node* node) {
    node->setVisible(false);
    return node;
}

Node* hiddenSprite(const std::string& frameName) { return hidden(Sprite::create(frameName)); }

Node* hiddenLabel(const std::string& text) { return hidden(Label::create(text, AllClearFont)); }

Node* hiddenTries(int tries) { return hiddenLabel(format("%d回", tries)); }

}  // namespace

bool AllClearLayer::init(int pageNumber) {
    // The page is stored before anything is built, because panelOffset() reads it to choose the
    // side: odd pages wait one width to the right, even ones to the left.
    page = pageNumber;
    if (page > WorldCount) {
        movieType = AllClearMovieType::TotalResult;
        setLastSprites();
    } else {
        movieType = AllClearMovieType::StageResult;
        setSprites(page);
    }
    return true;
}

void AllClearLayer::setSprites(int world) {
    constexpr float SideMargin = 35;
    constexpr float EndMargin = 30;
    constexpr float RowHeight = 17.5f;

    Node* panel = addTagged(Sprite::create(format("allclear_back_%d.png", world)), Panel,
                            size().centre() + panelOffset());
    const auto [width, height] = panel->size();
    const float top = height - EndMargin;
    // The last row's foot rests on the lower margin. In a panel 300 high, top is 270 and the rows
    // share 270 - 30 - 17.5 = 222.5, so the last one begins at 47.5 and ends at 30.
    const float rowPitch = (top - EndMargin - RowHeight) / StagesPerWorld;

    panel->addTagged(hiddenSprite("allclear_text_trials.png"), Header, {SideMargin, top}, Anchor::TopLeft);
    for (int row = 1; row <= StagesPerWorld; ++row) {
        const int stage = firstStageOf(world) + row - 1;
        // Rows count from 1, which leaves the place at top itself to the header.
        const float y = top - row * rowPitch;
        // The tags repeat from row to row, so only the maps can tell one row's nodes from
        // another's.
        stageTexts[row] = panel->addTagged(hiddenSprite("allclear_text_stage.png"), StageCaption,
                                           {SideMargin, y}, Anchor::TopLeft);
        // The number begins where the caption ends, so the caption has to be placed first.
        stageNumberLabels[row] = panel->addTagged(hiddenLabel(std::to_string(stage)), StageNumber,
                                                  {stageTexts[row]->bounds().maxX(), y}, Anchor::TopLeft);
        trialLabels[row] = panel->addTagged(hiddenTries(PrivateUserDefault::getStageTrials(stage)),
                                            StageTries, {width - SideMargin, y}, Anchor::TopRight);
    }
}

void AllClearLayer::setLastSprites() {
    constexpr float HalfRowWidth = 175;
    const float centreX = size().width / 2;
    float y = size().height - 20;

    // Both helpers place at y and then lower it below what they added, so the order of the calls
    // below is the order on the page from top to bottom.
    const auto addLine = [&](const char* frameName, Tag tag) {
        y = addTagged(hiddenSprite(frameName), tag, {centreX, y}, Anchor::Top)->bounds().minY() - 16;
    };
    const auto addRow = [&](const char* frameName, Tag captionTag, Node* value, Tag valueTag) {
        // The value is placed before the caption lowers y, which keeps both on one line. Only the
        // caption's height sets the distance to the next row.
        addTagged(value, valueTag, {centreX + HalfRowWidth, y}, Anchor::TopRight);
        const Node* caption =
            addTagged(hiddenSprite(frameName), captionTag, {centreX - HalfRowWidth, y}, Anchor::TopLeft);
        y = caption->bounds().minY() - 20;
    };

    // This must come before the rows, whose texts are made from trials and score at once.
    countTotals();
    addLine("ending_title_jp.png", Title);
    addLine("allclear_text_clear.png", ClearCaption);
    addRow("allclear_text_sum.png", SumCaption, hiddenTries(trials), Sum);
    addRow("allclear_text_prob.png", RateCaption, hiddenLabel(format("%d%%", score)), Rate);
    addLine("allclear_text_fin.png", ClosingCaption);
    addTagged(hiddenSprite("main_char_die_1.png"), Hero, size().centre());
}

void AllClearLayer::countTotals() {
    double allTries = 0;
    double allFinishes = 0;
    // The sums are doubles, so adding up many large counts does not overflow an int on the way.
    for (int stage = 1; stage <= StageCount; ++stage) {
        allTries += PrivateUserDefault::getStageTrials(stage);
        allFinishes += ResultManager::getInstance()->getStageFinishCount(stage);
    }
    trials = toInt(allTries);
    const float percent = trials > 0 ? float(allFinishes * 100) / float(trials) : 0;
    // The share is cut, not rounded: 7 clears in 40 tries are 17.5 and show as 17. With no tries
    // percent is 0, and the clamp makes it 1.
    score = int(std::clamp(percent, 1.f, 100.f));
}
