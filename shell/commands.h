// The WM_COMMAND ids that the main window answers. Any other id is the index of an item of the script menu that was
// open last.
#pragma once

// In the system menu while the menu bar is hidden; arrives as WM_SYSCOMMAND.
constexpr int kCommandShowMainMenu = 1000;

constexpr int kCommandNewDocument = 1001;
constexpr int kCommandOpen = 1002;  // lParam: non-zero for a text file, which is split at its fold marks
constexpr int kCommandClose = 1003;
constexpr int kCommandSave = 1004;  // lParam: a SaveMode
constexpr int kCommandRoots = 1007;
constexpr int kCommandHelp = 1008;  // lParam: the topic number
constexpr int kCommandCallingMacroNote = 1009;

constexpr int kCommandPageProperties = 2000;
constexpr int kCommandSummary = 2002;
constexpr int kCommandChoosePage = 2003;

constexpr int kCommandQuit = 3002;
constexpr int kCommandShowIntro = 3003;

constexpr int kCommandRunPendingScript = 4000;
constexpr int kCommandLayOut = 4001;
constexpr int kCommandClearKeys = 4002;
constexpr int kCommandJumpToPage = 4003;
constexpr int kCommandFreezeWorkArea = 4004;
constexpr int kCommandThawWorkArea = 4005;

constexpr int kCommandFirstWindow = 5000;
constexpr int kCommandLastWindow = 5099;

constexpr int kCommandRecentFilesSeparator = 6000;
constexpr int kCommandFirstRecentFile = 6001;
constexpr int kCommandLastRecentFile = 6031;

constexpr int kCommandAddFavorite = 6500;
constexpr int kCommandOrganizeFavorites = 6501;
constexpr int kCommandRefreshFavorites = 6502;
constexpr int kCommandFirstFavorite = 7000;
constexpr int kCommandLastFavorite = 7999;
