/*
 * Runs MakeDocument on the files named in the command line and prints a mistake as input:line:
 * message.
 */
#include <cstdio>
#include <cstdlib>

#include "krel/core/file_system.h"
#include "tools/make_document/document_source.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: make_document input.txt output\n", stderr);
    return EXIT_FAILURE;
  }
  const std::string_view input = argv[1];
  // Without a separator npos + 1 wraps to 0 and the folder is empty; docs/a.txt gives docs/.
  const std::string_view folder = input.substr(0, input.find_last_of("/\\") + 1);
  const std::optional<CString> source = ReadWholeFile(input);
  const std::optional<SourceError> error =
      source ? MakeDocument(*source, argv[2], folder) : SourceError{0, "cannot be read"};
  if (!error) return EXIT_SUCCESS;
  const CString line = error->line > 0 ? CString::Format(":%d", error->line) : CString();
  std::fprintf(stderr, "%s%s: %s\n", argv[1], line.c_str(), error->message.c_str());
  return EXIT_FAILURE;
}
