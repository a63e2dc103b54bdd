// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <chrono>
#include <functional>
#include <memory>

class QTimer;

// An audio device whose mixing thread wakes dozens of times a second even
// when it mixes only silence, so it rests while nothing uses it: once a rest
// period has passed since the last wake with nothing busy, it is closed.
// A failed open rests for the period as well, and the first wake after that
// tries again, so a sound server that starts later is found.
class CRestingDevice
{
public:
    struct Operations
    {
        // Opens the device; false when there is none.
        std::function<bool()> Open;
        std::function<void()> Close;
        // Something still plays on it, so it may not rest yet.
        std::function<bool()> Busy;
    };

    explicit CRestingDevice(Operations operations);
    ~CRestingDevice();
    CRestingDevice(const CRestingDevice&) = delete;
    CRestingDevice& operator=(const CRestingDevice&) = delete;

    // Wakes do nothing until then: what the device plays isn't ready.
    void Enable();
    // Opens the device if it rests and keeps it open for the rest period
    // from now; false without a working device.
    bool Wake();
    // Closes an awake device now.
    void Close();
    // While any hold lasts the device stays open. Every hold is released once.
    void Hold();
    void Release();

    bool IsAwake() const { return State == EState::Awake; }
    // Whether the last try to open it worked (it may rest since).
    bool LastOpenWorked() const { return OpenWorked; }
    // How many times it has been opened: what was set up on an earlier
    // opening is gone once this changes.
    int Openings() const { return OpeningCount; }
    std::chrono::steady_clock::time_point OpenedAt() const { return LastOpenedAt; }
    // How long it has left before it rests; zero while it rests.
    std::chrono::milliseconds RestsIn() const;
    void SetRestAfter(std::chrono::milliseconds pause);

private:
    enum class EState {
        Resting,
        Awake,
        // The last open failed; the next wake after the rest period tries again.
        Refused,
    };

    void StartRestTimer();
    void OnRestTimeout();
    QTimer* RestTimer();

    const Operations Device;
    bool Enabled = false;
    EState State = EState::Resting;
    bool OpenWorked = false;
    int Holds = 0;
    int OpeningCount = 0;
    std::chrono::steady_clock::time_point LastOpenedAt;
    // A pause shorter than this between two wakes keeps the device open, so
    // a game in play never waits for it.
    std::chrono::milliseconds RestAfter{3000};
    // Made on first use while an application runs: the sound tests without
    // one never rest.
    std::unique_ptr<QTimer> Timer;
};
