#pragma once

#include <map>

#include "Engine/Core/Numbers.h"
#include "Engine/Scene/Node.h"

// Where a record was placed, which never changes and so identifies its view.
engine::Point keyPointOf(const auto& record) {
    if constexpr (requires { record.keyPosition; }) {
        return record.keyPosition;
    } else {
        return record.position;
    }
}

// The children of a layer that show the records of one type, under those records' keys.
template <class View = engine::Node>
class NodeMap {
public:
    NodeMap(engine::Node& layer, int tag) : layer(layer), tag(tag) {}

    // A key keeps its first view: a second one is shown, but cannot be found.
    View* add(const auto& record, View* view, engine::Point position) {
        if (view) views.try_emplace(keyOf(record), view);
        return layer.addTagged(view, tag, position);
    }
    View* add(const auto& record, View* view) { return add(record, view, record.position); }

    // Null when the record has no view.
    View* find(const auto& record) const {
        const auto found = views.find(keyOf(record));
        return found == views.end() ? nullptr : found->second;
    }

    void remove(const auto& record) {
        if (const auto entry = views.extract(keyOf(record))) entry.mapped()->removeFromParent();
    }

private:
    using Key = std::pair<int, int>;

    static Key keyOf(const auto& record) {
        const engine::Point point = keyPointOf(record);
        return {engine::toInt(point.x), engine::toInt(point.y)};
    }

    engine::Node& layer;
    int tag;
    std::map<Key, View*> views;
};
