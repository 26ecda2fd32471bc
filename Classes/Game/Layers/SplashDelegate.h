#pragma once

// Who is told that the splash advertisement has been closed.
class SplashDelegate {
public:
    virtual void splashCloseTouched() {}

protected:
    ~SplashDelegate() = default;
};
