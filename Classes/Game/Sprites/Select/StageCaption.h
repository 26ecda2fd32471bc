#pragma once

#include "Engine/Scene/Node.h"

// The word "stage" and a stage's number as one centred row, as the map writes it.
struct StageCaption {
    int wordTag = 0;
    int numberTag = 0;
    float gap = 5;

    void addTo(engine::Node& parent, int stage, engine::Point centre) const;
};
