// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

// Runs a fuzz target's entry point once for every file of the folders and
// files named on the command line, with the normal compiler: the corpus
// stays a test of the program as it is built every day.
#include "tests/fuzz/FuzzTarget.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    int replayed = 0;
    for (int arg = 1; arg < argc; ++arg) {
        const QString root = QFile::decodeName(argv[arg]);
        QStringList files;
        if (QFileInfo(root).isDir()) {
            for (QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
                files << it.next();
        } else {
            files << root;
        }
        for (const QString& path : files) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
                return 1;
            }
            const QByteArray bytes = file.readAll();
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                   static_cast<size_t>(bytes.size()));
            ++replayed;
        }
    }
    std::printf("%d inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;
}
