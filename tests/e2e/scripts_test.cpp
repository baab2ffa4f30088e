// The system objects, as the scripts of a user meet them.
#include "tests/e2e/editor.h"

namespace {

using Scripts = CEditorTest;

TEST_F(Scripts, WriteAtTheCaret) {
  AddScript("@object Mine\n@constructor\n@method Quote [F7]: Text.Write \"<|>\", \"ac\"");
  Start(folder_.Write("a.txt", "word"));
  Press({VK_CONTROL, 'A'});
  Press(VK_F7);
  EXPECT_EQ(CopyAll(), "<word>");
}

}  // namespace
