/*
 * Checks where a setting is read from and written to: a data member of the object, the options key
 * in the host, or the first-start value. Data members come first, from the most derived object
 * down, then the key. The tests change the maps of CMemoryHost directly to play a user or another
 * program, and replace the runtime to see what a restart does.
 */
#include "tests/language/language_fixture.h"
#include "tests/support/assertion_catcher.h"

namespace {

class Settings : public CLanguageTest {
 protected:
  Settings() {
    Load("base.qvo", R"(
      @object Text
      @constructor
        Member = 1
      @object Block
      @constructor
      @object Tree
      @object Type Demo
      @constructor
    )");
  }

  // Indexing creates an empty key if there is none, so a lookup through this is not proof that the
  // runtime made it.
  CMemoryHost::Options& TextKey() { return host_.keys[SystemObjectId::Text]; }
};

TEST_F(Settings, OnlyANewKeyGetsTheFirstStartValues) {
  EXPECT_EQ(host_.keys.size(), 9U);
  EXPECT_EQ(host_.keys[SystemObjectId::Application]["Left"], "0.006250");
  EXPECT_EQ(host_.keys[SystemObjectId::File]["PathForOpenFile"], "C:\\Quillvane\\");
  EXPECT_EQ(TextKey()["MacroTextColor"], "16777215.000000");
  // The key still exists at the next start, so the option that was removed from it must not be
  // filled in again.
  TextKey().erase("TabSize");
  language_.emplace(host_);
  EXPECT_FALSE(TextKey().contains("TabSize"));
}

TEST_F(Settings, TheKeyServesWhatNoConstructorDeclares) {
  EXPECT_EQ(language_->Value("Text", "TabSize", 2), 8);
  EXPECT_TRUE(language_->ValueIs("Text", "Caret", "HORIZONTAL"));
  EXPECT_EQ(language_->Number("Text", "Caret"), 0);
  // A value that nothing gives is taken from the last argument and also stored in the key, even
  // when it is an empty text.
  EXPECT_EQ(language_->Value("Text", "NewNumber", 3), 3);
  EXPECT_EQ(language_->Value("Text", "NewText", ""), "");
  language_->SetValue("Text", "TabSize", 4);
  EXPECT_EQ(TextKey()["NewNumber"], "3.000000");
  EXPECT_TRUE(TextKey().contains("NewText"));
  EXPECT_EQ(TextKey()["TabSize"], "4.000000");
}

TEST_F(Settings, TheMostDerivedDataMemberComesFirst) {
  Load("derived.qvo", "@object Text\n@constructor\n  TabSize = 3\n  Member = 2");
  // The value goes to the derived member and leaves the 8 in the key untouched, which is why 8
  // returns once the file is unloaded.
  language_->SetValue("Text", "TabSize", 5);
  EXPECT_EQ(language_->Integer("Text", "TabSize"), 5);
  EXPECT_EQ(language_->Integer("Text", "Member"), 2);
  Unload("derived.qvo");
  EXPECT_EQ(language_->Integer("Text", "TabSize"), 8);
  EXPECT_EQ(language_->Integer("Text", "Member"), 1);
}

TEST_F(Settings, ASnapshotCoversTheKeyAndTheWholeChain) {
  Load("derived.qvo", "@object Text\n@constructor: Derived = 1");
  // Insert lives in the key, Member in the base and Derived in the derived object. The round that
  // restores comes first, because the other one leaves all three at 0. The snapshot is deleted in
  // both.
  for (const bool restore : {true, false}) {
    const std::optional<int> snapshot = language_->BackupSettings("Text");
    ASSERT_TRUE(snapshot);
    for (const char* member : {"Insert", "Member", "Derived"}) language_->SetValue("Text", member, 0);
    EXPECT_TRUE(language_->RestoreSettings("Text", *snapshot, restore));
    for (const char* member : {"Insert", "Member", "Derived"}) {
      EXPECT_EQ(language_->Flag("Text", member), restore) << member;
    }
    EXPECT_TRUE(host_.snapshots.empty());
  }
}

// The new member is added after the data members were saved, so restoring them removes it again
// and the lookup finds no value.
TEST_F(Settings, ALanguageGainsAMemberThatItLacks) {
  CObject& demo = *language_->FindObject("Type Demo");
  demo.SaveDataMembers();
  language_->SetValue("Type Demo", "WordColor1", 255);
  EXPECT_EQ(language_->Integer("Type Demo", "WordColor1"), 255);
  demo.RestoreDataMembers(true);
  EXPECT_EQ(language_->LookupValue("Type Demo", "WordColor1", ValueType::Number, 1), CValue());
}

// Block has no options key, so a name that it does not declare has nowhere to go. The caller still
// gets its fallback, and the assertion is reported once.
TEST_F(Settings, AnObjectWithoutAKeyIsAProgrammingError) {
  const CAssertionCatcher catcher;
  EXPECT_EQ(language_->Value("Block", "Anything", 7), 7);
  ASSERT_EQ(catcher.count(), 1);
  EXPECT_EQ(catcher.reports()[0].circumstance, "Invalid object");
}

// The object files are the user's to edit, and another program may delete the keys.
TEST_F(Settings, ASettingThatNothingGivesTakesItsFirstStartValue) {
  host_.keys[SystemObjectId::Tree]["State"] = "Hided";
  host_.keys[SystemObjectId::Print].erase("TopMargin");
  // Without a fallback from the caller, an unknown setting reads as 0 or "" and is not stored in
  // the key.
  EXPECT_EQ(language_->Number("Text", "Missing"), 0);
  EXPECT_EQ(language_->Text("Text", "Missing"), "");
  EXPECT_FALSE(TextKey().contains("Missing"));
  EXPECT_TRUE(language_->ValueIs("Tree", "State", "Hided"));
  EXPECT_EQ(language_->Number("Print", "TopMargin"), 14);
  EXPECT_EQ(language_->Text("Type Demo", "Missing"), "");

  // Without the object files the key still serves the settings of Text. A language has no key, so
  // setting its colour here must merely do no harm.
  Unload("base.qvo");
  EXPECT_EQ(language_->Integer("Text", "TabSize"), 8);
  language_->SetValue("Text", "TabSize", 3);
  EXPECT_EQ(TextKey()["TabSize"], "3.000000");
  language_->SetValue("Type Demo", "WordColor1", 1);
  EXPECT_EQ(language_->Integer("Text", "Member"), 0);
}

TEST_F(Settings, ADataMemberOfTheOtherTypeIsConverted) {
  EXPECT_EQ(language_->Text("Text", "Member"), "1.000000");
  // The member takes on the type of the new value. Read as a number, the text gives its leading
  // digits, 2.
  language_->SetValue("Text", "Member", "2 lines");
  EXPECT_EQ(language_->Text("Text", "Member"), "2 lines");
  EXPECT_EQ(language_->Number("Text", "Member"), 2);
  EXPECT_FALSE(TextKey().contains("Member"));
}

// Erasing the maps makes the next opening report a new key, so the first-start values are written
// again: Font is back although only TabSize was set.
TEST_F(Settings, AKeyThatAnotherProgramDeletedIsMadeAgain) {
  for (const SystemObjectId object : {SystemObjectId::Application, SystemObjectId::Text}) {
    host_.keys.erase(object);
    host_.deleted.insert(object);
  }
  EXPECT_EQ(language_->Number("Application", "Left"), 0.00625F);
  language_->SetValue("Text", "TabSize", 4);
  EXPECT_EQ(TextKey()["TabSize"], "4.000000");
  EXPECT_EQ(TextKey()["Font"], "Courier 10 400");
}

}  // namespace
