#pragma once
// Process-wide set-up the web view needs before QApplication exists: the
// sandbox off only for root, and the engine's own reports kept off the
// terminal (a user's own logging rules and Chromium flags still win).
void PrepareWebEngine();
