// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/AudioDriverChoice_p.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// A socket bound at `path`, as a server's; closed, it stays on the disk.
bool BindSocket(const QString& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The name must be shorter than sun_path, which leaves room for its terminating zero.
    if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return false;
    // Copies no zero; the name is still terminated because the address was cleared above.
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(fd);
    return bound;
}

TEST(AudioDriverChoiceTest, PipeWiresOwnDriverComesFirstOnlyWhereItsServerHasASocket)
{
    struct DriverCase
    {
        const char* name;
        std::function<bool(const QString& folder)> arrange;
        // Empty when no preference is expected.
        QByteArray drivers;
    };
    // The name alone isn't enough. A regular file called pipewire-0 gives no preference, and
    // neither does a link to a real socket, so the entry itself has to be a socket and links
    // aren't followed.
    const std::vector<DriverCase> cases = {
        {"no socket", [](const QString&) { return true; }, {}},
        {"a PipeWire socket", [](const QString& folder) { return BindSocket(folder + QStringLiteral("/pipewire-0")); },
         "pipewire,pulseaudio,alsa"},
        {"a regular file by its name",
         [](const QString& folder) {
             QFile file(folder + QStringLiteral("/pipewire-0"));
             return file.open(QIODevice::WriteOnly);
         },
         {}},
        {"a link to a socket",
         [](const QString& folder) {
             // The real socket lies under a name that isn't looked for, so just the link could
             // lead to it.
             return BindSocket(folder + QStringLiteral("/elsewhere"))
                    && QFile::link(folder + QStringLiteral("/elsewhere"), folder + QStringLiteral("/pipewire-0"));
         },
         {}},
    };
    for (const DriverCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new folder for each row: a bound socket stays on the disk, and binding the same name
        // again would fail.
        const QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(row.arrange(folder.path()));
        EXPECT_EQ(PreferredAudioDrivers(folder.path()), row.drivers);
    }
    // With no runtime folder there is no place to look, so no preference is expected.
    EXPECT_EQ(PreferredAudioDrivers(QString()), QByteArray()) << "no runtime folder";
}

} // namespace
