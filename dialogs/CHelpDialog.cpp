#include "dialogs/CHelpDialog.h"

#include "framework/DialogLayout.h"
#include "resources/ResourceIds.h"

#include <QFile>
#include <QTextBrowser>

namespace {

// The help exists in Russian and English.
int HelpLanguage(int language)
{
    return language == Language::Russian ? Language::Russian : Language::English;
}

} // namespace

CHelpDialog::CHelpDialog(int language, const QBrush* background, QWidget* parent)
    : CBackgroundDialog(ForLanguage(DialogId::Help, HelpLanguage(language)), background, parent),
      TextView(new QTextBrowser(this))
{
    if (SubclassDlgItem(OkButton, *this, ControlId::Ok)) {
        OkButton.SetBitmaps(BitmapId::OkNormal, BitmapId::OkPushed, BitmapId::OkPushed, BitmapId::OkNormal,
                            BitmapId::OkMask, 0, 1, 1);
        connect(&OkButton, &QAbstractButton::clicked, this, &QDialog::accept);
    }
    SubclassDlgItem(*TextView, *this, ControlId::HelpText);
    TextView->setOpenLinks(false);
    TextView->setMarkdown(HelpText(language));
}

QString CHelpDialog::HelpText(int language)
{
    QFile file(HelpLanguage(language) == Language::Russian ? QStringLiteral(":/text/help-ru.txt")
                                                             : QStringLiteral(":/text/help-en.txt"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
