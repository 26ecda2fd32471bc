#pragma once

#include "Classes/Game/Layers/ModalLayer.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Sprite.h"

class HelpDelegate {
public:
    // The help has been touched away.
    virtual void startGame() {}

protected:
    ~HelpDelegate() = default;
};

// Teaches the one button before play begins. Any touch fades it away.
class HelpLayer : public ModalLayer {
public:
    static constexpr const char* SheetName = "help_gameimage.plist";

    static HelpLayer* create() { return engine::make<HelpLayer>(); }
    HelpLayer() { setPassesOpacity(true); }
    bool init();

    void setDelegate(HelpDelegate* value) { delegate = value; }
    bool onTouchBegan(const engine::Touch&) override;

protected:
    virtual void setHelpSprite();
    // In the top left corner.
    engine::Sprite* addPanel(const std::string& frameName);
    void onExit() override;

private:
    enum Tag { Veil = 1, Start, Panel };

    void setBG() { addVeil(Veil); }
    void finish();

    engine::SpriteSheet sheet{SheetName};
    HelpDelegate* delegate = nullptr;
};
