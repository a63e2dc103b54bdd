#pragma once

class QWidget;

// Opens the audio device once; without one the game runs on silently.
void OpenAudio();
// The main window whose state silences the event sounds.
void SetSoundWindow(QWidget* mainWindow);
// Plays built-in sound `id` without waiting, cutting off the one still
// playing. Silent while the main window is minimised or hidden, and for a
// missing resource. The callers check the settings' gate.
void PlayWaveResource(int id);
