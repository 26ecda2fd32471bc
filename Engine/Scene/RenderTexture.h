#pragma once

#include <functional>
#include <string>

#include "Engine/Render/Image.h"
#include "Engine/Scene/Node.h"

namespace engine {

// A picture drawn off the screen, with the content scale's pixels to the unit. It starts black.
class RenderTexture : public Counted {
public:
    using Completion = std::function<void(RenderTexture*, const std::string& path)>;

    // In units.
    static RenderTexture* create(int width, int height) { return make<RenderTexture>(width, height); }
    bool init(int width, int height);

    // Makes the picture that of the node and its children alone, placed as in their parent.
    void capture(const Node& node);

    // Writes the file into the writable folder on a later step, and then calls `onSaved`. A failure
    // is an error in the log and calls nothing. Where that folder cannot be made, nothing is written.
    void saveAsJpeg(const std::string& fileName, Completion onSaved);

private:
    Size size;
    Image image;
};

}  // namespace engine
