// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#include "app/CZuvaltrinApp.h"

#include "app/CGameEvents.h"
#include "app/CRecentFileList.h"
#include "app/CShellRegistration.h"
#include "app/StandardError.h"
#include "dialogs/CAboutDialog.h"
#include "dialogs/CHelpDialog.h"
#include "dialogs/COptionsSheet.h"
#include "frame/CMainFrame.h"
#include "frame/CSplashWindow.h"
#include "framework/CClock.h"
#include "framework/CCmdUI.h"
#include "framework/CDocumentPrompts.h"
#include "framework/CProfile.h"
#include "framework/CSingleDocTemplate.h"
#include "framework/CheckedWrite.h"
#include "framework/InterfaceLanguage.h"
#include "framework/Resources.h"
#include "game/CGameRules.h"
#include "resources/ResourceIds.h"
#include "settings/ScoreFile.h"
#include "skins/SkinFolder.h"
#include "sound/CAudio.h"
#include "view/CZuvaltrinView.h"

#include <QApplication>
#include <QFileInfo>

namespace {

// Brings the program from a command-line path to a playable window and then serves its commands.
// InitInstance loads the settings, then builds the frame, the rules and the document template,
// each from the ones before it, and then opens the path or starts a new game. Later requests from
// the menu, dropped files and later starts meet in OpenFile, which passes them to the template;
// the document's FileUsed signal then updates the recent-file list and the menu. Profile, Recent,
// Frame and Template are null until InitInstance creates them, so the handlers that use them rely
// on its having run. The destructor writes the options back to the profile.
std::unique_ptr<CProfile> OpenProfile()
{
    return std::make_unique<CProfile>(QStringLiteral("Zuvaltrin2001"), LoadString(StringId::AppTitle));
}

} // namespace

CZuvaltrinApp::CZuvaltrinApp(CAudio& audio, const CMonotonicClock& pauseClock)
    : PauseClock(pauseClock), Audio(audio), TheDocument(CClock::System(), CClock::Monotonic()),
      TheMusic(audio, {TheOptions.OnMusic, TheOptions.Mute, TheOptions.BackgroundMusic}),
      Events(std::make_unique<CGameEvents>(TheDocument, TheOptions, TheMusic, GameEndPrompts, TheRouter))
{
    RegisterCommands();
}

CZuvaltrinApp::~CZuvaltrinApp()
{
    if (!Profile)
        return;
    // The run is over: what could not be kept is said on the way out.
    for (const QString& failure : TheOptions.Save(*Profile))
        PrintOnStandardError(failure);
}

bool CZuvaltrinApp::InitInstance(const QString& path)
{
    CSplashWindow::EnableSplash(true);
    LoadSettings();
    RemoveStaleTemporaries(path);
    ReportMissingSoundFont();
    CreateDocumentWindow();
    const CShellRegistration registration = CShellRegistration::ForCurrentUser();
    QString failure;
    if (!registration.Update(&failure))
        PrintOnStandardError(LoadMessage(StringId::NotRegistered).arg(failure));
    if (!(path.isEmpty() ? Template->OnFileNew() : Template->OpenDocumentFile(path)))
        return false;
    Frame->show();
    QObject::connect(Frame.get(), &CMainFrame::FilesDropped, Frame.get(), [this](const QStringList& files) {
        if (!files.isEmpty())
            OpenFile(files.first());
    });
    QObject::connect(Frame.get(), &CMainFrame::HelpRequested, Frame.get(), [this] { OnHelp(); });
    return true;
}

// Uses a profile and options of its own, so it works before an application object exists, as main
// needs for its command-line messages.
int32_t CZuvaltrinApp::ProfileLanguage()
{
    CGameOptions options;
    options.LoadLanguage(*OpenProfile());
    return options.Language;
}

// Before the frame: creating it reads the tray and language settings, and
// the view draws with the skin.
void CZuvaltrinApp::LoadSettings()
{
    Profile = OpenProfile();
    Recent = std::make_unique<CRecentFileList>(*Profile, CommandId::RecentFileCount);
    TheOptions.Load(*Profile);
    TheSkin.Load(TheOptions.SkinName);
    SetInterfaceLanguage(TheOptions.Language);
    if (TheOptions.ScoreFileUnread) {
        PrintOnStandardError(LoadMessage(StringId::ScoreFileUnread).arg(ScoreFilePath(), *TheOptions.ScoreFileUnread));
    }
}

// Before anything is written: what writes of a killed run left of the
// settings, the table, the recent games and the game to open.
void CZuvaltrinApp::RemoveStaleTemporaries(const QString& path) const
{
    QStringList files{Profile->FileName(), ScoreFilePath()};
    for (const QString& game : Recent->Files() + QStringList(path)) {
        if (!game.isEmpty())
            files << QFileInfo(game).absoluteFilePath();
    }
    files.removeDuplicates();
    for (const QString& file : files)
        ::RemoveStaleTemporaries(file);
}

// One line in the interface language; the game plays on without music.
void CZuvaltrinApp::ReportMissingSoundFont() const
{
    if (Audio.SoundFontPlaces().isEmpty() || !Audio.GeneralMidiSoundFont().isEmpty())
        return;
    PrintOnStandardError(LoadMessage(StringId::NoSoundFont).arg(Audio.SoundFontPlaces()));
}

// The order follows the dependencies: the rules need the frame's view, the router needs the view
// and the frame, and the template needs the rules. LoadSettings must have run, because the frame
// takes the profile and ShowRecentFiles reads the list.
void CZuvaltrinApp::CreateDocumentWindow()
{
    Frame = CreateMainFrame();
    CZuvaltrinView& view = Frame->View();
    view.SetPauseClock(PauseClock);
    TheRules = std::make_unique<CGameRules>(TheDocument, TheOptions, view, *Events);
    view.SetRules(TheRules.get());
    TheRouter.SetTargets({&view, &TheDocument, Frame.get(), this});
    // The document asks the questions that Open asks.
    TheDocument.SetPrompts(&Prompts());
    // The recent files show in the frame's menu: the news ends with it.
    QObject::connect(&TheDocument, &CDocument::FileUsed, Frame.get(),
                     [this](const QString& used) { OnFileUsed(used); });
    Template = std::make_unique<CSingleDocTemplate>(TheDocument, *TheRules);
    // Fills the menu from the list read at the start; later changes arrive through OnFileUsed and
    // OnOpenRecentFile.
    ShowRecentFiles();
}

std::unique_ptr<CMainFrame> CZuvaltrinApp::CreateMainFrame()
{
    return std::make_unique<CMainFrame>(TheOptions, TheSkin, TheDocument, Audio, TheMusic, TheRouter, *Profile);
}

CDocumentPrompts& CZuvaltrinApp::Prompts()
{
    return Frame->Prompts();
}

void CZuvaltrinApp::RegisterCommands()
{
    OnCommand(CommandId::NewGame, LastOfRange(CommandId::NewGame), [this] { OnFileNew(); });
    OnCommand(CommandId::FileNew, CommandId::FileNew, [this] { OnFileNew(); });
    OnCommand(CommandId::OpenGame, LastOfRange(CommandId::OpenGame), [this] { OnFileOpen(); });
    OnCommand(CommandId::FileOpen, CommandId::FileOpen, [this] { OnFileOpen(); });
    // The German menu carries the English identifier of About.
    OnCommand(CommandId::About, CommandId::AboutLast, [this] { OnAbout(); });
    OnCommand(CommandId::Options, LastOfRange(CommandId::Options), [this] { OnOptions(); });
    OnCommand(CommandId::BestPlayers, LastOfRange(CommandId::BestPlayers), [this] { OnBestPlayers(); });
    OnCommand(CommandId::SoundToggle, LastOfRange(CommandId::SoundToggle), [this] { OnSoundToggle(); });
    OnUpdateCommand(CommandId::SoundToggle, LastOfRange(CommandId::SoundToggle),
                    [this](CCmdUI& ui) { OnUpdateSoundToggle(ui); });
    // Each place in the list has its own command: the entry at index 2 answers to FirstRecentFile
    // + 2. With three files in the list, indexes 0 to 2 are enabled and the rest are grayed. The
    // index is captured by value because the handler outlives the loop.
    for (int index = 0; index < CommandId::RecentFileCount; ++index) {
        const int id = CommandId::FirstRecentFile + index;
        OnCommand(id, id, [this, index] { OnOpenRecentFile(index); });
        // Also grays the placeholder while the list is empty.
        OnUpdateCommand(id, id, [this, index](CCmdUI& ui) { ui.Enable(Recent && index < Recent->Files().size()); });
    }
}

void CZuvaltrinApp::OnSoundToggle()
{
    TheOptions.Mute = !TheOptions.Mute;
    TheMusic.OnSoundToggled();
}

void CZuvaltrinApp::OnUpdateSoundToggle(CCmdUI& ui) const
{
    // The item is checked while sound is on, the opposite of the stored flag.
    ui.SetCheck(TheOptions.Mute ? 0 : 1);
}

void CZuvaltrinApp::OnFileNew()
{
    Template->OnFileNew();
}

void CZuvaltrinApp::OnFileOpen()
{
    const QString path = Prompts().AskOpenPath();
    if (!path.isEmpty())
        OpenFile(path);
}

void CZuvaltrinApp::OnOpenRecentFile(int index)
{
    // A copy, since opening the game can change the list through OnFileUsed. An index past the end
    // gives an empty string, and nothing happens.
    const QString path = Recent->Files().value(index);
    if (path.isEmpty() || !TheDocument.SaveModified())
        return;
    // The player has answered the save-changes question; it isn't asked
    // again, and a failed read leaves the game as it was.
    const bool modified = TheDocument.IsModified();
    TheDocument.SetModifiedFlag(false);
    if (OpenFile(path))
        return;
    // Puts back the flag as it stood after the player's answer, so a game still unsaved is asked
    // about again before it is lost.
    TheDocument.SetModifiedFlag(modified);
    // Removed by path and not by index, so the right entry goes whatever its place in the list.
    Recent->Remove(path);
    ShowRecentFiles();
}

// Over the dialog that has the keyboard, or the main window; a second F1 in
// the help itself changes nothing.
void CZuvaltrinApp::OnHelp()
{
    QWidget* over = QApplication::activeModalWidget();
    if (qobject_cast<CHelpDialog*>(over))
        return;
    // With no dialog open, `over` is null and the main window becomes the parent.
    CHelpDialog help(InterfaceLanguage(), &TheSkin.DialogBrush, over ? over : Frame.get());
    help.exec();
}

void CZuvaltrinApp::OnAbout()
{
    CAboutDialog dialog(&TheSkin.DialogBrush, TheOptions.Language);
    dialog.exec();
}

void CZuvaltrinApp::OnOptions()
{
    // Read before the sheet runs, because the sheet works on TheOptions itself and the old value
    // would be gone afterwards.
    const bool onMusicBefore = TheOptions.OnMusic != 0;
    if (!RunOptionsSheet())
        return;
    Frame->SwitchLanguage();
    // Also when the skin stayed: its pictures may have changed on disk.
    TheSkin.Load(TheOptions.SkinName);
    Frame->View().ApplySkin();
    // The icon is taken away first and put back only if the option is on, so either choice takes
    // effect whatever was shown before.
    Frame->TrayNotify(false);
    if (TheOptions.IconOnTray)
        Frame->TrayNotify(true);
    TheMusic.OnOptionsConfirmed(onMusicBefore);
}

bool CZuvaltrinApp::RunOptionsSheet()
{
    COptionsSheet sheet(StringId::OptionsCaption, TheOptions, TheSkin, &Frame->View(),
                        SkinsFolders(QCoreApplication::applicationDirPath()));
    // Closing the sheet in another way than Ok gives false, and OnOptions then applies nothing.
    return sheet.DoModal() == ControlId::Ok;
}

void CZuvaltrinApp::OnBestPlayers()
{
    GameEndPrompts.ShowBestPlayers();
}

void CZuvaltrinApp::OnShellOpen(const QString& path)
{
    // Raised first, so a question asked while opening appears over a window already in front.
    RaiseMainFrame();
    if (!path.isEmpty())
        OpenFile(path);
}

bool CZuvaltrinApp::OpenFile(const QString& path)
{
    return Template->OpenDocumentFile(path);
}

void CZuvaltrinApp::OnFileUsed(const QString& path)
{
    Recent->Add(path);
    ShowRecentFiles();
}

// The callers that change Recent call this afterwards to bring the menu into step.
void CZuvaltrinApp::ShowRecentFiles()
{
    Frame->SetRecentFiles(Recent->Files());
}

void CZuvaltrinApp::RaiseMainFrame()
{
    // Clears only the minimized bit, so a window that was maximized before comes back maximized.
    Frame->setWindowState(Frame->windowState() & ~Qt::WindowMinimized);
    Frame->show();
    Frame->raise();
    Frame->activateWindow();
}
