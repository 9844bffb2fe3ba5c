#include "ServerFixture.h"

#include "server/Catalog.h"
#include "server/PictureMaker.h"
#include "server/PngWriter.h"


namespace sorrel::server::test {
namespace {

class PictureTest : public ServerFixture {
protected:
    std::string PathOf(const std::string& url) { return url.substr(server->BaseUrl().size()); }

    std::vector<std::string> Generate(const User& user, int size, const std::string& seed = "")
    {
        const Answer answer = Post("/api/girlfriend/generate-image", PictureBody(size, seed), user.token);
        EXPECT_EQ(answer.status, 200) << answer.body;
        std::vector<std::string> paths;
        for (const auto& image : answer.Data()["images"]) {
            paths.push_back(PathOf(image["imageUrl"]));
        }
        return paths;
    }
};

uint32_t ReadU32(const std::string& data, size_t at)
{
    return (static_cast<uint32_t>(static_cast<unsigned char>(data[at])) << 24) |
           (static_cast<uint32_t>(static_cast<unsigned char>(data[at + 1])) << 16) |
           (static_cast<uint32_t>(static_cast<unsigned char>(data[at + 2])) << 8) |
           static_cast<uint32_t>(static_cast<unsigned char>(data[at + 3]));
}

// Signature, then IHDR as the first chunk with its size, and IEND last.
void ExpectPng(const std::string& data, uint32_t width, uint32_t height)
{
    ASSERT_GT(data.size(), 33u + 12u);
    EXPECT_TRUE(PngWriter::HasSignature(data));
    EXPECT_EQ(ReadU32(data, 8), 13u);
    EXPECT_EQ(data.substr(12, 4), "IHDR");
    if (width != 0) {
        EXPECT_EQ(ReadU32(data, 16), width);
        EXPECT_EQ(ReadU32(data, 20), height);
    }
    EXPECT_EQ(data[24], 8);
    EXPECT_EQ(data.substr(data.size() - 8, 4), "IEND");
}

TEST_F(PictureTest, GeneratedPicturesArePngsLargerThanAPlaceholder)
{
    const User user = Login();
    const auto paths = Generate(user, 2);
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_NE(paths[0], paths[1]);
    for (const std::string& path : paths) {
        const Answer picture = Get(path);
        ASSERT_EQ(picture.status, 200) << path;
        EXPECT_EQ(picture.contentType, "image/png");
        EXPECT_GT(picture.body.size(), 9999u);
        ExpectPng(picture.body, PictureMaker::CARD_WIDTH, PictureMaker::CARD_HEIGHT);
    }
}

TEST_F(PictureTest, PicturesFollowPromptStyleAndSeed)
{
    const auto& style = Catalog::Get().FindStyle("anime");
    const std::string a = PictureMaker::Card("a girl", style.palette, "42");
    EXPECT_EQ(a, PictureMaker::Card("a girl", style.palette, "42"));
    EXPECT_NE(a, PictureMaker::Card("a girl", style.palette, "43"));
    EXPECT_NE(a, PictureMaker::Card("a boy", style.palette, "42"));
    EXPECT_NE(a, PictureMaker::Card("a girl", Catalog::Get().FindStyle("cyberpunk").palette, "42"));
}

TEST_F(PictureTest, RegenerationForACompanionKeepsHerSeedAsStem)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    const Answer answer = Post("/api/girlfriend/" + std::to_string(bot) + "/generate-image", PictureBody(1, "1234"), user.token);
    ASSERT_EQ(answer.status, 200);
    EXPECT_EQ(answer.Data()["images"][0]["seed"].get<std::string>().rfind("1234.", 0), 0u);
    EXPECT_EQ(Post("/api/girlfriend/999/generate-image", PictureBody(1), user.token).status, 404);
    EXPECT_EQ(Post("/api/girlfriend/abc/generate-image", PictureBody(1), user.token).status, 400);
}

TEST_F(PictureTest, RandomPickDrawsFromHerOwnPicturesAndTheSharedSeedsOnly)
{
    const User user = Login();
    const User other = Login("install-2");
    const auto mine = Generate(user, 2);
    const auto theirs = Generate(other, 4);
    const auto pick = [&] {
        return Post("/api/image/random-pick", nlohmann::json{{"style", "anime"}, {"prompt", "x"}, {"size", 4}}, user.token);
    };
    const Answer first = pick();
    ASSERT_EQ(first.status, 200) << first.body;
    const auto countPictures = [&] {
        int64_t count = 0;
        for (int i = 0; i < 30; ++i) {
            const Answer answer = pick();
            for (const auto& image : answer.Data()["images"]) {
                const std::string path = PathOf(image["imageUrl"]);
                EXPECT_EQ(image["source"], "SERVER_SEARCH");
                EXPECT_EQ(std::find(theirs.begin(), theirs.end(), path), theirs.end()) << "another player's picture";
                const bool isMine = std::find(mine.begin(), mine.end(), path) != mine.end();
                const bool isSeed = image["seed"].get<std::string>().rfind("anime.seed", 0) == 0;
                EXPECT_TRUE(isMine || isSeed) << path;
                count = std::max<int64_t>(count, image["id"].get<int64_t>());
            }
        }
        return count;
    };
    // The seed set is drawn once; searching again stores nothing new.
    const int64_t newest = countPictures();
    EXPECT_EQ(countPictures(), newest);
    EXPECT_EQ(first.Data()["images"].size(), 4u);
    EXPECT_EQ(Post("/api/image/random-pick", nlohmann::json{{"style", "no-such-style"}, {"size", 1}}, user.token).status, 400);
}

TEST_F(PictureTest, SavedPicturesJoinTheCompanion)
{
    const User user = Login();
    const int64_t bot = CreateCompanion(user);
    const std::string path = "/api/girlfriend/" + std::to_string(bot) + "/save-image";
    EXPECT_EQ(Post(path, nlohmann::json{{"imageId", 3}, {"seed", "9"}, {"imageUrl", "http://h/a.png"}, {"prompt", "p"}}, user.token).status, 200);
    EXPECT_EQ(Post(path, nlohmann::json{{"imageId", 3}, {"seed", "9"}, {"imageUrl", ""}, {"prompt", "p"}}, user.token).status, 400);
    EXPECT_EQ(Post("/api/girlfriend/4242/save-image", nlohmann::json{{"imageId", 3}, {"imageUrl", "u"}}, user.token).status, 404);
}

TEST_F(PictureTest, PromptFilterRemovesBannedWords)
{
    const User user = Login();
    const Answer answer = Post("/api/girlfriend/filter-prompt", nlohmann::json{{"prompt", "a NUDE girl, naked in blood"}}, user.token);
    EXPECT_EQ(answer.Data(), "a girl, in");
}

TEST_F(PictureTest, PictureFailsNTimesThenSucceeds)
{
    const User user = Login();
    const std::string path = Generate(user, 1).at(0);
    server->Control().FailPicture(path, 2, 503);
    EXPECT_EQ(Get(path).status, 503);
    EXPECT_EQ(Get(path + "?reload=1").status, 503);
    const Answer third = Get(path + "?reload=2");
    EXPECT_EQ(third.status, 200);
    EXPECT_GT(third.body.size(), 9999u);
    // "" fails any picture.
    server->Control().FailPicture("", 1);
    EXPECT_EQ(Get(path).status, 500);
    EXPECT_EQ(Get(path).status, 200);
}

TEST_F(PictureTest, ServesPicturesOfExactSizes)
{
    for (const size_t bytes : {size_t{9999}, size_t{10000}}) {
        const std::string path = server->Control().AddPictureOfSize(bytes);
        const Answer picture = Get(path);
        ASSERT_EQ(picture.status, 200);
        EXPECT_EQ(picture.body.size(), bytes);
        ExpectPng(picture.body, 0, 0);
    }
    const User user = Login();
    server->Control().SetGeneratedPictureSize(9999);
    EXPECT_EQ(Get(Generate(user, 1).at(0)).body.size(), 9999u);
    server->Control().SetGeneratedPictureSize(std::nullopt);
    EXPECT_GT(Get(Generate(user, 1).at(0)).body.size(), 10000u);
}

TEST_F(PictureTest, PersonaStyleAndArtPicturesAreServed)
{
    const User user = Login();
    const Answer personas = Get("/api/persona", user.token);
    for (const auto& persona : personas.Data()) {
        const Answer icon = Get(PathOf(persona["imageUrl"]));
        EXPECT_EQ(icon.status, 200);
        ExpectPng(icon.body, 128, 128);
    }
    const Answer styles = Get("/api/system/girlfriend-style", user.token);
    EXPECT_EQ(Get(PathOf(styles.Data()["rows"][0]["description"])).status, 200);
    const Answer art = Post("/api/v1/artwork/list", nlohmann::json{{"keyword", "girl"}, {"page_size", 2}}, "");
    const Answer artPicture = Get(PathOf(art.Data()["items"][0]["banner"]["url"]));
    EXPECT_EQ(artPicture.status, 200);
    EXPECT_GT(artPicture.body.size(), 9999u);
    EXPECT_EQ(Get("/static/images/missing.png").status, 404);
    EXPECT_EQ(Get("/static/persona/77.png").status, 404);
}

// A prompt is measured in characters: 1,000 of them in a four-byte script pass, one more does not.
TEST_F(PictureTest, PromptRoutesCountCodePointsNotBytes)
{
    const User user = Login();
    std::string wide;
    for (int i = 0; i < 1000; ++i) {
        wide += "\xF0\x9F\x8C\xB8"; // a blossom, 4 bytes
    }
    struct Case {
        std::string path;
        std::string key;
    };
    for (const Case& c : {Case{"/api/girlfriend/generate-image", "prompt"}, Case{"/api/image/random-pick", "prompt"},
                          Case{"/api/girlfriend/filter-prompt", "prompt"}}) {
        nlohmann::json body = PictureBody(1);
        body[c.key] = wide;
        EXPECT_EQ(Post(c.path, body, user.token).status, 200) << c.path;
        body[c.key] = wide + "a";
        EXPECT_EQ(Post(c.path, body, user.token).status, 400) << c.path;
    }
    EXPECT_EQ(Post("/api/v1/artwork/list", nlohmann::json{{"keyword", wide}, {"page_size", 1}}, "").status, 200);
    EXPECT_EQ(Post("/api/v1/artwork/list", nlohmann::json{{"keyword", wide + "a"}, {"page_size", 1}}, "").status, 400);
}

} // namespace
} // namespace sorrel::server::test
