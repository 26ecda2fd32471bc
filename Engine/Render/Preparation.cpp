#include "Engine/Render/Preparation.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"

namespace engine {

bool Preparation::advance(Renderer& renderer, const DrawList& list) {
    for (const DrawList::Batch& batch : list.batches()) {
        // The holes are cut by ways of drawing of their own, each made when first needed.
        if (batch.stencil != DrawList::Stencil::Off) continue;
        if (batch.texture && !batch.texture->isOnCard()) {
            batch.texture->bind();  // and so uploaded, in a frame of its own
            return true;
        }
        if (!built.insert({batch.texture, batch.blends}).second) continue;
        renderer.prepare(batch, list.size());
        return true;
    }
    return false;
}

}  // namespace engine
