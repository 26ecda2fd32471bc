/*
 * Loads picture files as shared textures, and moves their pixels to the graphics card when they
 * are first bound. Two registries of weak pointers, keyed by file name, hold the textures in use
 * and the pictures being read ahead, and keep neither alive. A load tries a live texture first,
 * then a picture read ahead, then the file itself. The registries have no lock, so the calls that
 * use them belong on one thread; the reading thread works on its own copies.
 */
#include "Engine/Render/Texture.h"

#include <GLES2/gl2.h>

#include <future>
#include <map>
#include <system_error>
#include <thread>

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {

constexpr const char* LogTag = "texture";

// Its future, unlike one of std::async, does not wait for the thread when it is dropped mid-read.
struct Reading {
    std::future<std::optional<Image>> image;  // no longer valid once taken
};

Texture::ReadAheadHook& readAheadHook() {
    static Texture::ReadAheadHook hook;
    return hook;
}

std::map<std::string, std::weak_ptr<Texture>>& inUse() {
    static std::map<std::string, std::weak_ptr<Texture>> textures;
    return textures;
}

std::map<std::string, std::weak_ptr<Reading>>& readings() {
    static std::map<std::string, std::weak_ptr<Reading>> pictures;
    return pictures;
}

// Gives only a reading whose holder lives and whose picture is not yet taken, and drops a stale
// entry on the way.
std::shared_ptr<Reading> readingOf(const std::string& fileName) {
    const auto found = readings().find(fileName);
    if (found == readings().end()) return nullptr;
    auto reading = found->second.lock();
    if (!reading || !reading->image.valid()) readings().erase(found);
    return reading && reading->image.valid() ? reading : nullptr;
}

// None when the read ahead failed, so that the picture is read in place instead.
std::optional<Image> taken(Reading& reading, const std::string& fileName) {
    try {
        // Waits for the reading thread, and rethrows what it threw. The future is invalid
        // afterwards either way, so a picture is taken only once.
        return reading.image.get();
    } catch (const std::exception& failure) {
        LOG_TAGGED(LogTag, "the read ahead of %s failed, so it is read now: %s", fileName.c_str(),
                   failure.what());
    } catch (...) {
        LOG_TAGGED(LogTag, "the read ahead of %s failed, so it is read now", fileName.c_str());
    }
    return std::nullopt;
}

}  // namespace

std::shared_ptr<Texture> Texture::load(const std::string& fileName) {
    if (auto texture = inUse()[fileName].lock()) return texture;

    std::optional<Image> image;
    if (const auto reading = readingOf(fileName)) {
        image = taken(*reading, fileName);
        readings().erase(fileName);
    }
    if (!image) {
        const auto file = Files::require(fileName);
        image = file ? Image::load(*file) : std::nullopt;  // and so the error of a read ahead that failed
    }
    if (!image) return nullptr;
    auto texture = std::make_shared<Texture>(std::move(*image));
    inUse()[fileName] = texture;
    return texture;
}

std::shared_ptr<const void> Texture::readAhead(const std::string& fileName) {
    if (auto texture = inUse()[fileName].lock()) return texture;  // kept as it is
    // A second call shares the reading under way instead of starting another thread.
    if (auto reading = readingOf(fileName)) return reading;

    const auto file = Files::require(fileName);
    if (!file) return nullptr;
    // The hook as it is now, as a test may change it before the read is done.
    std::packaged_task<std::optional<Image>()> read([file = *file, fileName, done = readAheadHook()] {
        // The hook runs before the task returns, so the future becomes ready only after it, and
        // carries whatever it throws.
        auto image = Image::loadQuietly(file);
        if (done) done(fileName);
        return image;
    });
    auto reading = std::make_shared<Reading>();
    // The future has to be taken before the task moves into the thread.
    reading->image = read.get_future();
    try {
        std::thread(std::move(read)).detach();
    } catch (const std::system_error& failure) {
        LOG_TAGGED(LogTag, "%s is not read ahead, as no thread can start: %s", fileName.c_str(),
                   failure.what());
        return nullptr;
    }
    // Only the returned holder keeps the reading alive, as the registry's pointer is weak.
    readings()[fileName] = reading;
    return reading;
}

void Texture::setReadAheadHook(ReadAheadHook hook) { readAheadHook() = std::move(hook); }

bool Texture::isReadAhead(const std::string& fileName) { return readingOf(fileName) != nullptr; }

// The members are set in the order of their declaration, so both sizes are read before the image
// is moved away.
Texture::Texture(Image image) : width(image.width), height(image.height), waiting(std::move(image)) {}

Texture::~Texture() {
    // A texture that was never bound has no name, and makes no OpenGL call here.
    if (name) glDeleteTextures(1, &name);
}

void Texture::bind() {
    if (name) {
        glBindTexture(GL_TEXTURE_2D, name);
    } else {
        // Leaves the new texture bound, so both branches end alike.
        upload();
    }
}

PictureLook Texture::lookOf(Rect pixels) const {
    const bool isInside = pixels.minX() >= 0 && pixels.minY() >= 0 && pixels.maxX() <= waiting.width &&
                          pixels.maxY() <= waiting.height;
    // The upload empties the bytes. A part that sticks out is not looked at either: in a picture
    // 64 wide, one from 60 with a width of 10 ends at 70.
    if (waiting.bytes.empty() || !isInside) return PictureLook::anything(pixels);
    return waiting.lookOf(pixels);
}

unsigned Texture::makeOnCard(int width, int height, const std::uint8_t* bytes, Filter filter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // A texture of any size has no mipmaps to filter by.
    const GLint sampling = filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
    // OpenGL ES 2 samples a texture whose sides are no powers of two only when it is clamped and
    // has no mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    return name;
}

void Texture::upload() {
    waiting.premultiplyAlpha();
    name = makeOnCard(width, height, waiting.bytes.data(), Filter::Smooth);
    // Frees the pixels in memory; the sizes stay in their own members.
    waiting = {};
}

}  // namespace engine
