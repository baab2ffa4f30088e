// The document's own file, looked at as its pages' files are: a save replaces it unasked only while it stands as this
// document last read or wrote it. An object file that the runtime has loaded is saved by it when a save unloads it:
// the save takes that file as its own.
#pragma once

#include <optional>

#include "krel/core/file_system.h"

class CDocument;

// The document has just read or written its own file, which stands as `file` tells.
void TakeContainerState(CDocument& document, const std::optional<FileInfo>& file);
// Whether a save may replace the document's file, which stands as `seen` tells: when this document knows it as it is
// now, or has never read or written it under this name, or when the user says Yes to replacing what another program
// wrote there. A file that is gone is written anew unasked. After Yes the document takes the file as one that it knows,
// so that the rest of the save asks no more; a later change is asked about again.
bool MayReplaceContainer(CDocument& document, const std::optional<FileInfo>& seen);
