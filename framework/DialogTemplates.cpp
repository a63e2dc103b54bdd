/*
 * Holds the fixed layouts of three dialogs and finds one by its id. The table is built on the
 * first lookup and not changed afterwards, so a lookup hands out a pointer into it instead of a
 * copy. The order of the rows matters: moving a control's row moves its place in the tab order.
 */
#include "framework/DialogTemplate.h"

#include "resources/DeploymentData.h"
#include "resources/ResourceIds.h"

#include <algorithm>

namespace {

using namespace ControlStyle;
using enum EDialogControl;

constexpr int kOk = ControlId::Ok;
constexpr int kCancel = ControlId::Cancel;
constexpr int kS = kStaticControlId;

// Has to return a reference: FindDialogTemplate gives out addresses inside this vector, and a copy
// would leave them dangling.
const std::vector<SDialogTemplate>& Templates()
{
    // Rows are positional, so the picture spells out a style of 0 to reach its bitmap id; a row
    // that ends at the height gets 0 for both.
    static const std::vector<SDialogTemplate> templates = {
        {DialogId::About, "О Zuvaltrin.....", 441, 247,
         {
             {kS, Label, "Zuvaltrin 2001 версия 1.02", 300, 64, 119, 8, Center},
             {kS, Label, Deployment::MakerNotice, 300, 76, 119, 8, Center},
             {kS, Label, Deployment::CreditLine, 300, 103, 119, 8, Center},
             {kOk, Button, "", 331, 191, 50, 14, OwnerDraw | DefaultButton},
             {kS, Picture, "", 7, 7, 0, 0, 0, BitmapId::Splash},
             {ControlId::FeedbackGroup, GroupBox, "Обратная связь", 277, 120, 157, 44},
             {ControlId::HomeLink, Label, Deployment::HomePageUrl, 289, 134, 138, 8, Center},
             {ControlId::MailLink, Label, Deployment::FeedbackAddress, 289, 146, 137, 8, Center},
         }},
        {DialogId::BestPlayers, "Рекорды", 336, 194,
         {
             {kOk, Button, "", 266, 167, 50, 14, OwnerDraw | DefaultButton},
             {ControlId::BestPlayersList, ListView, "", 7, 7, 322, 151, Report},
         }},
        {DialogId::PlayerName, "Zuvaltrin", 186, 79,
         {
             {kOk, Button, "", 33, 49, 50, 14, OwnerDraw | DefaultButton},
             {kCancel, Button, "", 103, 49, 50, 14, OwnerDraw},
             {ControlId::PlayerNameEdit, Edit, "", 20, 26, 145, 14},
             {ControlId::PlayerNamePrompt, Label, "", 18, 12, 141, 8},
         }},
    };
    return templates;
}

} // namespace

const SDialogTemplate* FindDialogTemplate(int id)
{
    const std::vector<SDialogTemplate>& templates = Templates();
    const auto found = std::find_if(templates.begin(), templates.end(),
                                    [id](const SDialogTemplate& dialog) { return dialog.Id == id; });
    // An id without a template gives null, so callers check before use.
    return found == templates.end() ? nullptr : &*found;
}
