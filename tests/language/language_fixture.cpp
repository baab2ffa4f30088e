/*
 * Implements the host and the helpers with which the language tests run a real runtime. The
 * runtime asks CMemoryHost for system objects and gets a CSysProbe, whose built-in methods leave
 * their traces in the host, and it keeps its options in maps that the tests can read and change.
 * Object files are made in the scratch folder and then loaded from there. Errors shown to the host
 * pile up until TakeError removes them, and the fixture's destructor turns the remaining ones into
 * test failures.
 */
#include "tests/language/language_fixture.h"

#include "language/string_literal.h"
#include "tools/make_document/document_source.h"

namespace {

// Serves as the availability check of Greyed, which therefore is never available.
bool Never() { return false; }

class CSysProbe : public CSysObject {
 public:
  explicit CSysProbe(CMemoryHost& host);

  bool CanCallIndex(int index) const override { return index != 3; }

  void Log() { host_.log += TextArgument(0); }
  // The argument is read after the action on purpose: scripts run by the action must not disturb
  // it.
  void Act() {
    host_.action();
    SetResult(GetArgument(0));
  }
  void Describe() {
    SetStringResult(CString::Format("%d:%s:%d", CountArguments(), TextArgument(0).c_str(), IntegerArgument(1)));
  }
  // Positions refer to the module that was loaded first, so one must be loaded before this is
  // called.
  void Position() {
    const std::optional<PagePlace> place = GetPositionArgument(0, Language().modules().front().get());
    SetNumberResult(place ? PackPosition(*place) : -1);
  }

 private:
  CMemoryHost& host_;
};

const BuiltIn kProbeMethods[] = {
    {"Log", 1, &CSysProbe::Log},           {"Act", 2, &CSysProbe::Act}, {"Describe", 3, &CSysProbe::Describe},
    {"Position", 4, &CSysProbe::Position}, {"Greyed", 5, Never},        {"FunctionIndex", 6}};

CSysProbe::CSysProbe(CMemoryHost& host) : CSysObject(kProbeMethods), host_(host) {}

}  // namespace

// GoogleTest finds these overloads by name and uses them in failure messages. Escaping keeps line
// breaks in a text visible.
void PrintTo(const CValue& value, std::ostream* stream) {
  if (value.is_text()) *stream << '"' << EscapeString(value.text()) << '"';
  if (value.is_number()) *stream << value.number();
  if (!value.has_value()) *stream << "no value";
}

void PrintTo(ErrorCode code, std::ostream* stream) { *stream << "error " << static_cast<int>(code); }

// Opening ends the deleted state. An entry that is still in the map counts as existing, so a test
// that wants a new key has to erase the entry as well.
KeyState CMemoryHost::OpenOptionsKey(SystemObjectId object) {
  deleted.erase(object);
  return keys.try_emplace(object).second ? KeyState::Created : KeyState::Existed;
}

// The key must have been opened before, because at() throws for an unknown one. A deleted key and
// a missing option both give an empty result.
std::optional<CString> CMemoryHost::ReadOption(SystemObjectId object, const CString& name) {
  if (deleted.contains(object)) return std::nullopt;
  const Options& options = keys.at(object);
  const auto found = options.find(name.str());
  return found == options.end() ? std::nullopt : std::optional<CString>(found->second);
}

bool CMemoryHost::WriteOption(SystemObjectId object, const CString& name, const CString& text) {
  if (deleted.contains(object)) return false;
  keys.at(object)[name.str()] = text.str();
  return true;
}

int CMemoryHost::SaveOptionsSnapshot(SystemObjectId object) {
  const int number = static_cast<int>(snapshots.size()) + 1;
  snapshots[number] = keys.at(object);
  return number;
}

// The whole map is replaced, so options added since the snapshot disappear too. The snapshot is
// used up.
void CMemoryHost::RestoreOptionsSnapshot(SystemObjectId object, int snapshot) {
  keys.at(object) = snapshots.at(snapshot);
  DeleteOptionsSnapshot(snapshot);
}

std::unique_ptr<CSysObject> CMemoryHost::CreateSystemObject(SystemObjectId) {
  return std::make_unique<CSysProbe>(*this);
}

// The runtime has to end here, before the loop, because the destructors of scripts can still
// report errors while it shuts down.
CLanguageTest::~CLanguageTest() {
  EXPECT_EQ(language_->stack().size(), 0);
  language_.reset();
  for (const ScriptError& error : host_.errors) {
    ADD_FAILURE() << testing::PrintToString(error.code) << " in " << error.object << '.' << error.method << ':'
                  << error.line;
  }
}

CString CLanguageTest::Make(std::string_view name, std::string_view source) {
  if (const auto error = MakeDocument(source, folder_.Path(name))) {
    ADD_FAILURE() << error->line << ": " << error->message;
  }
  return folder_.Path(name);
}

void CLanguageTest::Load(std::string_view name, std::string_view source) {
  EXPECT_TRUE(language_->LoadModule(Make(name, source))) << name;
}

// Builds the file without MakeDocument, which would rewrite line breaks. The root's text is one
// space followed by the given text: for "abc" the root is 4 long, and the page Main starts at 1
// with length 3.
CString CLanguageTest::MakeWithText(std::string_view object, PageKind kind, std::string_view text) {
  CDocumentFile file;
  file.header().object_document = true;
  CRootRecord& root = file.AppendRoot();
  root.text_length = Length(text) + 1;
  root.CreatePage(0, {0, root.text_length}).title = object;
  CPageRecord& page = root.CreatePage(1, {1, Length(text)});
  page.title = "Main";
  page.set_kind(kind);
  file.Create(folder_.Path(CString(object) + ".qvo"));
  file.Write();
  file.WriteText((CString(" ") + text).view());
  EXPECT_TRUE(file.Close());
  return file.full_name();
}

void CLanguageTest::Unload(std::string_view name) { EXPECT_TRUE(language_->Remove(Module(name))); }

CValue CLanguageTest::Call(std::string_view object, std::string_view method, std::initializer_list<CValue> arguments) {
  const std::optional<CValue> result = language_->CallMethod(object, method, arguments);
  EXPECT_TRUE(result) << object << '.' << method;
  return result.value_or(CValue());
}

// The list is emptied even if the count is wrong, so the same errors are not reported again by the
// fixture's destructor.
ScriptError CLanguageTest::TakeError() {
  const std::vector<ScriptError> errors = std::exchange(host_.errors, {});
  EXPECT_EQ(errors.size(), 1U);
  return errors.empty() ? ScriptError() : errors.front();
}
