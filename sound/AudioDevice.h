#pragma once

class QString;

// Opens the audio device once, at start-up; later calls do nothing once it
// is open. Without a working device the game runs on silently.
void OpenAudio();
// Whether OpenAudio found a working device. Every sound and the music are
// silent without one.
bool AudioIsOpen();
// The General MIDI soundfont that MIDI music plays with; empty when none is
// installed, and then MIDI files don't open.
QString GeneralMidiSoundFont();
