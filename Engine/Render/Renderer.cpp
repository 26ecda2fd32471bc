#include "Engine/Render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Render/Texture.h"

namespace engine {
namespace {

using Stencil = DrawList::Stencil;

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

GLuint makeProgram(const char* fragmentBody) {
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

void switchStencil(Stencil mode) {
    const GLboolean drawsColor = mode != Stencil::Cut;
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
    if (mode == Stencil::Off) return glDisable(GL_STENCIL_TEST);

    glEnable(GL_STENCIL_TEST);
    if (mode == Stencil::Cut) glClear(GL_STENCIL_BUFFER_BIT);
    glStencilFunc(mode == Stencil::Cut ? GL_ALWAYS : GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, mode == Stencil::Cut ? GL_REPLACE : GL_KEEP);
}

bool cutsHoles(const DrawList& list) {
    return std::ranges::any_of(list.batches(),
                               [](const auto& batch) { return batch.stencil != Stencil::Off; });
}

using Quad = std::span<const DrawList::Vertex,
                       6>;  // top left, bottom left, top right; top right, bottom left, bottom right

Quad quadAt(const DrawList::Batch& batch, std::size_t index) { return Quad(&batch.vertices[6 * index], 6); }

bool isUpright(Quad quad) {
    return quad[0].position.x == quad[1].position.x && quad[2].position.x == quad[5].position.x &&
           quad[0].position.y == quad[2].position.y && quad[1].position.y == quad[5].position.y;
}

Rect boundsOf(Quad quad) {
    const Point a = quad[1].position, b = quad[2].position;
    const Point corner{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {corner, {std::max(a.x, b.x) - corner.x, std::max(a.y, b.y) - corner.y}};
}

Rect overlap(Rect a, Rect b) {
    const Point corner{std::max(a.minX(), b.minX()), std::max(a.minY(), b.minY())};
    return {corner,
            {std::max(std::min(a.maxX(), b.maxX()) - corner.x, 0.f),
             std::max(std::min(a.maxY(), b.maxY()) - corner.y, 0.f)}};
}

bool covers(Rect outer, Rect inner) {
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

// A hole in the shape of one upright picture, in boxes of plain colour that reach over it, needs no stencil:
// the boxes are drawn around the picture, and over it where it is clear.
bool cutsByPicture(std::span<const DrawList::Batch> batches, Size view) {
    for (std::size_t i = 0; i < batches.size(); ++i) {
        if (batches[i].stencil != Stencil::Cut) continue;
        const DrawList::Batch& cut = batches[i];
        if (!cut.texture || cut.vertices.size() != 6 || !isUpright(quadAt(cut, 0))) return false;
        const Rect hole = overlap(boundsOf(quadAt(cut, 0)), {{}, view});
        for (++i; i < batches.size() && batches[i].stencil == Stencil::Around; ++i) {
            if (batches[i].texture) return false;
            for (std::size_t quad = 0; quad < batches[i].vertices.size() / 6; ++quad) {
                const Quad box = quadAt(batches[i], quad);
                if (!isUpright(box) || !covers(boundsOf(box), hole)) return false;
            }
        }
        if (i < batches.size() && batches[i].stencil == Stencil::Cut) return false;
        --i;
    }
    return true;
}

// The six corners of a box of one colour.
void addBox(std::vector<DrawList::Vertex>& vertices, Rect box, const DrawList::Vertex& colored) {
    if (box.size.width <= 0 || box.size.height <= 0) return;
    const auto corner = [&](float x, float y) {
        return DrawList::Vertex{
            {x, y}, {}, {colored.color[0], colored.color[1], colored.color[2], colored.color[3]}};
    };
    const DrawList::Vertex topLeft = corner(box.minX(), box.maxY()),
                           topRight = corner(box.maxX(), box.maxY());
    const DrawList::Vertex bottomLeft = corner(box.minX(), box.minY()),
                           bottomRight = corner(box.maxX(), box.minY());
    vertices.insert(vertices.end(), {topLeft, bottomLeft, topRight, topRight, bottomLeft, bottomRight});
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
    OffscreenSurface(int width, int height) : width(width), height(height) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &formerFramebuffer);
        glGenTextures(1, &colors);
        glBindTexture(GL_TEXTURE_2D, colors);
        // Copied pixel for pixel, and a surface of any size has no mipmaps.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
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
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }
    // Drawing goes back to where it went before the surface was made.
    void unbind() const { glBindFramebuffer(GL_FRAMEBUFFER, formerFramebuffer); }
    void bindColors() const { glBindTexture(GL_TEXTURE_2D, colors); }

private:
    const int width;
    const int height;
    GLint formerFramebuffer = 0;
    GLuint colors = 0;
    GLuint stencil = 0;
    GLuint framebuffer = 0;
};

Renderer::Renderer()
    : fillProgram(makeProgram("gl_FragColor = tint;")),
      pictureProgram(makeProgram("gl_FragColor = texture2D(picture, place) * tint;")),
      cutProgram(makeProgram("if (texture2D(picture, place).a <= 0.01) discard; gl_FragColor = tint;")),
      aroundProgram(makeProgram("if (texture2D(picture, place).a > 0.01) discard; gl_FragColor = tint;")),
      copyProgram(makeProgram("gl_FragColor = texture2D(picture, place);")) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (Attribute each : {PositionAttribute, TexelAttribute, ColorAttribute})
        glEnableVertexAttribArray(each);
}

Renderer::~Renderer() {
    holeSurface.reset();
    for (GLuint program : {fillProgram, pictureProgram, cutProgram, aroundProgram, copyProgram})
        glDeleteProgram(program);
}

void Renderer::draw(const DrawList& list, Viewport viewport) {
    const bool needsStencil = cutsHoles(list) && !hasStencil();
    if (needsStencil && !cutsByPicture(list.batches(), list.size()))
        return drawWithOwnStencil(list, viewport);
    drawInPlace(list, viewport, needsStencil);
}

void Renderer::drawInPlace(const DrawList& list, Viewport viewport, bool cutsByPicture) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    if (viewport.x > 0 || viewport.y > 0) {
        clearTo(Black);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    }
    clearTo(list.backdrop());

    Stencil stencil = Stencil::Off;
    const std::span<const DrawList::Batch> batches = list.batches();
    for (std::size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        if (cutsByPicture) {
            if (batch.stencil == Stencil::Cut) i = drawHoleByPicture(batches, i, list.size());
            if (batch.stencil == Stencil::Off || batch.stencil == Stencil::Around)
                drawBatch(batch, list.size());
            continue;
        }
        if (batch.stencil != stencil) {
            // The hole may have been left out for lying outside the picture.
            if (stencil == Stencil::Off && batch.stencil == Stencil::Around) switchStencil(Stencil::Cut);
            switchStencil(stencil = batch.stencil);
        }
        drawBatch(batch, list.size());
    }
    switchStencil(Stencil::Off);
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
    glUseProgram(copyProgram);
    glUniform2f(glGetUniformLocation(copyProgram, "viewSize"), 1, 1);
    const DrawList::Vertex corners[] = {
        {{0, 1}, {0, 1}, {}}, {{0, 0}, {0, 0}, {}}, {{1, 1}, {1, 1}, {}},
        {{1, 1}, {1, 1}, {}}, {{0, 0}, {0, 0}, {}}, {{1, 0}, {1, 0}, {}},
    };
    glDisable(GL_BLEND);
    drawVertices(corners);
    glEnable(GL_BLEND);
}

Image Renderer::drawToImage(const DrawList& list, int width, int height) {
    const OffscreenSurface surface(width, height);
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

// Draws the boxes that come after the hole's picture, and tells where they end.
std::size_t Renderer::drawHoleByPicture(std::span<const DrawList::Batch> batches, std::size_t cutIndex,
                                        Size view) {
    const DrawList::Batch& cut = batches[cutIndex];
    const Quad picture = quadAt(cut, 0);
    const Rect hole = boundsOf(picture);
    std::size_t i = cutIndex + 1;
    for (; i < batches.size() && batches[i].stencil == Stencil::Around; ++i) {
        const DrawList::Batch& boxes = batches[i];
        for (std::size_t quad = 0; quad < boxes.vertices.size() / 6; ++quad) {
            const Quad box = quadAt(boxes, quad);
            const Rect whole = boundsOf(box);
            std::vector<DrawList::Vertex> around;
            addBox(around, {whole.origin, {whole.size.width, hole.minY() - whole.minY()}}, box[0]);
            addBox(around, {{whole.minX(), hole.maxY()}, {whole.size.width, whole.maxY() - hole.maxY()}},
                   box[0]);
            const float bottom = std::max(whole.minY(), hole.minY());
            const float height = std::min(whole.maxY(), hole.maxY()) - bottom;
            addBox(around, {{whole.minX(), bottom}, {hole.minX() - whole.minX(), height}}, box[0]);
            addBox(around, {{hole.maxX(), bottom}, {whole.maxX() - hole.maxX(), height}}, box[0]);
            if (!around.empty())
                drawBatch({nullptr, Stencil::Off, boxes.blends, whole, std::move(around)}, view);

            std::vector<DrawList::Vertex> over(picture.begin(), picture.end());
            for (DrawList::Vertex& corner : over) std::copy_n(box[0].color, 4, corner.color);
            boxes.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
            cut.texture->bind();
            glUseProgram(aroundProgram);
            glUniform2f(glGetUniformLocation(aroundProgram, "viewSize"), view.width, view.height);
            drawVertices(over);
        }
    }
    return i - 1;
}

void Renderer::drawBatch(const DrawList::Batch& batch, Size view) {
    batch.blends ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    GLuint program = fillProgram;
    if (batch.texture) {
        program = batch.stencil == Stencil::Cut ? cutProgram : pictureProgram;
        batch.texture->bind();
    }
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "viewSize"), view.width, view.height);

    drawVertices(batch.vertices);
}

void Renderer::drawVertices(std::span<const DrawList::Vertex> vertices) {
    const DrawList::Vertex& first = vertices.front();
    glVertexAttribPointer(PositionAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
    glVertexAttribPointer(TexelAttribute, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texel);
    glVertexAttribPointer(ColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, first.color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

}  // namespace engine
