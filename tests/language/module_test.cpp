/*
 * Loads, unloads, saves and rewrites real object files and checks which objects remain, in which
 * order destructors run and what is left on disk. Most tests build on kBase and kOverride: the
 * second derives from the Text of the first, so unloading the base takes the override with it. The
 * destructors write to host_.log, which makes their order visible. Through Act and host_.action a
 * test can remove or rewrite a file while one of its scripts is still running.
 */
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "krel/core/file_replacement.h"
#include "tests/language/language_fixture.h"

namespace {

constexpr char kBase[] = R"(
  @object Text
  @constructor: Size = 8
  @destructor: .Log "base "
  @method Log: .Log %1
  @method Act: .Act
  @method Who: return "base"
)";
// The destructor calls Log without a dot and so needs the method of the base file, which must
// still be usable when this file is unloaded. Outer does something after Act, which shows whether
// a script can finish once its file has been asked to go.
constexpr char kOverride[] = R"(
  @object Text
  @destructor: Log "override "
  @method Who: return "override of " + .Who
  @method Outer
    Act
    return "finished"
)";

class Modules : public CLanguageTest {
 protected:
  CString ObjectNames() {
    CString names;
    for (const auto& object : language_->objects()) names += object->name() + ' ';
    return names;
  }

  // A failed load must leave the objects and modules as they were. The error is handed to the host
  // by ReportLoadError, and TakeError checks that there is just one.
  ScriptError LoadError(const CString& path) {
    const CString names = ObjectNames();
    const size_t module_count = language_->modules().size();
    EXPECT_FALSE(language_->LoadModule(path));
    EXPECT_EQ(ObjectNames(), names);
    EXPECT_EQ(language_->modules().size(), module_count);
    language_->ReportLoadError(path);
    return TakeError();
  }
};

TEST_F(Modules, ASecondFileDerivesAndKeepsItsOwnNames) {
  Load("base.qvo", kBase);
  Load("other.qvo", "@object Other");
  Load("override.qvo", kOverride);
  Load("third.qvo", "@object Text\n@object Stored# [base=Other]");
  // A derived object is listed behind its base, not where its file was loaded, and gets one more #
  // than the object it derives from.
  EXPECT_EQ(ObjectNames(), "Text Text# Text## Other Stored# ");
  EXPECT_EQ(Call("Text", "Who"), CValue("override of base"));
  EXPECT_EQ(language_->FindObject("Text#")->system_object(), nullptr);

  // Everything that derives from the base goes too, and with it the rest of those files: Stored#
  // disappears although its own base, Other, stays. The most derived destructor runs first.
  Unload("base.qvo");
  EXPECT_EQ(ObjectNames(), "Other ");
  EXPECT_EQ(host_.log, "override base ");
  // With no other Text loaded, the Text of the third file is now a base itself and has no #.
  ASSERT_TRUE(language_->LoadModule(folder_.Path("third.qvo")));
  EXPECT_EQ(ObjectNames(), "Other Stored# Text ");
}

TEST_F(Modules, RemovingOneInTheMiddleCanBringItsDependentsBack) {
  Load("base.qvo", kBase);
  Load("override.qvo", kOverride);
  Load("third.qvo", "@object Text\n@method Who: return \"third of \" + .Who");
  // The third file has to be unloaded with the one it builds on, and is then loaded again on top
  // of the base.
  EXPECT_TRUE(language_->Remove(Module("override.qvo"), Reload::Dependents));
  EXPECT_EQ(Call("Text", "Who"), CValue("third of base"));
}

TEST_F(Modules, AFailedLoadLeavesNothingBehind) {
  Load("base.qvo", kBase);
  // The path differs from the loaded one only in case and so names the same file, which cannot be
  // loaded twice.
  EXPECT_EQ(LoadError(folder_.Path("BASE.QVO")).code, ErrorCode::CannotLoadObject);
  EXPECT_EQ(LoadError(folder_.Path("missing.qvo")).code, ErrorCode::CannotOpenFile);
  EXPECT_EQ(LoadError(folder_.Write("text.qvo", "plain text")).code, ErrorCode::CannotOpenFile);
  for (const char* source : {"@root Document", "@object File\n@object A\n@object A", "@object Text\n@object Text",
                             "@object A [base=Text]\n@object B [base=Text]"}) {
    EXPECT_EQ(LoadError(Make("bad.qvo", source)).code, ErrorCode::CannotLoadObject) << source;
  }
  // Text has already been derived when the second object fails for lack of a base, so the load
  // must also undo that link; the check of derived() below shows it.
  const ScriptError no_base = LoadError(Make("bad.qvo", "@object Text\n@object A [base=Nobody]"));
  EXPECT_EQ(no_base.code, ErrorCode::BaseNotLoaded);
  EXPECT_EQ(no_base.name, "Nobody");
  EXPECT_EQ(language_->FindObject("Text")->derived(), nullptr);

  CString bytes = folder_.Read("base.qvo");
  EXPECT_EQ(LoadError(folder_.Write("cut.qvo", bytes.view().substr(0, bytes.GetLength() - 20))).code,
            ErrorCode::CannotLoadObject);
  // The byte at offset 8 holds the format version, which the error passes on.
  bytes[8] = 110;
  const ScriptError newer = LoadError(folder_.Write("newer.qvo", bytes));
  EXPECT_EQ(newer.code, ErrorCode::NewerVersion);
  EXPECT_EQ(newer.version, 110);
}

// The limits are 32 languages, 256 objects and 64 files. The first two files hold 32 + 224 = 256
// objects, so another new name is refused. Further files can still derive from Object0, as derived
// objects do not count towards the 256, until the loop has brought the number of files from 2 to
// 64.
TEST_F(Modules, EveryLimitIsALoadError) {
  const auto objects = [](const char* prefix, int count) {
    CString source;
    for (int i = 0; i < count; ++i) source += CString::Format("@object %s%d\n@constructor\n", prefix, i);
    return source;
  };
  Load("languages.qvo", objects("Type ", 32));
  EXPECT_EQ(LoadError(Make("more.qvo", "@object Type More")).code, ErrorCode::CannotLoadObject);
  Load("objects.qvo", objects("Object", 256 - 32));
  EXPECT_EQ(LoadError(Make("more.qvo", "@object More")).code, ErrorCode::CannotLoadObject);
  for (int i = 2; i < 64; ++i) Load(CString::Format("%d.qvo", i), "@object Object0");
  EXPECT_EQ(LoadError(Make("more.qvo", "@object Object0")).code, ErrorCode::CannotLoadObject);
}

TEST_F(Modules, WaitsForAFileThatIsStillBeingWritten) {
  const CString path = Make("base.qvo", kBase);
  const CString finished = folder_.Read("base.qvo");
  // With these first seven bytes the file counts as unfinished, so the load has to try again until
  // the writer has put the whole content in place.
  folder_.Write("base.qvo", CString("QVANECR") + finished.view().substr(7));
  // The writer repeats its attempt because the loader may have the file open at that moment. The
  // thread is joined at the end of the test, before the strings it refers to are destroyed.
  const std::jthread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    while (!WriteWholeFile(path, finished)) std::this_thread::yield();
  });
  EXPECT_TRUE(language_->LoadModule(path));
}

TEST_F(Modules, ChangesReachTheFileWhenTheRuntimeEnds) {
  Load("base.qvo", kBase);
  language_->SetValue("Text", "Size", 4);
  language_->FindMethod("Text", "Who")->page()->shortcut = 0x7411;
  // emplace first destroys the old runtime, which saves the changed file, and then creates a new
  // one that has to read the values from disk.
  language_.emplace(host_);
  ASSERT_TRUE(language_->LoadModule(folder_.Path("base.qvo")));
  EXPECT_EQ(language_->Integer("Text", "Size"), 4);
  EXPECT_EQ(language_->FindMethod("Text", "Who")->shortcut(), 0x7411U);

  // Nothing has changed since the last load, so unloading must leave the bytes as they are.
  const CString saved_once = folder_.Read("base.qvo");
  Unload("base.qvo");
  EXPECT_EQ(folder_.Read("base.qvo"), saved_once);
}

// A file that is loaded again goes to the end of the list, behind those that use its objects.
TEST_F(Modules, AtTheEndEveryDestructorStillFindsTheObjectsOfTheOtherFiles) {
  Load("base.qvo", kBase);
  Load("other.qvo", "@object Other\n@destructor: Text.Log \"other \"");
  Load("override.qvo", kOverride);
  // This takes the override along. After the next two loads the order is other, base, override, so
  // on shutdown the destructor of Other runs after that of Text and yet calls Text.Log. It works
  // only if all destructors run before the first object is removed.
  Unload("base.qvo");
  Load("base.qvo", kBase);
  Load("override.qvo", kOverride);
  host_.log = "";
  language_.emplace(host_);
  EXPECT_EQ(host_.log, "override base other ");
}

// Another program's file stays, also one written in the same two seconds with as many bytes.
TEST_F(Modules, NeverReplacesAFileThatIsNewerOrProtected) {
  const std::function<void()> guards[] = {[&] { folder_.ShiftTime("base.qvo", 10); },
                                          [&] { folder_.SetReadOnly("base.qvo", true); },
                                          [&] {
                                            // The time is read before the write changes it.
                                            // Flipping one bit of the last byte keeps the size, so
                                            // neither size nor a coarse time reveals the change.
                                            const auto time = folder_.Time("base.qvo");
                                            CString theirs = folder_.Read("base.qvo");
                                            theirs[theirs.GetLength() - 1] ^= 1;
                                            folder_.Write("base.qvo", theirs);
                                            folder_.SetTimeWithinStepOf("base.qvo", time);
                                          }};
  for (const auto& guard : guards) {
    Load("base.qvo", kBase);
    guard();
    const CString before = folder_.Read("base.qvo");
    EXPECT_FALSE(Module("base.qvo").Save());
    // Unloading succeeds even though the file could not be saved. One name in the folder means
    // that no temporary file was left behind.
    Unload("base.qvo");
    EXPECT_EQ(folder_.Read("base.qvo"), before);
    EXPECT_EQ(folder_.Names().size(), 1U);
    // Otherwise the next round could not write its file.
    folder_.SetReadOnly("base.qvo", false);
  }
}

// Both removals are refused while Outer runs and are made up for when it returns. Outer still
// finishes with its result, and the host hears of the deferred unloading once, not twice.
TEST_F(Modules, UnloadingWaitsForTheScriptsOfTheFileAndItsDependents) {
  Load("base.qvo", kBase);
  Load("override.qvo", kOverride);
  host_.action = [&] {
    EXPECT_FALSE(language_->Remove(Module("override.qvo")));
    EXPECT_FALSE(language_->Remove(Module("base.qvo")));
    EXPECT_EQ(ObjectNames(), "Text Text# ");
  };
  EXPECT_EQ(Call("Text", "Outer"), CValue("finished"));
  EXPECT_EQ(ObjectNames(), "");
  EXPECT_EQ(host_.deferred_unloads, 1);
}

// The action in the first operand unloads the file that the rest of the statement names, so those
// names must lead to an error and not to objects that are gone.
TEST_F(Modules, AStatementSurvivesTheUnloadingOfWhatItNames) {
  Load("base.qvo", kBase);
  Load("other.qvo", "@object Other\n@constructor: x = 1\n@method Later");
  host_.action = [&] { Unload("other.qvo"); };
  language_->FindObject("Text")->RunText("(Act) + Other.x + Other.Later");
  EXPECT_EQ(TakeError().code, ErrorCode::UndefinedSymbol);
}

TEST_F(Modules, ARewrittenFileIsLoadedAgainEvenFromItsOwnScript) {
  Load("base.qvo", kBase);
  Load("override.qvo", kOverride);
  // The unloading saves the file, and tells how it left it, unless it waits for the script.
  std::optional<FileInfo> unloaded;
  std::optional<FileInfo> before;
  const auto rewrite_with_size = [&](int size) {
    const CString source =
        CString::Format("@object Text\n@constructor: Size = %d\n@method Log\n@method Act: .Act", size);
    // The callback gets the state of the file after the unloading, or nothing if the unloading has
    // to wait. It is the callback that writes the new content, and only then is the file loaded
    // again.
    EXPECT_TRUE(language_->RewriteFile(folder_.Path("base.qvo"), [&](const std::optional<FileInfo>& saved) {
      unloaded = saved;
      before = GetFileInfo(folder_.Path("base.qvo"));
      return !Make("base.qvo", source).empty();
    }));
  };
  rewrite_with_size(1);
  EXPECT_EQ(language_->Integer("Text", "Size"), 1);
  ASSERT_TRUE(unloaded && before);
  EXPECT_EQ(unloaded->exact_time, before->exact_time);
  EXPECT_EQ(unloaded->size, before->size);

  // The script that is running belongs to the override, which goes and comes back with the base,
  // so the reload has to wait until the command ends. The ? on the second line shows that the
  // command runs on and that its error survives the reload.
  host_.action = [&] { rewrite_with_size(2); };
  language_->FindObject("Text")->RunText("Act\n?");
  EXPECT_FALSE(unloaded);
  EXPECT_EQ(TakeError().line, 2) << "the error outlasts the constructors that ran since";
  EXPECT_EQ(language_->Integer("Text", "Size"), 2);
  EXPECT_EQ(ObjectNames(), "Text Text# ");
}

// The first error is the failed load itself; the second says that the system object Text is now
// missing, since no other file provides it.
TEST_F(Modules, AFileThatNoLongerLoadsOnceRewrittenIsReported) {
  Load("base.qvo", kBase);
  Load("other.qvo", "@object Other");
  EXPECT_TRUE(language_->RewriteFile(
      folder_.Path("base.qvo"), [&](const auto&) { return !Make("base.qvo", "@object Text\n@object Text").empty(); }));
  const std::vector<ScriptError> errors = std::exchange(host_.errors, {});
  ASSERT_EQ(errors.size(), 2U);
  EXPECT_EQ(errors[0].code, ErrorCode::CannotLoadObject);
  EXPECT_EQ(errors[1].name, "Text");
  EXPECT_EQ(ObjectNames(), "Other ");
}

// Without them, the commands of the menus do nothing.
TEST_F(Modules, ARewriteThatLeavesOutSystemObjectsNamesThemOnce) {
  // Only objects lost by a rewrite are named. The first one loses File and Tree, while the nine
  // named before are not repeated. The second brings Tree back and loses nothing new, and the
  // third loses Text.
  const auto rewrite = [&](const char* source) {
    EXPECT_TRUE(language_->RewriteFile(folder_.Path("base.qvo"),
                                       [&](const auto&) { return !Make("base.qvo", source).empty(); }));
  };
  Load("base.qvo", "@object Text\n@object Tree\n@object File\n");
  language_->ReportMissingSystemObjects();
  EXPECT_EQ(TakeError().name, "Application, MainMenu, Page, ToolBar, StatusBar, Print, PopupMenu, Block, Color");
  rewrite("@object Text\n@object Renamed\n@object Files\n");
  const ScriptError error = TakeError();
  EXPECT_EQ(error.code, ErrorCode::UndefinedObject);
  EXPECT_EQ(error.name, "File, Tree");
  rewrite("@object Text\n@object Tree\n");
  EXPECT_TRUE(host_.errors.empty());
  rewrite("@object Tree\n");
  EXPECT_EQ(TakeError().name, "Text");
}

}  // namespace
