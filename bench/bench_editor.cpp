/*
 * The constructor adds the languages and writes both samples once, so that Open can start the
 * editor on them repeatedly.
 */
#include "bench/bench_editor.h"

#include <filesystem>

#include "bench/samples.h"

CBenchEditor::CBenchEditor() {
  for (const auto& source : std::filesystem::directory_iterator(SOURCE_DIR "/resources/languages")) {
    if (source.path().extension() == ".txt") AddObjectFile(source.path().stem().string());
  }
  folder_.Write(kSmallFile, SourceOfSize(kSmallSize));
  folder_.Write(kLargeFile, SourceOfSize(kLargeSize));
}

void CBenchEditor::Open(std::string_view name) {
  Start(name);
  Maximize(*this);
}

void Maximize(CProgram& program) {
  // Goes to whichever window is in front, so the program must be there already.
  SendMessageA(GetForegroundWindow(), WM_SYSCOMMAND, SC_MAXIMIZE, 0);
  program.Settle();
}
