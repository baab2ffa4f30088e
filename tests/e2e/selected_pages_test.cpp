// What writes over a selection that holds pages. The pages go only when the user agrees; when not, nothing is written.
#include <functional>

#include "resources/editor/dialogs/find_ids.h"
#include "tests/e2e/editor.h"

namespace {

constexpr char kDocument[] = "@root A\nbefore\n@page Sub\n  inner\nafter\n@root M\n@macro Mac\n  m\n";

using SelectedPages = CEditorTest;

TEST_F(SelectedPages, NoWritesNothing) {
  AddScript("@object Mine\n@constructor\n@method Put [F13]\n  Text.Write \"W\"\n");
  Start(WriteDocument("a.qv", kDocument));
  const CString outline = ReadOutline("a.qv");
  Menu("&Edit:Select &word");
  Press({VK_CONTROL, 'C'});

  const struct {
    const char* name;
    std::function<void()> write;
  } writes[] = {
      {"typing", [&] { Type("T"); }},
      {"paste",
       [&] {
         Press({VK_CONTROL, 'V'});
       }},
      {"script", [&] { Press(VK_F13); }},
      {"macro call",
       [&] {
         Menu("&Page:&Call a macro");
         Dialog("Macros").Click(IDOK);
       }},
  };
  for (const auto& [name, write] : writes) {
    Press({VK_CONTROL, 'A'});
    write();
    EXPECT_THAT(Dialog("Confirmation").AllText().str(), testing::HasSubstr("Delete all selected pages?")) << name;
    Dialog("Confirmation").Click("No");
    EXPECT_FALSE(HasDialog()) << name;
  }

  // Replace finds no hit in such a selection, so it does not even ask.
  Press({VK_CONTROL, 'A'});
  Menu("&Search:&Replace");
  Dialog("Replace").SetText(IDC_FIND_TEXT, "zzz").SetText(IDC_FIND_REPLACEMENT, "X").Click("Replace");
  EXPECT_THAT(Dialog("Information").AllText().str(), testing::HasSubstr("Cannot find string 'zzz'"));
  Press(VK_RETURN);
  Press(VK_ESCAPE);

  Press({VK_CONTROL, VK_END});
  Type("!");
  Save();
  EXPECT_EQ(ReadOutline("a.qv"), outline + "!");
}

}  // namespace
