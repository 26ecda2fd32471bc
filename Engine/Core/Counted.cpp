#include "Engine/Core/Counted.h"

#include <vector>

namespace engine {
namespace {

std::vector<Counted*> pool;

}  // namespace

void Counted::release() {
    if (--references == 0) delete this;
}

void Counted::releaseLater() { pool.push_back(this); }

void Counted::drainPool() {
    // By index, because a destructor may add to the pool.
    for (std::size_t i = 0; i < pool.size(); ++i) pool[i]->release();
    pool.clear();
}

}  // namespace engine
