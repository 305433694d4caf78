#pragma once
// Process-wide set-up the web view needs before QApplication exists.
void PrepareWebEngine();
