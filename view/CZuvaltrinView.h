// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "controls/CDigitDisplay.h"
#include "framework/CCmdTarget.h"
#include "game/IBoardView.h"
#include "view/CScreenPictures.h"

#include <QBasicTimer>
#include <QImage>
#include <QRgb>
#include <QWidget>

#include <map>
#include <optional>
#include <set>

class CGameOptions;
class CGameRules;
class IEventSounds;
class CSkin;
class CMonotonicClock;
class CZuvaltrinDoc;

// The window in which the game is shown and played: the board of 9 × 9
// cells placed by the centre of the window, the score and the play clock,
// the title picture. Everything is drawn into an off-screen surface that
// paint events only copy; a drawing the rules make is flushed to the screen
// at once, so an animation is seen frame by frame while the rules sleep.
// Clicks, keys and timer ticks go to the rules. The surface has the
// screen's resolution, so a sharp screen shows every picture in full.
class CZuvaltrinView : public QWidget, public IBoardView, public CCmdTarget
{
    Q_OBJECT

public:
    // The smallest view whose header (score, clock, title) stays clear of
    // the board, which is centred in whatever room the view has.
    static constexpr QSize kFullLayout{684, 570};

    // Draws with `skin`, which belongs to the application and outlives the view.
    CZuvaltrinView(CZuvaltrinDoc& document, const CGameOptions& options, const CSkin& skin, QWidget* parent = nullptr);

    // The rules that clicks, ticks and Undo reach, and whose previews a full
    // repaint draws; none until set.
    void SetRules(CGameRules* rules) { Rules = rules; }
    // The skin was loaded anew: the displays take its colours and the board
    // is drawn once with its pictures.
    void ApplySkin();
    // What plays the built-in sounds, which outlives the view; silent until set.
    void SetEventSounds(IEventSounds& sounds) { Sounds = &sounds; }
    // Replaces the clock that animation pauses are paced by.
    void SetPauseClock(const CMonotonicClock& clock) { PauseClock = &clock; }

    // The board cell under `point`; none in a gap or off the board.
    std::optional<BoardPoint> HitTest(const QPoint& point) const;
    // The cell on the widget, whole device pixels; CellRect covers it.
    QRectF CellArea(BoardPoint cell) const;
    QRect CellRect(BoardPoint cell) const;
    // What `cell` holds, in the interface language, for screen readers;
    // the keyboard's cell begins with the news of the last move where no
    // announcement carries it.
    QString CellDescription(BoardPoint cell) const;
    bool HoldsSelection(BoardPoint cell) const;
    // Names the displays in the interface language for screen readers.
    void NameDisplays();
    const CGameOptions& GameOptions() const { return Options; }
    // The keyboard's cell; none before the rules are set.
    std::optional<BoardPoint> CursorCell() const;
    // A tick of timer `id` (1 the bounce, 2 the play clock).
    void OnTimer(int id);
    bool TimerActive(int id) const;
    // While the window is minimised nobody sees the bounce or the clock, and
    // the document keeps the time: the running timers stop, so the game
    // sleeps, and start again with their periods when `paused` is cleared.
    void PauseTimers(bool paused);

    // At the screen's device pixel ratio.
    const QImage& Surface() const { return TheSurface; }
    const CDigitDisplay& ScoreDisplay() const { return TheScoreDisplay; }
    const CDigitDisplay& TimeDisplay() const { return TheTimeDisplay; }

    // The board as the rules draw it.
    void DrawCell(BoardPoint cell, int code, int image) override;
    void DrawFreeTile(BoardPoint cell) override;
    void ShowScore(int score) override;
    void ShowPlayTime() override;
    void RepaintAll() override;
    void ShowTurnOutcome(const TurnOutcome& outcome) override;
    bool Sleep(uint32_t milliseconds) override;
    void PlayWaveResource(int id) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    int SetTimer(int id, uint32_t periodMilliseconds) override;
    void KillTimer(int id) override;

signals:
    // A right press anywhere in the view: the boss key.
    void BossKeyPressed();
    // The whole board was drawn into the surface.
    void BoardDrawn();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void RecolorDisplays();
    void OnUndo();
    void OnClockTick();
    // A key or a click begins: the news of the last move is old.
    void BeginInput();
    // The rules have answered it: listeners hear what changed.
    void EndInput();

    QPoint BoardOrigin() const;
    // An image of `size` points at the screen's resolution.
    QImage NewSurface(const QSize& size) const;
    bool SurfaceFits() const;
    const QImage& OnScreen(const QImage& picture);
    // Draws the whole board into the surface, sized to the widget.
    void DrawBoard();
    void PaintCell(BoardPoint cell, int code, int image);
    // Shows a changed part of the surface now, unless the board is redrawn.
    void Flush(const QRect& area);
    QBasicTimer* Timer(int id);
    const QBasicTimer* Timer(int id) const;

    CZuvaltrinDoc& Document;
    const CGameOptions& Options;
    const CSkin& Skin;
    CGameRules* Rules = nullptr;
    CDigitDisplay TheScoreDisplay;
    CDigitDisplay TheTimeDisplay;
    QImage TitlePicture;
    CScreenPictures ScreenPictures;
    QImage TheSurface;
    bool DrawingBoard = false;
    const CMonotonicClock* PauseClock;
    // When the last pause ended; an animation's frames are paced from it.
    std::chrono::steady_clock::time_point LastPauseEnd;
    QBasicTimer BounceTimer;
    QBasicTimer ClockTimer;
    // The period each timer was last set to, and those PauseTimers stopped.
    std::map<int, uint32_t> TimerPeriods;
    std::set<int> PausedTimers;
    IEventSounds* Sounds = nullptr;
    // The last move's news, told by the keyboard's cell until the next key
    // or click, where the Qt in use has no announcements.
    QString TurnNews;
};
