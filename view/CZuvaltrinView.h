#pragma once

#include "controls/CDigitDisplay.h"
#include "framework/CCmdTarget.h"
#include "game/CGameRules.h"
#include "game/IBoardView.h"
#include "skins/CBallImages.h"
#include "sound/CBackgroundMusic.h"
#include "view/CDefaultGameEndPrompts.h"
#include "view/CScreenPictures.h"

#include <QBasicTimer>
#include <QImage>
#include <QRgb>
#include <QWidget>

#include <chrono>
#include <functional>

class CCmdUI;
class CCommandRouter;
class CGameEndPrompts;
class CGameOptions;
class CZuvaltrinDoc;

// The window in which the game is shown and played: the board of 9 × 9
// cells placed by the centre of the window, the score and the play clock,
// the title picture. Everything is drawn into an off-screen surface that
// paint events only copy; a drawing the rules make is flushed to the screen
// at once, so an animation is seen frame by frame while the rules sleep.
class CZuvaltrinView : public QWidget, public IBoardView, public CCmdTarget
{
    Q_OBJECT

public:
    CZuvaltrinView(CZuvaltrinDoc& document, CGameOptions& options, QWidget* parent = nullptr);

    // Also the view that the document template updates.
    CGameRules& Rules() { return TheRules; }
    CBackgroundMusic& Music() { return TheMusic; }

    // The skin's ball pictures and information colours, then its backgrounds;
    // the surface is redrawn with them.
    void LoadBallImages(const QString& skinName);
    void RecolorDisplays();
    // The end of a game issues the New command (32800) through it.
    void SetCommandRouter(const CCommandRouter* router) { Router = router; }
    // Without prompts the name last confirmed is entered and no list is shown.
    void SetGameEndPrompts(CGameEndPrompts* prompts) { Prompts = prompts; }
    // Replaces the player of the built-in sounds.
    void SetWavePlayer(std::function<void(int id)> player) { WavePlayer = std::move(player); }

    // The board cell under `point`; false in a gap or off the board.
    bool HitTest(const QPoint& point, int& row, int& col) const;
    QRect CellRect(int row, int col) const;
    // What the cell holds, in the interface language, for screen readers.
    QString CellDescription(int row, int col) const;
    // Names the displays in the interface language for screen readers.
    void NameDisplays();
    const CGameOptions& GameOptions() const { return Options; }
    const QImage& Surface() const { return TheSurface; }
    const CBallImages& BallPictures() const { return BallImages; }
    const CDigitDisplay& ScoreDisplay() const { return TheScoreDisplay; }
    const CDigitDisplay& TimeDisplay() const { return TheTimeDisplay; }
    QRgb InfoForeColor() const { return InfoFore; }
    QRgb InfoBackColor() const { return InfoBack; }

    // The board as the rules draw it.
    void DrawCell(int row, int col, int code, int image) override;
    void DrawFreeTile(int row, int col) override;
    void ShowScore(int score) override;
    void ShowPlayTime() override;
    void RepaintAll() override;
    void Sleep(uint32_t milliseconds) override;
    void PlayWaveResource(int id) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    int SetTimer(int id, uint32_t periodMilliseconds) override;
    void KillTimer(int id) override;
    void RestartMusic() override;
    void CheckGameOver() override;

signals:
    // A right press anywhere in the view: the boss key.
    void BossKeyPressed();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void RegisterCommands();
    void OnUndo();
    void OnSoundToggle();
    void OnUpdateSoundToggle(CCmdUI& ui) const;
    void OnClockTick();

    QPoint BoardOrigin() const;
    // An image of `size` pixels on screen, at the screen's resolution.
    QImage NewSurface(const QSize& size) const;
    bool SurfaceFits() const;
    const QImage& OnScreen(const QImage& picture);
    // Draws the whole board into the surface, sized to the widget.
    void DrawBoard();
    void PaintCell(int row, int col, int code, int image);
    // Shows a changed part of the surface now, unless the board is redrawn.
    void Flush(const QRect& area);
    QBasicTimer* Timer(int id);

    CZuvaltrinDoc& Document;
    CGameOptions& Options;
    CBackgroundMusic TheMusic;
    CGameRules TheRules;
    CDigitDisplay TheScoreDisplay;
    CDigitDisplay TheTimeDisplay;
    QRgb InfoFore;
    QRgb InfoBack;
    CBallImages BallImages;
    QImage TitlePicture;
    CScreenPictures ScreenPictures;
    QImage TheSurface;
    bool DrawingBoard = false;
    // When the last pause ended; an animation's frames are paced from it.
    std::chrono::steady_clock::time_point LastPauseEnd;
    QBasicTimer BounceTimer;
    QBasicTimer ClockTimer;
    const CCommandRouter* Router = nullptr;
    CGameEndPrompts* Prompts = nullptr;
    CDefaultGameEndPrompts DefaultPrompts;
    std::function<void(int id)> WavePlayer;
};
