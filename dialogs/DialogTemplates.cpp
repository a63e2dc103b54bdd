// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/DialogTemplates.h"

#include "framework/DialogLayout.h"
#include "framework/DialogTemplate.h"
#include "framework/Resources.h"
#include "resources/DeploymentData.h"
#include "resources/ResourceIds.h"

#include <algorithm>
#include <string>

namespace {

using namespace ControlStyle;
using enum EDialogControl;

// Describes the game's dialogs as data and finds them by id. The page builders share one layout
// between languages, Templates() gathers their results and the remaining dialogs in one list, and
// both public functions look templates up there. The texts are loaded while that list is being
// built, and nothing changes it afterwards, so a pointer from FindDialogTemplate stays good until
// static objects are destroyed at exit.
constexpr int kOk = ControlId::Ok;
constexpr int kCancel = ControlId::Cancel;
// Shared by the group boxes, the fixed labels and the picture, so none of these can be told apart
// by id.
constexpr int kS = kStaticControlId;

// The caption (place 0) or the text of the `place`-th control of template
// `id`, from resources/text/dialogs.txt.
std::string Text(int id, int place)
{
    return LoadDialogText(DialogTextId::Of(id, place)).toStdString();
}

// The Russian check boxes sit 5 units higher, the first one 5 units narrower.
// Group boxes come first: a control placed later lies above them and takes
// the clicks.
DialogTemplate ViewPage(int id, int checksTop, int trayWidth)
{
    // Text places count the controls from 1 in list order, those without a text included. The skin
    // list is place 3, so the first check box reads 4; the edit boxes take 9, 11 and 13, so the
    // labels read 8, 10, 12 and 14. Inserting or moving a control shifts the places after it, and
    // the text numbers must follow. The check boxes are 16 units apart: a checksTop of 52 puts
    // them at 52, 68, 84 and 100.
    return {id,
            Text(id, 0),
            300,
            130,
            {
                {kS, GroupBox, Text(id, 1), 7, 8, 286, 30},
                {kS, GroupBox, Text(id, 2), 163, 41, 122, 82},
                {ControlId::SkinList, ComboBox, "", 16, 18, 268, 95},
                {ControlId::IconOnTray, CheckBox, Text(id, 4), 13, checksTop, trayWidth, 10},
                {ControlId::BossKey, CheckBox, Text(id, 5), 13, checksTop + 16, 135, 10},
                {ControlId::ShowNextStep, CheckBox, Text(id, 6), 13, checksTop + 32, 135, 10},
                {ControlId::ShowMove, CheckBox, Text(id, 7), 13, checksTop + 48, 135, 10},
                {kS, Label, Text(id, 8), 176, 54, 58, 8, Right},
                {ControlId::SleepMove, Edit, "", 240, 52, 30, 14},
                {kS, Label, Text(id, 10), 176, 71, 58, 8, Right},
                {ControlId::SleepJump, Edit, "", 240, 69, 30, 14},
                {kS, Label, Text(id, 12), 176, 89, 58, 8, Right},
                {ControlId::SleepBorn, Edit, "", 240, 87, 30, 14},
                {kS, Label, Text(id, 14), 176, 106, 58, 8, Right},
                {ControlId::SleepExplosion, Edit, "", 240, 104, 30, 14},
            }};
}

DialogTemplate SoundPage(int id)
{
    // One layout serves all the languages; only the texts differ, chosen by the id. The browse
    // button is place 8 and has no text, so the file label after it reads 9.
    return {id,
            Text(id, 0),
            300,
            130,
            {
                {kS, GroupBox, Text(id, 1), 30, 7, 239, 50},
                {kS, GroupBox, Text(id, 2), 30, 65, 240, 58},
                {ControlId::PlayEvents, CheckBox, Text(id, 3), 43, 29, 100, 10},
                {ControlId::SoundSelect, CheckBox, Text(id, 4), 165, 18, 77, 10},
                {ControlId::SoundRemove, CheckBox, Text(id, 5), 165, 30, 77, 10},
                {ControlId::SoundMove, CheckBox, Text(id, 6), 165, 42, 77, 10},
                {ControlId::PlayMusic, CheckBox, Text(id, 7), 43, 79, 100, 10},
                {ControlId::BrowseMusic, Button, "", 198, 95, 50, 14, OwnerDraw},
                {ControlId::MusicFileLabel, Label, Text(id, 9), 37, 98, 150, 8},
            }};
}

DialogTemplate HelpDialog(int id)
{
    // The edit box is created empty, so the help text has to be put into HelpText separately. The
    // box ends at 7 + 178 = 185, five units above the OK button.
    return {id,
            Text(id, 0),
            300,
            215,
            {
                {ControlId::HelpText, Edit, "", 7, 7, 286, 178},
                {kOk, Button, "", 129, 190, 50, 14, OwnerDraw | DefaultButton},
            }};
}

// The links and notices of the About dialog are the deployment's, not texts
// to translate.
DialogTemplate AboutDialog()
{
    constexpr int id = DialogId::About;
    // The text at place 1 is a pattern: arg() puts the version in place of its lowest-numbered
    // marker, so the text must keep one.
    const QString version = LoadDialogText(DialogTextId::Of(id, 1)).arg(QString::fromUtf8(Deployment::Version));
    // The deployment's lines, the button and the picture count as places too, which makes the
    // feedback group number 6. The picture's style is written out as 0 so that the bitmap id lands
    // in the field after it.
    return {id,
            Text(id, 0),
            441,
            247,
            {
                {kS, Label, version.toStdString(), 300, 64, 119, 8, Center},
                {kS, Label, Deployment::MakerNotice, 300, 76, 119, 8, Center},
                {kS, Label, Deployment::CreditLine, 300, 103, 119, 8, Center},
                {kOk, Button, "", 331, 191, 50, 14, OwnerDraw | DefaultButton},
                {kS, Picture, "", 7, 7, 0, 0, 0, BitmapId::Splash},
                {ControlId::FeedbackGroup, GroupBox, Text(id, 6), 277, 120, 157, 44},
                {ControlId::HomeLink, Label, Deployment::HomePageUrl, 289, 134, 138, 8, Center},
                {ControlId::MailLink, Label, Deployment::FeedbackAddress, 289, 146, 137, 8, Center},
            }};
}

const std::vector<DialogTemplate>& Templates()
{
    // Filled on the first call, so the dialog texts must be loadable by then; later calls return
    // the same list. The View and Sound pages have an entry for each language, the help for
    // Russian and English only, and the other dialogs a single entry.
    static const std::vector<DialogTemplate> templates = {
        AboutDialog(),
        {DialogId::BestPlayers,
         Text(DialogId::BestPlayers, 0),
         336,
         194,
         {
             {kOk, Button, "", 266, 167, 50, 14, OwnerDraw | DefaultButton},
             {ControlId::BestPlayersList, ListView, "", 7, 7, 322, 151, Report},
         }},
        {DialogId::PlayerName,
         Text(DialogId::PlayerName, 0),
         186,
         79,
         {
             {kOk, Button, "", 33, 49, 50, 14, OwnerDraw | DefaultButton},
             {kCancel, Button, "", 103, 49, 50, 14, OwnerDraw},
             {ControlId::PlayerNameEdit, Edit, "", 20, 26, 145, 14},
             {ControlId::PlayerNamePrompt, Label, "", 18, 12, 141, 8},
         }},
        ViewPage(ForLanguage(DialogId::ViewPage, Language::Russian), 47, 130),
        ViewPage(ForLanguage(DialogId::ViewPage, Language::English), 52, 135),
        ViewPage(ForLanguage(DialogId::ViewPage, Language::German), 52, 135),
        SoundPage(ForLanguage(DialogId::SoundPage, Language::Russian)),
        SoundPage(ForLanguage(DialogId::SoundPage, Language::English)),
        SoundPage(ForLanguage(DialogId::SoundPage, Language::German)),
        {DialogId::LanguagePage,
         Text(DialogId::LanguagePage, 0),
         300,
         130,
         {
             {kS, GroupBox, Text(DialogId::LanguagePage, 1), 14, 41, 272, 48},
             {ControlId::LanguageList, ComboBox, "", 22, 60, 255, 116},
         }},
        HelpDialog(DialogId::Help + Language::Russian),
        HelpDialog(DialogId::Help + Language::English),
    };
    return templates;
}

} // namespace

const DialogTemplate* FindDialogTemplate(int id)
{
    const std::vector<DialogTemplate>& templates = Templates();
    // The first match wins, so ids must be unique: a second template with the same id would never
    // be found.
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [id](const DialogTemplate& dialog) { return dialog.Id == id; });
    // Points into the static list, so the caller must not delete it.
    return found == templates.end() ? nullptr : &*found;
}

bool CreateDialogControls(QWidget& dialog, int templateId)
{
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (!dialogTemplate)
        return false;
    // The overload taking a template does the placing; the argument's type selects it, so this is
    // no recursion.
    CreateDialogControls(dialog, *dialogTemplate);
    return true;
}
