#pragma once

#include "Classes/Game/Layers/Play/NodeMap.h"
#include "Classes/Game/Model/FixtureRecords.h"
#include "Engine/Scene/Layer.h"

// What the object layer passes on, so that the two halves of a pipe stay together.
class ObjectsLayerDelegate {
public:
    virtual void scrollObjects(float scrolled) = 0;
    virtual void setObject(const PipeData& pipe) = 0;
    virtual void removeObject(const PipeData& pipe) = 0;
    virtual void setBossSkin(bool on) = 0;

protected:
    ~ObjectsLayerDelegate() = default;
};

// The front halves of the pipes, which are drawn over the hero.
class ObjectsFaceLayer : public engine::Layer, public ObjectsLayerDelegate {
public:
    static ObjectsFaceLayer* create() { return engine::make<ObjectsFaceLayer>(); }

    void scrollObjects(float scrolled) override { setX(-scrolled); }
    void setObject(const PipeData& pipe) override;
    void removeObject(const PipeData& pipe) override { fronts.remove(pipe); }
    void setBossSkin(bool on) override { bossSkin = on; }

private:
    enum Tag { Front = 4 };

    NodeMap<> fronts{*this, Front};
    bool bossSkin = false;
};
