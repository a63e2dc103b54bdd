#include "dialogs/COptionsSheet.h"

#include "dialogs/CHelpDialog.h"
#include "framework/DialogLayout.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"

#include <QPainter>

COptionsSheet::COptionsSheet(int captionId, CGameOptions& options, QWidget* parent, const QString& skinsFolder,
                             int selectPage)
    : CPropertySheet(LoadString(ForLanguage(captionId, options.Language)), parent, selectPage), Options(options),
      OnOpening(options), ViewPage(options, skinsFolder), SoundPage(options), LanguagePage(options)
{
    AddPage(&ViewPage);
    AddPage(&SoundPage);
    AddPage(&LanguagePage);
}

void COptionsSheet::OnInitDialog()
{
    struct Skin
    {
        CSkinButton& Button;
        int Id;
        unsigned Normal;
        unsigned Pushed;
        unsigned Mask;
    };
    for (const Skin& skin : {Skin{OkButton, ControlId::Ok, BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkMask},
                             Skin{CancelButton, ControlId::Cancel, BitmapId::CancelNormal, BitmapId::CancelPushed,
                                  BitmapId::CancelMask},
                             Skin{HelpButton, ControlId::Help, BitmapId::HelpNormal, BitmapId::HelpPushed,
                                  BitmapId::HelpMask}}) {
        if (!SubclassDlgItem(skin.Button, *this, skin.Id))
            continue;
        skin.Button.setText(QString());
        skin.Button.SetBitmaps(skin.Normal, skin.Pushed, skin.Pushed, skin.Normal, skin.Mask, 0, 1, 1);
    }
    OkButton.setDefault(true);
}

void COptionsSheet::OnHelp()
{
    CHelpDialog help(Options.Language, &Options.DialogBrush, this);
    help.exec();
}

void COptionsSheet::done(int result)
{
    if (result != QDialog::Accepted)
        Options = OnOpening;
    CPropertySheet::done(result);
}

void COptionsSheet::paintEvent(QPaintEvent* event)
{
    if (Options.DialogBrush.style() == Qt::NoBrush) {
        CPropertySheet::paintEvent(event);
        return;
    }
    QPainter(this).fillRect(rect(), Options.DialogBrush);
}
