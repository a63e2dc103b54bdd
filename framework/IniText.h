// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// The text of an INI file in the form Qt's settings write it, read and
// written as text only: a value is a number or a string, never an object
// built from the file's bytes.

// A section's or an entry's name as the file carries it: letters, digits,
// '_', '-' and '.' as they are, '/' as '\', anything else as %XX or %UXXXX.
QByteArray IniEscapedKey(const QString& key);
QString IniUnescapedKey(QByteArrayView key);

// A string as the right side of "entry=value": quoted where it holds ';',
// ',' or '=' or begins or ends with a space, with C escapes for control
// characters, '"' and '\', and a leading '@' doubled.
QByteArray IniEscapedValue(const QString& value);
// The string the right side of a line stands for; nothing for what is no
// plain string: a list ("a, b"), or a typed value of Qt's ("@Variant(…)",
// "@ByteArray(…)", …), which is never decoded.
std::optional<QString> IniUnescapedValue(QByteArrayView value);
