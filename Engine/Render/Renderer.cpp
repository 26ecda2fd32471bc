#include "Engine/Render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"

namespace engine {
namespace {

using Stencil = DrawList::Stencil;
using Quad = DrawList::Quad;

enum Attribute { PositionAttribute, TexelAttribute, ColorAttribute };

constexpr const char* VertexSource = R"(
    uniform vec2 viewSize;
    attribute vec2 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 place;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position / viewSize * 2.0 - 1.0, 0.0, 1.0);
        place = texel;
        tint = color;
    })";

// Medium precision cannot tell the pixels of a large sheet apart.
constexpr const char* FragmentHead = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 place;
    varying vec4 tint;)";

void attachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint linkProgram(const char* fragmentBody) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, VertexSource);
    attachShader(program, GL_FRAGMENT_SHADER, format("%s void main() { %s }", FragmentHead, fragmentBody));
    glBindAttribLocation(program, PositionAttribute, "position");
    glBindAttribLocation(program, TexelAttribute, "texel");
    glBindAttribLocation(program, ColorAttribute, "color");
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        char reason[512] = "";
        glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
        LOG_ERROR("cannot build a shader: %s", reason);
    }
    return program;
}

void clearTo(Color color) {
    glClearColor(color.r / 255.f, color.g / 255.f, color.b / 255.f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void switchStencil(Stencil mode, bool isClipped) {
    const GLboolean drawsColor = mode != Stencil::Cut;
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    if (mode == Stencil::Off) return glDisable(GL_STENCIL_TEST);

    glEnable(GL_STENCIL_TEST);
    if (mode == Stencil::Cut) {
        // Everywhere, as what goes around this hole may reach beyond its clip, onto the last hole's shape.
        if (isClipped) glDisable(GL_SCISSOR_TEST);
        glClear(GL_STENCIL_BUFFER_BIT);
        if (isClipped) glEnable(GL_SCISSOR_TEST);
    }
    glStencilFunc(mode == Stencil::Cut ? GL_ALWAYS : GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, mode == Stencil::Cut ? GL_REPLACE : GL_KEEP);
}

bool cutsHoles(const DrawList& list) {
    return std::ranges::any_of(list.batches(),
                               [](const auto& batch) { return batch.stencil != Stencil::Off; });
}

bool goesAround(const DrawList::Batch& batch, int hole) {
    return batch.stencil == Stencil::Around && batch.hole == hole;
}

// A hole in the shape of one upright picture, in boxes of plain colour that reach over it, needs no stencil:
// the boxes are drawn around the picture, and over it where it is clear. A clip that cuts into the picture
// leaves the hole only within the clip, which takes a stencil.
bool cutsByPicture(std::span<const DrawList::Batch> batches, Size view) {
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (batches[i].stencil != Stencil::Cut) continue;
        const DrawList::Batch& cut = batches[i];
        if (!cut.texture || cut.quadCount() != 1 || !cut.isUpright) return false;
        const Rect hole = overlap(cut.quad(0).bounds(), {{}, view});
        if (!cut.clip.covers(hole)) return false;
        for (++i; i < batches.size() && goesAround(batches[i], cut.hole); ++i) {
            const DrawList::Batch& boxes = batches[i];
            if (boxes.texture || !boxes.isUpright) return false;
            for (std::size_t quad = 0; quad < boxes.quadCount(); ++quad) {
                if (!boxes.quad(quad).bounds().covers(hole)) return false;
            }
        }
        const bool isCutAgain =
            i < batches.size() && batches[i].stencil == Stencil::Cut && batches[i].hole == cut.hole;
        if (isCutAgain) return false;
        --i;
    }
    return true;
}

void addBox(std::vector<DrawList::Vertex>& vertices, Rect box, const std::uint8_t (&color)[4]) {
    if (box.size.width <= 0 || box.size.height <= 0) return;
    const auto corners = Quad::filling(box, color);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

// The first column or row of pixels at or past an edge of a scissor at that many pixels: the one whose
// centre lies on or past it, by the rule by which the rasteriser covers a pixel with a quad, whose left and
// bottom edges take in a centre that lies on them and whose right and top edges do not. The edge is first
// snapped to the rasteriser's grid, as a quad's corners are, so that a clip and a quad cut to its edge meet
// with neither a gap nor an overlap at any fraction of a pixel.
int pixelEdge(float pixels, float subpixels) {
    return int(std::ceil(std::round(pixels * subpixels) / subpixels - 0.5f));
}

float subpixelsOfAPixel() {
    GLint bits = 0;
    glGetIntegerv(GL_SUBPIXEL_BITS, &bits);
    return float(1 << bits);
}

bool hasStencil() {
    GLint bits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &bits);
    return bits > 0;
}

}  // namespace

// A surface of its own to draw into in place of the window, with a stencil.
class OffscreenSurface {
public:
    OffscreenSurface(int width, int height)
        : width(width),
          height(height),
          colors(Texture::makeOnCard(width, height, nullptr, Texture::Filter::Nearest)) {
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);

        glGenFramebuffers(1, &framebuffer);
        bind();
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
    ~OffscreenSurface() {
        unbind();
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &colors);
    }

    bool isUsable() const { return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE; }
    bool hasSize(int w, int h) const { return width == w && height == h; }
    // Until it is unbound, when drawing goes back to where it went at this moment: the target may change
    // from frame to frame, and a host's window need not be framebuffer 0.
    void bind() {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &formerFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    }
    void unbind() const { glBindFramebuffer(GL_FRAMEBUFFER, formerFramebuffer); }
    void bindColors() const { glBindTexture(GL_TEXTURE_2D, colors); }

private:
    const int width;
    const int height;
    GLint formerFramebuffer = 0;
    const GLuint colors;  // copied pixel for pixel
    GLuint stencil = 0;
    GLuint framebuffer = 0;
};

Renderer::Program Renderer::makeProgram(const char* fragmentBody) {
    const GLuint program = linkProgram(fragmentBody);
    return {program, glGetUniformLocation(program, "viewSize")};
}

Renderer::Renderer()
    : fillProgram(makeProgram("gl_FragColor = tint;")),
      pictureProgram(makeProgram("gl_FragColor = texture2D(picture, place) * tint;")),
      cutProgram(makeProgram("if (texture2D(picture, place).a <= 0.01) discard; gl_FragColor = tint;")),
      aroundProgram(makeProgram("if (texture2D(picture, place).a > 0.01) discard; gl_FragColor = tint;")),
      copyProgram(makeProgram("gl_FragColor = texture2D(picture, place);")),
      subpixels(subpixelsOfAPixel()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (Attribute each : {PositionAttribute, TexelAttribute, ColorAttribute})
        glEnableVertexAttribArray(each);
}

Renderer::~Renderer() {
    holeSurface.reset();
    for (const Program& program : {fillProgram, pictureProgram, cutProgram, aroundProgram, copyProgram})
        glDeleteProgram(program.name);
}

bool Renderer::drawsOffscreen(const DrawList& list) {
    return cutsHoles(list) && !cutsByPicture(list.batches(), list.size());
}

void Renderer::draw(const DrawList& list, Viewport viewport) {
    // Without a stencil, holes are cut by their pictures where they can be, and else in a surface of its own.
    if (!cutsHoles(list) || hasStencil()) return drawInPlace(list, viewport, false);
    if (drawsOffscreen(list)) return drawWithOwnStencil(list, viewport);
    drawInPlace(list, viewport, true);
}

// Cuts what is drawn to that box of the view, and always to the viewport. Whether the scissor is on.
bool Renderer::clipTo(Rect clip, Size view, Viewport viewport) const {
    const bool isWhole = clip.covers({{}, view});
    if (isWhole && viewport.x <= 0 && viewport.y <= 0) {
        glDisable(GL_SCISSOR_TEST);
        return false;
    }
    const float across = viewport.width / view.width;
    const float down = viewport.height / view.height;
    const int left = viewport.x + pixelEdge(clip.minX() * across, subpixels);
    const int right = viewport.x + pixelEdge(clip.maxX() * across, subpixels);
    const int bottom = viewport.y + pixelEdge(clip.minY() * down, subpixels);
    const int top = viewport.y + pixelEdge(clip.maxY() * down, subpixels);
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, std::max(0, right - left), std::max(0, top - bottom));
    return true;
}

void Renderer::drawInPlace(const DrawList& list, Viewport viewport, bool cutsByPicture) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    bool isClipped = viewport.x > 0 || viewport.y > 0;
    if (isClipped) {
        clearTo(Black);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    }
    clearTo(list.backdrop());

    Stencil stencil = Stencil::Off;
    int hole = 0;
    const DrawList::Batch* cut = nullptr;  // of the hole cut by its picture
    Rect clip{{}, list.size()};
    const std::span<const DrawList::Batch> batches = list.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        if (batch.stencil == Stencil::Cut && cutsByPicture) {
            cut = &batch;
            continue;
        }
        if (batch.clip != clip) isClipped = clipTo(clip = batch.clip, list.size(), viewport);
        if (cutsByPicture) {
            if (cut && goesAround(batch, cut->hole)) {
                drawAroundPicture(*cut, batch, list.size());
            } else {
                drawBatch(batch, list.size());
            }
            continue;
        }
        if (batch.stencil != stencil || batch.hole != hole) {
            // A hole whose stencil drew nothing, or lay outside the picture, cuts nothing: no other's shape.
            const bool isCut = stencil == Stencil::Cut && hole == batch.hole;
            if (batch.stencil == Stencil::Around && !isCut) switchStencil(Stencil::Cut, isClipped);
            switchStencil(stencil = batch.stencil, isClipped);
            hole = batch.hole;
        }
        drawBatch(batch, list.size());
    }
    switchStencil(Stencil::Off, isClipped);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
}

// A window without a stencil of its own is drawn the faster for it, so its rare frames with holes are
// drawn off the screen and then copied.
void Renderer::drawWithOwnStencil(const DrawList& list, Viewport viewport) {
    if (!holeSurface || !holeSurface->hasSize(viewport.width, viewport.height)) {
        holeSurface.reset();
        holeSurface = std::make_unique<OffscreenSurface>(viewport.width, viewport.height);
        if (!holeSurface->isUsable()) {
            LOG_ERROR("cannot cut holes in a picture of %d by %d pixels", viewport.width, viewport.height);
            holeSurface.reset();
            return drawInPlace(list, viewport, false);
        }
    } else {
        holeSurface->bind();
    }
    drawInPlace(list, {0, 0, viewport.width, viewport.height}, false);
    holeSurface->unbind();

    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (viewport.x > 0 || viewport.y > 0) clearTo(Black);
    holeSurface->bindColors();
    // In a view of one unit a side.
    static const auto WholeSurface =
        Quad::of({{0, 1}, {0, 1}, {}}, {{1, 1}, {1, 1}, {}}, {{0, 0}, {0, 0}, {}}, {{1, 0}, {1, 0}, {}});
    drawWith(copyProgram, false, WholeSurface, {1, 1});
    glEnable(GL_BLEND);
}

Image Renderer::drawToImage(const DrawList& list, int width, int height) {
    OffscreenSurface surface(width, height);
    if (!surface.isUsable()) {
        LOG_ERROR("cannot draw a picture of %d by %d pixels off the screen", width, height);
        return {};
    }
    draw(list, {0, 0, width, height});
    Image image(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    image.flipRows();
    return image;
}

void Renderer::prepare(const DrawList::Batch& batch, Size view) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    drawBatch(batch, view);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
}

// Draws the batch's boxes around the picture that cuts the hole.
void Renderer::drawAroundPicture(const DrawList::Batch& cut, const DrawList::Batch& boxes, Size view) {
    const Quad picture = cut.quad(0);
    const Rect hole = picture.bounds();
    for (std::size_t quad = 0; quad < boxes.quadCount(); ++quad) {
        const Quad box = boxes.quad(quad);
        const auto& color = box[Quad::TopLeft].color;
        const Rect whole = box.bounds();
        aroundHole.clear();
        addBox(aroundHole, {whole.origin, {whole.size.width, hole.minY() - whole.minY()}}, color);
        addBox(aroundHole, {{whole.minX(), hole.maxY()}, {whole.size.width, whole.maxY() - hole.maxY()}},
               color);
        const float bottom = std::max(whole.minY(), hole.minY());
        const float height = std::min(whole.maxY(), hole.maxY()) - bottom;
        addBox(aroundHole, {{whole.minX(), bottom}, {hole.minX() - whole.minX(), height}}, color);
        addBox(aroundHole, {{hole.maxX(), bottom}, {whole.maxX() - hole.maxX(), height}}, color);
        if (!aroundHole.empty()) drawWith(fillProgram, boxes.blends, aroundHole, view);

        aroundHole.assign(picture.corners.begin(), picture.corners.end());
        for (DrawList::Vertex& corner : aroundHole) std::copy_n(color, 4, corner.color);
        cut.texture->bind();
        drawWith(aroundProgram, boxes.blends, aroundHole, view);
    }
}

void Renderer::drawBatch(const DrawList::Batch& batch, Size view) {
    const Program* program = &fillProgram;
    if (batch.texture) {
        program = batch.stencil == Stencil::Cut ? &cutProgram : &pictureProgram;
        batch.texture->bind();
    }
    drawWith(*program, batch.blends, batch.vertices, view);
}

void Renderer::drawWith(const Program& program, bool blends, std::span<const DrawList::Vertex> vertices,
                        Size view) {
    blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glUseProgram(program.name);
    glUniform2f(program.viewSize, view.width, view.height);
    drawVertices(vertices);
}

void Renderer::drawVertices(std::span<const DrawList::Vertex> vertices) {
    const DrawList::Vertex& first = vertices.front();
    glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(TexelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texel);
    glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace engine
