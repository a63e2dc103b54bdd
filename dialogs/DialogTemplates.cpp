// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/DialogTemplates.h"

#include "framework/DialogLayout.h"
#include "framework/DialogTemplate.h"
#include "resources/DeploymentData.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <string>

namespace {

using namespace ControlStyle;
using enum EDialogControl;

constexpr int kOk = ControlId::Ok;
constexpr int kCancel = ControlId::Cancel;
constexpr int kS = kStaticControlId;

// The texts of the View page in one language.
struct ViewPageTexts
{
    const char* Caption;
    const char* SkinGroup;
    const char* IconOnTray;
    const char* BossKey;
    const char* ShowNextStep;
    const char* ShowMove;
    const char* DelayGroup;
    const char* Move;
    const char* Jump;
    const char* Born;
    const char* Explosion;
};

// The Russian check boxes sit 5 units higher, the first one 5 units narrower.
// Group boxes come first: a control placed later lies above them and takes
// the clicks.
DialogTemplate ViewPage(int id, const ViewPageTexts& texts, int checksTop, int trayWidth)
{
    return {id,
            texts.Caption,
            300,
            130,
            {
                {kS, GroupBox, texts.SkinGroup, 7, 8, 286, 30},
                {kS, GroupBox, texts.DelayGroup, 163, 41, 122, 82},
                {ControlId::SkinList, ComboBox, "", 16, 18, 268, 95},
                {ControlId::IconOnTray, CheckBox, texts.IconOnTray, 13, checksTop, trayWidth, 10},
                {ControlId::BossKey, CheckBox, texts.BossKey, 13, checksTop + 16, 135, 10},
                {ControlId::ShowNextStep, CheckBox, texts.ShowNextStep, 13, checksTop + 32, 135, 10},
                {ControlId::ShowMove, CheckBox, texts.ShowMove, 13, checksTop + 48, 135, 10},
                {kS, Label, texts.Move, 176, 54, 58, 8, Right},
                {ControlId::SleepMove, Edit, "", 240, 52, 30, 14},
                {kS, Label, texts.Jump, 176, 71, 58, 8, Right},
                {ControlId::SleepJump, Edit, "", 240, 69, 30, 14},
                {kS, Label, texts.Born, 176, 89, 58, 8, Right},
                {ControlId::SleepBorn, Edit, "", 240, 87, 30, 14},
                {kS, Label, texts.Explosion, 176, 106, 58, 8, Right},
                {ControlId::SleepExplosion, Edit, "", 240, 104, 30, 14},
            }};
}

const ViewPageTexts kViewRussian = {"Вид",
                                    "Текущий скин",
                                    "Иконка в панели задач",
                                    "Правая кнопка мыши BOSSKEY",
                                    "Показывать следующий шаг",
                                    "Показывать перемещение",
                                    "Значения задержек",
                                    "Перемещение",
                                    "Прыжок",
                                    "Проявление",
                                    "Взрыв"};
const ViewPageTexts kViewEnglish = {"View",
                                    "Current Skin",
                                    "Icon to system tray",
                                    "RIGHTMOUSE - BOSSKEY ;))",
                                    "Show next",
                                    "Show move",
                                    "Delay",
                                    "Move",
                                    "Jump",
                                    "Create",
                                    "Explosive"};

struct SoundPageTexts
{
    const char* Caption;
    const char* EventsGroup;
    const char* MusicGroup;
    const char* PlayEvents;
    const char* Selected;
    const char* Kill;
    const char* Move;
    const char* PlayMusic;
};

DialogTemplate SoundPage(int id, const SoundPageTexts& texts)
{
    return {id,
            texts.Caption,
            300,
            130,
            {
                {kS, GroupBox, texts.EventsGroup, 30, 7, 239, 50},
                {kS, GroupBox, texts.MusicGroup, 30, 65, 240, 58},
                {ControlId::PlayEvents, CheckBox, texts.PlayEvents, 43, 29, 100, 10},
                {ControlId::SoundSelect, CheckBox, texts.Selected, 165, 18, 77, 10},
                {ControlId::SoundRemove, CheckBox, texts.Kill, 165, 30, 77, 10},
                {ControlId::SoundMove, CheckBox, texts.Move, 165, 42, 77, 10},
                {ControlId::PlayMusic, CheckBox, texts.PlayMusic, 43, 79, 100, 10},
                {ControlId::BrowseMusic, Button, "", 198, 95, 50, 14, OwnerDraw},
                {ControlId::MusicFileLabel, Label, "......................................", 37, 98, 150, 8},
            }};
}

const SoundPageTexts kSoundRussian = {"Звук",           "События",     "Музыка",      "Озвучивание событий",
                                      "Выделенный шар", "Уничтожение", "Перемещение", "Проигрывать мелодию"};
const SoundPageTexts kSoundEnglish = {"Sound and Music", "Events", "Music", "Play events",
                                      "Selected",        "Kill",   "Move",  "Play Music"};

DialogTemplate HelpDialog(int id, const char* caption)
{
    return {id,
            caption,
            300,
            215,
            {
                {ControlId::HelpText, Edit, "", 7, 7, 286, 178},
                {kOk, Button, "", 129, 190, 50, 14, OwnerDraw | DefaultButton},
            }};
}

const std::vector<DialogTemplate>& Templates()
{
    static const std::string kAboutVersion = std::string("Zuvaltrin 2001 версия ") + Deployment::Version;
    static const std::vector<DialogTemplate> templates = {
        {DialogId::About,
         "О Zuvaltrin.....",
         441,
         247,
         {
             {kS, Label, kAboutVersion.c_str(), 300, 64, 119, 8, Center},
             {kS, Label, Deployment::MakerNotice, 300, 76, 119, 8, Center},
             {kS, Label, Deployment::CreditLine, 300, 103, 119, 8, Center},
             {kOk, Button, "", 331, 191, 50, 14, OwnerDraw | DefaultButton},
             {kS, Picture, "", 7, 7, 0, 0, 0, BitmapId::Splash},
             {ControlId::FeedbackGroup, GroupBox, "Обратная связь", 277, 120, 157, 44},
             {ControlId::HomeLink, Label, Deployment::HomePageUrl, 289, 134, 138, 8, Center},
             {ControlId::MailLink, Label, Deployment::FeedbackAddress, 289, 146, 137, 8, Center},
         }},
        {DialogId::BestPlayers,
         "Рекорды",
         336,
         194,
         {
             {kOk, Button, "", 266, 167, 50, 14, OwnerDraw | DefaultButton},
             {ControlId::BestPlayersList, ListView, "", 7, 7, 322, 151, Report},
         }},
        {DialogId::PlayerName,
         "Zuvaltrin",
         186,
         79,
         {
             {kOk, Button, "", 33, 49, 50, 14, OwnerDraw | DefaultButton},
             {kCancel, Button, "", 103, 49, 50, 14, OwnerDraw},
             {ControlId::PlayerNameEdit, Edit, "", 20, 26, 145, 14},
             {ControlId::PlayerNamePrompt, Label, "", 18, 12, 141, 8},
         }},
        ViewPage(ForLanguage(DialogId::ViewPage, Language::Russian), kViewRussian, 47, 130),
        ViewPage(ForLanguage(DialogId::ViewPage, Language::English), kViewEnglish, 52, 135),
        ViewPage(ForLanguage(DialogId::ViewPage, Language::German), kViewEnglish, 52, 135),
        SoundPage(ForLanguage(DialogId::SoundPage, Language::Russian), kSoundRussian),
        SoundPage(ForLanguage(DialogId::SoundPage, Language::English), kSoundEnglish),
        SoundPage(ForLanguage(DialogId::SoundPage, Language::German), kSoundEnglish),
        {DialogId::LanguagePage,
         "Language",
         300,
         130,
         {
             {kS, GroupBox, "Change the language / Выберите язык", 14, 41, 272, 48},
             {ControlId::LanguageList, ComboBox, "", 22, 60, 255, 116},
         }},
        HelpDialog(DialogId::Help + Language::Russian, "Zuvaltrin: помощь"),
        HelpDialog(DialogId::Help + Language::English, "Zuvaltrin help"),
    };
    return templates;
}

} // namespace

const DialogTemplate* FindDialogTemplate(int id)
{
    const std::vector<DialogTemplate>& templates = Templates();
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [id](const DialogTemplate& dialog) { return dialog.Id == id; });
    return found == templates.end() ? nullptr : &*found;
}

bool CreateDialogControls(QWidget& dialog, int templateId)
{
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (!dialogTemplate)
        return false;
    CreateDialogControls(dialog, *dialogTemplate);
    return true;
}
