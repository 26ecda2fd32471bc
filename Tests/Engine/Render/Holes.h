#pragma once

#include <GLES2/gl2.h>

#include "Engine/Loop/MainLoop.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/ColorLayer.h"
#include "Engine/Scene/HoleNode.h"
#include "Engine/Scene/Scene.h"

// A surface of colours alone, as the window is, that lives as long as this.
class ColorSurface {
public:
    ColorSurface(int width, int height) : width(width), height(height) {
        glGenTextures(1, &colors);
        glBindTexture(GL_TEXTURE_2D, colors);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    ColorSurface(const ColorSurface&) = delete;
    ~ColorSurface() {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &colors);
    }

    // What is drawn from now on goes into it.
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    void draw(const engine::DrawList& list) const { draw(list, {0, 0, width, height}); }
    void draw(const engine::DrawList& list, engine::Renderer::Viewport viewport) const {
        bind();
        engine::mainLoop().renderer().draw(list, viewport);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    engine::Image read() const {
        bind();
        engine::Image drawn(width, height);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, drawn.bytes.data());
        drawn.flipRows();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return drawn;
    }

private:
    const int width, height;
    GLuint colors = 0, framebuffer = 0;
};

// A white window, and gray over it but for a hole in the shape of the stencil, which lies at (100, 100).
inline engine::HoleNode* addGrayAroundAHole(engine::Scene& scene, engine::Node* stencil) {
    scene.addChild(engine::ColorLayer::create(engine::White));
    stencil->setPosition({100, 100});
    engine::HoleNode* hole = engine::HoleNode::create();
    hole->setStencil(stencil);
    hole->addChild(engine::ColorLayer::create(engine::Gray));
    scene.addChild(hole);
    return hole;
}
