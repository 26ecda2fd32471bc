// A program of its own, as it takes the place of the allocator.

#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <cstdlib>
#include <new>

#include "Engine/Core/Files.h"
#include "Engine/Scene/HoleNode.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Engine/Render/Holes.h"
#include "Tests/Engine/SceneTest.h"

using namespace engine;

namespace {

// What drawing costs besides its drawing, counted on this thread while `isCounting` is set. The graphics
// library's own C allocations are its business, and pass uncounted.
thread_local bool isCounting = false;
thread_local int allocations = 0;
thread_local int uniformLookUps = 0;

void* allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (isCounting) ++allocations;
    size = std::max<std::size_t>(size, 1);
    return alignment <= alignof(std::max_align_t)
               ? std::malloc(size)
               : std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

void* allocateOrThrow(std::size_t size, std::size_t alignment = alignof(std::max_align_t)) {
    if (void* memory = allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// Every form, so that whatever is allocated by one is released by its partner.
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, std::size_t(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return allocateOrThrow(size, std::size_t(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate(size, std::size_t(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return allocate(size, std::size_t(alignment));
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { std::free(memory); }

// Stands in for the graphics library's own, which it calls.
extern "C" GLint glGetUniformLocation(GLuint program, const GLchar* name) {
    if (isCounting) ++uniformLookUps;
    using LookUp = GLint (*)(GLuint, const GLchar*);
    static const auto library = reinterpret_cast<LookUp>(dlsym(RTLD_NEXT, "glGetUniformLocation"));
    return library(program, name);
}

// The graphics library builds its code for a new state over the first frames that draw it.
constexpr int WarmUpFrames = 3;

class FrameCost : public SceneTest {
protected:
    FrameCost() {
        // An opaque square in the top left of a clear one.
        Image spot(40, 40);
        for (int row = 0; row < 20; ++row) {
            for (int column = 0; column < 20; ++column) spot.bytes[(row * 40 + column) * 4 + 3] = 255;
        }
        Files::setSearchPaths({resources.path});
        spot.saveAsPng(resources / "spot.png");
    }

    TempFolder resources;
};

TEST_F(FrameCost, AFrameWithAHoleAllocatesAndLooksUpNothingOnceItsSurfacesAreMade) {
    needGraphics();
    Sprite* stencil = Sprite::createFromFile("spot.png");
    HoleNode* hole = addGrayAroundAHole(*scene, stencil);
    ColorLayer* veil = box(Red, {{0, 0}, {300, 300}});
    veil->setOpacity(100);
    hole->addChild(veil);

    // Upright, the boxes are drawn around the picture; turned, the hole takes a stencil of its own.
    const Size size = mainLoop().view()->frameSize;
    const ColorSurface surface(int(size.width), int(size.height));
    DrawList list;
    for (const float degrees : {0.f, 30.f}) {
        stencil->setRotation(degrees);
        mainLoop().render(list);
        for (int frame = 0; frame < WarmUpFrames; ++frame) surface.draw(list);
        isCounting = true;
        surface.draw(list);
        isCounting = false;
        EXPECT_EQ(allocations, 0) << degrees;
        EXPECT_EQ(uniformLookUps, 0) << degrees;
        allocations = uniformLookUps = 0;
    }
}
