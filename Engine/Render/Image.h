#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "Engine/Core/Color.h"

namespace engine {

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
    bool saveAsJpeg(const std::filesystem::path& file) const;
    bool saveAsPng(const std::filesystem::path& file) const;

    int rowBytes() const { return width * BytesPerPixel; }
    Color colorAt(int column, int row) const;
    void premultiplyAlpha();
    void flipRows();
};

}  // namespace engine
