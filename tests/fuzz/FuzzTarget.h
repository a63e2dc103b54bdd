// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Every target defines the libFuzzer entry point; the replay program calls
// the same one for each file of a target's corpus.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

inline QByteArray FuzzBytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}
