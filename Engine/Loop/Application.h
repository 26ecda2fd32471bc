#pragma once

namespace engine {

// Bits per pixel that the game asks of its drawing surface: colours alone. The surface has neither depth nor
// stencil, as the renderer keeps a stencil of its own for the frames that cut holes.
struct SurfaceFormat {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
};

// The game as its host sees it. The hooks come in this order, the last two any number of times.
class Application {
public:
    static Application* current() { return instance; }

    Application() { instance = this; }
    Application(const Application&) = delete;
    virtual ~Application() { instance = nullptr; }

    virtual SurfaceFormat surfaceFormat() const = 0;
    virtual bool onLaunched() = 0;
    virtual void onEnteredBackground() = 0;
    virtual void onEnteringForeground() = 0;

private:
    static inline Application* instance = nullptr;
};

}  // namespace engine
