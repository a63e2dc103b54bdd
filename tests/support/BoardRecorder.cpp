// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tests/support/BoardRecorder.h"

#include "game/BoardPoint.h"
#include "resources/ResourceIds.h"
#include "tests/support/TestBoard.h"

#include <algorithm>
#include <utility>

namespace {

// Stands in for the board's view and its game events, turning each call into a line of text
// appended to one list, so a test can compare both what was called and in which order. Move
// outcomes go to a list of their own. Two settings steer the answers the caller gets: the timer
// result and the number of pauses left.
std::string Place(BoardPoint cell)
{
    return std::to_string(cell.Row) + "," + std::to_string(cell.Col);
}

} // namespace

void BoardRecorder::DrawCell(BoardPoint cell, int code, int image)
{
    Calls.push_back("cell " + Place(cell) + " " + CodeLetter(code) + "/" + std::to_string(image));
}

void BoardRecorder::DrawFreeTile(BoardPoint cell)
{
    Calls.push_back("tile " + Place(cell));
}

void BoardRecorder::ShowScore(int score)
{
    Calls.push_back("score " + std::to_string(score));
}

void BoardRecorder::ShowPlayTime()
{
    Calls.push_back("playtime");
}

void BoardRecorder::RepaintAll()
{
    Calls.push_back("repaint");
}

void BoardRecorder::ShowTurnOutcome(const TurnOutcome& outcome)
{
    Turns.push_back(outcome);
}

bool BoardRecorder::Sleep(uint32_t milliseconds)
{
    // At 0 the counter stays there, so every later pause is cut too: with 2, two pauses run and
    // the third and all after it return false. A negative count is never lowered.
    const bool cut = PausesToEnd == 0;
    if (PausesToEnd > 0)
        --PausesToEnd;
    Calls.push_back("sleep " + std::to_string(milliseconds) + (cut ? " cut" : ""));
    return !cut;
}

void BoardRecorder::PlayWaveResource(int id)
{
    switch (id) {
    case SoundId::Move: Calls.push_back("sound Move"); break;
    case SoundId::Bounce: Calls.push_back("sound Bounce"); break;
    case SoundId::Remove: Calls.push_back("sound Remove"); break;
    default: Calls.push_back("sound " + std::to_string(id)); break;
    }
}

void BoardRecorder::BeginWaitCursor()
{
    Calls.push_back("wait on");
}

void BoardRecorder::EndWaitCursor()
{
    Calls.push_back("wait off");
}

int BoardRecorder::SetTimer(int id, uint32_t periodMilliseconds)
{
    Calls.push_back("timer " + std::to_string(id) + " " + std::to_string(periodMilliseconds));
    return TimerResult;
}

void BoardRecorder::KillTimer(int id)
{
    Calls.push_back("kill " + std::to_string(id));
}

void BoardRecorder::RestartMusic()
{
    Calls.push_back("music");
}

void BoardRecorder::CheckGameOver()
{
    Calls.push_back("gameover");
}

std::vector<std::string> BoardRecorder::Take()
{
    // Empties Calls only; Turns and the pause counter carry on.
    return std::exchange(Calls, {});
}

int BoardRecorder::Count(std::string_view prefix) const
{
    // Plain text matching, so "timer 1" also counts "timer 10 30". Calls already removed by Take
    // aren't counted.
    return static_cast<int>(std::count_if(Calls.begin(), Calls.end(),
                                          [prefix](const std::string& call) { return call.starts_with(prefix); }));
}
