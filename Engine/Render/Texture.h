#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Render/Image.h"

namespace engine {

// A picture file to draw from. It moves to the graphics card when it is first drawn.
class Texture {
public:
    // Shared with whoever else holds that file. Null, with an error in the log, when it is missing or broken.
    static std::shared_ptr<Texture> load(const std::string& fileName);
    // Starts reading the file's picture on a thread of its own, so that a `load` of it while the returned
    // holder lives takes the picture, waiting for it if need be, instead of reading it then. Null when the
    // file is missing, with an error in the log, or when no thread can start, with a diagnostic: the `load`
    // then reads it. So does a `load` whose read ahead failed. The holder may go mid-read without waiting.
    static std::shared_ptr<const void> readAhead(const std::string& fileName);
    // Whether a picture read ahead waits for a `load` of the file to take it.
    static bool isReadAhead(const std::string& fileName);
    // Called on the reading thread as each read ahead from now on is done, with the file's name: where a
    // test learns where and when it ran. What it throws fails the read.
    using ReadAheadHook = std::function<void(const std::string& fileName)>;
    static void setReadAheadHook(ReadAheadHook hook);

    // How a sample between pixels is taken: pictures blend their neighbours, a copy takes them as they are.
    enum class Filter { Smooth, Nearest };
    // A new texture on the graphics card, bound, that repeats its edge pixels beyond them. Without bytes, its
    // pixels are left to be drawn into.
    static unsigned makeOnCard(int width, int height, const std::uint8_t* bytes, Filter filter);

    explicit Texture(Image image);
    Texture(const Texture&) = delete;
    ~Texture();

    void bind();
    bool isOnCard() const { return name != 0; }
    // Known only until the texture is first drawn; after that every part looks as if it might show anything.
    PictureLook lookOf(Rect pixels) const;

    // In pixels.
    const int width;
    const int height;

private:
    void upload();

    Image waiting;
    unsigned name = 0;
};

}  // namespace engine
