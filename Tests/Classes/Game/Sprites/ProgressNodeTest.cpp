/*
 * Sets a progress meter to a value, updates it once and compares the bar's percentage and the
 * text, which follow different rules.
 */
#include "Classes/Game/Sprites/ProgressNode.h"

#include "Engine/Widgets/Label.h"
#include "Tests/Support/ViewTest.h"

using namespace engine;
using ProgressMeter = ViewTest;

TEST_F(ProgressMeter, BarMovesByTenthsAndTextByWholePercents) {
    struct Case {
        float from, update, bar;
        const char* text;
    };
    // An update of 0.05 is too small to move the bar, while 0.1 moves it and leaves the text at
    // 5%. A step back from 50.5 to 50.2 is taken but one to 49 is refused, and values beyond 0 and
    // 100 stop at those ends.
    for (auto [from, update, bar, text] : {Case{5, 5.05f, 5, "5%/100%"},
                                           {5, 5.1f, 5.1f, "5%/100%"},
                                           {5.1f, 6, 6, "6%/100%"},
                                           {5, 150, 100, "100%/100%"},
                                           {50.5f, 50.2f, 50.2f, "50%/100%"},
                                           {50.5f, 49, 50.5f, "50%/100%"},
                                           {0, -3, 0, "0%/100%"}}) {
        ProgressNode* meter = ProgressNode::create(White, Black);
        meter->setPercentage(from);
        meter->updatePercentage(update);
        EXPECT_EQ(meter->getPercentage(), bar) << update;
        EXPECT_EQ(dynamic_cast<Label&>(*meter->children().back()).text(), text);
    }
}
