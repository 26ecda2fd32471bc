/*
 * Creates the folder on construction and removes its whole tree on destruction.
 */
#include "Tests/Support/TempFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace {

std::string makeFolder() {
    std::string name = std::filesystem::temp_directory_path() / "quillmoor-XXXXXX";
    // mkdtemp replaces the six X's in place, so `name` then holds the real path.
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make a temporary folder");
    return name;
}

}  // namespace

TempFolder::TempFolder() : path(makeFolder()) {}

TempFolder::~TempFolder() {
    // With an error code to fill, remove_all does not throw when a removal fails, which in a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}
