// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "sound/CRestingDevice_p.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

// Opens a device on demand and closes it once it has gone unused for the rest period. Wake opens
// it and starts one single-shot timer, which later wakes, and releases while awake, start afresh.
// The timeout closes an idle device, looks again later at a held or busy one, and turns a refusal
// back into resting.
CRestingDevice::CRestingDevice(Operations operations) : Device(std::move(operations)) {}

CRestingDevice::~CRestingDevice() = default;

void CRestingDevice::Close()
{
    // After a refusal nothing is open; resetting the state still lets the next wake try at once.
    if (State == EState::Awake)
        Device.Close();
    State = EState::Resting;
    if (Timer)
        Timer->stop();
}

void CRestingDevice::Enable()
{
    Enabled = true;
}

bool CRestingDevice::Wake()
{
    // A refused wake leaves the timer alone, so repeated wakes can't postpone the next try: with
    // 3000 ms, an open failing at 0 is retried by the first wake after 3000, despite wakes at 1000
    // and 2000.
    if (!Enabled || State == EState::Refused)
        return false;
    if (State == EState::Resting) {
        OpenWorked = Device.Open();
        State = OpenWorked ? EState::Awake : EState::Refused;
        if (OpenWorked) {
            ++OpeningCount;
            LastOpenedAt = std::chrono::steady_clock::now();
        }
    }
    StartRestTimer();
    return State == EState::Awake;
}

void CRestingDevice::Hold()
{
    ++Holds;
}

void CRestingDevice::Release()
{
    --Holds;
    if (State == EState::Awake)
        StartRestTimer();
}

std::chrono::milliseconds CRestingDevice::RestsIn() const
{
    if (State != EState::Awake || !Timer || !Timer->isActive())
        return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(Timer->remainingTime());
}

void CRestingDevice::SetRestAfter(std::chrono::milliseconds pause)
{
    RestAfter = pause;
    // A running QTimer starts its countdown again with the new interval.
    if (Timer)
        Timer->setInterval(pause);
}

QTimer* CRestingDevice::RestTimer()
{
    if (!Timer && QCoreApplication::instance()) {
        Timer = std::make_unique<QTimer>();
        Timer->setSingleShot(true);
        Timer->setInterval(RestAfter);
        QObject::connect(Timer.get(), &QTimer::timeout, [this] { OnRestTimeout(); });
    }
    return Timer.get();
}

void CRestingDevice::StartRestTimer()
{
    if (QTimer* timer = RestTimer())
        timer->start();
}

void CRestingDevice::OnRestTimeout()
{
    if (State == EState::Refused) {
        State = EState::Resting;
        return;
    }
    if (State != EState::Awake)
        return;
    if (Holds > 0 || Device.Busy()) {
        StartRestTimer(); // a long sound still plays: look again later
        return;
    }
    Device.Close();
    State = EState::Resting;
}
