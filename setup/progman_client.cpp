/*
 * Drives program groups with bracketed text commands sent over DDE. The constructor obtains an
 * instance and a service string that every call shares. Each command or request opens a
 * conversation of its own through Connect, and the returned handle disconnects it when the method
 * ends. If DDE could not be set up, the instance stays 0, Connect gives nothing, and the calls
 * return without effect.
 */
#include "setup/progman_client.h"

#include <ranges>

namespace {

constexpr DWORD kLongWaitMs = 2000;
constexpr DWORD kShortWaitMs = 1000;
// In place of a length: the data is a handle.
constexpr DWORD kDataHandle = 0xFFFFFFFF;

// DdeInitialize demands a callback, but a client whose transactions are all synchronous has
// nothing to answer in it.
HDDEDATA CALLBACK IgnoreTransaction(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) { return nullptr; }

}  // namespace

CProgmanClient::CProgmanClient() {
  if (DdeInitializeA(&instance_, IgnoreTransaction, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR) return;
  service_ = DdeCreateStringHandleA(instance_, "PROGMAN", CP_WINANSI);
}

CProgmanClient::~CProgmanClient() {
  // With no instance the constructor returned before it made the string, so there is nothing to
  // free.
  if (instance_ == 0) return;
  DdeFreeStringHandle(instance_, service_);
  DdeUninitialize(instance_);
}

void CProgmanClient::CreateGroup(const CString& name, bool common) const {
  // The flag is written as a number: the name Tools with common false gives
  // [CreateGroup(Tools,0)].
  Execute(CString::Format("[CreateGroup(%s,%i)]", name.c_str(), common), kLongWaitMs);
}

void CProgmanClient::DeleteGroup(const CString& name, bool common) const {
  Execute(CString::Format("[DeleteGroup(%s,%i)]", name.c_str(), common), kLongWaitMs);
}

void CProgmanClient::ShowGroup(const CString& name, int show_command, bool common) const {
  Execute(CString::Format("[ShowGroup(%s,%i,%i)]", name.c_str(), show_command, common), kLongWaitMs);
}

void CProgmanClient::AddItem(const CString& name, const CString& command_line) const {
  // The command line comes before the name, the reverse of the parameters. The icon path after the
  // last comma stays empty.
  Execute("[AddItem(" + command_line + ',' + name + ",)]", kShortWaitMs);
}

void CProgmanClient::DeleteItem(const CString& name) const { Execute("[DeleteItem(" + name + ")]", kLongWaitMs); }

CString CProgmanClient::GetGroups() const {
  const Conversation conversation = Connect();
  if (!conversation) return {};
  HSZ item = DdeCreateStringHandleA(instance_, "Groups", CP_WINANSI);
  HDDEDATA data =
      DdeClientTransaction(nullptr, 0, conversation.get(), item, CF_TEXT, XTYP_REQUEST, kShortWaitMs, nullptr);
  DdeFreeStringHandle(instance_, item);
  if (!data) return {};

  // Without a buffer, DdeGetData returns the size of the data, so the first call measures and the
  // second copies.
  CString groups(static_cast<int>(DdeGetData(data, nullptr, 0, 0)), '\0');
  DdeGetData(data, reinterpret_cast<BYTE*>(groups.data()), groups.GetLength(), 0);
  DdeFreeDataHandle(data);
  // Passing the text through c_str() cuts it at the first null character, since the data counts
  // its terminator and may have more bytes after it.
  return groups.c_str();
}

bool CProgmanClient::GroupExists(std::string_view name) const {
  const CString groups = GetGroups();
  // Splitting at the carriage return leaves the line feed at the front of the next piece: "A\r\nB"
  // gives "A" and "\nB". That is why the leading line feed is dropped before comparing.
  for (const auto line : groups.view() | std::views::split('\r')) {
    if (EqualsNoCase(WithoutLeading({line.begin(), line.end()}, "\n"), name)) return true;
  }
  return false;
}

CProgmanClient::Conversation CProgmanClient::Connect() const {
  return Conversation(instance_ == 0 ? nullptr : DdeConnect(instance_, service_, service_, nullptr));
}

void CProgmanClient::Execute(CString command, DWORD timeout_ms) const {
  const Conversation conversation = Connect();
  // This comes before the data handle is made, because without a transaction nothing would free
  // it.
  if (!conversation) return;
  // The transaction frees the data.
  HDDEDATA data = DdeCreateDataHandle(instance_, reinterpret_cast<BYTE*>(command.data()), command.GetLength() + 1, 0,
                                      nullptr, CF_TEXT, 0);
  DdeClientTransaction(reinterpret_cast<BYTE*>(data), kDataHandle, conversation.get(), nullptr, 0, XTYP_EXECUTE,
                       timeout_ms, nullptr);
}
