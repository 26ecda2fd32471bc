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
        // The other way of blending too, which a later frame of the same pictures may well take.
        for (const bool blends : {batch.blends, !batch.blends}) {
            if (!built.insert({batch.texture, blends}).second) continue;
            if (blends == batch.blends) {
                renderer.prepare(batch, list.size());
            } else {
                DrawList::Batch other = batch;
                other.blends = blends;
                renderer.prepare(other, list.size());
            }
            return true;
        }
    }
    return false;
}

}  // namespace engine
