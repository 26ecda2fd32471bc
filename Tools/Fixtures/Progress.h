#pragma once

// Saved progress as a player would have it, for the tests and the benchmarks.

// The progress of someone who has cleared the stages up to that one, each once in that many tries.
void clearStagesUpTo(int lastStage, int triesEach = 1);
