// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/FileMode.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

bool InGroup(gid_t group)
{
    // The effective group is compared first because the list from getgroups need not contain it.
    if (group == ::getegid())
        return true;
    // A size of 0 only asks for the number of groups. If that fails with -1, the vector stays
    // empty, the second call fails too, and the answer is no.
    const int count = ::getgroups(0, nullptr);
    std::vector<gid_t> groups(static_cast<size_t>(std::max(count, 0)));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.begin() + got;
}

// The owner's, the group's and the others' bit of one right.
bool ModeLets(const struct stat& status, mode_t owner, mode_t group, mode_t other)
{
    const uid_t user = ::geteuid();
    if (user == 0)
        return (status.st_mode & (owner | group | other)) != 0;
    // The first class that matches decides alone: with mode 0040 the file's owner may not read,
    // even as a member of its group.
    if (status.st_uid == user)
        return (status.st_mode & owner) != 0;
    if (InGroup(status.st_gid))
        return (status.st_mode & group) != 0;
    return (status.st_mode & other) != 0;
}

} // namespace

bool ModeLetsRead(const struct stat& status)
{
    return ModeLets(status, S_IRUSR, S_IRGRP, S_IROTH);
}

bool ModeLetsWrite(const struct stat& status)
{
    return ModeLets(status, S_IWUSR, S_IWGRP, S_IWOTH);
}
