// The files opened last, newest first. The list lives in the registry and is shown at the end of the File menu.
#pragma once

#include "krel/core/string.h"
#include "krel/win32.h"

// Keeps at most File.HistoryCount entries.
void AddToHistory(const CString& path);
// Empty when there is no such entry.
CString GetHistoryEntry(int index);

// Appends the entries to the menu, behind a separator.
void HistoryMenu(HMENU menu);
void OpenHistoryItem(int command);
