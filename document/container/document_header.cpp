/*
 * Reads the system clock and narrows its seconds to a header's 32 bits.
 */
#include "document/container/document_header.h"

#include <chrono>

uint32_t HeaderTimeNow() {
  const auto now = std::chrono::round<std::chrono::seconds>(std::chrono::system_clock::now());
  return static_cast<uint32_t>(now.time_since_epoch().count());
}
