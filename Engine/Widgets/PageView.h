#pragma once

#include <optional>

#include "Engine/Scene/Layer.h"

namespace engine {

// Pages of the window's size side by side, turned by dragging. A drag may start on a page's button,
// which then does not fire.
class PageView : public Layer {
public:
    static PageView* create() { return make<PageView>(); }
    bool init();

    // Appends the page and moves it to its place in the row.
    void addPage(Node* page);
    int pageCount() const { return static_cast<int>(row->children().size()); }
    // Counted from 0. Null when there is no such page or it is not a T.
    template <class T = Node>
    T* page(int index) const {
        return row->child<T>(index);
    }

    // The page that is shown, or being scrolled to.
    int currentPage() const { return current; }
    void setCurrentPage(int index);
    void scrollToPage(int index);

    // Whether a finger can turn pages. The pages' own buttons work either way.
    bool isEnabled() const { return enabled; }
    void setEnabled(bool isEnabled);

    bool onTouchBegan(const Touch& touch) override;
    bool onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Finger {
        int id;
        float startX;
        std::optional<float> rowStartX;  // set once the touch has become a drag
    };

    bool isFollowing(const Touch& touch) const { return finger && finger->id == touch.id; }
    float rowXFor(int index) const { return -index * size().width; }
    int nearestIndex(int index) const;
    void letGo(int index);

    Node* row = nullptr;
    std::optional<Finger> finger;
    int current = 0;
    bool enabled = true;
};

}  // namespace engine
