// Reads a container and checks all of it. This is where its bytes enter the program: what comes out can be trusted.
//
// What would endanger a text (a size, a count, an offset, a page's range, a chain) makes the file damaged. What only
// says how the document was last shown (the current root, a window's page) is set right instead. Memory is taken in
// proportion to the bytes that are really there, never on the word of a size field.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "document/container/container_contents.h"
#include "document/container/container_format.h"
#include "document/container/document_file.h"
#include "krel/core/binary_file.h"

class CContainerReader {
 public:
  [[nodiscard]] bool Open(std::string_view name) { return file_.OpenFile(name, FileMode::Read); }

  // Only the header's version is worth anything after a failure.
  ContainerResult Read(ContainerContents& contents);
  std::optional<CString> ReadTitle();
  [[nodiscard]] bool ReadText(int root, const CDocumentFile::TextSink& sink);

 private:
  struct Chain {
    int offset = 0;
    int text_length = 0;
  };

  CString ReadSignature();
  bool HasContainerLayout();
  bool ReadHeader(CDocumentHeader& header);
  std::optional<std::vector<uint8_t>> Unpack(int size);
  bool ReadIndex(ContainerContents& contents);
  bool ReadViewStates(ContainerContents& contents);
  bool FindChains(const ContainerContents& contents);
  bool WalkChain(const Chain& chain, const CDocumentFile::TextSink& sink);

  CBinaryFile file_;
  int file_size_ = 0;
  HeaderCounts counts_;
  std::vector<Chain> chains_;  // one for each root, or none when the texts are elsewhere
};
