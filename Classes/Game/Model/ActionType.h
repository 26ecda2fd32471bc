#pragma once

// What the one button does. A stage file may hold other values, for which it does nothing.
enum class ActionType { SingleJump = 0, RepeatedJump = 1, Fly = 2 };
