// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include <QString>

struct TurnOutcome;

// What a screen reader says after a move, in `language` (0..2): the balls
// that arrived, then the balls removed with the score after them ("3 balls
// arrived, 5 balls removed, score 12"); empty for a move that did neither.
QString TurnAnnouncement(const TurnOutcome& outcome, int score, int language);
