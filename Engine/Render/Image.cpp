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
    auto image = loadQuietly(file);
    if (!image) LOG_ERROR("cannot read %s: %s", file.c_str(), SDL_GetError());
    return image;
}

std::optional<Image> Image::loadQuietly(const std::filesystem::path& file) {
    if (const Surface loaded = own(IMG_Load(file.c_str()))) {
        Image image(loaded->w, loaded->h);
        SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(loaded.get(), nullptr, surfaceOver(image).get(), nullptr) == 0) return image;
    }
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

namespace {

constexpr int FilterReach = 1;  // a sample blends the pixels next to it
// A band is no shorter than this, so that a small picture stays one quad.
constexpr int ShortestBand = 8;  // rows
// Bands are worth their seams only where they leave out at least this share of the shown box.
constexpr float LeastSaving = 0.1f;

// The columns of a row, or of rows, that are not wholly clear; none when `first` is not below `last`.
struct Span {
    int first, last;

    bool isEmpty() const { return first >= last; }
    Span joined(Span other) const { return {std::min(first, other.first), std::max(last, other.last)}; }
};

float area(Rect box) { return box.size.width * box.size.height; }

// Bands down the shown rows, each as wide as what its samples reach in the rows that it and its
// neighbours hold. Bands of equal width that meet become one.
int cutIntoBands(const std::vector<Span>& spans, int top, Rect shown, Span columns,
                 std::array<Rect, PictureLook::MostBands>& bands) {
    const int shownTop = int(shown.minY()), shownBottom = int(shown.maxY());
    const int rowsEach = std::max(
        ShortestBand, (shownBottom - shownTop + PictureLook::MostBands - 1) / PictureLook::MostBands);
    const int lastRow = top + int(spans.size());
    int count = 0;
    for (int from = shownTop; from < shownBottom; from += rowsEach) {
        const int to = std::min(from + rowsEach, shownBottom);
        Span reached{columns.last, columns.first};
        for (int row = std::max(from - FilterReach, top); row < std::min(to + FilterReach, lastRow); ++row)
            reached = reached.joined(spans[row - top]);
        if (reached.isEmpty()) continue;
        const float left = float(std::max(reached.first - FilterReach, columns.first));
        const float right = float(std::min(reached.last + FilterReach, columns.last));
        Rect* const previous = count > 0 ? &bands[count - 1] : nullptr;
        if (previous && previous->minX() == left && previous->maxX() == right && previous->maxY() == from) {
            previous->size.height += float(to - from);
        } else {
            bands[count++] = {{left, float(from)}, {right - left, float(to - from)}};
        }
    }

    float banded = 0;
    for (int band = 0; band < count; ++band) banded += area(bands[band]);
    if (banded <= (1 - LeastSaving) * area(shown)) return count;
    bands[0] = shown;
    return 1;
}

}  // namespace

PictureLook Image::lookOf(Rect pixels) const {
    const int left = int(pixels.minX()), top = int(pixels.minY());
    const int right = int(pixels.maxX()), bottom = int(pixels.maxY());
    if (left >= right || top >= bottom) return {{pixels.origin, {}}, false, std::nullopt};

    const auto pixelAt = [&](int column, int row) {
        return &bytes[std::size_t(row) * rowBytes() + column * BytesPerPixel];
    };
    std::vector<Span> spans(bottom - top, Span{right, left});
    bool isOpaque = true;
    bool isOneColor = true;
    const std::uint8_t* const first = pixelAt(left, top);
    const auto isLikeFirst = [&](const std::uint8_t* pixel) {
        isOpaque = isOpaque && pixel[3] == 255;
        isOneColor = isOneColor && std::equal(pixel, pixel + BytesPerPixel, first);
    };
    for (int row = top; row < bottom; ++row) {
        const std::uint8_t* pixel = pixelAt(left, row);
        Span& span = spans[row - top];
        for (int column = left; column < right; ++column, pixel += BytesPerPixel) {
            isLikeFirst(pixel);
            if (pixel[3] == 0) continue;
            span = span.joined({column, column + 1});
        }
    }
    // A sample at the edge blends in the pixels that the filter reaches beyond it, where the image goes on:
    // the part is drawn as opaque, or as its colour, only when those are so too. Past the image's own edges
    // the filter repeats them.
    const int ringLeft = std::max(left - FilterReach, 0), ringRight = std::min(right + FilterReach, width);
    const int ringTop = std::max(top - FilterReach, 0), ringBottom = std::min(bottom + FilterReach, height);
    for (int row = ringTop; row < ringBottom && isOpaque; ++row) {
        const bool isAcrossThePart = row >= top && row < bottom;
        for (int column = ringLeft; column < ringRight; ++column) {
            if (isAcrossThePart && column == left) column = right;
            if (column < ringRight) isLikeFirst(pixelAt(column, row));
        }
    }

    PictureLook look{{pixels.origin, {}}, isOpaque, std::nullopt};
    if (isOpaque && isOneColor) look.color = Color{first[0], first[1], first[2]};
    int shownTop = bottom, shownBottom = top;
    Span shownColumns{right, left};
    for (int row = top; row < bottom; ++row) {
        if (spans[row - top].isEmpty()) continue;
        shownTop = std::min(shownTop, row);
        shownBottom = row + 1;
        shownColumns = shownColumns.joined(spans[row - top]);
    }
    if (shownColumns.isEmpty()) return look;

    const int shownLeft = std::max(shownColumns.first - FilterReach, left);
    const int shownRight = std::min(shownColumns.last + FilterReach, right);
    shownTop = std::max(shownTop - FilterReach, top);
    shownBottom = std::min(shownBottom + FilterReach, bottom);
    look.shown = {{float(shownLeft), float(shownTop)},
                  {float(shownRight - shownLeft), float(shownBottom - shownTop)}};
    look.bandCount = cutIntoBands(spans, top, look.shown, {left, right}, look.bands);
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
