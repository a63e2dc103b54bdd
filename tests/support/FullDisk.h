// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "framework/CheckedWrite.h"

#include <cerrno>
#include <unistd.h>

// While it lives, every checked write behaves as on a full disk: the first
// `room` bytes of each new file go in, then write(2) fails with ENOSPC.
class FullDisk
{
public:
    explicit FullDisk(size_t room = 0)
        : Previous(SetFileWriteFunction(
            [room, used = size_t{0}, file = -1](int fd, const char* data, size_t size) mutable -> ssize_t {
                if (fd != file) {
                    file = fd;
                    used = 0;
                }
                const size_t fits = std::min(size, room - std::min(room, used));
                if (fits == 0) {
                    errno = ENOSPC;
                    return -1;
                }
                used += fits;
                return ::write(fd, data, fits);
            }))
    {
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { SetFileWriteFunction(Previous); }

private:
    FileWriteFunction Previous;
};
