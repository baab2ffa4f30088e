// Program groups, through the DDE commands of the Program Manager, which the shell answers too. Without an answer a
// command has no effect, and nobody is told.
#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "krel/core/string.h"
#include "krel/win32.h"

class CProgmanClient {
 public:
  CProgmanClient();
  CProgmanClient(const CProgmanClient&) = delete;
  CProgmanClient& operator=(const CProgmanClient&) = delete;
  ~CProgmanClient();

  // `common` means a group of all users.
  void CreateGroup(const CString& name, bool common = false) const;
  void DeleteGroup(const CString& name, bool common = false) const;
  void ShowGroup(const CString& name, int show_command, bool common = false) const;
  // These two work on the group that was created or shown last.
  void AddItem(const CString& name, const CString& command_line) const;
  void DeleteItem(const CString& name) const;

  // One name per line.
  CString GetGroups() const;
  bool GroupExists(std::string_view name) const;

 private:
  struct Disconnector {
    void operator()(HCONV conversation) const { DdeDisconnect(conversation); }
  };
  using Conversation = std::unique_ptr<std::remove_pointer_t<HCONV>, Disconnector>;

  Conversation Connect() const;
  void Execute(CString command, DWORD timeout_ms) const;

  DWORD instance_ = 0;     // 0 when there is no DDE
  HSZ service_ = nullptr;  // also the topic
};
