#pragma once

#include "Classes/Game/Model/ObjectsMapKeys.h"

// Names an object by where it is kept. A type of 0 or less names a strip of the screen instead: the
// bottom one when `subKey` is 0, else the top one.
struct ObjectIdentifier {
    ObjectsMapKeys type{};
    int key = 0;
    int subKey = 0;
};
