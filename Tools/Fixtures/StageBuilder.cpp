/*
 * Lays ground in 400-unit stretches after a 1000-unit run-up and repeats one set of objects at
 * fixed offsets in each stretch.
 */
#include "Tools/Fixtures/StageBuilder.h"

ObjectsData StageBuilder::busyStage(float length) {
    constexpr float RunUp = 1000;
    constexpr float Stretch = 400;
    StageBuilder course;
    // With a length of 3000 the goal is at 2600, while stretches start at 1000, 1400 and so on to
    // 2600, so the ground runs on to 3000.
    course.ground(0, RunUp).goal(length - Stretch);
    for (float x = RunUp; x < length; x += Stretch) {
        course.ground(x, Stretch)
            .add(RockData{{x + 50, 0}, {100, 40}})
            .add(AtlantisData{{x + 200, 0}, {60, 76}})
            .add(BarData{{x + 10, 150}})
            .add(ScaffoldData{{x + 170, 150}})
            .add(BlockData{{x + 220, 150}, 3, 2})
            .add(ConveyorData{{x + 280, 200}})
            .add(SliderData{{x + 40, 240}, 3})
            .lift({x + 120, 260}, {100, 20})
            .add(TriangleData{{x + 30, 180}, true, 4})
            .add(SpikeData{{x + 190, 215}})
            .add(BombData{{x + 250, 200}, true})
            .ghost({x + 60, 170}, GhostKind::Drifting)
            .ghost({x + 300, 160}, GhostKind::Blinking)
            .ghost({x + 200, 330}, GhostKind::RingOf24)
            .add(FireData{{x + 350, 120}, 3, true})
            .add(MissileData{{x + 380, 160}})
            .add(SpringData{{x + 330, 230}});
    }
    // A member of a local object is not moved out by a plain return, which would copy the whole
    // stage.
    return std::move(course.stage);
}
