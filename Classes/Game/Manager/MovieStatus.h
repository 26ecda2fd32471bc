#pragma once

// The scripted sequences that take the hero out of the player's hands, and the steps of each.
enum class MovieType { Starting, Ending, Switching, Boss };

enum class EndingMovieStatus { Approach, Landing, GoalWalk, Waiting, Darkening, GoalPose, Finished };
enum class SwitchingMovieStatus { Approach, ToEntryPipe, PipeJump, Descent, UnderPipes, Ascent, WalkOut };
enum class BossMovieStatus { Approach, ToDoor, AtDoor };
