// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

#include "dialogs/CDialogGameEndPrompts.h"
#include "framework/CCmdTarget.h"
#include "framework/CCommandRouter.h"
#include "framework/CMonotonicClock.h"
#include "game/CZuvaltrinDoc.h"
#include "settings/CGameOptions.h"
#include "skins/CSkin.h"
#include "sound/CBackgroundMusic.h"

#include <QString>

#include <memory>

class CAudio;
class CCmdUI;
class CDocumentPrompts;
class CGameEvents;
class CGameRules;
class CMainFrame;
class CProfile;
class CRecentFileList;
class CSingleDocTemplate;

// The one application object and the owner of the game's pieces: the
// settings, the skin, the document, the rules, the music and the end-of-game
// prompts live here for the whole run and are handed to the main frame, the
// board view and the dialogs. The audio they play on is main's, handed in. It serves New, Open, the recent games, Best
// players, About and the sound toggle. Commands go to the view, the document, the main frame and then here.
class CZuvaltrinApp : public CCmdTarget
{
public:
    // The sounds and the music play on `audio`, which outlives the
    // application; the animations pause on `pauseClock`.
    explicit CZuvaltrinApp(CAudio& audio, const CMonotonicClock& pauseClock = CMonotonicClock::System());
    // Saves the settings and the score table, also after a failed start.
    ~CZuvaltrinApp() override;

    // The start-up sequence; an empty `path` starts a new game, otherwise
    // that saved game is opened. False: the program ends without a window.
    bool InitInstance(const QString& path);

    // A path handed over by a later start: the window comes to the front,
    // then the game is opened as Open does. An empty path only raises it.
    void OnShellOpen(const QString& path);

    // The interface language in the profile, for what is said before the
    // settings are loaded.
    static int32_t ProfileLanguage();

    CGameOptions& Options() { return TheOptions; }
    CSkin& Skin() { return TheSkin; }
    CZuvaltrinDoc& Document() { return TheDocument; }
    CBackgroundMusic& Music() { return TheMusic; }
    // Null before InitInstance.
    CGameRules* Rules() const { return TheRules.get(); }
    const CCommandRouter& Router() const { return TheRouter; }
    // Null before InitInstance.
    CMainFrame* MainFrame() const { return Frame.get(); }
    const CRecentFileList* RecentFiles() const { return Recent.get(); }

protected:
    virtual std::unique_ptr<CMainFrame> CreateMainFrame();
    // The save-changes question and the file choosers.
    virtual CDocumentPrompts& Prompts();

    virtual void OnFileNew();
    virtual void OnFileOpen();
    // Entry `index` of the recent-file list; an entry that fails to open
    // leaves the list.
    virtual void OnOpenRecentFile(int index);
    virtual void OnAbout();
    // The Options sheet; once it is confirmed, the new language, skin, tray
    // icon and music take effect at once, and the board is drawn once.
    void OnOptions();
    // Shows the Options sheet over the settings; true when it is confirmed.
    virtual bool RunOptionsSheet();
    virtual void OnBestPlayers();

private:
    // Also tells on standard error of a table that could not be read.
    void LoadSettings();
    void RemoveStaleTemporaries(const QString& path) const;
    void CreateDocumentWindow();
    void RegisterCommands();
    void OnSoundToggle();
    void OnUpdateSoundToggle(CCmdUI& ui) const;
    bool OpenFile(const QString& path);
    void OnFileUsed(const QString& path);
    void ShowRecentFiles();
    void ReportMissingSoundFont() const;
    void RaiseMainFrame();
    void OnHelp();

    const CMonotonicClock& PauseClock;
    CAudio& Audio;
    CGameOptions TheOptions;
    CSkin TheSkin;
    std::unique_ptr<CProfile> Profile;
    std::unique_ptr<CRecentFileList> Recent;
    CZuvaltrinDoc TheDocument;
    CCommandRouter TheRouter;
    CBackgroundMusic TheMusic;
    CDialogGameEndPrompts GameEndPrompts{TheOptions, TheSkin};
    std::unique_ptr<CGameEvents> Events;
    std::unique_ptr<CMainFrame> Frame;
    // After the frame: the rules draw on its view, so they go first.
    std::unique_ptr<CGameRules> TheRules;
    std::unique_ptr<CSingleDocTemplate> Template;
};
