#include "shell/dialogs/script_error_dialog.h"

#include <gtest/gtest.h>

#include "krel/system/res_string.h"
#include "resources/editor/string_ids.h"

namespace {

// The dialog shows the text whose id is the error's code past the base; a code without one would leave it blank. The
// ids that follow the last of those texts belong to others. Codes are small numbers, so trying each finds all.
TEST(ScriptErrorTexts, ExistForEveryCodeThatAScriptCanRaise) {
  for (int code = 0; code < 256; ++code) {
    if (SourceOf(ErrorCode{code}) != ErrorSource::Script) continue;
    EXPECT_LE(IDS_SCRIPT_ERROR_BASE + code, IDS_SCRIPT_CONSTRUCTOR_TOO_SMALL) << code;
    EXPECT_NE(CResString(IDS_SCRIPT_ERROR_BASE + code), "") << code;
  }
  EXPECT_EQ(CResString(IDS_SCRIPT_ERROR_BASE + 9), "Data expected");
  EXPECT_EQ(CResString(IDS_SCRIPT_ERROR_BASE + static_cast<int>(ErrorCode::CannotWriteBack)),
            "Unable to write save constructor");
  EXPECT_EQ(CResString(IDS_SCRIPT_ERROR_BASE + 14), "Constructor too small");
}

}  // namespace
