// The dialogs that work on a document as a whole.
#include "resources/editor/dialogs/document_options_ids.h"
#include "resources/editor/dialogs/macros_ids.h"
#include "resources/editor/dialogs/summary_ids.h"
#include "tests/e2e/editor.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using DocumentDialogs = CEditorTest;

TEST_F(DocumentDialogs, TheSummaryCountsAndStoresItsFields) {
  Start(WriteDocument("a.qv", "@root a\nx\n@page Bound [file=b.txt]\n  y\n@root b\n@<$Link(b.txt)>z\n"));
  Menu("&File:&Document:&Summary");
  CDialogBox dialog = Dialog("Summary");
  EXPECT_EQ(dialog.Text(IDC_SUMMARY_FILE_NAME), "a.qv");
  EXPECT_EQ(dialog.Text(IDC_SUMMARY_FILES), "3");
  EXPECT_EQ(dialog.Text(IDC_SUMMARY_PAGES), "3");
  EXPECT_EQ(dialog.Text(IDC_SUMMARY_LINES), "4");
  EXPECT_EQ(dialog.Text(IDC_SUMMARY_CHARACTERS), "13");
  // The document has not been saved yet; after the save below, a date and time stand here.
  EXPECT_EQ(dialog.Text(IDC_SUMMARY_SAVED), "?");
  dialog.SetText(IDC_SUMMARY_KEYWORDS, "keys");
  // The keys go to the field that has the focus, which is the title and not the keywords just set.
  // The line end confirms the dialog.
  Type("Title\n");
  EXPECT_THAT(Title().str(), HasSubstr("Title"));
  Save();

  Menu("&File:&Document:&Summary");
  EXPECT_THAT(Dialog("Summary").Text(IDC_SUMMARY_SAVED).str(),
              testing::MatchesRegex("\\d\\d/\\d\\d/20\\d\\d  \\(\\d\\d:\\d\\d\\)"));
  // Escape must discard this, so the file read at the end still has the earlier title.
  Type("Dropped");
  Press(VK_ESCAPE);
  Quit();
  EXPECT_EQ(ReadDocument("a.qv")->header().title, "Title");
  EXPECT_EQ(ReadDocument("a.qv")->header().keywords, "keys");
}

TEST_F(DocumentDialogs, SwitchingFoldMarksOnRewritesTheTextFiles) {
  AddObjectFile("cpp.qvo");
  Start(WriteDocument("a.qv", "@root a [file=a.c]\n@page Part\n  x\n"));
  Save();
  // Cancel comes first: the check at the top of the second round then shows that the ticked box
  // had no effect, before OK makes it count.
  for (const int button : {IDCANCEL, IDOK}) {
    EXPECT_THAT(folder_.Read("a.c").str(), Not(HasSubstr("{{{")));
    Menu("&File:&Document:&Options");
    Dialog("Document options").Check(IDC_DOCUMENT_FOLD_MARKS).Click(button);
    Save();
  }
  EXPECT_THAT(folder_.Read("a.c").str(), HasSubstr("{{{"));
}

TEST_F(DocumentDialogs, AConfigurationFileIsBareOnlyInTheDocumentsFolder) {
  Start(WriteDocument("a.qv", "@root a\n"));
  Menu("&File:&Document:&Options");
  CDialogBox dialog = Dialog("Document options").Click(IDC_DOCUMENT_BROWSE);
  // This file lies outside the document's folder and keeps its full path. The one chosen next is
  // written beside the document, so the header stores its bare name.
  ChooseFile(app_.Path("cpp.qvo"));
  EXPECT_EQ(dialog.Text(IDC_DOCUMENT_CONFIGURATION), app_.Path("cpp.qvo"));
  dialog.Click(IDC_DOCUMENT_BROWSE);
  ChooseFile(WriteDocument("own.qvo", "@object Own\n@constructor\n"));
  dialog.Click(IDOK);
  Save();
  EXPECT_EQ(ReadDocument("a.qv")->header().configuration_file, "own.qvo");
}

TEST_F(DocumentDialogs, MacrosArePreviewedAndCalled) {
  Start(WriteDocument("a.qv", "@root a\n@root b\n@macro Long\n  " + CString(5000, 'l') + "\n@macro Short\n  s\nend\n"));
  Menu("&Page:&Call a macro");
  CDialogBox dialog = Dialog("Macros");
  EXPECT_THAT(dialog.Entries(IDC_MACROS_LIST), ElementsAre("Long", "Short"));
  // The preview stops after 2000 of the macro's 5000 characters.
  EXPECT_EQ(dialog.Text(IDC_MACROS_PREVIEW), CString(2000, 'l'));
  Press(VK_ESCAPE);

  Menu("&Page:&Call a macro");
  // Long is selected when the dialog opens, so one step down reaches Short.
  Press(VK_DOWN);
  EXPECT_EQ(Dialog("Macros").Text(IDC_MACROS_PREVIEW), "s\r\n");
  Press(VK_RETURN);
  Dialog("Note").Click("Ok");
  Save();
  // The call lands in root a and brings the macro's text with it, but not the "end" that follows
  // the macro in root b.
  EXPECT_EQ(ReadOutline("a.qv"), "{Short:s\r\n}");

  // With no macro to choose, OK must still close the dialog and change nothing, so that the editor
  // quits without a question.
  Restart(WriteDocument("none.qv", "@root a\n"));
  Menu("&Page:&Call a macro");
  Dialog("Macros").Click(IDOK);
  Quit();
}

}  // namespace
