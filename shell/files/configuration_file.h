// The object file that a document names as its own: it is loaded for as long as such a document is open.
#pragma once

#include "document/document.h"

// Empty when the document names none.
CString ConfigurationFileOf(const CDocument& document);

// Runs the file's constructors, which can do anything to the document.
void LoadConfigurationFile(const CDocument& document);
// Unloads the file, unless an open document names it or it is one of those that the editor starts with.
void ReleaseConfigurationFile(const CString& path);
