#include "Engine/Render/Image.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

constexpr int JpegQuality = 90;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

// A surface that looks at the image's own bytes.
Surface surfaceOver(const Image& image) {
    return own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.bytes.data()), image.width,
                                                  image.height, 32, image.rowBytes(),
                                                  SDL_PIXELFORMAT_RGBA32));
}

// Encodes in memory, because the encoders do not notice a full disk.
template <class Encode>
bool save(const Image& image, const std::filesystem::path& file, Encode encode) {
    constexpr std::size_t HeaderRoom = 4096;
    std::string encoded(2 * image.bytes.size() + HeaderRoom, '\0');
    SDL_RWops* stream = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    const Surface surface = surfaceOver(image);
    const bool isEncoded = stream && surface && encode(surface.get(), stream) == 0;
    if (isEncoded) encoded.resize(SDL_RWtell(stream));
    if (stream) SDL_RWclose(stream);

    if (!isEncoded) LOG_ERROR("cannot write %s: %s", file.c_str(), SDL_GetError());
    return isEncoded && Files::write(file, encoded);
}

}  // namespace

Image::Image(int width, int height) : width(width), height(height), bytes(std::size_t(rowBytes()) * height) {}

std::optional<Image> Image::load(const std::filesystem::path& file) {
    if (const Surface loaded = own(IMG_Load(file.c_str()))) {
        Image image(loaded->w, loaded->h);
        SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(image).get(), nullptr) == 0) return image;
    }
    LOG_ERROR("cannot read %s: %s", file.c_str(), SDL_GetError());
    return std::nullopt;
}

bool Image::saveAsJpeg(const std::filesystem::path& file) const {
    return save(*this, file, [](SDL_Surface* surface, SDL_RWops* stream) {
        return IMG_SaveJPG_RW(surface, stream, 0, JpegQuality);
    });
}

bool Image::saveAsPng(const std::filesystem::path& file) const {
    return save(*this, file,
                [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

Color Image::colorAt(int column, int row) const {
    const std::size_t first = std::size_t(row) * rowBytes() + column * BytesPerPixel;
    return {bytes[first], bytes[first + 1], bytes[first + 2]};
}

PictureLook Image::lookOf(Rect pixels) const {
    constexpr int FilterReach = 1;  // a sample blends the pixels next to it
    const int left = int(pixels.minX()), top = int(pixels.minY());
    const int right = int(pixels.maxX()), bottom = int(pixels.maxY());
    int shownLeft = right, shownTop = bottom, shownRight = left, shownBottom = top;
    bool isOpaque = true;
    bool isOneColor = true;
    const std::uint8_t* const first = &bytes[std::size_t(top) * rowBytes() + left * BytesPerPixel];
    for (int row = top; row < bottom; ++row) {
        const std::uint8_t* pixel = &bytes[std::size_t(row) * rowBytes() + left * BytesPerPixel];
        for (int column = left; column < right; ++column, pixel += BytesPerPixel) {
            isOpaque = isOpaque && pixel[3] == 255;
            isOneColor = isOneColor && std::equal(pixel, pixel + BytesPerPixel, first);
            if (pixel[3] == 0) continue;
            shownLeft = std::min(shownLeft, column);
            shownRight = std::max(shownRight, column + 1);
            shownTop = std::min(shownTop, row);
            shownBottom = std::max(shownBottom, row + 1);
        }
    }

    PictureLook look{{pixels.origin, {}}, isOpaque, std::nullopt};
    if (isOpaque && isOneColor) look.color = Color{first[0], first[1], first[2]};
    if (shownLeft < shownRight) {
        shownLeft = std::max(shownLeft - FilterReach, left);
        shownTop = std::max(shownTop - FilterReach, top);
        shownRight = std::min(shownRight + FilterReach, right);
        shownBottom = std::min(shownBottom + FilterReach, bottom);
        look.shown = {{float(shownLeft), float(shownTop)},
                      {float(shownRight - shownLeft), float(shownBottom - shownTop)}};
    }
    return look;
}

void Image::premultiplyAlpha() {
    std::uint8_t* const end = bytes.data() + bytes.size();
    for (std::uint8_t* pixel = bytes.data(); pixel != end; pixel += BytesPerPixel) {
        const unsigned alpha = pixel[3];
        if (alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

void Image::flipRows() {
    const auto row = [this](int index) { return bytes.data() + std::size_t(index) * rowBytes(); };
    for (int top = 0; top < height / 2; ++top)
        std::swap_ranges(row(top), row(top + 1), row(height - 1 - top));
}

}  // namespace engine
