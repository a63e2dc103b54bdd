// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/IniText.h"

namespace {

// Turns keys and values into the escaped bytes of an INI line and back. Keys are escaped one
// UTF-16 unit at a time into pure ASCII, while values keep ordinary letters as UTF-8 and use
// backslash escapes for the rest. The value writer and reader lean on a pair of mirrored tables,
// EscapeOf and Unescaped, so an escape added to the first must be added to the second as well.
// Nothing is kept between calls.
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool IsPlainKeyLetter(char16_t code)
{
    return (code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z') || (code >= u'0' && code <= u'9')
           || code == u'_' || code == u'-' || code == u'.';
}

int HexValue(char letter)
{
    if (letter >= '0' && letter <= '9')
        return letter - '0';
    if (letter >= 'a' && letter <= 'f')
        return letter - 'a' + 10;
    if (letter >= 'A' && letter <= 'F')
        return letter - 'A' + 10;
    return -1;
}

// The value of the hex digits at `from`, at most `most` of them; moves
// `from` past them.
char32_t ReadHex(QByteArrayView text, qsizetype& from, int most)
{
    // Without a hex digit at `from` the result is 0 and `from` stays put. The limit matters as
    // much as the digits: of "20ab" with `most` 2, only "20" is taken, giving 0x20.
    char32_t value = 0;
    for (int taken = 0; taken < most && from < text.size() && HexValue(text[from]) >= 0; ++taken)
        value = value * 16 + static_cast<char32_t>(HexValue(text[from++]));
    return value;
}

char EscapeOf(char16_t code)
{
    switch (code) {
    case u'\a': return 'a';
    case u'\b': return 'b';
    case u'\f': return 'f';
    case u'\n': return 'n';
    case u'\r': return 'r';
    case u'\t': return 't';
    case u'\v': return 'v';
    case u'"': return '"';
    case u'\\': return '\\';
    // 0 means there is no short escape. U+0000 gets it too, so IniEscapedValue has to test for
    // that character separately.
    default: return 0;
    }
}

// Knows two escapes that EscapeOf doesn't write, \? and \'. An empty result leaves the letter to
// the \x and octal cases of IniUnescapedValue.
std::optional<char16_t> Unescaped(char letter)
{
    switch (letter) {
    case 'a': return u'\a';
    case 'b': return u'\b';
    case 'f': return u'\f';
    case 'n': return u'\n';
    case 'r': return u'\r';
    case 't': return u'\t';
    case 'v': return u'\v';
    case '"': return u'"';
    case '?': return u'?';
    case '\'': return u'\'';
    case '\\': return u'\\';
    default: return std::nullopt;
    }
}

void AppendCode(QString& text, char32_t code)
{
    text += QString::fromUcs4(&code, 1);
}

} // namespace

QByteArray IniEscapedKey(const QString& key)
{
    QByteArray result;
    for (const QChar letter : key) {
        const char16_t code = letter.unicode();
        if (code == u'/') {
            // A real backslash in the key is no plain letter and becomes %5C, so the two can't be
            // confused on reading.
            result += '\\';
        } else if (IsPlainKeyLetter(code)) {
            result += static_cast<char>(code);
        } else {
            result += code <= 0xFF ? "%" : "%U";
            // Always two or four digits, leading zeros included, so the reader knows where the
            // code ends: a space becomes %20 and U+044F becomes %U044F.
            for (int shift = code <= 0xFF ? 4 : 12; shift >= 0; shift -= 4)
                result += kHexDigits[(code >> shift) & 0xF];
        }
    }
    return result;
}

QString IniUnescapedKey(QByteArrayView key)
{
    QString result;
    for (qsizetype i = 0; i < key.size();) {
        const char letter = key[i++];
        if (letter == '\\') {
            result += QLatin1Char('/');
        } else if (letter == '%' && i < key.size()) {
            // 'U' is no hex digit, so it can't be mistaken for the start of a two-digit code. A
            // '%' at the very end of the key is kept as it is.
            const bool wide = key[i] == 'U';
            i += wide;
            AppendCode(result, ReadHex(key, i, wide ? 4 : 2));
        } else {
            result += QLatin1Char(letter);
        }
    }
    return result;
}

QByteArray IniEscapedValue(const QString& value)
{
    const QString text = value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value : value;
    QByteArray result;
    // Plain letters go in together, so that a pair of surrogates stays one.
    QString plain;
    const auto flush = [&plain, &result] {
        result += plain.toUtf8();
        plain.clear();
    };
    bool quoted = false;
    // After \x or \0 a hex digit would be read as part of the escape.
    bool escapeNextIfHex = false;
    for (const QChar letter : text) {
        const char16_t code = letter.unicode();
        quoted = quoted || code == u';' || code == u',' || code == u'=';
        // U+0001 before 'a' becomes \x1\x61, as a bare 'a' would be read back as \x1a. The flag
        // stays set, since this escape ends in hex digits too. Nothing needs flushing: `plain` is
        // empty from the last escape until a plain letter clears the flag.
        if (escapeNextIfHex && code < 0x80 && HexValue(static_cast<char>(code)) >= 0) {
            result += "\\x" + QByteArray::number(code, 16);
            continue;
        }
        escapeNextIfHex = false;
        const bool escaped = code <= 0x1F || code == 0x7F || EscapeOf(code) != 0;
        if (!escaped) {
            plain += letter;
            continue;
        }
        // The letters gathered so far must go out before the escape, or they would land behind it.
        flush();
        if (code == 0) {
            result += "\\0";
            escapeNextIfHex = true;
        } else if (const char escape = EscapeOf(code)) {
            result += '\\';
            result += escape;
        } else {
            result += "\\x" + QByteArray::number(code, 16);
            escapeNextIfHex = true;
        }
    }
    flush();
    // The reader drops bare spaces at both ends. Tabs there need no quotes, as they have already
    // become \t.
    if (quoted || result.startsWith(' ') || result.endsWith(' '))
        return '"' + result + '"';
    return result;
}

std::optional<QString> IniUnescapedValue(QByteArrayView value)
{
    // UTF-8 throughout, decoded at the end, so a letter's bytes stay
    // together.
    QByteArray result;
    const auto append = [&result](char32_t code) { result += QString::fromUcs4(&code, 1).toUtf8(); };
    bool inQuotes = false;
    // Spaces outside the quotes at the end are not part of the value.
    qsizetype kept = 0;
    qsizetype i = 0;
    while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
        ++i;
    while (i < value.size()) {
        const char letter = value[i++];
        if (letter == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && letter == ',') {
            return std::nullopt; // a list
        } else if (!inQuotes && letter == ';') {
            break; // a comment
        } else if (letter != '\\') {
            result += letter;
            // Leaves `kept` where it was, so a blank counts only once something follows it: `ab  ;
            // note` ends with `kept` at 2 and yields "ab".
            if (!inQuotes && (letter == ' ' || letter == '\t'))
                continue;
        } else if (i < value.size()) {
            // An escape that matches none of the cases below adds nothing, and neither does a lone
            // backslash at the end.
            const char escaped = value[i++];
            if (const std::optional<char16_t> code = Unescaped(escaped)) {
                append(*code);
            } else if (escaped == 'x') {
                append(ReadHex(value, i, 4));
            } else if (escaped >= '0' && escaped <= '7') {
                char32_t octal = static_cast<char32_t>(escaped - '0');
                // The first digit is already in `octal`, so at most two more are read: \101 gives
                // 65, the letter 'A'.
                for (int taken = 1; taken < 3 && i < value.size() && value[i] >= '0' && value[i] <= '7'; ++taken)
                    octal = octal * 8 + static_cast<char32_t>(value[i++] - '0');
                append(octal);
            }
        }
        kept = result.size();
    }
    result.truncate(kept);
    const QString text = QString::fromUtf8(result);
    // Tested on the decoded text, so an '@' inside quotes or written as an escape counts as well.
    // "@@home" stands for "@home".
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    return std::nullopt; // one of Qt's typed values
}
