#pragma once

#include <string>
#include <vector>

// While it lives it stands where the Java virtual machine would, and notes what the real bridge calls.
class FakeJava {
public:
    FakeJava();
    FakeJava(const FakeJava&) = delete;
    ~FakeJava();

    std::vector<std::string> calls;  // such as "reportScore(100, 1)"; texts are in UTF-8, without quotes
    bool allowsSplash = false;
};
