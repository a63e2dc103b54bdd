// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "framework/ImageResources.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

namespace {

constexpr double kDoubledRatio = 2.0;

} // namespace

double ScreenPixelRatio()
{
    // A QCoreApplication (tests, tools) has no screen of its own.
    const auto* application = qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
    // The cast gives null for a plain QCoreApplication and also when no application object exists
    // yet.
    return application ? application->devicePixelRatio() : 1.0;
}

QImage LoadBitmap(int id)
{
    return LoadBitmapFrom(QStringLiteral(":/bitmap"), id, ScreenPixelRatio());
}

QImage LoadBitmapFrom(const QString& folder, int id, double devicePixelRatio)
{
    const QDir dir(folder);
    // Any ratio above 1 takes the doubled picture, so 1.25 and 3 both do; without such a file the
    // plain one below is loaded.
    if (devicePixelRatio > 1.0) {
        QImage doubled(dir.filePath(QStringLiteral("%1@2x.png").arg(id)));
        if (!doubled.isNull()) {
            // With the ratio set, a picture 200 pixels wide is laid out as 100 wide.
            doubled.setDevicePixelRatio(kDoubledRatio);
            return doubled;
        }
    }
    return QImage(dir.filePath(QStringLiteral("%1.png").arg(id)));
}

QIcon LoadIcon(int id)
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/icon"));
    // The dash after the id keeps icon 12 from also matching the files of icon 128.
    const QStringList sizes = folder.entryList({QStringLiteral("%1-*.png").arg(id)}, QDir::Files);
    for (const QString& name : sizes)
        icon.addFile(folder.filePath(name));
    return icon;
}
