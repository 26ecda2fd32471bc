#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

namespace engine {

// What a part of a picture shows, so that drawing can leave out the rest. Measures are in pixels.
struct PictureLook {
    static constexpr int MostBands = 8;

    Rect shown;             // where it is not wholly clear, with a pixel to spare for filtering; may be empty
    bool isOpaque = false;  // it and the pixels around it that a sample at its edge reaches
    std::optional<Color> color;  // when it is opaque and all of one colour, with those pixels too
    // The shown part cut into bands from the top down, each as narrow as the pixels that its samples can
    // reach: a hill or a cloud leaves much of its box clear. Between them they hold all that shows.
    std::array<Rect, MostBands> bands{};
    int bandCount = 0;

    // What is known of a part that nobody has looked at.
    static PictureLook anything(Rect pixels) { return {pixels, false, std::nullopt, {pixels}, 1}; }
    std::span<const Rect> shownBands() const { return {bands.data(), std::size_t(bandCount)}; }
};

// A picture in memory: red, green, blue and alpha bytes, the top row first.
struct Image {
    static constexpr int BytesPerPixel = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Image() = default;
    Image(int width, int height);

    // These log an error that names the file when they fail.
    static std::optional<Image> load(const std::filesystem::path& file);
    // Logs nothing, and so may be called on any thread.
    static std::optional<Image> loadQuietly(const std::filesystem::path& file);
    bool saveAsJpeg(const std::filesystem::path& file) const;
    bool saveAsPng(const std::filesystem::path& file) const;

    int rowBytes() const { return width * BytesPerPixel; }
    Color colorAt(int column, int row) const;
    // Of the pixels in that box, which must lie inside the image. An empty box shows nothing.
    PictureLook lookOf(Rect pixels) const;
    void premultiplyAlpha();
    void flipRows();
};

}  // namespace engine
