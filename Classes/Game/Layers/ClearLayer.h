#pragma once

#include "Engine/Scene/Layer.h"

// The picture of a cleared stage: the hero and the princess at the goal, the stage's number and its tries.
class ClearLayer : public engine::Layer {
public:
    static ClearLayer* create(int stage, int trials) { return engine::make<ClearLayer>(stage, trials); }
    bool init(int stage, int trials);

    // Stamps the picture of a finished world.
    void showStump();

protected:
    void onEntryFinished() override;

private:
    enum Tag {
        Sky,
        Mountain,
        Cloud,
        Ground,
        GoalFlag,
        Princess,
        Hero,
        Castle,
        Title,
        StageNumber,
        StageCaption,
        ClosingCaption,
        Tries,
        TriesCaption,
        Stump = 15,
    };

    void setBG();
    void setSprites(int stage, int trials);
    void addScenery();
    void addTexts(int stage, int trials);
    void addCastleAndStump(int world);
    void centreBelow(const engine::Node* above, float gap, const std::vector<engine::Node*>& row) const;

    bool isBossStage = false;
};
