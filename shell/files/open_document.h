// Bringing a file into the editor as a document with its windows. The user is told of every failure, which adds
// nothing.
#pragma once

#include <string_view>

#include "document/files/document_io.h"

class CWindow;

// What the frame of the document's current window opens as. Stored and Normal leave that to the document.
enum class WindowState { Stored, Minimized, Normal, Maximized };

// Opens a container or a text file. True also when it is open already: it is then activated.
bool OpenFileByName(std::string_view path, WindowState state = WindowState::Stored, Explode explode = Explode::No);
// The same, and then offers to take back the linked files that have changed since the document was saved.
bool OpenAndCheckLinkedFiles(std::string_view path, WindowState state = WindowState::Stored,
                             Explode explode = Explode::No);

enum class OnlyDocuments : bool { No, Yes };

// Shows the page that a document in the text file's folder binds to it; without such a document, the file by itself.
bool OpenLinkedTextFile(std::string_view path, OnlyDocuments only_documents = OnlyDocuments::No,
                        WindowState state = WindowState::Stored);

enum class FileKind { Document, Text };

// Lets the user choose the file. The fold marks of a text file become sub-pages.
void BrowseOpen(FileKind kind);

// The absolute path with long names, by which the editor tells whether two paths are one file.
CString CanonicalPath(std::string_view path);

// `version` is that of the file, in hundredths.
void ReportNewerVersion(CWindow* owner, const CString& path, int version);
