// The string table of the tests.
#pragma once

#define IDS_TEST_PATTERN 9001
#define IDS_TEST_LONG 9002
#define IDS_TEST_MISSING 9003
