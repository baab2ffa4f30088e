// The first argument of the catch-all method FunctionIndex, for each system object that has one.
#pragma once

#include "krel/windows/window.h"
#include "language/language.h"

enum class ApplicationFunction { Shortcuts = 1, Confirmations, HelpNotes };
enum class BlockFunction { OpenSelectedFile = 1 };
enum class FileFunction { NewRoot = 1, RootFromFile, ActivateDocument, DeleteDocument, SaveAsText, OpenTextFile };
enum class PageFunction { Delete = 1, Show, Rename };
enum class StatusBarFunction { DocumentAtX = 1 };
enum class TextFunction { Options = 1, PageAtPoint, SyntaxOptions, ToggleInsertMode };
enum class TreeFunction { Options = 1 };

// How a script is told which window is to own a dialog.
inline CValue WindowValue(const CWindow& window) { return HandleToLong(window.handle()); }

// Opens a settings dialog through the object's script method, which a user's own may override.
template <typename Function>
void CallDialogFunction(std::string_view object, Function function, const CWindow& owner) {
  Language().CallMethod(object, "FunctionIndex", {static_cast<int>(function), WindowValue(owner)});
}
