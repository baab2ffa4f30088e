// The texts that are measured. All are C++, and begin and end with the same row.
#pragma once

#include "krel/core/string.h"

constexpr int kMegabyte = 1024 * 1024;
constexpr int kSmallSize = 100 * 1024;
constexpr int kLargeSize = 32 * kMegabyte;

// It stands once in each function of a sample, and nowhere else.
constexpr char kWordInEachFunction[] = "Accumulate";

// About so many bytes. There is no block comment, which is the hard case: only all of the text before a row tells that
// the row is not inside one.
CString SourceOfSize(int size);
CString SourceOfFunctions(int count);
// With each function between fold marks.
CString FoldedSource(int count);
// For make_document: a root that is bound to the file, with a sub-page for each function.
CString OutlineSource(int count, std::string_view file_name);
