// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QBasicTimer>
#include <QImage>
#include <QWidget>

#include <chrono>

// The splash picture (BitmapId::Splash), undecorated in the middle of the
// screen above the starting main window, for 2.3 seconds. Clicks and keys
// don't end it early. At most one exists at a time; it deletes itself when it goes.
class CSplashWindow : public QWidget
{
    Q_OBJECT

public:
    static void EnableSplash(bool enabled);
    // Does nothing while splashes are disabled, while one is up, or when the
    // picture is missing.
    static void ShowSplash(QWidget* owner);
    // The splash that is up, or null.
    static CSplashWindow* Current();
    // How long a splash stays up: 2.3 seconds unless a test shortens it.
    static std::chrono::milliseconds Duration();
    static void SetDuration(std::chrono::milliseconds duration);

    ~CSplashWindow() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    CSplashWindow(QImage picture, QWidget* owner);

    QImage Picture;
    QBasicTimer Timer;
};
