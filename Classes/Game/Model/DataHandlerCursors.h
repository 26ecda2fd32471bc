#pragma once

#include "Classes/Game/Model/Utils/ObjectsHandler.h"
#include "Engine/Core/Numbers.h"

// DataHandler's searches for where a cursor starts, in a sequence, in a matrix or in the goal's slot.

template <class Set>
int DataHandler::getFirstKey(const Set& set) {
    return getMinKey(set, std::numeric_limits<int>::min());
}

// A record of a sequence counts if it reaches `x`, a column of a matrix only if it starts there or later.
template <class Set>
int DataHandler::getMinKey(const Set& set, int x) {
    if constexpr (std::same_as<Set, GoalData>) {
        return engine::toInt(set.position.x);
    } else {
        for (const auto& [key, entry] : set) {
            if constexpr (InSequence<typename Set::mapped_type>) {
                if (ObjectsHandler::getObjectRect(entry).maxX() >= x) return key;
            } else {
                if (key >= x && !entry.empty()) return key;
            }
        }
        return UserObjectsData::None;
    }
}
