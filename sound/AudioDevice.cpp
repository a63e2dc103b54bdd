#include "sound/AudioDevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTimer>

#include <SDL.h>
#include <SDL_mixer.h>

namespace {

// A pause shorter than this between two sounds keeps the device open, so a
// game in play never waits for it.
std::chrono::milliseconds RestAfter{3000};

bool Available = false;
bool Awake = false;
int Holds = 0;
int Openings = 0;

bool OpenDevice()
{
    Awake = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    Openings += Awake;
    return Awake;
}

bool Busy()
{
    return Holds > 0 || Mix_Playing(-1) > 0 || Mix_PlayingMusic() != 0;
}

void RestIfIdle();

QTimer& RestTimer()
{
    static QTimer* timer = [] {
        auto* created = new QTimer(QCoreApplication::instance());
        created->setSingleShot(true);
        created->setInterval(RestAfter);
        QObject::connect(created, &QTimer::timeout, &RestIfIdle);
        return created;
    }();
    return *timer;
}

void RestIfIdle()
{
    if (!Awake)
        return;
    if (Busy()) {
        RestTimer().start();  // a long sound still plays: look again later
        return;
    }
    Mix_CloseAudio();
    Awake = false;
}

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
    if (Available)
        return;
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Zuvaltrin");
    // The program's own handlers end it cleanly; SDL's would swallow SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A format whose decoder is missing fails to open like any unreadable file.
    Mix_Init(MIX_INIT_MID | MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
    const QString soundFont = GeneralMidiSoundFont();
    if (!soundFont.isEmpty())
        Mix_SetSoundFonts(QFile::encodeName(soundFont).constData());
    Available = OpenDevice();
    if (Available)
        LetAudioRest();
}

bool AudioIsOpen()
{
    return Available;
}

bool WakeAudio()
{
    if (!Available)
        return false;
    if (Awake)
        return true;
    if (!OpenDevice())
        return false;
    LetAudioRest();
    return true;
}

void HoldAudio()
{
    ++Holds;
}

void ReleaseAudio()
{
    --Holds;
    LetAudioRest();
}

void LetAudioRest()
{
    if (Awake && QCoreApplication::instance())
        RestTimer().start();
}

bool AudioIsAwake()
{
    return Awake;
}

int AudioOpenings()
{
    return Openings;
}

void SetAudioRestAfter(std::chrono::milliseconds pause)
{
    RestAfter = pause;
    if (QCoreApplication::instance())
        RestTimer().setInterval(pause);
}
