// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/SystemReason.h"

#include "framework/InterfaceLanguage.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

namespace {

// In the order of their texts from StringId::SystemErrors on.
constexpr std::array kKnownReasons{ENOENT,  EACCES,       EPERM, ENOSPC, EDQUOT, EROFS, EISDIR,
                                   ENOTDIR, ENAMETOOLONG, ELOOP, EIO,    EFBIG,  ENXIO, EBUSY};

} // namespace

QString SystemReason(int code)
{
    // The position in the array picks the text: each reason takes Language::Count consecutive ids,
    // so EACCES at index 1 starts at SystemErrors + Language::Count. Reordering the array without
    // its texts would pair codes with the wrong reasons.
    const auto* known = std::find(kKnownReasons.begin(), kKnownReasons.end(), code);
    if (known != kKnownReasons.end())
        return LoadMessage(StringId::SystemErrors + Language::Count * static_cast<int>(known - kKnownReasons.begin()));
    // The GNU C library returns null for a code it has no name for; the message then carries the
    // bare number.
    const char* name = strerrorname_np(code);
    return LoadMessage(StringId::OtherSystemError).arg(name ? QString::fromLatin1(name) : QString::number(code));
}
