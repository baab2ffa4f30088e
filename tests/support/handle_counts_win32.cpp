#include "tests/support/handle_counts.h"

#include <gtest/gtest.h>
#include <winternl.h>

#include <algorithm>
#include <vector>

namespace {

// Where a program's environment block points to its table of GDI handles, and what that consists of.
constexpr int kGdiTablePointerOffset = 0x94;
constexpr int kGdiTableSize = 0x10000;
struct GdiTableEntry {
  uint64_t object;
  uint32_t owner;
  uint16_t generation;
  uint8_t type;  // 0 when it is free
  uint8_t flags;
  uint64_t user_data;
};

// The low word of a USER handle tells its slot, the high word how often that has been used.
constexpr int kFirstGeneration = 1;
constexpr int kFirstUserHandle = 0x20;
constexpr int kUserHandleStep = 2;

}  // namespace

int CountGdiHandles(HANDLE process) {
  PROCESS_BASIC_INFORMATION facts{};
  NtQueryInformationProcess(process, ProcessBasicInformation, &facts, sizeof facts, nullptr);
  const char* pointer = reinterpret_cast<const char*>(facts.PebBaseAddress) + kGdiTablePointerOffset;
  void* address = nullptr;
  std::vector<GdiTableEntry> table(kGdiTableSize);
  EXPECT_TRUE(ReadProcessMemory(process, pointer, &address, sizeof address, nullptr) &&
              ReadProcessMemory(process, address, table.data(), table.size() * sizeof(GdiTableEntry), nullptr));
  return static_cast<int>(std::ranges::count_if(table, [](const GdiTableEntry& entry) { return entry.type != 0; }));
}

// They share one table, which grows only when it has no gap. So menus are made until one lies in a slot that was never
// used: all the slots before it are then taken, by them or by what is to be counted.
int CountUserHandles() {
  std::vector<HMENU> menus;
  do {
    menus.push_back(CreateMenu());
  } while (HIWORD(menus.back()) > kFirstGeneration);
  const int table_size = (LOWORD(menus.back()) - kFirstUserHandle) / kUserHandleStep + 1;
  for (HMENU menu : menus) DestroyMenu(menu);
  return table_size - static_cast<int>(menus.size());
}
