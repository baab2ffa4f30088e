// Saving a document, with the dialogs that this takes. A save that fails or is cancelled at any step returns false and
// leaves the document modified, and under its old name, links and page kinds.
#pragma once

class CDocument;

// The numbers are the lParam of kCommandSave.
enum class SaveMode {
  Both = 0,
  TextFilesOnly = 1,
  DocumentOnly = 2,
  AsTextFile = 3,  // a document of one root, as that root's text file
};

// Asks for a name when the document has none. One page without a container is saved as its text file, in every mode.
bool SaveDocument(CDocument& document, SaveMode mode = SaveMode::Both);
// Always asks for a name.
bool SaveDocumentAs(CDocument& document, SaveMode mode = SaveMode::Both);
