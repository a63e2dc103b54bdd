// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Zuvaltrin authors

#pragma once

// Every number with a meaning to the game, written once: the program, the
// asset tools and the tests all read them from here.

// Languages of the interface, added to a base id to find the command or
// resource of that language.
namespace Language {
constexpr int Russian = 0;
constexpr int English = 1;
constexpr int German = 2;
constexpr int Count = 3;
} // namespace Language

// The id of `base` in `language` (0..2).
constexpr int ForLanguage(int base, int language)
{
    return base + language;
}

// Commands. A command of the menus has three ids, base + language; the
// table of a target serves the whole range [base, base + 2].
namespace CommandId {
constexpr int LanguageSpan = 2; // the last id of a range is base + 2
constexpr int UndoKey = 32773;  // Ctrl+Z in every language
constexpr int SoundToggle = 32775;
constexpr int NewGame = 32800;
constexpr int OpenGame = 32810;
constexpr int SaveGame = 32820;
constexpr int SaveGameAs = 32830;
constexpr int Exit = 32840;
constexpr int Undo = 32850;
constexpr int Options = 32860;
constexpr int BestPlayers = 32870;
constexpr int ToggleToolBar = 32880;
constexpr int ToggleStatusBar = 32890;
// About: 32900 Russian, 32901 English and German.
constexpr int About = 32900;
constexpr int AboutLast = 32901;
// The framework's own ids, the same in every language.
constexpr int FileNew = 57600;
constexpr int FileOpen = 57601;
constexpr int FileSave = 57603;
constexpr int FirstRecentFile = 57616;
constexpr int RecentFileCount = 10;
constexpr int Help = 57670;
} // namespace CommandId

// The last id of the command range that starts at `base`.
constexpr int LastOfRange(int base)
{
    return base + CommandId::LanguageSpan;
}

// The id that the menus and the toolbar of `language` carry for the command
// of range `base`; German shares the English About.
constexpr int CommandFor(int base, int language)
{
    const int id = ForLanguage(base, language);
    return base == CommandId::About && id > CommandId::AboutLast ? CommandId::AboutLast : id;
}

// Built-in pictures by id.
namespace BitmapId {
constexpr int ToolBar = 128;
constexpr int MainFrameBackground = 131;
constexpr int FreeTile = 132;
constexpr int Title = 183;
constexpr int DialogBackground = 200;
constexpr int Splash = 247;
// Picture buttons: the idle picture, the pushed (also hovered) one and the
// mask, black where the picture is opaque.
constexpr int OkNormal = 192;
constexpr int OkPushed = 191;
constexpr int OkMask = 194;
constexpr int CancelNormal = 189;
constexpr int CancelPushed = 188;
constexpr int CancelMask = 190;
constexpr int HelpNormal = 196;
constexpr int HelpPushed = 195;
constexpr int HelpMask = 197;
constexpr int BrowseNormal = 237;
constexpr int BrowsePushed = 238;
constexpr int BrowseMask = 236;
} // namespace BitmapId

namespace IconId {
constexpr int Application = 128; // also the tray icon
constexpr int FlagRussian = 256; // + language: 256, 257, 258
} // namespace IconId

namespace SoundId {
constexpr int Move = 208;
constexpr int Bounce = 210;
constexpr int Remove = 213;
} // namespace SoundId

namespace StringId {
constexpr int Document = 128; // name, type, filter, extension... separated by '\n'
constexpr int AppTitle = 57344;
constexpr int Idle = 57345;
constexpr int MusicFilter = 57667;
constexpr int KeyCaps = 59137;
constexpr int KeyNum = 59138;
constexpr int KeyScroll = 59139;
constexpr int SavedGameHeader = 61204;
constexpr int FeedbackLink = 61207;
constexpr int HomePageLink = 61208;
constexpr int LanguageNames = 61209; // + language
constexpr int FeedbackGroup = 61212; // + language
constexpr int PlayerNamePrompt = 61215;
constexpr int NameCharacterRefused = 61560; // the name dialog's note under its edit box
constexpr int PlayerColumn = 61218;
constexpr int ScoreColumn = 61221;
constexpr int DateColumn = 61224;
constexpr int GameTimeColumn = 61227;
constexpr int BestPlayersCaption = 61230;
constexpr int OptionsCaption = 61240;
// What a screen reader tells, + language.
constexpr int BoardName = 61250;
constexpr int CellDescription = 61253; // row %1, column %2: %3 (what the cell holds)
constexpr int FreeCell = 61256;
constexpr int ComingBall = 61259;   // a free cell with the preview of ball %1
constexpr int SelectedBall = 61262; // ball %1 bouncing
constexpr int ScoreName = 61265;
constexpr int PlayTimeName = 61268;
constexpr int BallNames = 61271;                // + 3 × colour + language
constexpr int ToolButtonNames = 61292;          // + 3 × button (New, Open, Save, Undo, sound, About) + language
constexpr int DialogButtonNames = 61310;        // + 3 × button (OK, Cancel, Help) + language
constexpr int DialogButtonDescriptions = 61319; // the same order
// Our own messages, questions and errors, + language; %1... are filled in.
constexpr int CannotOpen = 61340;     // "Cannot open "%1":\n%2." (the file, why)
constexpr int CannotSave = 61343;     // the same for saving
constexpr int SaveChanges = 61346;    // "Save changes to %1?" (the game's title)
constexpr int AllFilesFilter = 61349; // the file dialogs' "All Files (*)"
constexpr int IntegerRange = 61352;   // a box that wants a number from %1 to %2
// Why a saved game or the score table can't be read.
constexpr int FileEndsEarly = 61355;
constexpr int NegativeScore = 61358;
constexpr int CellName = 61361;      // row %1, column %2
constexpr int WallCellHolds = 61364; // the cell (CellName) %1 holds %2 instead of %3
constexpr int WallCodeInField = 61367;
constexpr int UnknownCellCode = 61370;
constexpr int ComingBallOutOfRange = 61373; // ball %1, field %2 (ComingBallFields), value %3, range %4..%5
constexpr int ComingBallFields = 61376;     // + 3 × field (row, column, colour) + language
// Why a file can't be read or written.
constexpr int NotRegularFile = 61385;
constexpr int LargerThan = 61388; // %1 bytes
constexpr int SettingsNotWritten = 61391;
constexpr int SystemErrors = 61442;     // + 3 × the system's reason (SystemReason.cpp) + language
constexpr int OtherSystemError = 61484; // %1: the system's name of the error
// Said at exit on standard error: the file %1 and why %2.
constexpr int SettingsNotSaved = 61397;
constexpr int RecordsNotSaved = 61400;
// The desktop registration of saved games.
constexpr int NotRegistered = 61403; // %1: the file and why (FileAndReason)
constexpr int FolderNotMade = 61406;
constexpr int ControlCharacterInPath = 61409;
constexpr int FileAndReason = 61412;
// The command line: --help, --version and its mistakes.
constexpr int CommandLineDescription = 61415;
constexpr int HelpOption = 61418;
constexpr int VersionOption = 61421;
constexpr int GameArgument = 61424;
constexpr int GameArgumentName = 61427;
constexpr int Usage = 61430; // %1: the program
constexpr int OneGameOnly = 61433;
constexpr int TryHelp = 61436; // %1: the program, %2: the mistake
constexpr int Licence = 61439;
constexpr int OptionsHeading = 61490;
constexpr int ArgumentsHeading = 61493;
constexpr int UnknownOption = 61496; // %1: the option as given
// Names for screen readers, + language.
constexpr int MusicFileName = 61487;
// Said on standard error by a start that could not hand over to the
// running game, + language.
constexpr int RunningGameUnreachable = 61500;
// Said on standard error by a start that can't keep a second game out:
// "%1" the lock's file or folder, %2 why; and that why for a folder that
// is not the user's own, + language.
constexpr int LockUnavailable = 61503;
constexpr int FolderNotPrivate = 61506;
// Files the player protected or that could not be read, + language.
constexpr int ReadOnlyFile = 61520;       // the reason a save is refused
constexpr int ScoreFileUnread = 61523;    // at the start: "%1" the table, %2 why
constexpr int ScoreResultNotKept = 61526; // at the first result entered: "%1" the table
constexpr int ScoreFileLeftAlone = 61529; // at the exit: why the table was not written
constexpr int ProgramPathPercent = 61532; // why the desktop entry is not written
constexpr int ProgramPathNotText = 61535;
// Standard error at start-up: no sound font in any of the places %1.
constexpr int NoSoundFont = 61580;
// The names of the game's two streams in a sound server's mixer, + language.
constexpr int SoundStreamName = 61590;
constexpr int MusicStreamName = 61593;
// Standard error, once a run: %1 the first reason sound failed (the audio
// library's own words), + language.
constexpr int SoundFailed = 61596;
// Said to a screen reader, + language.
constexpr int BallsRemoved = 61700;    // %1 balls, %2 the score after them
constexpr int BallsArrived = 61703;    // %1 balls
constexpr int FinalScore = 61706;      // %1 the score of the game that ended
constexpr int EmptyRecord = 61709;     // %1 the place in the table
constexpr int RecordSummary = 61712;   // %1 place, %2 name, %3 score, %4 play time, %5 date
constexpr int ChooseMusicFile = 61715; // the Sound page's button
} // namespace StringId

namespace MenuId {
constexpr int Main = 128; // + language
} // namespace MenuId

// The texts of the menus (resources/text/menus.txt, read by LoadMenuText):
// an item's under its command's id in that language (the German About under
// About + 2, though it carries the English id), the recent games'
// placeholder under CommandId::FirstRecentFile + language, a popup's title
// under PopupTitle(language, its place from the left).
namespace MenuTextId {
constexpr int FirstPopupTitle = 1000;
constexpr int PopupTitle(int language, int place)
{
    return FirstPopupTitle + 10 * language + place;
}
} // namespace MenuTextId

// The texts of the dialog templates (resources/text/dialogs.txt, read by
// LoadDialogText): a template's caption under Of(its id, 0), the text of its
// n-th control in creation order under Of(its id, n).
namespace DialogTextId {
constexpr int Of(int templateId, int place)
{
    return 100 * templateId + place;
}
} // namespace DialogTextId

// Controls of the dialog templates.
namespace ControlId {
constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Help = 9;
constexpr int BestPlayersList = 1013;
constexpr int PlayerNameEdit = 1014;
constexpr int HomeLink = 1016;
constexpr int MailLink = 1017;
constexpr int FeedbackGroup = 1024;
constexpr int PlayerNamePrompt = 1025;
// The View page of the Options sheet.
constexpr int SkinList = 1000;
constexpr int IconOnTray = 1001;
constexpr int BossKey = 1011;
constexpr int ShowNextStep = 1015;
constexpr int ShowMove = 1021;
constexpr int SleepMove = 1022;
constexpr int SleepJump = 1023;
constexpr int SleepBorn = 1024;
constexpr int SleepExplosion = 1025;
// The Sound page.
constexpr int PlayEvents = 1001;
constexpr int SoundSelect = 1007;
constexpr int SoundRemove = 1008;
constexpr int SoundMove = 1009;
constexpr int BrowseMusic = 1018;
constexpr int MusicFileLabel = 1019;
constexpr int PlayMusic = 1020;
// The Language page.
constexpr int LanguageList = 1023;
// The help of the Options sheet.
constexpr int HelpText = 1000;
} // namespace ControlId

namespace DialogId {
constexpr int About = 100;
constexpr int BestPlayers = 215;
constexpr int PlayerName = 246;
constexpr int LanguagePage = 255;
constexpr int SoundPage = 260; // + language
constexpr int ViewPage = 270;  // + language
constexpr int Help = 290;      // + language: Russian and English only
} // namespace DialogId

// The ball colours: 0 Red, 1 Green, 2 Blue, 3 Yellow, 4 Brown, 5 Violet,
// 6 Turqu.
constexpr int kColorCount = 7;

// The twelve pictures of a ball colour, in list order.
namespace BallImage {
constexpr int Resting = 0;
constexpr int FirstBounce = 1;
constexpr int TopOfBounce = 5;
constexpr int FirstRemoval = 6;
constexpr int LastRemoval = 10;
constexpr int Preview = 11;
constexpr int Count = 12;
constexpr int Size = 50; // pixels, square
} // namespace BallImage

namespace TimerId {
constexpr int Bounce = 1;
constexpr int PlayClock = 2;
constexpr int Splash = 1;
constexpr int LinkHover = 100;
} // namespace TimerId

// The colour that a skin's pictures and the built-in balls use for
// "transparent": red 206, green 199, blue 206, as a QRgb.
constexpr unsigned int kTransparentKey = 0xffcec7ceu;
