// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "dialogs/CSoundPage.h"

#include "dialogs/DialogTemplates.h"
#include "framework/CDataExchange.h"
#include "framework/DialogLayout.h"
#include "framework/Resources.h"
#include "resources/ResourceIds.h"
#include "settings/CGameOptions.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include <algorithm>

namespace {

// A folder that doesn't exist here (the default path names a drive) leaves
// the chooser in the player's home with the file's name.
QString StartingPoint(const QString& musicFile)
{
    // The later of the two separators counts, so either style of path works: "D:\Music\a.mid"
    // splits at 8 into "D:\Music" and "a.mid".
    const qsizetype separator =
        std::max(musicFile.lastIndexOf(QLatin1Char('/')), musicFile.lastIndexOf(QLatin1Char('\\')));
    // Without a separator the index is -1, and left(-1) would return the whole text. Raised to 0
    // it gives an empty folder, while mid(0) below keeps the full name.
    const QString folder = musicFile.left(std::max<qsizetype>(separator, 0));
    const QString name = musicFile.mid(separator + 1);
    const bool folderExists = !folder.isEmpty() && QFileInfo(folder).isDir();
    return QDir(folderExists ? folder : QDir::homePath()).filePath(name);
}

} // namespace

CSoundPage::CSoundPage(CGameOptions& options, QWidget* parent)
    : CPropertyPage(FindDialogTemplate(ForLanguage(DialogId::SoundPage, options.Language)), parent), Options(options),
      // One line from the top left; path shortening is switched on at set-up.
      MusicFileLabel(Qt::AlignLeft | Qt::AlignTop, false)
{
}

void CSoundPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    if (SubclassDlgItem(MusicFileLabel, *this, ControlId::MusicFileLabel)) {
        MusicFileLabel.SetPathEllipsis(true);
        MusicFileLabel.setAccessibleName(LoadLanguageString(StringId::MusicFileName, Options.Language));
        ShowMusicFile();
    }
    if (SubclassDlgItem(BrowseButton, *this, ControlId::BrowseMusic)) {
        BrowseButton.SetBitmaps(BitmapId::BrowseNormal, BitmapId::BrowsePushed, BitmapId::BrowsePushed,
                                BitmapId::BrowseNormal, BitmapId::BrowseMask, 0, 1, 1);
        BrowseButton.setAccessibleName(LoadLanguageString(StringId::ChooseMusicFile, Options.Language));
        connect(&BrowseButton, &QAbstractButton::clicked, this, &CSoundPage::OnBrowse);
    }
}

void CSoundPage::DoDataExchange(CDataExchange& exchange)
{
    // The path is copied by hand, in the direction of the exchange: saving writes the page's copy
    // to the settings, loading replaces the copy with theirs.
    if (exchange.SaveAndValidate())
        Options.BackgroundMusic = ChosenMusicFile;
    else
        ChosenMusicFile = Options.BackgroundMusic;
    exchange.Check(ControlId::PlayEvents, Options.OnSound);
    exchange.Check(ControlId::PlayMusic, Options.OnMusic);
    exchange.Check(ControlId::SoundSelect, Options.SoundSelect);
    exchange.Check(ControlId::SoundRemove, Options.SoundRemove);
    exchange.Check(ControlId::SoundMove, Options.SoundMove);
}

void CSoundPage::OnBrowse()
{
    // An empty answer means cancelled and leaves the path as it was. A chosen one changes just the
    // page's copy until the data is saved.
    const QString chosen = AskMusicFile(ChosenMusicFile);
    if (chosen.isEmpty())
        return;
    ChosenMusicFile = chosen;
    ShowMusicFile();
}

// A screen reader reads the whole path, which the label may shorten.
void CSoundPage::ShowMusicFile()
{
    MusicFileLabel.SetWindowText(ChosenMusicFile);
    MusicFileLabel.setAccessibleDescription(ChosenMusicFile);
}

QStringList CSoundPage::FileFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts go in pairs of text and pattern. "Music|*.mid|All (*.*)|*.*||" splits into six parts,
    // the last two empty, so the loop stops at i = 4 with two filters. The test of i + 1 drops a
    // text that has no pattern after it.
    for (qsizetype i = 0; i + 1 < parts.size() && !parts[i].isEmpty(); i += 2) {
        // The chooser takes its patterns from the parentheses; every file,
        // with or without an extension, matches "*".
        QString pattern = parts[i + 1];
        pattern.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString text = parts[i];
        // Only the last parenthesis is replaced, so an earlier one in the text stays.
        const qsizetype open = text.lastIndexOf(QLatin1Char('('));
        // "All (*.*)" with the pattern "*.*" becomes "All (*)"; "Music", which has no parenthesis,
        // gets a blank and becomes "Music (*.mid)".
        text = (open < 0 ? text + QLatin1Char(' ') : text.left(open)) + QLatin1Char('(') + pattern + QLatin1Char(')');
        filters.append(text);
    }
    return filters;
}

QString CSoundPage::AskMusicFile(const QString& musicFile)
{
    QFileDialog chooser(this);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters(FileFilters(LoadString(StringId::MusicFilter)));
    // Selecting a full path also sets the folder in which the chooser opens.
    chooser.selectFile(StartingPoint(musicFile));
    // Accepting with nothing selected counts as cancelling, so first() below is not called on an
    // empty list.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return QString();
    return QFileInfo(chooser.selectedFiles().first()).absoluteFilePath();
}
