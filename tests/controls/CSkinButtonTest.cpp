// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "controls/CSkinButton.h"

#include "framework/ImageResources.h"
#include "resources/ResourceIds.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A mask drawn as strings: '#' opaque (black), '.' transparent (white).
QImage MaskOf(const std::vector<std::string>& rows)
{
    // The width comes from the first row, so the list must not be empty and the other rows must be
    // at least as long as the first. RGB32 keeps the alpha opaque, which lets pixels be compared
    // with qRgb values.
    QImage mask(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, rows[y][x] == '#' ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return mask;
}

// The shape as strings: '#' inside, '.' outside.
std::vector<std::string> RowsOf(const QRegion& shape, const QSize& size)
{
    // Starts as all outside and marks what the region contains. Parts of the region beyond `size`
    // would go unnoticed.
    std::vector<std::string> rows(size.height(), std::string(size.width(), '.'));
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            if (shape.contains(QPoint(x, y)))
                rows[y][x] = '#';
    return rows;
}

TEST(CSkinButtonTest, ShapeRunsFromTheFirstOpaquePixelToTheLastButOneColumn)
{
    const std::vector<std::string> mask = {
        "........", // nothing opaque
        "#.......", // from the left edge
        "..#.#...", // the white gap inside the row belongs to it
        ".......#", // only the last column: nothing
        "......#.", // one pixel
        "########",
    };
    // A span ends at the last column but one, wherever the last opaque pixel is: "..#.#..." starts
    // at 2 and runs on to 6, although its last '#' is at 4. A row that starts in column 7 is
    // already past that end and gives nothing.
    const std::vector<std::string> shape = {
        "........", "#######.", "..#####.", "........", "......#.", "#######.",
    };
    EXPECT_EQ(RowsOf(CSkinButton::ShapeFromMask(MaskOf(mask)), QSize(8, 6)), shape);
}

TEST(CSkinButtonTest, OkMaskGivesOneSpanPerRowWithItsGaps)
{
    const QImage mask = LoadBitmap(BitmapId::OkMask).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(mask.size(), QSize(75, 30));
    const QRegion shape = CSkinButton::ShapeFromMask(mask);
    int gaps = 0;
    for (int y = 0; y < mask.height(); ++y) {
        // In a row that is wholly white, `first` stops at the width, so `inside` is false for the
        // whole row.
        int first = 0;
        while (first < mask.width() && mask.pixel(first, y) == qRgb(255, 255, 255))
            ++first;
        for (int x = 0; x < mask.width(); ++x) {
            // The mask is 75 wide, so a span covers `first` to 73 and leaves out column 74.
            const bool inside = x >= first && x < mask.width() - 1;
            EXPECT_EQ(shape.contains(QPoint(x, y)), inside) << "x " << x << " y " << y;
            // Counts white pixels that lie inside a span. Without at least one of them the test
            // could not tell a span from a copy of the mask's opaque pixels.
            gaps += inside && mask.pixel(x, y) == qRgb(255, 255, 255);
        }
    }
    EXPECT_GT(gaps, 0) << "the tick and the word leave white between them";
    EXPECT_FALSE(shape.isEmpty());
}

TEST(CSkinButtonTest, DrawModeAndFocusInsetAreClamped)
{
    struct Case
    {
        const char* name;
        int16_t drawMode;
        int16_t focusInset;
        int16_t mode;
        int16_t inset;
    };
    // The draw mode is held between 0 and 2, so 3 and 1000 both become 2. The inset has a lower
    // bound of 0, and even the largest int16_t, 32767, passes unchanged.
    const std::vector<Case> cases = {
        {"negative values", -5, -3, 0, 0},  {"natural size, no focus rectangle", 0, 0, 0, 0},
        {"stretched, inset 4", 1, 4, 1, 4}, {"tiled", 2, 1, 2, 1},
        {"above tiled", 3, 1, 2, 1},        {"far above", 1000, 32767, 2, 32767},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        CSkinButton button;
        // The arguments are the normal, pushed, hover, disabled and mask pictures, then the draw
        // mode, the edge and the focus inset. An id of 0 means no picture.
        button.SetBitmaps(0, 0, 0, 0, 0, row.drawMode, 0, row.focusInset);
        EXPECT_EQ(button.DrawMode(), row.mode);
        EXPECT_EQ(button.FocusInset(), row.inset);
    }
}

TEST(CSkinButtonTest, DisabledIdZeroTakesTheNormalPicture)
{
    CSkinButton button;
    button.SetBitmaps(BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkPushed, 0, 0, 0, 1, 1);
    EXPECT_EQ(button.DisabledImage(), LoadBitmap(BitmapId::OkNormal).convertToFormat(QImage::Format_RGB32));
    // The same button is used again, so a null image also shows that the normal picture of the
    // earlier call is not kept as a fallback.
    button.SetBitmaps(0, BitmapId::OkPushed, 0, 0, 0, 0, 1, 1);
    EXPECT_TRUE(button.DisabledImage().isNull()) << "no normal picture either";
    // Only the low 16 bits name the picture.
    button.SetBitmaps(0x10000u | BitmapId::OkNormal, 0, 0, 0x10000u, 0, 0, 1, 1);
    // 0x10000 has low 16 bits of zero, so as the disabled id it counts as 0 and falls back to the
    // normal picture, whose own id loses its high bit in the same way.
    EXPECT_EQ(button.DisabledImage(), LoadBitmap(BitmapId::OkNormal).convertToFormat(QImage::Format_RGB32));
}

TEST(CSkinButtonTest, MaskGivesShapeAndSizeAtDrawModeZero)
{
    QWidget dialog;
    CSkinButton button(&dialog);
    // Set before the pictures, so the check can tell what SetBitmaps replaces: the position 40, 20
    // stays, while 50 by 14 becomes the mask's 75 by 30.
    button.setGeometry(40, 20, 50, 14);
    button.SetBitmaps(BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkPushed, BitmapId::OkNormal, BitmapId::OkMask,
                      0, 1, 1);
    EXPECT_EQ(button.geometry(), QRect(40, 20, 75, 30));
    // The shape is installed as the widget's mask, which clips what is painted to it.
    EXPECT_EQ(button.mask(), button.Shape());
    EXPECT_FALSE(button.Shape().isEmpty());

    // The same mask at draw mode 1 leaves the size set by the caller alone.
    CSkinButton stretched(&dialog);
    stretched.setGeometry(0, 0, 50, 14);
    stretched.SetBitmaps(BitmapId::OkNormal, 0, 0, 0, BitmapId::OkMask, 1, 1, 1);
    EXPECT_EQ(stretched.size(), QSize(50, 14)) << "only draw mode 0 takes the mask's size";
}

// A shown button with four different pictures, so that every state shows
// a picture of its own.
class SkinButtonStatesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        host.resize(200, 100);
        button.move(10, 10);
        // Normal is OkNormal, pushed is CancelPushed, hover is OkPushed and disabled is
        // CancelNormal. The edge and the focus inset are 0, so nothing is drawn over the pictures
        // and Shows can compare them exactly.
        button.SetBitmaps(BitmapId::OkNormal, BitmapId::CancelPushed, BitmapId::OkPushed, BitmapId::CancelNormal,
                          BitmapId::OkMask, 0, 0, 0);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // The keyboard focus shows too; these tests follow the pointer.
        host.setFocus();
    }

    // True when every opaque pixel of the mask shows `pictureId`.
    bool Shows(int pictureId)
    {
        // Grabbing paints the button in its present state, so the answer reflects hover, press and
        // enabled state at the time of the call.
        const QImage shown = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = LoadBitmap(pictureId).convertToFormat(QImage::Format_RGB32);
        const QImage mask = LoadBitmap(BitmapId::OkMask).convertToFormat(QImage::Format_RGB32);
        // White mask pixels are skipped, and so is the last column, which the shape leaves out
        // even where the mask is opaque there. One differing pixel is enough to fail.
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width() - 1; ++x)
                if (mask.pixel(x, y) != qRgb(255, 255, 255) && shown.pixel(x, y) != picture.pixel(x, y))
                    return false;
        return true;
    }

    // In the button's own coordinates. It serves as a click target as long as the mask's middle
    // row has its first opaque pixel at or left of the centre, because a row's span has no holes.
    QPoint Inside() const { return button.Shape().boundingRect().center(); }

    // The host must be declared before the button: members are destroyed in reverse order, so the
    // button leaves its parent first. The other way round, the host would delete a child that is a
    // member and not on the heap.
    QWidget host;
    CSkinButton button{&host};
};

TEST_F(SkinButtonStatesTest, HoverFollowsThePointerButNotWhilePushedOrDisabled)
{
    EXPECT_TRUE(Shows(BitmapId::OkNormal));
    QTest::mouseMove(&button, Inside());
    EXPECT_TRUE(button.IsHovering());
    EXPECT_TRUE(Shows(BitmapId::OkPushed)) << "the hover picture";

    QTest::mousePress(&button, Qt::LeftButton, {}, Inside());
    // The press ends the hover state even though the pointer has not moved, which is why the
    // pushed picture is not hidden by the hover one.
    EXPECT_FALSE(button.IsHovering());
    EXPECT_TRUE(Shows(BitmapId::CancelPushed)) << "the pushed picture, not the hover one";
    QTest::mouseRelease(&button, Qt::LeftButton, {}, Inside());

    QTest::mouseMove(&button, Inside() + QPoint(1, 0));
    EXPECT_TRUE(button.IsHovering()) << "the next move hovers again";
    // The button is still hovering here, so this also shows that the disabled picture wins over
    // the hover picture.
    button.setEnabled(false);
    EXPECT_TRUE(Shows(BitmapId::CancelNormal)) << "the disabled picture";

    button.setEnabled(true);
    QEvent leave(QEvent::Leave);
    // sendEvent delivers the event before it returns, so the state can be checked on the next
    // line.
    QApplication::sendEvent(&button, &leave);
    EXPECT_FALSE(button.IsHovering());
    EXPECT_TRUE(Shows(BitmapId::OkNormal));
}

TEST_F(SkinButtonStatesTest, PushedPictureFollowsThePointerWhileHeld)
{
    QSignalSpy clicks(&button, &QPushButton::clicked);
    QTest::mousePress(&button, Qt::LeftButton, {}, Inside());
    EXPECT_TRUE(button.IsHeld());
    EXPECT_TRUE(Shows(BitmapId::CancelPushed));

    // This point is in the button's coordinates, and x 150 is well beyond its width of 75.
    QTest::mouseMove(&button, QPoint(150, 25));
    // Being down and being held are separate: isDown follows the pointer on and off the button
    // during the press, while IsHeld is set by the press and is cleared by the release below.
    EXPECT_FALSE(button.isDown());
    EXPECT_TRUE(Shows(BitmapId::OkNormal)) << "off the button";
    QTest::mouseMove(&button, Inside());
    EXPECT_TRUE(button.isDown());
    EXPECT_TRUE(Shows(BitmapId::CancelPushed)) << "back over it";

    QTest::mouseMove(&button, QPoint(150, 25));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(150, 25));
    EXPECT_FALSE(button.IsHeld());
    EXPECT_EQ(clicks.count(), 0) << "released off the button";
}

TEST_F(SkinButtonStatesTest, DoubleClickClicksTwice)
{
    // The events below go to the host's window, so the target is mapped to host coordinates, which
    // adds the button's position of 10, 10.
    QSignalSpy clicks(&button, &QPushButton::clicked);
    // Through the window system: press, release, then the double-click.
    QTest::mouseDClick(host.windowHandle(), Qt::LeftButton, {}, button.mapTo(&host, Inside()));
    // The first press and release make one click; the double-click counts as another press, and
    // its release makes the second.
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(SkinButtonStatesTest, OnlyTheShapeIsClickable)
{
    QSignalSpy clicks(&button, &QPushButton::clicked);
    // Column 74 is inside the 75-pixel-wide widget but outside the shape. The row is the same as
    // for the click that works, so the column alone decides.
    const QPoint lastColumn(74, Inside().y());
    QTest::mouseClick(&button, Qt::LeftButton, {}, lastColumn);
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&button, Qt::LeftButton, {}, Inside());
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(SkinButtonStatesTest, LosingTheFocusWhileHeldLetsGo)
{
    QPushButton other(&host);
    other.move(120, 60);
    // A child created after its parent was shown stays hidden until it is shown itself, and a
    // hidden widget cannot take the focus.
    other.show();
    // The button must have the focus first; otherwise moving it to the other button would send no
    // focus-out event here.
    button.setFocus();
    QTest::mousePress(&button, Qt::LeftButton, {}, Inside());
    ASSERT_TRUE(button.IsHeld());
    other.setFocus();
    EXPECT_FALSE(button.IsHeld());
    EXPECT_FALSE(button.isDown());
}

TEST(CSkinButtonTest, WithoutPicturesAFlatFaceWithItsEdge)
{
    CSkinButton button;
    button.resize(20, 10);
    // Asks for a hover picture and an edge, with no normal picture and no focus rectangle.
    button.SetBitmaps(0, 0, BitmapId::OkPushed, 0, 0, 0, 1, 0);
    const QPalette palette = button.palette();
    QImage shown = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(10, 5), palette.button().color().rgb()) << "a hover picture without a normal one never shows";
    // In a 20 by 10 button, (0, 0) and (19, 9) are opposite corners of the outer ring, (1, 1) is
    // on the inner ring and (10, 5) is the face.
    EXPECT_EQ(shown.pixel(0, 0), palette.midlight().color().rgb()) << "raised: lit outer ring";
    EXPECT_EQ(shown.pixel(19, 9), palette.shadow().color().rgb());
    EXPECT_EQ(shown.pixel(1, 1), palette.light().color().rgb()) << "raised: lit inner ring";

    // Sets the down state without a mouse press. The shading swaps sides: the top left turns dark
    // and the bottom right light.
    button.setDown(true);
    shown = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixel(0, 0), palette.dark().color().rgb()) << "sunken: shaded outer ring";
    EXPECT_EQ(shown.pixel(19, 9), palette.light().color().rgb());
}

TEST(CSkinButtonTest, FocusRectangleSitsAtTheInset)
{
    QWidget host;
    CSkinButton button(&host);
    button.resize(30, 20);
    button.SetBitmaps(0, 0, 0, 0, 0, 0, 0, 3);
    // Taken before the host is shown, when the button cannot have the focus.
    const QImage unfocused = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    host.show();
    host.activateWindow();
    // A widget reports the focus only in an active window, so without this wait the hasFocus check
    // could fail.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    button.setFocus();
    ASSERT_TRUE(button.hasFocus());
    const QImage focused = button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb face = button.palette().button().color().rgb();
    EXPECT_EQ(unfocused.pixel(3, 3), face);
    // An inset of 3 puts the rectangle's corner at (3, 3). With dots on alternate pixels, (4, 3)
    // keeps the face colour, and (2, 2) lies outside.
    EXPECT_EQ(focused.pixel(3, 3), button.palette().color(QPalette::WindowText).rgb())
        << "the dotted rectangle's corner";
    EXPECT_EQ(focused.pixel(4, 3), face) << "dotted: every other pixel";
    EXPECT_EQ(focused.pixel(2, 2), face) << "nothing outside the inset";
}

// The dialogs' buttons ask for an edge and a focus rectangle, which their
// shape would cut down to a stray line at the right: a shaped button shows
// neither, and shows the keyboard focus with its hover picture.
TEST(CSkinButtonTest, AShapedButtonShowsItsFocusWithinItsShape)
{
    QWidget host;
    host.resize(200, 100);
    CSkinButton plain(&host);
    CSkinButton dialogs(&host);
    plain.SetBitmaps(BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkPushed, BitmapId::OkNormal, BitmapId::OkMask,
                     0, 0, 0);
    // Differs from `plain` in the last two arguments alone, the edge and the focus inset, so equal
    // grabs mean that neither is drawn on a shaped button.
    dialogs.SetBitmaps(BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkPushed, BitmapId::OkNormal, BitmapId::OkMask,
                       0, 1, 1);
    plain.move(110, 10);
    dialogs.move(110, 50);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    const auto shown = [](CSkinButton& button) {
        return button.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };

    // Takes the focus away from both buttons, so that the first comparison is between two idle
    // ones.
    host.setFocus();
    EXPECT_EQ(shown(dialogs), shown(plain)) << "no edge, no rectangle, no stray line";
    dialogs.setFocus();
    ASSERT_TRUE(dialogs.hasFocus());
    // Hovering over `plain` gives the reference picture for the focused button.
    QTest::mouseMove(&plain, plain.Shape().boundingRect().center());
    ASSERT_TRUE(plain.IsHovering());
    const QImage focused = shown(dialogs);
    EXPECT_EQ(focused, shown(plain)) << "focused, it looks as when the pointer is over it";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&plain, &leave);
    EXPECT_NE(shown(dialogs), shown(plain)) << "the focus is plainly seen";
    QTest::mousePress(&dialogs, Qt::LeftButton, {}, dialogs.Shape().boundingRect().center());
    // The point is off the button while it is still held. `plain` was left above and shows its
    // normal picture, so equality means that the focus look is put aside for as long as the press
    // lasts.
    QTest::mouseMove(&dialogs, QPoint(150, 45));
    EXPECT_EQ(shown(dialogs), shown(plain)) << "held and off the button it is idle: the pointer shows where it acts";
    QTest::mouseRelease(&dialogs, Qt::LeftButton, {}, QPoint(150, 45));
    ASSERT_TRUE(dialogs.hasFocus());
    // Compares with the image grabbed before the press, since `plain` no longer shows the hover
    // picture.
    EXPECT_EQ(shown(dialogs), focused) << "let go off it, it keeps the focus and shows it";
}

} // namespace
