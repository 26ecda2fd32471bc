#pragma once

#include "Classes/Game/Model/EnemyRecords.h"
#include "Engine/Scene/Node.h"

// A row of triangles, which point up or hang down. Its position is its bottom left corner.
class TriangleNode : public engine::Node {
public:
    static TriangleNode* create(const TriangleData& row, bool bossSkin) {
        return engine::make<TriangleNode>(row, bossSkin);
    }
    bool init(const TriangleData& row, bool bossSkin);

private:
    void setSprites(const TriangleData& row, bool bossSkin);
    void setSprite(float x, bool isUpward, bool bossSkin);
};
