// The shipped object files against the editor's real tables of built-in methods. Only the bars, which need the main
// window, are stood in for.
#include <map>
#include <set>

#include "krel/core/file_system.h"
#include "krel/windows/menu.h"
#include "language/object.h"
#include "language/parser.h"
#include "shell/bars/tool_bar.h"
#include "shell/objects/system_objects.h"
#include "tests/shipped/shipped_fixture.h"

namespace {

// The order of the fields matters: the script menu is built on the handle of menu_bar, which must
// therefore come first and be destroyed last.
struct Bars {
  CMenu menu_bar;
  CScriptMenu menu{menu_bar.handle()};
  std::multiset<std::string> buttons;
};

class CSysBars : public CSysObject {
 public:
  explicit CSysBars(Bars& bars);

  void AddItem() { EXPECT_TRUE(bars_.menu.AddItem(TextArgument(0), TextArgument(1), {})) << TextArgument(0).str(); }
  void DelItem() { bars_.menu.DeleteItem(TextArgument(0)); }
  void AddButton() {
    EXPECT_GE(ToolBarImageIndex(TextArgument(0)), 0) << TextArgument(0).str();
    bars_.buttons.insert(TextArgument(0).str());
  }
  void DelButton() { bars_.buttons.erase(TextArgument(0).str()); }

 private:
  Bars& bars_;
};

// One table serves the menu bar and the tool bar alike. AddSpace has no function here, so a space
// leaves nothing in Bars.
const BuiltIn kBarMethods[] = {{"AddItem", 1, &CSysBars::AddItem},
                               {"DelItem", 2, &CSysBars::DelItem},
                               {"AddButton", 1, &CSysBars::AddButton},
                               {"DelButton", 2, &CSysBars::DelButton},
                               {"AddSpace", 3}};

CSysBars::CSysBars(Bars& bars) : CSysObject(kBarMethods), bars_(bars) {}

class CBarsHost : public CMemoryHost {
 public:
  // Both bars write to the one Bars record, which outlasts the system objects. The leading ::
  // reaches the editor's own factory; without it the call would find this method again and never
  // end.
  std::unique_ptr<CSysObject> CreateSystemObject(SystemObjectId id) override {
    const bool is_bar = id == SystemObjectId::MainMenu || id == SystemObjectId::ToolBar;
    return is_bar ? std::make_unique<CSysBars>(bars) : ::CreateSystemObject(id);
  }
  void ShowScriptError(const ScriptError& error) override {
    ADD_FAILURE() << "An error in " << error.object << '.' << error.method << ':' << error.line;
  }

  Bars bars;
};

// Parsing looks up every name. The commands that the method gives to menu items and buttons are checked likewise.
void ExpectKnownNames(const CMethod& method) {
  CScope scope(method, ScopeUse::Inspect);
  CParser parser(method.text(), scope);
  while (parser.SkipToStatement()) {
    const std::optional<Expression> statement = parser.ParseStatement();
    // A fatal assertion returns from this call only, so the caller still goes on to the next
    // method.
    ASSERT_TRUE(statement) << method.owner().name() << '.' << method.name() << ": " << method.text();
    const CExprNode& call = statement->nodes[0];
    if ((call.callee.name != "AddItem" && call.callee.name != "AddButton") || call.operands.size() < 2) continue;
    const CExprNode& command = call.operands[1].nodes[0];
    // A command that is computed has no text to look up here.
    if (command.kind != NodeKind::Literal) continue;
    const CMethod* target = FindCommandMethod(command.literal.text());
    ASSERT_NE(target, nullptr) << command.literal.text();
    // The command's text is parsed as if it were a method of the target's owner. A command that
    // itself adds a menu item or button leads one level deeper.
    ExpectKnownNames(CMethod(target->owner(), "(command)", command.literal.text()));
  }
}

class ShippedScripts : public testing::Test {
 protected:
  ShippedScripts() {
    names_.insert(names_.end(), std::begin(kLanguageFiles), std::end(kLanguageFiles));
    for (const char* name : names_) EXPECT_TRUE(language_.LoadModule(CopyShippedFile(name, folder_))) << name;
  }

  // The captions of the menu items, in no order, with the buttons and the names of the languages.
  std::multiset<std::string> WhatTheUserSees() const {
    std::multiset<std::string> all = host_.bars.buttons;
    for (int id = 0; id < CScriptMenu::kMaxEntries; ++id) {
      if (const CScriptMenuItem* item = host_.bars.menu.FindCommand(id)) all.insert(item->caption.str());
    }
    for (const CSyntax* syntax : language_.syntaxes().All()) all.insert(syntax->name().str());
    return all;
  }

  // In load order. base.qvo stays first, since the tests below treat names_[0] apart from the
  // rest; the constructor appends the languages.
  std::vector<const char*> names_ = {"base.qvo", "std.qvo", "net.qvo", "smpconf.qvo"};
  CScratchFolder folder_;
  CBarsHost host_;
  // Declared after host_, which it is built on, so that it is destroyed first.
  CLanguage language_{host_};
};

TEST_F(ShippedScripts, UnloadWithoutATraceAndLoadAgain) {
  const auto at_first = WhatTheUserSees();
  for (auto name = names_.rbegin(); name != names_.rend(); ++name) {
    // The reversed walk reaches names_[0] last. By then all the others are removed, so anything
    // still visible is either left over from them or comes from base.qvo itself, and both count as
    // failures.
    if (*name == names_[0]) {
      EXPECT_THAT(WhatTheUserSees(), testing::IsEmpty());
    }
    ASSERT_TRUE(language_.Remove(*language_.FindModule(folder_.Path(*name)))) << *name;
  }
  // Unloading has written the copies back, so this reads what was written, not the bytes that the
  // build made.
  for (const char* name : names_) ASSERT_TRUE(language_.LoadModule(folder_.Path(name))) << name;
  EXPECT_EQ(WhatTheUserSees(), at_first);

  // As when the user saves one of them.
  for (const char* name : names_) {
    if (name == names_[0]) continue;
    ASSERT_TRUE(language_.RewriteFile(folder_.Path(name), [](const auto&) { return true; }));
    EXPECT_EQ(WhatTheUserSees(), at_first) << name;
  }
}

TEST_F(ShippedScripts, NameOnlyMethodsThatExist) {
  for (const auto& object : language_.objects()) {
    for (const CMethod& method : object->script_methods()) ExpectKnownNames(method);
  }
}

TEST_F(ShippedScripts, GiveEachKeyToOneMethod) {
  std::map<uint32_t, CString> owners;
  for (const auto& object : language_.objects()) {
    for (const CMethod& method : object->script_methods()) {
      // try_emplace keeps the first owner. If two methods have shortcut 5, the second finds is_new
      // false and both names are reported. A shortcut of 0 may occur any number of times.
      const auto [owner, is_new] = owners.try_emplace(method.shortcut(), method.name());
      EXPECT_TRUE(is_new || method.shortcut() == 0) << method.name() << " and " << owner->second;
    }
  }
}

TEST_F(ShippedScripts, AreAllInTheGuide) {
  // An unreadable guide counts as empty, so each method checked below then fails.
  const CString guide = ReadWholeFile(SOURCE_DIR "/resources/help/basic.but").value_or("");
  for (const CObject* object : language_.modules()[0]->objects()) {
    for (const CMethod& method : object->script_methods()) {
      if (method.is_constructor()) continue;
      const auto mentions = [&](const CString& name) {
        // The braces make the match exact: {FindNext} is no mention of Find.
        return guide.view().find("{" + name.str() + "}") != std::string_view::npos;
      };
      // For a method Run of an object Tool, either {Run} or {Tool.Run} will do.
      EXPECT_TRUE(mentions(method.name()) || mentions(object->name() + '.' + method.name())) << method.name();
    }
  }
}

}  // namespace
