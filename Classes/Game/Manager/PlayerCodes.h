#pragma once

// What the hero's sprite is asked to show.
enum class PlayerAnimation { Walk, Jump, Drop, Fly, Fall, Enter, Die, Goal, Stay };

// His scripted steps. The sprite reports the end of all but Walk and Stay.
enum class PlayerMovie { Jump, Descend, Ascend, Walk, Stay, Goal };
