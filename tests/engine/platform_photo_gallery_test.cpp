#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "engine/io/Files.h"
#include "engine/kernel/Dispatcher.h"
#include "engine/kernel/Log.h"
#include "engine/media/Texture.h"
#include "engine/platform/DesktopPhotoGallery.h"
#include "engine/platform/FakePhotoGallery.h"
#include "support/TempDataDir.h"

namespace {

// Drains the dispatcher until the predicate holds; the desktop album answers from its worker.
bool DrainUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 2000 && !done(); ++i) {
    engine::Dispatcher::Main().WaitForWork(5);
    engine::Dispatcher::Main().Drain();
  }
  return done();
}

struct Outcome {
  bool answered = false, saved = false;
  std::string where;
};

}  // namespace

TEST(PlatformPhotoGallery, StoredNamesFollowTheirExtension) {
  struct Case {
    const char* given;
    const char* stored;
    bool jpeg;
  };
  const Case cases[] = {
      {"a.jpg", "a.jpg", true},    {"a.JPEG", "a.JPEG", true}, {"a.png", "a.png", false},
      {"a", "a.png", false},       {"a.webp", "a.webp.png", false}, {"", ".png", false},
  };
  for (const Case& c : cases) {
    bool jpeg = !c.jpeg;
    EXPECT_EQ(engine::IPhotoGallery::FileNameFor(c.given, &jpeg), c.stored) << c.given;
    EXPECT_EQ(jpeg, c.jpeg) << c.given;
  }
  for (const char* bad : {"", ".", "..", "a/b", "..\\x", "a\nb"}) EXPECT_FALSE(engine::IPhotoGallery::IsBareName(bad)) << bad;
  EXPECT_TRUE(engine::IPhotoGallery::IsBareName("Sorrel GF"));
}

TEST(PlatformPhotoGallery, TheDesktopAlbumIsAFolderInTheDataFolder) {
  sorrel_test::TempDataDir dir("album");
  engine::Log::SetEcho(false);
  auto picture = engine::media::Texture::Solid(8, 6, engine::Color(0.2f, 0.6f, 0.4f));
  Outcome png, jpg, refused;
  {
    engine::DesktopPhotoGallery gallery;
    EXPECT_TRUE(gallery.IsWriteGranted());
    bool granted = false;
    gallery.RequestWritePermission([&](bool g) { granted = g; });
    EXPECT_FALSE(granted) << "answers come a frame later";
    gallery.SaveImageToAlbum(*picture, "Sorrel GF", "b", [&](bool ok, std::string where) {
      png = {true, ok, std::move(where)};
    });
    gallery.SaveImageToAlbum(*picture, "Sorrel GF", "c.jpg", [&](bool ok, std::string where) {
      jpg = {true, ok, std::move(where)};
    });
    gallery.SaveImageToAlbum(*picture, "..", "d.png", [&](bool ok, std::string where) {
      refused = {true, ok, std::move(where)};
    });
    ASSERT_TRUE(DrainUntil([&] { return png.answered && jpg.answered && refused.answered && granted; }));
  }
  const auto album = dir.Path() / "Pictures" / "Sorrel GF";
  EXPECT_TRUE(png.saved);
  EXPECT_EQ(png.where, (album / "b.png").string());
  auto pngBytes = engine::Files::ReadAll(album / "b.png");
  ASSERT_TRUE(pngBytes);
  EXPECT_EQ(pngBytes->substr(1, 3), "PNG");
  auto decoded = engine::media::Texture::Load((album / "b.png").string());
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->Width(), 8);

  EXPECT_TRUE(jpg.saved);
  auto jpgBytes = engine::Files::ReadAll(album / "c.jpg");
  ASSERT_TRUE(jpgBytes);
  EXPECT_EQ(static_cast<unsigned char>((*jpgBytes)[0]), 0xFF);
  EXPECT_EQ(static_cast<unsigned char>((*jpgBytes)[1]), 0xD8);

  EXPECT_FALSE(refused.saved);
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "d.png"));
  struct stat info {};
  ASSERT_EQ(::stat((album / "b.png").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Nothing but the two pictures: the atomic write leaves no temporary file behind.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(album)) files += entry.is_regular_file();
  EXPECT_EQ(files, 2);
  engine::Log::SetEcho(true);
}

TEST(PlatformPhotoGallery, TheFakeScriptsThePermissionAndRecordsWhatWasAsked) {
  engine::Dispatcher::Main().Drain();
  auto picture = engine::media::Texture::Solid(4, 4, engine::Color::White());
  struct Case {
    engine::FakePhotoGallery::Script script;
    bool before, afterRequest;
  };
  using S = engine::FakePhotoGallery::Script;
  const Case cases[] = {{S::Granted, true, true}, {S::GrantedOnRequest, false, true}, {S::Denied, false, false}};
  for (const Case& c : cases) {
    engine::FakePhotoGallery fake;
    fake.script = c.script;
    EXPECT_EQ(fake.IsWriteGranted(), c.before);
    int answers = 0;
    bool granted = !c.afterRequest;
    fake.RequestWritePermission([&](bool g) {
      granted = g;
      ++answers;
    });
    EXPECT_EQ(answers, 0);
    engine::Dispatcher::Main().Drain();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(granted, c.afterRequest);
    EXPECT_EQ(fake.requests, 1);
  }
  engine::FakePhotoGallery fake;
  bool saved = false;
  fake.SaveImageToAlbum(*picture, "Sorrel GF", "x.jpeg", [&](bool ok, std::string) { saved = ok; });
  fake.saveSucceeds = false;
  bool second = true;
  fake.SaveImageToAlbum(*picture, "Sorrel GF", "y", [&](bool ok, std::string) { second = ok; });
  fake.OpenAppSettings();
  engine::Dispatcher::Main().Drain();
  EXPECT_TRUE(saved);
  EXPECT_FALSE(second);
  ASSERT_EQ(fake.saves.size(), 2u);
  EXPECT_TRUE(fake.saves[0].isJpeg);
  EXPECT_EQ(fake.saves[1].fileName, "y.png");
  EXPECT_EQ(fake.settingsOpened, 1);
}
