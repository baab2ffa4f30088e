// Documents whose records do not fit their texts.
#include <filesystem>

#include "document/text/segmented_buffer.h"
#include "krel/core/file_system.h"
#include "tests/document/container_fixture.h"
#include "tests/e2e/editor.h"

namespace {

using testing::HasSubstr;

using DamagedDocuments = CEditorTest;

// An older document keeps its text in a file of its own. This one says that the file holds 52 bytes, but its outline
// covers only the first 40: whatever the editor showed of it, a save would write.
TEST_F(DamagedDocuments, AreRefusedBeforeTheirBoundFilesCanBeCut) {
  const std::string text = std::string(40, 'o') + "and the rest";
  folder_.Write("old.txt", text);
  folder_.Write("old.qv", OldFormatSample(Length(text)));
  Start();
  Press({VK_CONTROL, 'O'});
  ChooseFile(folder_.Path("old.qv"));
  CDialogBox box = Dialog("Error");
  EXPECT_THAT(box.AllText().str(), HasSubstr("Unable to load"));
  box.Click("OK");
  EXPECT_FALSE(TextWindow());
  Quit();
  EXPECT_EQ(folder_.Read("old.txt"), text);
}

// Since it was saved, its text file has grown longer than a root holds.
TEST_F(DamagedDocuments, AnOlderOneWhoseFileHasGrownTooLongSaysWhyAndMayTryAgain) {
  folder_.Write("old.qv", OldFormatSample());
  // Sparse, so it costs no disk.
  folder_.Write("old.txt", "");
  std::filesystem::resize_file(folder_.NativePath("old.txt"), kMaxTextLength + 1);
  Start();
  Press({VK_CONTROL, 'O'});
  ChooseFile(folder_.Path("old.qv"));
  CDialogBox box = Dialog("Error");
  EXPECT_THAT(box.AllText().str(), HasSubstr("Unable to open 'old.txt'\nThis root cannot hold that much text."));

  const std::string text(40, 'x');
  folder_.Write("old.txt", text);
  box.Click("Retry");
  ASSERT_TRUE(Await([this] { return TextWindow() != nullptr; }));
  // The file is not the one that the document last saw.
  Dialog("Confirmation").Click("No");
  QuitAnswering("No");
  EXPECT_EQ(folder_.Read("old.txt"), text);
}

}  // namespace
