#include "shell/dialogs/script_error_dialog.h"

#include <gtest/gtest.h>

#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"

namespace {

// The dialog shows the text whose id is the error's code past the base; a code without one would leave it blank.
TEST(ScriptErrorTexts, ExistForEveryCodeThatAScriptCanRaise) {
  for (const int code : {1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14}) {
    EXPECT_NE(CResString(IDS_SCRIPT_ERROR_BASE + code), "") << code;
  }
  EXPECT_EQ(CResString(IDS_SCRIPT_ERROR_BASE + 9), "Data expected");
  EXPECT_EQ(CResString(IDS_SCRIPT_ERROR_BASE + static_cast<int>(ErrorCode::CannotWriteBack)),
            "Unable to write save constructor");
  EXPECT_EQ(CResString(IDS_SCRIPT_ERROR_BASE + 14), "Constructor too small");
}

}  // namespace
