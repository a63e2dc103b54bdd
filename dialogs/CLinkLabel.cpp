// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CLinkLabel.h"

#include "framework/DialogLayout.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QTimerEvent>

namespace {

// Turns a label into a web link whose colour, underline and size follow a few state flags. Mouse
// and keyboard both end in OnClicked, which hands the target to the launcher; the answer comes
// back through OnOpened, which marks the link visited or reports the error. Hovering starts with a
// mouse move and ends when a timer tick finds the pointer outside. A change of state has to be
// followed by UpdateLook, which is where colour and font are applied.
constexpr int kHoverCheckMilliseconds = 100;

} // namespace

CLinkLabel::CLinkLabel(QWidget* parent) : QLabel(parent), Launcher(DesktopLinkLauncher())
{
    setMouseTracking(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    TakeFont();
    UpdateLook();
}

// The label's own font, plain and underlined.
void CLinkLabel::TakeFont()
{
    PlainFont = font();
    UnderlinedFont = PlainFont;
    UnderlinedFont.setUnderline(true);
}

bool CLinkLabel::Attach(QWidget& dialog, int id)
{
    if (!SubclassDlgItem(*this, dialog, id))
        return false;
    // A target given by SetLink before attaching is kept. Otherwise the text is the target, and a
    // label without text shows its target instead.
    if (TheTarget.isEmpty())
        TheTarget = text();
    if (text().isEmpty())
        setText(TheTarget);
    // The fonts are taken again now that the label stands in the dialog, and before FitToText,
    // which measures with UnderlinedFont.
    TakeFont();
    setWordWrap(false);
    FitToText();
    setToolTip(TheTarget);
    UpdateLook();
    return true;
}

void CLinkLabel::SetLink(const QString& url)
{
    TheTarget = url;
    FitToText();
    setToolTip(TheTarget);
}

void CLinkLabel::MarkVisited(bool visited)
{
    Visited = visited;
    UpdateLook();
}

void CLinkLabel::SetUnderlineMode(int mode)
{
    if (mode == UnderlineMode)
        return;
    UnderlineMode = mode;
    UpdateLook();
}

QColor CLinkLabel::TextColor() const
{
    return Hovering ? HoverColor : Visited ? VisitedColor : NormalColor;
}

void CLinkLabel::UpdateLook()
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, TextColor());
    setPalette(colours);
    const bool underlined = UnderlineMode == 1 || (UnderlineMode == -1 && Hovering);
    setFont(underlined ? UnderlinedFont : PlainFont);
    update();
}

void CLinkLabel::FitToText()
{
    if (!AutoFit || !parentWidget())
        return;
    // Measured underlined whatever the current look, so the size doesn't depend on hovering.
    const QSize textSize = QFontMetrics(UnderlinedFont).size(Qt::TextSingleLine, text());
    const QRect frame = geometry();
    // Frame less contents is the margin to add back: a text 80 wide in a frame of 200 with
    // contents of 196 gives w = 84.
    const int w = textSize.width() + frame.width() - contentsRect().width();
    const int h = textSize.height() + frame.height() - contentsRect().height();
    int left = frame.left();
    int top = frame.top();
    int right = left + frame.width();
    int bottom = top + frame.height();
    if (alignment() & Qt::AlignVCenter) {
        const int dy = (frame.height() - h) / 2;
        top += dy;
        bottom -= dy;
    } else {
        bottom = top + h;
    }
    if (alignment() & Qt::AlignHCenter) {
        // With a frame of 200 starting at 10 and w = 84, dx is 58: left becomes 68, right 152. A
        // text wider than the frame makes dx negative and the label grows on both sides.
        const int dx = (frame.width() - w) / 2;
        left += dx;
        right -= dx;
    } else if (alignment() & Qt::AlignRight) {
        left = right - w;
    } else {
        right = left + w;
    }
    setGeometry(left, top, right - left, bottom - top);
}

void CLinkLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Auto-repeat is left out so that a key held down opens the link once.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && !event->isAutoRepeat()) {
        OnClicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

// A dotted frame in the link's colour while it has the keyboard, whatever
// the style draws for focus (some draw nothing for a label).
void CLinkLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(TextColor(), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CLinkLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!Hovering) {
        Hovering = true;
        UpdateLook();
        HoverTimer.start(kHoverCheckMilliseconds, this);
    }
    QLabel::mouseMoveEvent(event);
}

// The pointer may leave without another move over the label: every tick
// looks where it is.
void CLinkLabel::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != HoverTimer.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    if (!rect().contains(mapFromGlobal(QCursor::pos()))) {
        Hovering = false;
        HoverTimer.stop();
        UpdateLook();
    }
}

void CLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The release must fall inside the label: a press that is dragged off before letting go opens
    // nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OnClicked();
    QLabel::mouseReleaseEvent(event);
}

void CLinkLabel::OnClicked()
{
    // The timer keeps running here: the next tick with the pointer outside stops it, while another
    // move over the label sets Hovering again and restarts it.
    Hovering = false;
    UpdateLook();
    // One browser per click: a click while the opener is still answering
    // adds nothing.
    if (Opening)
        return;
    // Raised before the call, so an answer that arrives during OpenLink can clear it. The QPointer
    // covers a late answer: if the label is gone by then, nothing is called.
    Opening = true;
    OpenLink(TheTarget, Launcher, [label = QPointer<CLinkLabel>(this)](int result) {
        if (CLinkLabel* opened = label.data())
            opened->OnOpened(result);
    });
}

void CLinkLabel::OnOpened(int result)
{
    // Cleared on failure too, so the link can be tried again. A result equal to kLinkOpenedAbove
    // still counts as a failure.
    Opening = false;
    if (result > kLinkOpenedAbove) {
        MarkVisited(true);
        return;
    }
    QApplication::beep();
    ShowOpenError(result, this);
}
