#pragma once

// The two constants of a jump. The factors are tuned for feel, and are not the textbook's.
class GravityLogic {
public:
    static constexpr float calcGravityAccelFromHeightAndDuration(float height, float duration) {
        return duration <= 0 ? 0 : height * 8 / (duration * 3 * duration);
    }
    static constexpr float calcInitVelocityFromHeightAndDuration(float height, float duration) {
        return height < 0 || duration <= 0 ? 0 : height * 4 / (duration * 3) * 1.7f;
    }
};
