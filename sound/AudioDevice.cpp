#include "sound/AudioDevice.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

bool Opened = false;

} // namespace

QString GeneralMidiSoundFont()
{
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"}) {
        if (QFileInfo::exists(QString::fromLatin1(path)))
            return QString::fromLatin1(path);
    }
    return QString();
}

void OpenAudio()
{
    if (Opened)
        return;
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zuvaltrin");
    // The program's own handlers end it cleanly; SDL's would swallow SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A format whose decoder is missing fails to open like any unreadable file.
    Mix_Init(MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    const QString soundFont = GeneralMidiSoundFont();
    if (!soundFont.isEmpty())
        Mix_SetSoundFonts(QFile::encodeName(soundFont).constData());
    Opened = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

bool AudioIsOpen()
{
    return Opened;
}
