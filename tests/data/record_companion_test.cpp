// Companion, persona and story records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GirlFriend.h"
#include "data/PersonalityGF.h"
#include "data/StoryGF.h"
#include "engine/io/Json.h"

namespace {

using ZEV::GirlFriend;

// The slot count is the largest of the stored number, the number of pictures and 2. Five pictures
// with 3 stored read as 5, one picture with 4 stored reads as 4, and an empty record reads as 2.
TEST(CompanionRecord, GallerySlots) {
  struct Case {
    int pictures;
    int stored;
    int reads;
    int storedAfter;
  };
  for (auto c : {Case{0, 0, 2, 2}, Case{5, 3, 5, 5}, Case{1, 4, 4, 4}, Case{2, 1, 2, 2}}) {
    GirlFriend gf;
    for (int i = 0; i < c.pictures; ++i) gf.listImageUrl.push_back("u" + std::to_string(i));
    gf.SetSlotGallery(c.stored);
    EXPECT_EQ(gf.GetSlotGallery(), c.reads);
    auto j = engine::Json::ToNode(gf);
    // The JSON key holds the computed count, not the number that was set: 3 stored with five
    // pictures is written as 5. The backing field has no key of its own.
    EXPECT_EQ(j["SlotGallery"], c.storedAfter);
    EXPECT_FALSE(j.contains("m_slotGallery"));
  }
}

TEST(CompanionRecord, PictureListEdits) {
  GirlFriend gf;
  gf.listImageUrl = {"A", "B", "C"};
  gf.avatar = "A";
  // B is already in the list, so adding it again leaves three entries.
  gf.AddNewImageUrl("B");
  EXPECT_EQ(gf.listImageUrl.size(), 3u);
  gf.RemoveImageUrl("A");
  EXPECT_EQ(gf.listImageUrl, (std::vector<std::string>{"B", "C"}));
  // Removing the avatar's picture makes the first remaining picture the avatar. Removing C below
  // leaves the avatar alone, since it is B.
  EXPECT_EQ(gf.avatar, "B");
  gf.RemoveImageUrl("C");
  EXPECT_EQ(gf.avatar, "B");
  gf.RemoveImageUrl("B");  // the last picture, and the avatar: no picture remains
  EXPECT_TRUE(gf.listImageUrl.empty());
  EXPECT_EQ(gf.avatar, "");
  EXPECT_EQ(gf.AvatarIndex(), -1);

  GirlFriend r;
  r.listImageUrl = {"A", "B"};
  r.avatar = "B";
  r.ReplaceImageUrl("B", "D");
  EXPECT_EQ(r.listImageUrl, (std::vector<std::string>{"A", "D"}));
  EXPECT_EQ(r.avatar, "D");
  // X is not in the list, so E is appended instead of replacing something: the list grows from two
  // entries to three.
  r.ReplaceImageUrl("X", "E");
  EXPECT_EQ(r.listImageUrl.back(), "E");
  EXPECT_EQ(r.IndexOfImageUrl("E"), 2);
  EXPECT_EQ(r.CountImages(), 3);
}

TEST(CompanionRecord, OldPictureObjectsMoveToUrls) {
  GirlFriend gf;
  // A blank avatar counts as none, so the migration below picks the first picture, p0.
  gf.avatar = " ";
  for (int i = 0; i < 3; ++i) {
    ZEV::ImageDataResponse image;
    image.imageUrl = "p" + std::to_string(i);
    // Dereferencing listImages relies on a fresh record starting with an empty list and not with
    // no value.
    gf.listImages->push_back(image);
  }
  gf.avatarData = std::make_shared<ZEV::ImageDataResponse>();
  gf.RefactorDataV1();
  EXPECT_EQ(gf.listImageUrl, (std::vector<std::string>{"p0", "p1", "p2"}));
  EXPECT_EQ(gf.avatar, "p0");
  EXPECT_FALSE(gf.listImages.has_value());
  EXPECT_EQ(gf.avatarData, nullptr);
  gf.listImageUrl.push_back("new");
  // With listImages already cleared, a second run adds nothing and keeps the later picture: three
  // moved plus one new make four.
  gf.RefactorDataV1();
  EXPECT_EQ(gf.listImageUrl.size(), 4u);
  auto j = engine::Json::ToNode(gf);
  EXPECT_TRUE(j["listImages"].is_null());
  EXPECT_TRUE(j["avatarData"].is_null());
}

TEST(CompanionRecord, ReadOnlyKeysIgnoredAndDefaults) {
  // AvatarIndex and CountImages are computed, so the values in the text have no effect: the null
  // list reads as empty and the count is 0, not 9. SlotGallery is taken from the text.
  auto r = engine::Json::FromJson<GirlFriend>(R"({"id":3,"SlotGallery":6,"AvatarIndex":4,"CountImages":9,"listImageUrl":null})");
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.value->id, 3);
  EXPECT_EQ(r.value->GetSlotGallery(), 6);
  EXPECT_EQ(r.value->CountImages(), 0);
  EXPECT_EQ(r.value->personaKey, -1);
  EXPECT_EQ(r.value->lastChatId, -1);
}

TEST(PersonaRecord, TagsSplitAtCommaAndSpace) {
  struct Case {
    const char* tag;
    size_t count;
  };
  // The separator is the comma and space together. "kind,shy" therefore stays one tag, and "a, "
  // gives two, the second one empty. An empty string gives none.
  for (auto c : {Case{"kind, shy, funny", 3}, Case{"kind,shy", 1}, Case{"", 0}, Case{"a, ", 2}}) {
    ZEV::PersonalityGF p;
    p.tag = c.tag;
    EXPECT_EQ(p.listTag().size(), c.count) << c.tag;
  }
  ZEV::PersonalityGF p;
  p.tag = "kind, shy";
  // The first call splits the tag and keeps the list. After tag changes, the same list with its
  // two entries comes back, so code that edits tag must not expect listTag() to follow.
  const auto* first = &p.listTag();
  p.tag = "changed";
  EXPECT_EQ(&p.listTag(), first);
  EXPECT_EQ(p.listTag().size(), 2u);
  EXPECT_FALSE(engine::Json::ToNode(p).contains("texture"));
}

TEST(StoryRecord, CloneAndNames) {
  ZEV::StoryGF s;
  s.id = 4;
  s.introduce = "{girl_name} greets {user_name}. {girl_name} smiles.";
  s.lastOptionId = 7;
  auto c = s.Clone();
  EXPECT_EQ(c.lastOptionId, 7);
  // The clone has its own lastOptionId: setting it to 9 leaves the source at 7.
  c.lastOptionId = 9;
  EXPECT_EQ(s.lastOptionId, 7);
  EXPECT_EQ(s.IntroduceWithName("Mia"), "Mia greets Mia. Mia smiles.");
  EXPECT_EQ(ZEV::StoryGF().lastOptionId, -1);
}

}  // namespace
