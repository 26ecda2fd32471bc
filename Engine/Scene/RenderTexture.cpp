/*
 * Draws a node into a list of its own and keeps the result as an image, which can be written out
 * as a JPEG later. The size in units serves the drawing and the scaled image holds the pixels, so
 * each capture asks for a picture of the same pixel dimensions.
 */
#include "Engine/Scene/RenderTexture.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Loop/MainLoop.h"
#include "Engine/Render/Renderer.h"

namespace engine {

bool RenderTexture::init(int width, int height) {
    size = {float(width), float(height)};
    image = Image(int(size.width * device.contentScale), int(size.height * device.contentScale));
    return true;
}

void RenderTexture::capture(const Node& node) {
    DrawList list;
    list.begin(size);
    node.render(list, {}, 1);
    image = mainLoop().renderer().drawToImage(list, image.width, image.height);
}

void RenderTexture::saveAsJpeg(const std::string& fileName, Completion onSaved) {
    // The step holds a Ref, so this object lives until then. It reads the image only when it runs,
    // so a capture made in between is what gets saved.
    mainLoop().defer(
        [self = Ref(this), file = Files::writableFolder() / fileName, onSaved = std::move(onSaved)] {
            // A write would make what it could of the folders on the way.
            if (const std::string& fault = Files::writableFolderFault(); !fault.empty()) {
                LOG_ERROR("%s is not saved, as its folder cannot be made: %s", file.c_str(), fault.c_str());
                return;
            }
            if (self->image.saveAsJpeg(file) && onSaved) onSaved(self, file);
        });
}

}  // namespace engine
