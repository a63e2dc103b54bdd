// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "view/CZuvaltrinView.h"

#include "framework/Announce.h"
#include "framework/CMonotonicClock.h"
#include "framework/ImageResources.h"
#include "framework/Resources.h"
#include "game/EBoardKey.h"
#include "game/CellCodes.h"
#include "game/CGameRules.h"
#include "game/CZuvaltrinDoc.h"
#include "game/FormatPlayTime.h"
#include "game/NextBall.h"
#include "game/TurnOutcome.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"
#include "sound/IEventSounds.h"
#include "view/CBoardAccessible.h"
#include "view/CellDescription.h"
#include "view/TurnAnnouncement.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr int kCellSize = BallImage::Size;
// The board's corner sits this far left of and above the client's centre.
constexpr QPoint kBoardFromCentre(178, 229);
constexpr QSize kTitleSize(174, 48);
constexpr int kTitleFromRight = 180; // the title's left edge, from the right edge
constexpr QRect kScoreDisplayPlace(5, 5, 180, 40);
constexpr QRect kTimeDisplayPlace(200, 15, 250, 30);
constexpr QRgb kBarColor = qRgb(0, 100, 0);
// The gaps between the cells: a dark seam that frames every tile.
constexpr QRgb kGridColor = qRgb(0, 0, 0);
// The keyboard's frame: a light band between two dark lines, seen on light
// and dark skins alike.
constexpr QRgb kCursorDark = qRgb(0, 0, 0);
constexpr QRgb kCursorLight = qRgb(255, 255, 255);
// The board in device pixels: every cell and every gap a whole number of
// them, the same for all, so the grid's lines are even at any scale. At one
// or two pixels a point it is the board of 50-point cells, 51 apart.
struct DeviceGrid
{
    int Cell;
    int Pitch;
};

DeviceGrid GridAt(qreal ratio)
{
    const int cell = qRound(kCellSize * ratio);
    return {cell, cell + std::max(1, qRound(ratio))};
}

// A zero period would spin the event loop; the bounce then runs as fast as
// a timer sensibly can.
constexpr uint32_t kShortestTimerPeriod = 10;

std::optional<EBoardKey> BoardKeyOf(const QKeyEvent& event)
{
    // Keys with Ctrl, Alt or Shift belong to the menus and shortcuts.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left: return EBoardKey::Left;
    case Qt::Key_Right: return EBoardKey::Right;
    case Qt::Key_Up: return EBoardKey::Up;
    case Qt::Key_Down: return EBoardKey::Down;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return EBoardKey::Press;
    case Qt::Key_Escape: return EBoardKey::Cancel;
    default: return std::nullopt;
    }
}

// The band of the cell between `inset` and `inset + width` pixels from its edge.
void FillRing(QPainter& painter, int inset, int width, QRgb color)
{
    QPainterPath ring;
    ring.addRect(inset, inset, kCellSize - 2 * inset, kCellSize - 2 * inset);
    const int inner = inset + width;
    ring.addRect(inner, inner, kCellSize - 2 * inner, kCellSize - 2 * inner);
    painter.fillPath(ring, QColor(color));
}

void DrawCursorFrame(QPainter& painter)
{
    FillRing(painter, 0, 1, kCursorDark);
    FillRing(painter, 1, 3, kCursorLight);
    FillRing(painter, 4, 1, kCursorDark);
}

} // namespace

CZuvaltrinView::CZuvaltrinView(CZuvaltrinDoc& document, const CGameOptions& options, const CSkin& skin, QWidget* parent)
    : QWidget(parent), Document(document), Options(options), Skin(skin), TheScoreDisplay(this), TheTimeDisplay(this),
      TitlePicture(LoadBitmap(BitmapId::Title)), PauseClock(&CMonotonicClock::System())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    static const bool accessible = [] {
        QAccessible::installFactory(&CBoardAccessible::Factory);
        return true;
    }();
    Q_UNUSED(accessible);
    for (CDigitDisplay* display : {&TheScoreDisplay, &TheTimeDisplay})
        display->ShowLevelBar(false);
    TheScoreDisplay.setGeometry(kScoreDisplayPlace);
    TheTimeDisplay.setGeometry(kTimeDisplayPlace);
    RecolorDisplays();
    NameDisplays();
    const auto undo = [this] { OnUndo(); };
    OnCommand(CommandId::Undo, LastOfRange(CommandId::Undo), undo);
    OnCommand(CommandId::UndoKey, CommandId::UndoKey, undo);
}

void CZuvaltrinView::ApplySkin()
{
    // The copies were made from the pictures that the new skin replaced.
    ScreenPictures.Clear();
    RecolorDisplays();
    RepaintAll();
}

void CZuvaltrinView::RecolorDisplays()
{
    for (CDigitDisplay* display : {&TheScoreDisplay, &TheTimeDisplay}) {
        display->SetColors(Skin.InfoFore, Skin.InfoBack);
        display->SetBarColor(kBarColor);
    }
}

void CZuvaltrinView::NameDisplays()
{
    const int language = KnownLanguage(Options.Language);
    TheScoreDisplay.setAccessibleName(LoadLanguageString(StringId::ScoreName, language));
    TheTimeDisplay.setAccessibleName(LoadLanguageString(StringId::PlayTimeName, language));
}

QString CZuvaltrinView::CellDescription(BoardPoint cell) const
{
    const QString contents = ::CellDescription(Document, Options.ShowNextStep, KnownLanguage(Options.Language), cell);
    if (TurnNews.isEmpty() || CursorCell() != cell)
        return contents;
    return TurnNews + QStringLiteral("; ") + contents;
}

bool CZuvaltrinView::HoldsSelection(BoardPoint cell) const
{
    return Document.Selected && Document.Selection() == cell;
}

void CZuvaltrinView::ShowTurnOutcome(const TurnOutcome& outcome)
{
    const QString news = TurnAnnouncement(outcome, Document.Score, KnownLanguage(Options.Language));
    if (news.isEmpty() || Announce(this, news))
        return;
    TurnNews = news;
    // Said now: a full board ends the game before the move's key returns.
    if (const std::optional<BoardPoint> cursor = CursorCell())
        CBoardAccessible::TellChanges(this, *cursor);
}

void CZuvaltrinView::BeginInput()
{
    TurnNews.clear();
}

void CZuvaltrinView::EndInput()
{
    CBoardAccessible::TellChanges(this);
}

std::optional<BoardPoint> CZuvaltrinView::CursorCell() const
{
    if (!Rules)
        return std::nullopt;
    return Rules->Cursor().Cell();
}

void CZuvaltrinView::OnUndo()
{
    if (Rules)
        Rules->OnUndo();
}

QPoint CZuvaltrinView::BoardOrigin() const
{
    return QPoint(width() / 2, height() / 2) - kBoardFromCentre;
}

QRectF CZuvaltrinView::CellArea(BoardPoint cell) const
{
    const qreal ratio = devicePixelRatioF();
    const DeviceGrid grid = GridAt(ratio);
    const QPoint origin = BoardOrigin();
    const QPointF corner(qRound(origin.x() * ratio) + grid.Pitch * cell.Col,
                         qRound(origin.y() * ratio) + grid.Pitch * cell.Row);
    return {corner / ratio, QSizeF(grid.Cell, grid.Cell) / ratio};
}

QRect CZuvaltrinView::CellRect(BoardPoint cell) const
{
    return CellArea(cell).toAlignedRect();
}

std::optional<BoardPoint> CZuvaltrinView::HitTest(const QPoint& point) const
{
    // Left and top edges inside, right and bottom outside.
    const QPointF at(point);
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row) {
            const QRectF area = CellArea({row, col});
            if (at.x() >= area.left() && at.x() < area.right() && at.y() >= area.top() && at.y() < area.bottom())
                return BoardPoint{row, col};
        }
    return std::nullopt;
}

QImage CZuvaltrinView::NewSurface(const QSize& size) const
{
    const qreal ratio = devicePixelRatioF();
    QImage surface((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    return surface;
}

bool CZuvaltrinView::SurfaceFits() const
{
    return TheSurface.deviceIndependentSize().toSize() == size()
           && TheSurface.devicePixelRatio() == devicePixelRatioF();
}

// Pictures of fewer pixels than the screen are scaled up smoothly once.
const QImage& CZuvaltrinView::OnScreen(const QImage& picture)
{
    return ScreenPictures.At(picture, devicePixelRatioF());
}

void CZuvaltrinView::DrawBoard()
{
    if (!SurfaceFits())
        TheSurface = NewSurface(size());
    DrawingBoard = true;
    const QPoint origin = BoardOrigin();
    {
        QPainter painter(&TheSurface);
        painter.fillRect(rect(), QColor(Skin.InfoBack));
        if (!Skin.MainFrameBackground.isNull())
            painter.fillRect(QRect(0, origin.y() - 1, width(), height() - origin.y() + 1),
                             QBrush(OnScreen(Skin.MainFrameBackground)));
        // Lines fill the gaps, from one gap above the board to just short of
        // its far edge, in whole device pixels.
        const qreal ratio = devicePixelRatioF();
        const DeviceGrid grid = GridAt(ratio);
        const int gap = grid.Pitch - grid.Cell;
        const QPoint corner(qRound(origin.x() * ratio), qRound(origin.y() * ratio));
        const int span = kBoardSize * grid.Pitch - gap;
        const auto inPoints = [ratio](int x, int y, int w, int h) {
            return QRectF(QPointF(x, y) / ratio, QSizeF(w, h) / ratio);
        };
        for (int k = 0; k < kBoardSize - 1; ++k) {
            const int line = grid.Cell + grid.Pitch * k;
            painter.fillRect(inPoints(corner.x() + line, corner.y() - gap, gap, span), QColor(kGridColor));
            painter.fillRect(inPoints(corner.x() - gap, corner.y() + line, span, gap), QColor(kGridColor));
        }
    }
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            PaintCell({row, col}, Document.Cell(ToGrid({row, col})), BallImage::Resting);
    if (Rules)
        Rules->DrawNextBalls(kNextBallCount);
    const QImage& title = OnScreen(TitlePicture);
    QPainter(&TheSurface)
        .drawImage(QPointF(width() - kTitleFromRight, 0), title,
                   QRectF(QPointF(0, 0), QSizeF(kTitleSize) * title.devicePixelRatio()));
    DrawingBoard = false;
    emit BoardDrawn();
}

void CZuvaltrinView::PaintCell(BoardPoint cell, int code, int image)
{
    // The surface reaches the screen only once the cell is complete, so the
    // ball is drawn over the tile in place; the clip keeps a larger tile of
    // a skin out of the gaps.
    const QRectF place = CellArea(cell);
    QPainter painter(&TheSurface);
    painter.setClipRect(place);
    painter.translate(place.topLeft());
    painter.drawImage(QPointF(0, 0), OnScreen(Skin.FreeTile));
    if (IsBall(code))
        painter.drawImage(QPointF(0, 0), OnScreen(Skin.BallImages.Image(code, image)));
    if (Rules && Rules->Cursor().Frames(cell))
        DrawCursorFrame(painter);
}

void CZuvaltrinView::Flush(const QRect& area)
{
    if (!DrawingBoard)
        repaint(area);
}

void CZuvaltrinView::DrawCell(BoardPoint cell, int code, int image)
{
    if (!SurfaceFits())
        DrawBoard();
    PaintCell(cell, code, image);
    Flush(CellRect(cell));
    CBoardAccessible::TellChanges(this, cell);
}

void CZuvaltrinView::DrawFreeTile(BoardPoint cell)
{
    DrawCell(cell, CELL_EMPTY, BallImage::Resting);
}

void CZuvaltrinView::ShowScore(int score)
{
    TheScoreDisplay.SetText(QString::asprintf("%6i", score));
}

void CZuvaltrinView::ShowPlayTime()
{
    TheTimeDisplay.SetText(FormatPlayTime(Document.CurrentPlayTime()));
}

void CZuvaltrinView::RepaintAll()
{
    // A new, opened or taken-back game: the last move's news is over.
    TurnNews.clear();
    DrawBoard();
    repaint();
    CBoardAccessible::TellChanges(this);
}

bool CZuvaltrinView::Sleep(uint32_t milliseconds)
{
    // A pause that follows the previous one closely belongs to the same
    // animation: it ends one delay after that one did, so the time spent
    // drawing a frame is not added to the animation's length.
    const auto delay = std::chrono::milliseconds(milliseconds);
    const auto now = PauseClock->Now();
    const auto from = now - LastPauseEnd < delay ? LastPauseEnd : now;
    LastPauseEnd = from + delay;
    return PauseClock->SleepUntil(LastPauseEnd);
}

void CZuvaltrinView::PlayWaveResource(int id)
{
    if (Sounds)
        Sounds->PlayWaveResource(id);
}

void CZuvaltrinView::BeginWaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CZuvaltrinView::EndWaitCursor()
{
    QApplication::restoreOverrideCursor();
}

QBasicTimer* CZuvaltrinView::Timer(int id)
{
    return const_cast<QBasicTimer*>(std::as_const(*this).Timer(id));
}

const QBasicTimer* CZuvaltrinView::Timer(int id) const
{
    switch (id) {
    case TimerId::Bounce: return &BounceTimer;
    case TimerId::PlayClock: return &ClockTimer;
    default: return nullptr;
    }
}

int CZuvaltrinView::SetTimer(int id, uint32_t periodMilliseconds)
{
    QBasicTimer* timer = Timer(id);
    if (!timer)
        return 0;
    // The bounce keeps an even beat; the clock may drift within its second.
    const Qt::TimerType type = id == TimerId::Bounce ? Qt::PreciseTimer : Qt::CoarseTimer;
    timer->start(static_cast<int>(std::max(periodMilliseconds, kShortestTimerPeriod)), type, this);
    TimerPeriods[id] = periodMilliseconds;
    PausedTimers.erase(id);
    return id;
}

void CZuvaltrinView::KillTimer(int id)
{
    if (QBasicTimer* timer = Timer(id))
        timer->stop();
    PausedTimers.erase(id);
}

void CZuvaltrinView::PauseTimers(bool paused)
{
    for (const int id : {TimerId::Bounce, TimerId::PlayClock}) {
        if (paused && TimerActive(id)) {
            Timer(id)->stop();
            PausedTimers.insert(id);
        } else if (!paused && PausedTimers.contains(id)) {
            SetTimer(id, TimerPeriods[id]);
        }
    }
}

bool CZuvaltrinView::TimerActive(int id) const
{
    const QBasicTimer* timer = Timer(id);
    return timer && timer->isActive();
}

void CZuvaltrinView::OnTimer(int id)
{
    if (id == TimerId::Bounce && Rules)
        Rules->OnJumpTimer();
    else if (id == TimerId::PlayClock)
        OnClockTick();
}

void CZuvaltrinView::OnClockTick()
{
    // Hidden to the tray: nobody sees the clock, and the document keeps the time.
    if (window()->isMinimized() && !window()->isVisible())
        return;
    ShowPlayTime();
}

void CZuvaltrinView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == BounceTimer.timerId())
        OnTimer(TimerId::Bounce);
    else if (event->timerId() == ClockTimer.timerId())
        OnTimer(TimerId::PlayClock);
    else
        QWidget::timerEvent(event);
}

void CZuvaltrinView::paintEvent(QPaintEvent* event)
{
    // The window may have moved to a screen of another resolution.
    if (!SurfaceFits())
        DrawBoard();
    QPainter painter(this);
    const qreal ratio = TheSurface.devicePixelRatio();
    for (const QRect& area : event->region())
        painter.drawImage(area, TheSurface, QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
}

void CZuvaltrinView::resizeEvent(QResizeEvent*)
{
    DrawBoard();
}

void CZuvaltrinView::keyPressEvent(QKeyEvent* event)
{
    const std::optional<EBoardKey> key = BoardKeyOf(*event);
    if (!key || !Rules) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Keys wait in the queue while an animation runs, as clicks do.
    BeginInput();
    Rules->OnKeyDown(*key);
    EndInput();
    CBoardAccessible::AnnounceCursor(this);
}

void CZuvaltrinView::mousePressEvent(QMouseEvent* event)
{
    if (Rules)
        Rules->HideCursor();
    if (event->button() == Qt::RightButton) {
        emit BossKeyPressed();
        return;
    }
    if (event->button() != Qt::LeftButton || !Rules)
        return;
    if (const std::optional<BoardPoint> cell = HitTest(event->position().toPoint())) {
        BeginInput();
        Rules->OnLButtonDown(*cell);
        EndInput();
    }
}
