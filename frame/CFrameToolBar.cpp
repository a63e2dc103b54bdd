// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "frame/CFrameToolBar.h"

#include "frame/CommandActions.h"
#include "framework/ImageResources.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QAction>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <array>

namespace {

constexpr int kButtonWidth = 16;
constexpr int kButtonHeight = 15;
constexpr int kSoundSlot = 5;
constexpr QRgb kTransparentGrey = qRgb(192, 192, 192);

// The command ranges of slots 1 to 8; 0 marks a separator.
constexpr std::array<int, CFrameToolBar::kSlotCount> kSlotCommands = {
    CommandId::NewGame, CommandId::OpenGame, CommandId::SaveGame, 0, CommandId::Undo, CommandId::SoundToggle, 0,
    CommandId::About};

// Button `index` of the strip, its grey background see-through. A strip
// drawn at twice the size gives buttons of twice as many pixels.
QIcon ButtonImage(const QImage& strip, int index)
{
    const qreal ratio = strip.devicePixelRatio();
    const QRectF button(index * kButtonWidth * ratio, 0, kButtonWidth * ratio, kButtonHeight * ratio);
    QImage image = strip.copy(button.toRect()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == kTransparentGrey)
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return QIcon(QPixmap::fromImage(image));
}

} // namespace

CFrameToolBar::CFrameToolBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("ToolBar"));
    setIconSize(QSize(kButtonWidth, kButtonHeight));
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    const QImage strip = LoadBitmap(BitmapId::ToolBar);
    int image = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (kSlotCommands[slot] == 0) {
            addSeparator();
            continue;
        }
        QAction* button = addAction(ButtonImage(strip, image++), QString());
        button->setCheckable(slot == kSoundSlot);
    }
}

void CFrameToolBar::SetLanguage(int language)
{
    const QList<QAction*> buttons = actions();
    int button = 0;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (kSlotCommands[slot] == 0)
            continue;
        const int id = CommandFor(kSlotCommands[slot], language);
        SetActionCommandId(buttons[slot], id);
        SetCommandPrompt(buttons[slot], id);
        NameButton(buttons[slot], button++, language);
    }
}

// For screen readers: a name in every language, and the status-bar prompt
// as the description where the command has one.
void CFrameToolBar::NameButton(QAction* action, int button, int language)
{
    QWidget* widget = widgetForAction(action);
    if (!widget)
        return;
    const QString name = LoadLanguageString(StringId::ToolButtonNames + Language::Count * button, language);
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(action->statusTip().isEmpty() ? name : action->statusTip());
}
