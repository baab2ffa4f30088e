// Files that another program changes: what the editor takes in, and what it overwrites only when the user says so.
#include "resources/editor/dialogs/page_properties_ids.h"
#include "tests/e2e/editor.h"

namespace {

using testing::HasSubstr;

constexpr char kProject[] = "@foldmarks\n@root a.cpp [file=a.cpp]\none\n@page Inner\n  two\n";

class OutsideChanges : public CEditorTest {
 protected:
  OutsideChanges() { AddObjectFile("cpp.qvo"); }

  void PressSave() {
    Press({VK_CONTROL, 'S'});
    Dialog("Note").Click("Ok");
  }
  void ExpectBox(std::string_view title, const std::string& text, std::string_view button) {
    CDialogBox box = Dialog(title);
    EXPECT_THAT(box.AllText().str(), HasSubstr(text));
    box.Click(button);
  }
  // As another program would, while the user is away.
  void ChangeOutside(std::string_view name, std::string_view text) {
    folder_.Write(name, text);
    folder_.ShiftTime(name, seconds_ahead_ += 10);
  }
  void ComeBack() { SendMessageA(MainWindow(), WM_ACTIVATEAPP, TRUE, 0); }
  // No and Cancel at the question leave the file as another program left it, and Yes overwrites it.
  void ExpectOverwrittenOnlyWithConsent(std::string_view name) {
    const CString theirs = folder_.Read(name);
    for (const char* answer : {"No", "Cancel"}) {
      PressSave();
      ExpectBox("Confirmation", "Overwrite?", answer);
      EXPECT_EQ(folder_.Read(name), theirs);
    }
    PressSave();
    ExpectBox("Confirmation", "Overwrite?", "Yes");
    EXPECT_NE(folder_.Read(name), theirs);
    EXPECT_FALSE(HasDialog());
  }

 private:
  int seconds_ahead_ = 0;
};

TEST_F(OutsideChanges, AnotherStructureIsOverwrittenOnlyWithConsent) {
  Start(WriteDocument("p.qv", kProject));
  Save();
  Quit();
  const CString written = folder_.Read("a.cpp");
  ChangeOutside("a.cpp", written + "//{{{  New\r\nnew\r\n//}}}  \r\nadded\r\n");
  Start(folder_.Path("p.qv"));
  ExpectBox("Confirmation", "modified by another application", "Yes");
  ExpectBox("Error", "The structure in 'a.cpp' has changed", "OK");
  ExpectOverwrittenOnlyWithConsent("a.cpp");
  EXPECT_EQ(folder_.Read("a.cpp"), written);
}

TEST_F(OutsideChanges, AnUnsavedEditGoesOnlyWhenTheUserSaysSo) {
  Start(WriteDocument("p.qv", kProject));
  Save();
  Type("mine ");
  ChangeOutside("a.cpp", "one\r\n//{{{  Inner\r\ntheirs\r\n//}}}  \r\n");
  ComeBack();
  ExpectBox("Confirmation", "modified by another application", "Yes");
  ExpectBox("Confirmation", "not saved yet", "No");
  EXPECT_THAT(CopyAll().str(), testing::StartsWith("mine one\r\n"));
  ExpectOverwrittenOnlyWithConsent("a.cpp");
  EXPECT_EQ(ReadOutline("p.qv"), "mine one\r\n{Inner:two\r\n}\r\n");

  Type("again ");
  ChangeOutside("a.cpp", "theirs\r\n//{{{  Inner\r\ntheirs\r\n//}}}  \r\n");
  ComeBack();
  ExpectBox("Confirmation", "modified by another application", "Yes");
  ExpectBox("Confirmation", "not saved yet", "Yes");
  EXPECT_THAT(CopyAll().str(), testing::StartsWith("theirs\r\n"));
  Save();
  EXPECT_EQ(ReadOutline("p.qv"), "theirs\r\n{Inner:theirs\r\n}");
  Quit();
}

TEST_F(OutsideChanges, AFileThatOnlyThisDocumentWroteIsBoundAgainWithoutAQuestion) {
  folder_.Write("v.cpp", "somebody's");
  Start(WriteDocument("p.qv", "@root t.cpp [file=t.cpp]\ntext\n"));
  const auto bind = [this](const char* name) {
    Press(VK_F2);
    Dialog("Page properties").SetText(IDC_PAGE_FILE, name).Click(IDOK);
  };
  bind("u.cpp");
  Save();
  bind("v.cpp");
  PressSave();
  ExpectBox("Confirmation", "Overwrite?", "Cancel");
  bind("u.cpp");
  Type("+");
  Save();
  EXPECT_FALSE(HasDialog());
  EXPECT_EQ(folder_.Read("u.cpp"), "+text\r\n");
  EXPECT_EQ(folder_.Read("v.cpp"), "somebody's");
  Quit();
}

}  // namespace
