#include "view/CZuvaltrinView.h"

#include "framework/CMonotonicClock.h"
#include "framework/ImageResources.h"
#include "game/CellCodes.h"
#include "game/CGameRules.h"
#include "game/CZuvaltrinDoc.h"
#include "game/FormatPlayTime.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "skins/SkinColors.h"
#include "skins/SkinFolder.h"
#include "sound/PlayWaveResource.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

#include <algorithm>
#include <utility>

namespace {

constexpr int kCellSize = BallImage::Size;
constexpr int kCellPitch = kCellSize + 1;  // a cell and the one-pixel gap after it
constexpr int kBoardSpan = kBoardSize * kCellPitch - 1;
// The board's corner sits this far left of and above the client's centre.
constexpr QPoint kBoardFromCentre(178, 229);
constexpr QSize kTitleSize(174, 48);
constexpr int kTitleFromRight = 180;  // the title's left edge, from the right edge
constexpr QRect kScoreDisplayPlace(5, 5, 180, 40);
constexpr QRect kTimeDisplayPlace(200, 15, 250, 30);
constexpr QRgb kBarColor = qRgb(0, 100, 0);
// The gaps between the cells: a dark seam that frames every tile.
constexpr QRgb kGridColor = qRgb(0, 0, 0);
// A zero period would spin the event loop; the bounce then runs as fast as
// a timer sensibly can.
constexpr uint32_t kShortestTimerPeriod = 10;

} // namespace

CZuvaltrinView::CZuvaltrinView(CZuvaltrinDoc& document, CGameOptions& options, QWidget* parent)
    : QWidget(parent), Document(document), Options(options), TheScoreDisplay(this), TheTimeDisplay(this),
      InfoFore(kDefaultInfoFore), InfoBack(kDefaultInfoBack), TitlePicture(LoadBitmap(BitmapId::Title)),
      PauseClock(&CMonotonicClock::System()), WavePlayer([](int id) { ::PlayWaveResource(id); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    LoadBallImages(Options.SkinName);
    for (CDigitDisplay* display : {&TheScoreDisplay, &TheTimeDisplay})
        display->ShowLevelBar(false);
    TheScoreDisplay.setGeometry(kScoreDisplayPlace);
    TheTimeDisplay.setGeometry(kTimeDisplayPlace);
    RecolorDisplays();
    const auto undo = [this] { OnUndo(); };
    OnCommand(CommandId::Undo, LastOfRange(CommandId::Undo), undo);
    OnCommand(CommandId::UndoKey, CommandId::UndoKey, undo);
}

void CZuvaltrinView::LoadBallImages(const QString& skinName)
{
    const QString folder = SkinFolder(skinName);
    BallImages.Load(folder);
    LoadSkinColors(folder, InfoFore, InfoBack);
    Options.LoadSkinBackgrounds();
    if (!TheSurface.isNull()) {
        DrawBoard();
        update();
    }
}

void CZuvaltrinView::RecolorDisplays()
{
    for (CDigitDisplay* display : {&TheScoreDisplay, &TheTimeDisplay}) {
        display->SetColors(InfoFore, InfoBack);
        display->SetBarColor(kBarColor);
    }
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

QRect CZuvaltrinView::CellRect(BoardPoint cell) const
{
    return {BoardOrigin() + QPoint(kCellPitch * cell.Col, kCellPitch * cell.Row), QSize(kCellSize, kCellSize)};
}

std::optional<BoardPoint> CZuvaltrinView::HitTest(const QPoint& point) const
{
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            if (CellRect({row, col}).contains(point))
                return BoardPoint{row, col};
    return std::nullopt;
}

void CZuvaltrinView::DrawBoard()
{
    if (TheSurface.size() != size())
        TheSurface = QImage(size(), QImage::Format_RGB32);
    DrawingBoard = true;
    const QPoint origin = BoardOrigin();
    {
        QPainter painter(&TheSurface);
        painter.fillRect(TheSurface.rect(), QColor(InfoBack));
        if (!Options.MainFrameBackground.isNull())
            painter.fillRect(QRect(0, origin.y() - 1, width(), height() - origin.y() + 1),
                             QBrush(Options.MainFrameBackground));
        // One-pixel lines fill the gaps, from just above the board to just
        // short of its far edge.
        for (int k = 0; k < kBoardSize - 1; ++k) {
            const int gap = kCellSize + kCellPitch * k;
            painter.fillRect(origin.x() + gap, origin.y() - 1, 1, kBoardSpan, QColor(kGridColor));
            painter.fillRect(origin.x() - 1, origin.y() + gap, kBoardSpan, 1, QColor(kGridColor));
        }
    }
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            PaintCell({row, col}, Document.Cell(ToGrid({row, col})), BallImage::Resting);
    if (Rules)
        Rules->DrawNextBalls(3);
    QPainter(&TheSurface).drawImage(QPoint(width() - kTitleFromRight, 0), TitlePicture, QRect(QPoint(0, 0), kTitleSize));
    DrawingBoard = false;
}

void CZuvaltrinView::PaintCell(BoardPoint cell, int code, int image)
{
    // Ball over tile is composed apart, so the cell changes in one copy.
    QImage picture(kCellSize, kCellSize, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.drawImage(0, 0, Options.FreeTile);
        if (IsBall(code))
            painter.drawImage(0, 0, BallImages.Image(code, image));
    }
    QPainter(&TheSurface).drawImage(CellRect(cell).topLeft(), picture);
}

void CZuvaltrinView::Flush(const QRect& area)
{
    if (!DrawingBoard)
        repaint(area);
}

void CZuvaltrinView::DrawCell(BoardPoint cell, int code, int image)
{
    if (TheSurface.size() != size())
        DrawBoard();
    PaintCell(cell, code, image);
    Flush(CellRect(cell));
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
    DrawBoard();
    repaint();
}

void CZuvaltrinView::Sleep(uint32_t milliseconds)
{
    // A pause that follows the previous one closely belongs to the same
    // animation: it ends one delay after that one did, so the time spent
    // drawing a frame is not added to the animation's length.
    const auto delay = std::chrono::milliseconds(milliseconds);
    const auto now = PauseClock->Now();
    const auto from = now - LastPauseEnd < delay ? LastPauseEnd : now;
    LastPauseEnd = from + delay;
    PauseClock->SleepUntil(LastPauseEnd);
}

void CZuvaltrinView::PlayWaveResource(int id)
{
    WavePlayer(id);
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
    return id;
}

void CZuvaltrinView::KillTimer(int id)
{
    if (QBasicTimer* timer = Timer(id))
        timer->stop();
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
    QPainter painter(this);
    for (const QRect& area : event->region())
        painter.drawImage(area, TheSurface, area);
}

void CZuvaltrinView::resizeEvent(QResizeEvent*)
{
    DrawBoard();
}

void CZuvaltrinView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit BossKeyPressed();
        return;
    }
    if (event->button() != Qt::LeftButton || !Rules)
        return;
    if (const std::optional<BoardPoint> cell = HitTest(event->position().toPoint()))
        Rules->OnLButtonDown(*cell);
}
