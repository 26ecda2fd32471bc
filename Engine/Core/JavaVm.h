#pragma once

struct JavaVM_;

namespace engine {

// The virtual machine that loaded the library; null in a process that has none.
inline JavaVM_* javaVm = nullptr;

}  // namespace engine
