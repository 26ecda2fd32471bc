#pragma once

// What the movies of a page of the map report to its screen.
class SelectLayerDelegate {
public:
    virtual void setPagable(bool isPagable) = 0;
    virtual void stageTouched(int stage) = 0;
    virtual void goToNextPage() = 0;
    virtual void goToAllClearEnding() = 0;

protected:
    ~SelectLayerDelegate() = default;
};
