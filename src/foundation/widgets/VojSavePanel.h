#pragma once
// The save panel of SaveBitmapPng: the desktop's file dialog, which may
// create folders.
void InstallSavePanel();
