#pragma once

// Tells the engine where the game's files are on a desktop.
namespace host::Folders {

// Looks from the library's own place in the build tree. False, with an error in the log, when they are gone.
bool findResources();
// The store and the shared pictures live in $XDG_DATA_HOME/quillmoor. A game that cannot make that folder, or
// finds another one running there, says so once; the first then saves neither progress nor pictures, and the
// second reads the progress but saves none.
void openSavedProgress();

}  // namespace host::Folders
