// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CSoundFontSearch.h"

#include "sound/SynthesiserMessages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fluidsynth.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Finds the sound font by checking candidate files on disk at each Find() call and stopping at the
// first source that yields one. Places() names the same candidates in the same order without
// touching the disk. All three lists are fixed when the object is built, so a later change of the
// environment needs a new object.
constexpr char kVariable[] = "SDL_SOUNDFONTS";

// The chunk headers of a file, read where they lie; the samples between
// them are never read. A FIFO or a device put in a font's place is not
// opened for reading (no wait) and not taken.
class CChunkHeaders
{
public:
    explicit CChunkHeaders(const QString& path)
        : Fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
    {
        struct stat status = {};
        if (Fd >= 0 && ::fstat(Fd, &status) == 0 && S_ISREG(status.st_mode))
            Size = status.st_size;
    }
    CChunkHeaders(const CChunkHeaders&) = delete;
    CChunkHeaders& operator=(const CChunkHeaders&) = delete;
    ~CChunkHeaders()
    {
        if (Fd >= 0)
            ::close(Fd);
    }

    qint64 FileSize() const { return Size; }
    // The tag and the size of the chunk at `at`, and the list type after
    // them when `type` is given; false past the end of the file.
    bool At(qint64 at, char (&tag)[4], uint32_t& size, char (*type)[4] = nullptr) const
    {
        std::array<unsigned char, 12> bytes{};
        const size_t wanted = type ? 12 : 8;
        if (Size < 0 || at < 0 || at + qint64(wanted) > Size
            || ::pread(Fd, bytes.data(), wanted, at) != ssize_t(wanted))
            return false;
        std::memcpy(tag, bytes.data(), 4);
        size = uint32_t{bytes[4]} | uint32_t{bytes[5]} << 8 | uint32_t{bytes[6]} << 16 | uint32_t{bytes[7]} << 24;
        if (type)
            std::memcpy(*type, bytes.data() + 8, 4);
        return true;
    }

private:
    const int Fd;
    qint64 Size = -1;
};

bool Is(const char (&tag)[4], const char* expected)
{
    return std::memcmp(tag, expected, 4) == 0;
}

// The layout of a SoundFont 2 file: a RIFF "sfbk" chunk as large as the file
// holding the lists INFO, sdta and pdta, the preset data in its nine tables
// of whole records. The synthesiser's library checks this too, but when its
// check fails it tries its DLS loader, which writes to standard error.
bool HasSoundFontLayout(const QString& path)
{
    const CChunkHeaders file(path);
    char tag[4];
    char type[4];
    uint32_t size = 0;
    if (!file.At(0, tag, size, &type) || !Is(tag, "RIFF") || !Is(type, "sfbk") || qint64{size} + 8 != file.FileSize())
        return false;
    qint64 at = 12;
    for (const char* list : {"INFO", "sdta", "pdta"}) {
        if (!file.At(at, tag, size, &type) || !Is(tag, "LIST") || !Is(type, list) || size < 4)
            return false;
        at += 8 + qint64{size};
    }
    struct Table
    {
        const char* tag;
        uint32_t recordSize;
    };
    static constexpr std::array<Table, 9> kTables{{{"phdr", 38},
                                                   {"pbag", 4},
                                                   {"pmod", 10},
                                                   {"pgen", 4},
                                                   {"inst", 22},
                                                   {"ibag", 4},
                                                   {"imod", 10},
                                                   {"igen", 4},
                                                   {"shdr", 46}}};
    qint64 table = at - 8 - qint64{size} + 12;
    for (const Table& expected : kTables) {
        // Every table ends with a terminal record; the presets, the
        // instruments and the samples have one of their own at least.
        if (!file.At(table, tag, size) || !Is(tag, expected.tag) || size % expected.recordSize != 0
            || size < expected.recordSize)
            return false;
        table += 8 + qint64{size};
    }
    return table <= at;
}

// A readable file that the synthesiser loads as a sound font: an empty,
// cut or damaged one is passed over. Only its presets are read (the samples
// are left where they are), which takes milliseconds even for a large font.
bool IsUsableFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable() || !HasSoundFontLayout(path))
        return false;
    RouteSynthesiserMessages();
    const std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> settings(new_fluid_settings(),
                                                                                       &delete_fluid_settings);
    if (!settings || fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1) != FLUID_OK)
        return false;
    const std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> synth(new_fluid_synth(settings.get()),
                                                                              &delete_fluid_synth);
    return synth && fluid_synth_sfload(synth.get(), QFile::encodeName(path).constData(), 0) != FLUID_FAILED;
}

} // namespace

CSoundFontSearch::CSoundFontSearch(QString variable, QStringList files, QStringList folders)
    : Variable(std::move(variable)), Files(std::move(files)), Folders(std::move(folders))
{
}

CSoundFontSearch CSoundFontSearch::System()
{
    return CSoundFontSearch(
        qEnvironmentVariable(kVariable),
        {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"), QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")},
        {QStringLiteral("/usr/share/sounds/sf2"), QStringLiteral("/usr/share/soundfonts")});
}

QString CSoundFontSearch::Find() const
{
    // Empty parts are dropped, so "/a.sf2::/b.sf2" gives two paths and an unset variable gives
    // none.
    QStringList given = Variable.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    // One missing path doesn't discard the rest: with only /b.sf2 readable, "/a.sf2:/b.sf2"
    // becomes "/b.sf2".
    given.removeIf([](const QString& path) { return !IsUsableFile(path); });
    if (!given.isEmpty())
        return given.join(QLatin1Char(':'));
    for (const QString& file : Files)
        if (IsUsableFile(file))
            return file;
    for (const QString& folder : Folders) {
        const QDir dir(folder);
        // A folder that doesn't exist lists nothing, and the search moves on to the next.
        for (const QString& name : dir.entryList({QStringLiteral("*.sf2")}, QDir::Files | QDir::Readable, QDir::Name))
            if (IsUsableFile(dir.filePath(name)))
                return dir.filePath(name);
    }
    return QString();
}

QString CSoundFontSearch::Places() const
{
    QStringList places{QLatin1Char('$') + QLatin1String(kVariable)};
    places += Files;
    for (const QString& folder : Folders)
        places.append(QDir(folder).filePath(QStringLiteral("*.sf2")));
    return places.join(QStringLiteral(", "));
}
