#include "view/CZuvaltrinView.h"

#include "framework/CCmdUI.h"
#include "framework/CCommandRouter.h"
#include "framework/ImageResources.h"
#include "framework/LanguageStrings.h"
#include "game/BoardKey.h"
#include "game/CellCodes.h"
#include "game/CZuvaltrinDoc.h"
#include "game/FormatPlayTime.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"
#include "settings/CheckGameOver.h"
#include "skins/SkinColors.h"
#include "skins/SkinFolder.h"
#include "sound/PlayWaveResource.h"
#include "view/CBoardAccessible.h"
#include "view/CellDescription.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QTimerEvent>

#include <algorithm>
#include <optional>
#include <thread>

namespace {

constexpr int kCellSize = 50;
constexpr int kCellPitch = 51;  // a cell and the one-pixel gap after it
constexpr int kBoardSpan = kBoardSize * kCellPitch - 1;
constexpr int kTitleBitmapId = 183;
constexpr QSize kTitleSize(174, 48);
constexpr QRgb kBarColor = qRgb(0, 100, 0);
// The gaps between the cells: a dark seam that frames every tile.
constexpr QRgb kGridColor = qRgb(0, 0, 0);
// The keyboard's frame: a light band between two dark lines, seen on light
// and dark skins alike.
constexpr QRgb kCursorDark = qRgb(0, 0, 0);
constexpr QRgb kCursorLight = qRgb(255, 255, 255);
// A zero period would spin the event loop; the bounce then runs as fast as
// a timer sensibly can.
constexpr uint32_t kShortestTimerPeriod = 10;

constexpr int kBounceTimer = 1;
constexpr int kClockTimer = 2;

constexpr int kCommandUndo = 32850;
constexpr int kCommandUndoLast = 32852;
constexpr int kCommandUndoKey = 32773;
constexpr int kCommandSoundToggle = 32775;
constexpr int kCommandSoundToggleLast = 32777;
constexpr int kCommandNewGame = 32800;

std::optional<BoardKey> BoardKeyOf(const QKeyEvent& event)
{
    // Keys with Ctrl, Alt or Shift belong to the menus and shortcuts.
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Left: return BoardKey::Left;
    case Qt::Key_Right: return BoardKey::Right;
    case Qt::Key_Up: return BoardKey::Up;
    case Qt::Key_Down: return BoardKey::Down;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: return BoardKey::Press;
    case Qt::Key_Escape: return BoardKey::Cancel;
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

CZuvaltrinView::CZuvaltrinView(CZuvaltrinDoc& document, CGameOptions& options, QWidget* parent)
    : QWidget(parent), Document(document), Options(options), TheMusic(options),
      TheRules(document, options, *this), TheScoreDisplay(this), TheTimeDisplay(this),
      InfoFore(kDefaultInfoFore), InfoBack(kDefaultInfoBack), TitlePicture(LoadBitmap(kTitleBitmapId)),
      WavePlayer([](int id) { ::PlayWaveResource(id); })
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    static const bool accessible = [] {
        QAccessible::installFactory(&CBoardAccessible::Factory);
        return true;
    }();
    Q_UNUSED(accessible);
    LoadBallImages(Options.SkinName);
    for (CDigitDisplay* display : {&TheScoreDisplay, &TheTimeDisplay}) {
        display->setGeometry(0, 0, 200, 40);
        display->ShowLevelBar(false);
    }
    RecolorDisplays();
    NameDisplays();
    RegisterCommands();
}

void CZuvaltrinView::RegisterCommands()
{
    OnCommand(kCommandUndo, kCommandUndoLast, [this] { OnUndo(); });
    OnCommand(kCommandUndoKey, kCommandUndoKey, [this] { OnUndo(); });
    OnCommand(kCommandSoundToggle, kCommandSoundToggleLast, [this] { OnSoundToggle(); });
    OnUpdateCommand(kCommandSoundToggle, kCommandSoundToggleLast, [this](CCmdUI& ui) { OnUpdateSoundToggle(ui); });
}

void CZuvaltrinView::LoadBallImages(const QString& skinName)
{
    const QString folder = SkinFolder(skinName);
    ScreenPictures.Clear();
    BallImages.Load(folder);
    if (!ReadSkinColors(QDir(folder).filePath(QStringLiteral("_colors.skn")), InfoFore, InfoBack)) {
        InfoFore = kDefaultInfoFore;
        InfoBack = kDefaultInfoBack;
    }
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

void CZuvaltrinView::NameDisplays()
{
    TheScoreDisplay.setAccessibleName(LoadLanguageString(StringId::ScoreName, Options.Language));
    TheTimeDisplay.setAccessibleName(LoadLanguageString(StringId::PlayTimeName, Options.Language));
}

QString CZuvaltrinView::CellDescription(int row, int col) const
{
    return ::CellDescription(Document, Options.ShowNextStep, Options.Language, row, col);
}

void CZuvaltrinView::OnUndo()
{
    TheRules.OnUndo();
}

void CZuvaltrinView::OnSoundToggle()
{
    Options.Mute = !Options.Mute;
    TheMusic.OnSoundToggled();
}

void CZuvaltrinView::OnUpdateSoundToggle(CCmdUI& ui) const
{
    ui.SetCheck(Options.Mute ? 0 : 1);
}

QPoint CZuvaltrinView::BoardOrigin() const
{
    return {width() / 2 - 178, height() / 2 - 229};
}

QRect CZuvaltrinView::CellRect(int row, int col) const
{
    return {BoardOrigin() + QPoint(kCellPitch * col, kCellPitch * row), QSize(kCellSize, kCellSize)};
}

bool CZuvaltrinView::HitTest(const QPoint& point, int& row, int& col) const
{
    for (int j = 0; j < kBoardSize; ++j)
        for (int i = 0; i < kBoardSize; ++i)
            if (CellRect(i, j).contains(point)) {
                row = i;
                col = j;
                return true;
            }
    return false;
}

QImage CZuvaltrinView::NewSurface(const QSize& size) const
{
    const qreal ratio = devicePixelRatioF();
    QImage surface((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    surface.setDevicePixelRatio(ratio);
    return surface;
}

const QImage& CZuvaltrinView::OnScreen(const QImage& picture)
{
    return ScreenPictures.At(picture, devicePixelRatioF());
}

bool CZuvaltrinView::SurfaceFits() const
{
    return TheSurface.deviceIndependentSize().toSize() == size() &&
           TheSurface.devicePixelRatio() == devicePixelRatioF();
}

void CZuvaltrinView::DrawBoard()
{
    if (!SurfaceFits())
        TheSurface = NewSurface(size());
    DrawingBoard = true;
    const QPoint origin = BoardOrigin();
    {
        QPainter painter(&TheSurface);
        painter.fillRect(rect(), QColor(InfoBack));
        if (!Options.MainFrameBackground.isNull())
            painter.fillRect(QRect(0, origin.y() - 1, width(), height() - origin.y() + 1),
                             QBrush(OnScreen(Options.MainFrameBackground)));
        // One-pixel lines fill the gaps, from just above the board to just
        // short of its far edge.
        for (int k = 0; k < kBoardSize - 1; ++k) {
            const int gap = kCellSize + kCellPitch * k;
            painter.fillRect(origin.x() + gap, origin.y() - 1, 1, kBoardSpan, QColor(kGridColor));
            painter.fillRect(origin.x() - 1, origin.y() + gap, kBoardSpan, 1, QColor(kGridColor));
        }
        const QImage& title = OnScreen(TitlePicture);
        painter.drawImage(QPointF(width() - 180, 0), title,
                          QRectF(QPointF(0, 0), QSizeF(kTitleSize) * title.devicePixelRatio()));
    }
    for (int col = 0; col < kBoardSize; ++col)
        for (int row = 0; row < kBoardSize; ++row)
            PaintCell(row, col, Document.Cell(row + 1, col + 1), 0);
    TheRules.DrawNextBalls(3);
    DrawingBoard = false;
}

void CZuvaltrinView::PaintCell(int row, int col, int code, int image)
{
    // Ball over tile is composed apart, so the cell changes in one copy.
    QImage cell = NewSurface(QSize(kCellSize, kCellSize));
    {
        QPainter painter(&cell);
        painter.drawImage(0, 0, OnScreen(Options.FreeTile));
        if (IsBall(code))
            painter.drawImage(0, 0, OnScreen(BallImages.Image(code, image)));
        if (TheRules.Cursor().FramesCell(row, col))
            DrawCursorFrame(painter);
    }
    QPainter(&TheSurface).drawImage(CellRect(row, col).topLeft(), cell);
}

void CZuvaltrinView::Flush(const QRect& area)
{
    if (!DrawingBoard)
        repaint(area);
}

void CZuvaltrinView::DrawCell(int row, int col, int code, int image)
{
    if (!SurfaceFits())
        DrawBoard();
    PaintCell(row, col, code, image);
    Flush(CellRect(row, col));
}

void CZuvaltrinView::DrawFreeTile(int row, int col)
{
    DrawCell(row, col, CELL_EMPTY, 0);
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
    using namespace std::chrono;
    const auto delay = std::chrono::milliseconds(milliseconds);
    const auto now = steady_clock::now();
    const auto from = now - LastPauseEnd < delay ? LastPauseEnd : now;
    LastPauseEnd = from + delay;
    std::this_thread::sleep_until(LastPauseEnd);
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
    switch (id) {
    case kBounceTimer: return &BounceTimer;
    case kClockTimer: return &ClockTimer;
    default: return nullptr;
    }
}

int CZuvaltrinView::SetTimer(int id, uint32_t periodMilliseconds)
{
    QBasicTimer* timer = Timer(id);
    if (!timer)
        return 0;
    // The bounce keeps an even beat; the clock may drift within its second.
    const Qt::TimerType type = id == kBounceTimer ? Qt::PreciseTimer : Qt::CoarseTimer;
    timer->start(static_cast<int>(std::max(periodMilliseconds, kShortestTimerPeriod)), type, this);
    return id;
}

void CZuvaltrinView::KillTimer(int id)
{
    if (QBasicTimer* timer = Timer(id))
        timer->stop();
}

void CZuvaltrinView::RestartMusic()
{
    TheMusic.Restart();
}

void CZuvaltrinView::CheckGameOver()
{
    ::CheckGameOver(Document, Options, Prompts ? *Prompts : DefaultPrompts, [this] {
        if (Router)
            Router->Dispatch(kCommandNewGame);
    });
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
        TheRules.OnJumpTimer();
    else if (event->timerId() == ClockTimer.timerId())
        OnClockTick();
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
    TheScoreDisplay.setGeometry(5, 5, 180, 40);
    TheTimeDisplay.setGeometry(200, 15, 250, 30);
    DrawBoard();
}

void CZuvaltrinView::keyPressEvent(QKeyEvent* event)
{
    // Keys wait in the queue while an animation runs, as clicks do.
    const std::optional<BoardKey> key = BoardKeyOf(*event);
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    TheRules.OnKeyDown(*key);
    CBoardAccessible::AnnounceCursor(this);
}

void CZuvaltrinView::mousePressEvent(QMouseEvent* event)
{
    TheRules.HideCursor();
    int row = 0;
    int col = 0;
    if (event->button() == Qt::LeftButton && HitTest(event->position().toPoint(), row, col))
        TheRules.OnLButtonDown(row, col);
    else if (event->button() == Qt::RightButton)
        emit BossKeyPressed();
}
