// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "tools/contactsheet/CContactSheet.h"

#include "tools/assetgen/CBallCatalog.h"
#include "tools/contactsheet/CSkinPictures.h"

#include <QDir>
#include <QFont>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// Lays out all skins on one RGB sheet, one section below another. Render gets the list of
// sections, sizes the sheet from it, then moves and scales a single painter for each section, so
// the painting methods work in unscaled units. PaintSection loads the pictures of one skin at one
// scale and hands them to the ball grid on the left and the backgrounds on the right. The heights
// that size the sheet and those that advance the painter must agree, or the last sections are cut
// off.
constexpr int Margin = 16;
constexpr int Cell = CBallCatalog::ImageSize;
constexpr int Pitch = Cell + 1;
constexpr int HeaderHeight = 34;
constexpr int ColumnCaptionHeight = 16;
constexpr int RowCaptionWidth = 56;
constexpr int BallsWidth = RowCaptionWidth + CBallCatalog::ImageCount * Pitch;
constexpr int BackgroundsWidth = 380;
// Three margins: left of the balls, between balls and backgrounds, and right of the backgrounds.
constexpr int SheetWidth = Margin * 3 + BallsWidth + BackgroundsWidth;
// Every skin is shown from its pictures of each size up to this one.
constexpr int Scales = 2;
const QColor SheetColor(44, 46, 52);
const QColor CaptionColor(220, 222, 228);

// Indexed by image number, so the order must follow the catalogue's image order.
const char* const ColumnCaptions[CBallCatalog::ImageCount] = {"rest", "b1", "b2", "b3", "b4", "b5",
                                                              "r1",   "r2", "r3", "r4", "r5", "next"};

// Sized in pixels, not points, so that captions fit the fixed layout whatever the screen's
// resolution.
QFont CaptionFont(int pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

QImage CContactSheet::Render(const QString& skinsFolder)
{
    const std::vector<Section> sections = Sections(skinsFolder);
    // Wide enough for the largest scale; sections at scale 1 fill only the left half.
    QImage sheet(SheetWidth * Scales, SheetHeight(sections), QImage::Format_RGB888);
    sheet.fill(SheetColor);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::Antialiasing);
    int top = Margin;
    for (const Section& section : sections) {
        painter.save();
        // Translate comes before scale because `top` counts sheet pixels; the other way round, a
        // section at scale 2 would land twice as far down.
        painter.translate(0, top);
        painter.scale(section.Scale, section.Scale);
        PaintSection(painter, 0, section);
        painter.restore();
        top += SectionHeight() * section.Scale;
    }
    return sheet;
}

std::vector<CContactSheet::Section> CContactSheet::Sections(const QString& skinsFolder)
{
    // The empty folder marks the built-in skin, which also keeps the picture count out of its
    // title.
    std::vector<std::pair<QString, QString>> skins{{QStringLiteral("Built-in skin"), QString()}};
    const QDir folder(skinsFolder);
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        skins.emplace_back(name, folder.filePath(name));
    std::vector<Section> sections;
    for (const auto& [title, path] : skins) {
        for (int scale = 1; scale <= Scales; ++scale)
            sections.push_back({title, path, scale});
    }
    return sections;
}

int CContactSheet::SheetHeight(const std::vector<Section>& sections)
{
    // Starts with the top margin; each section brings its own bottom margin. One skin at scales 1
    // and 2 adds three section heights.
    int height = Margin;
    for (const Section& section : sections)
        height += SectionHeight() * section.Scale;
    return height;
}

// Unscaled height. It must cover what PaintSection draws: with seven colours, 34 + 16 + 7 * Pitch
// + 16.
int CContactSheet::SectionHeight()
{
    return HeaderHeight + ColumnCaptionHeight + CBallCatalog::ColourCount * Pitch + Margin;
}

void CContactSheet::PaintSection(QPainter& painter, int top, const Section& section)
{
    const CSkinPictures skin(section.Folder, section.Scale);
    painter.setPen(CaptionColor);
    painter.setFont(CaptionFont(18, true));
    QString title = section.Title;
    if (section.Scale != 1)
        title += QStringLiteral(" at %1x").arg(section.Scale);
    // The 87 is seven colours times twelve images plus three backgrounds; it is written out here
    // and doesn't follow the catalogue's counts.
    if (!section.Folder.isEmpty())
        title += QStringLiteral("   (%1 of 87 pictures of its own)").arg(skin.OwnPictureCount());
    painter.drawText(QRect(Margin, top, BallsWidth + BackgroundsWidth, HeaderHeight - 8),
                     Qt::AlignLeft | Qt::AlignBottom, title);
    PaintBalls(painter, Margin, top + HeaderHeight, skin);
    PaintBackgrounds(painter, Margin * 2 + BallsWidth, top + HeaderHeight + ColumnCaptionHeight, skin);
}

void CContactSheet::PaintBalls(QPainter& painter, int left, int top, const CSkinPictures& skin)
{
    const QImage tile = skin.FreeTile();
    const int gridLeft = left + RowCaptionWidth;
    const int gridTop = top + ColumnCaptionHeight;
    painter.setFont(CaptionFont(11, false));
    painter.setPen(CaptionColor);
    for (int image = 0; image < CBallCatalog::ImageCount; ++image)
        painter.drawText(QRect(gridLeft + image * Pitch, top, Cell, ColumnCaptionHeight), Qt::AlignCenter,
                         QString::fromLatin1(ColumnCaptions[image]));
    // The white shows through as grid lines, since cells are one pixel smaller than the pitch. The
    // extra pixel closes the grid: twelve cells need thirteen lines.
    painter.fillRect(gridLeft - 1, gridTop - 1, CBallCatalog::ImageCount * Pitch + 1,
                     CBallCatalog::ColourCount * Pitch + 1, Qt::white);
    for (int colour = 0; colour < CBallCatalog::ColourCount; ++colour) {
        const int y = gridTop + colour * Pitch;
        painter.drawText(QRect(left, y, RowCaptionWidth - 6, Cell), Qt::AlignRight | Qt::AlignVCenter,
                         CBallCatalog::Stem(colour));
        for (int image = 0; image < CBallCatalog::ImageCount; ++image)
            painter.drawImage(gridLeft + image * Pitch, y, OnTile(skin.Ball(colour, image), tile));
    }
}

void CContactSheet::PaintBackgrounds(QPainter& painter, int left, int top, const CSkinPictures& skin)
{
    const QRect board(left, top, BackgroundsWidth, 4 * Pitch + 20);
    PaintTiled(painter, board, skin.MainFrameBackground());
    const QImage tile = skin.FreeTile();
    // Six by three cells with the lines between them but not around them, hence the - 1; the white
    // rectangle below adds the outer line.
    const QRect cells(board.left() + 20, board.top() + 10, 6 * Pitch - 1, 3 * Pitch - 1);
    painter.fillRect(cells.adjusted(-1, -1, 1, 1), Qt::white);
    for (int i = 0; i < 18; ++i) {
        // Scatters the balls the same way on every run. With seven colours the remainder is taken
        // by 9, giving 0, 5, 1, 6, 2, 7, 3, 8, 4 and then the same again; 7 and 8 are no colours
        // and leave the cell free.
        const int colour = (i * 5) % (CBallCatalog::ColourCount + 2);
        const QImage ball = colour < CBallCatalog::ColourCount ? OnTile(skin.Ball(colour, 0), tile) : tile;
        painter.drawImage(cells.left() + (i % 6) * Pitch, cells.top() + (i / 6) * Pitch, ball);
    }
    painter.drawImage(cells.right() + 24, cells.top(), tile);

    // Fills what is left beside the seven ball rows. QRect::bottom() is the last row inside the
    // board, so the dialog ends exactly level with the last ball cell.
    const QRect dialog(left, board.bottom() + 12, BackgroundsWidth, 7 * Pitch - board.height() - 12);
    PaintTiled(painter, dialog, skin.DialogBackground());
    painter.setPen(Qt::black);
    painter.setFont(CaptionFont(12, false));
    painter.drawText(dialog.adjusted(12, 8, -12, -8), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     QStringLiteral("Best players. Лучшие игроки.\nDialog text in black must read well here."));
}

void CContactSheet::PaintTiled(QPainter& painter, const QRect& area, const QImage& tile)
{
    painter.save();
    // Starts the pattern at the area's corner; otherwise it would be aligned to the painter's
    // origin and cut at an arbitrary place. The restore keeps this origin from later fills.
    painter.setBrushOrigin(area.topLeft());
    painter.fillRect(area, QBrush(tile));
    painter.restore();
}

QImage CContactSheet::OnTile(const QImage& ball, const QImage& tile)
{
    // Both pictures become RGB32, whose pixels read back with alpha 255, so the key must carry
    // that alpha to match. The copy keeps the tile's device pixel ratio, and with it the size at
    // which it is painted.
    QImage cell = tile.convertToFormat(QImage::Format_RGB32);
    const QImage source = ball.convertToFormat(QImage::Format_RGB32);
    // The result has the tile's size: a larger ball is clipped, a smaller one leaves the tile
    // visible to the right and below.
    const int w = std::min(cell.width(), source.width());
    const int h = std::min(cell.height(), source.height());
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb p = source.pixel(x, y);
            if (p != CBallCatalog::TransparentKey)
                cell.setPixel(x, y, p);
        }
    }
    return cell;
}
