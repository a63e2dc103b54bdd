// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CSplashWindow.h"

#include "frame/CentreOnScreen.h"
#include "framework/ImageResources.h"
#include "resources/ResourceIds.h"

#include <QPainter>

namespace {

constexpr std::chrono::milliseconds kSplashDuration{2300};

bool SplashEnabled = false;
std::chrono::milliseconds SplashDuration = kSplashDuration;
CSplashWindow* CurrentSplash = nullptr;

} // namespace

void CSplashWindow::EnableSplash(bool enabled)
{
    SplashEnabled = enabled;
}

void CSplashWindow::ShowSplash(QWidget* owner)
{
    if (!SplashEnabled || CurrentSplash)
        return;
    QImage picture = LoadBitmap(BitmapId::Splash);
    if (picture.isNull())
        return;
    CurrentSplash = new CSplashWindow(std::move(picture), owner);
    CurrentSplash->show();
}

CSplashWindow* CSplashWindow::Current()
{
    return CurrentSplash;
}

std::chrono::milliseconds CSplashWindow::Duration()
{
    return SplashDuration;
}

void CSplashWindow::SetDuration(std::chrono::milliseconds duration)
{
    SplashDuration = duration;
}

// The owner is the parent, so the splash goes with it; the window type keeps
// it a window of its own.
CSplashWindow::CSplashWindow(QImage picture, QWidget* owner)
    : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), Picture(std::move(picture))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    // A picture drawn at twice the size still covers the same area.
    setFixedSize(Picture.deviceIndependentSize().toSize());
    CentreOnScreen(*this);
    Timer.start(static_cast<int>(SplashDuration.count()), Qt::PreciseTimer, this);
}

CSplashWindow::~CSplashWindow()
{
    if (CurrentSplash == this)
        CurrentSplash = nullptr;
}

void CSplashWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture);
}

// The only timer is the one that ends the splash.
void CSplashWindow::timerEvent(QTimerEvent*)
{
    Timer.stop();
    close();
    // The area the splash covered is drawn again at once.
    if (QWidget* owner = parentWidget())
        owner->update();
}
