// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/CodePage.h"

#include <QLocale>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <memory>
#include <utility>
#include <vector>

namespace {

QByteArray& CurrentCodePage()
{
    static QByteArray name;
    return name;
}

const iconv_t kNoConversion = reinterpret_cast<iconv_t>(-1);

// An iconv descriptor, closed when it goes.
struct COpenConversion
{
    COpenConversion(QByteArray to, QByteArray from)
        : To(std::move(to)), From(std::move(from)), Descriptor(iconv_open(To.constData(), From.constData()))
    {
    }
    COpenConversion(const COpenConversion&) = delete;
    COpenConversion& operator=(const COpenConversion&) = delete;
    ~COpenConversion()
    {
        if (Descriptor != kNoConversion)
            iconv_close(Descriptor);
    }

    const QByteArray To;
    const QByteArray From;
    const iconv_t Descriptor;
};

// Opening a conversion costs far more than converting a name, and a file
// holds many names: each pair of code pages is opened once per thread and
// kept. Only a few pairs are ever used.
iconv_t Conversion(const char* to, const char* from)
{
    thread_local std::vector<std::unique_ptr<COpenConversion>> open;
    auto found = std::find_if(open.begin(), open.end(), [&](const std::unique_ptr<COpenConversion>& conversion) {
        return conversion->To == to && conversion->From == from;
    });
    if (found == open.end())
        found = open.insert(open.end(), std::make_unique<COpenConversion>(to, from));
    const iconv_t cd = (*found)->Descriptor;
    // Back to the initial state, whatever the last use left.
    if (cd != kNoConversion)
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    return cd;
}

// One iconv conversion; an unconvertible input unit becomes `replacement`
// and the conversion goes on after it.
QByteArray Convert(const char* to, const char* from, const QByteArray& input, int inputUnit,
                   const QByteArray& replacement)
{
    const iconv_t cd = Conversion(to, from);
    if (cd == kNoConversion)
        return {};
    QByteArray output;
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = static_cast<size_t>(input.size());
    char buffer[256];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(cd, &in, &inLeft, &out, &outLeft);
        output.append(buffer, static_cast<qsizetype>(out - buffer));
        if (result == static_cast<size_t>(-1) && errno != E2BIG) {
            const size_t skip = std::min(inLeft, static_cast<size_t>(inputUnit));
            in += skip;
            inLeft -= skip;
            output.append(replacement);
        }
    }
    return output;
}

} // namespace

QByteArray AnsiCodePageFor(const QLocale& locale)
{
    return locale.script() == QLocale::CyrillicScript ? "WINDOWS-1251" : "WINDOWS-1252";
}

QByteArray AnsiCodePage()
{
    QByteArray& name = CurrentCodePage();
    if (name.isEmpty())
        name = AnsiCodePageFor(QLocale::system());
    return name;
}

void SetAnsiCodePage(const QByteArray& name)
{
    CurrentCodePage() = name;
}

QByteArray ToAnsi(const QString& text)
{
    // UTF-32 input makes every character one 4-byte unit, so a character the
    // code page lacks is skipped whole, surrogate pairs included.
    const QList<uint> codePoints = text.toUcs4();
    const QByteArray input(reinterpret_cast<const char*>(codePoints.constData()),
                           codePoints.size() * qsizetype(sizeof(uint)));
    constexpr const char* ucs4 = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? "UTF-32LE" : "UTF-32BE";
    return Convert(AnsiCodePage().constData(), ucs4, input, 4, "?");
}

QString FromAnsi(const QByteArray& bytes)
{
    const QByteArray utf8 = Convert("UTF-8", AnsiCodePage().constData(), bytes, 1, "?");
    return QString::fromUtf8(utf8);
}

bool FitsAnsi(const QString& text)
{
    return FromAnsi(ToAnsi(text)) == text;
}
