#include "Classes/Game/Layers/Stage/ObjectsFaceLayer.h"

#include "Classes/Game/Sprites/PipeSprite.h"

void ObjectsFaceLayer::setObject(const PipeData& pipe) {
    fronts.add(pipe, PipeSprite::create(PipeSprite::Half::Front, pipe.direction, bossSkin));
}
