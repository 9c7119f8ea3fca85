// Sign-in and the cloud copy of the profile, on the stand-in services with a cloud folder of the test's.
#include <gtest/gtest.h>

#include <fstream>

#include "../ServicesFixture.h"
#include "core/data/AssetsManager.h"
#include "engine/sdk/CloudSaveStandIn.h"
#include "engine/sdk/CloudServices.h"
#include "services/cloud/CloudImage.h"
#include "services/cloud/CloudSaveManager.h"

namespace services_test {
namespace {

using eng::sdk::CloudSaveStandIn;
using game::CloudSaveManager;

// Progress a device holds: the unlocked normal level, gold and one owned hero beyond the first.
struct Progress {
    int level = 0;
    int gold = 0;
    int stars = 0; // on the first level of map 0
};

class CloudDevice {
public:
    // Devices given the same folder share one cloud copy, while each has its own world. That is
    // how a test saves on one device and restores on another.
    explicit CloudDevice(const fs::path& cloudDir) {
        game::AssetsManager::Instance();
        standIn = eng::sdk::CloudServices::Of(*world.engine).standIn();
        standIn->settings().cloudDir = cloudDir.string();
    }
    // Writes straight into the local profile without telling the manager, so it belongs before
    // Start and SignIn.
    void Set(const Progress& p) {
        Config::LEVEL_NORMAL_UNLOCKED = p.level;
        Config::GOLD = p.gold;
        Config::SetMapStar(0, 0, {p.stars, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    }
    // Kept apart from the constructor because the profile, the failures to simulate and a kept
    // session file all have to be in place before the manager wakes.
    CloudSaveManager& Start() {
        manager = world.engine->CreateGameObject("CloudSaveManager")->AddComponent<CloudSaveManager>();
        world.Frames(3);
        return *manager;
    }
    // Needs Start first, since the manager is null until then. The frames let both the sign-in and
    // the first exchange with the cloud finish. The callback reports the sign-in alone: it also
    // comes when reading the cloud copy fails.
    void SignIn() {
        bool called = false;
        manager->PlatformSignin([&called] { called = true; });
        world.Frames(8);
        EXPECT_TRUE(called);
    }
    bool LogHas(const std::string& part) const { return world.Logged(part) > 0; }

    // Declared first and therefore destroyed last. The two pointers below own nothing; the objects
    // they name are reached through this world's engine.
    ServicesWorld world;
    CloudSaveStandIn* standIn = nullptr;
    CloudSaveManager* manager = nullptr;
};

class CloudSaveTest : public ::testing::Test {
protected:
    void TearDown() override {
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not turn into a test failure.
        std::error_code ec;
        fs::remove_all(cloudDir, ec);
    }
    // Saves `p` to the cloud from a device that signs in with it.
    void SeedCloud(const Progress& p) {
        std::error_code ec;
        // Without this, an earlier case could win over the new seed: with level 14 still in the
        // cloud, seeding level 3 would restore 14 instead of saving 3.
        fs::remove(cloudDir / CloudSaveStandIn::kCloudFile, ec);
        // Lives only for this function, so its world is gone before the test builds the device it
        // examines.
        CloudDevice first(cloudDir);
        first.Set(p);
        first.Start();
        first.SignIn();
        // The mark is cleared once the device has synced, so this confirms the seed was exchanged
        // with the cloud. A failure leaves only this helper, not the calling test.
        ASSERT_FALSE(Config::FRESH.Get());
    }
    eng::sdk::CloudRecord CloudFile() const {
        std::ifstream in(cloudDir / CloudSaveStandIn::kCloudFile);
        // A missing file reads as an empty record, so a test can ask for "no cloud copy" with
        // empty().
        if (!in) return {};
        return nlohmann::json::parse(in).get<eng::sdk::CloudRecord>();
    }
    void WriteCloud(const eng::sdk::CloudRecord& record) const {
        std::ofstream(cloudDir / CloudSaveStandIn::kCloudFile) << nlohmann::json(record).dump();
    }

    // A new fixture is built for each test, so this runs once per test, and the devices within
    // that test share the folder.
    fs::path cloudDir = MakeTempDir("cloud-test");
};

TEST_F(CloudSaveTest, FirstSignInWithoutCloudCopySavesTheTenKeys) {
    CloudDevice device(cloudDir);
    device.Set({12, 300, 3});
    // Gives the second hero an owner, so that the record holds an owned hero to compare with one
    // that is not owned.
    Config::BuyCharacter(1);
    device.Start();
    device.SignIn();
    const eng::sdk::CloudRecord record = CloudFile();
    for (const char* key : {"Gold", "Gem", "UnlockedLevelNormal", "UnlockedLevelHard", "UnlockedLevelHell",
                            "Characters", "NormalLevels", "HardLevels", "HellLevels", "DataTime"})
        EXPECT_TRUE(record.count(key)) << key;
    // The record stores its values as text: numbers as digits and lists as JSON text, which is why
    // the lists below are parsed once more.
    EXPECT_EQ(record.at("Gold"), "300");
    EXPECT_EQ(record.at("HardLevels"), "[]");
    EXPECT_EQ(nlohmann::json::parse(record.at("NormalLevels")).size(), 2u); // maps 0 and 1 at level 12
    const nlohmann::json heroes = nlohmann::json::parse(record.at("Characters"));
    ASSERT_GE(heroes.size(), 2u);
    EXPECT_TRUE(heroes[1].contains("upgrades"));
    EXPECT_FALSE(heroes[2].contains("upgrades")) << "a hero not owned carries no upgrade array";
    EXPECT_FALSE(Config::FRESH.Get());
    EXPECT_TRUE(device.LogHas("Player Data Saved"));
}

// Whichever side holds more progress wins, whether or not the device is fresh.
TEST_F(CloudSaveTest, TheCopyWithMoreProgressWins) {
    struct Case {
        const char* name;
        Progress cloud, local;
        bool fresh;
        int expectLevel, expectGold;
        bool cloudReplaced;
    };
    // Gold never decides. A cloud copy at level 3 with 900 gold loses to a device at level 8 with
    // 50. On equal levels the stars decide, so 3 beats 1 at level 5, and a full tie goes to the
    // cloud.
    const Case cases[] = {
        {"fresh device restores", {14, 900, 3}, {0, 0, 0}, true, 14, 900, false},
        {"fresh device with more progress keeps it", {3, 900, 1}, {8, 50, 2}, true, 8, 50, true},
        {"tie on a fresh device takes the cloud", {5, 100, 2}, {5, 100, 2}, true, 5, 100, false},
        {"more stars win on the same level", {5, 100, 1}, {5, 10, 3}, true, 5, 10, true},
        {"synced device pushes its progress", {4, 900, 1}, {9, 10, 1}, false, 9, 10, true},
        {"synced device behind the cloud restores", {20, 900, 1}, {9, 10, 1}, false, 20, 900, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedCloud(c.cloud);
        CloudDevice device(cloudDir);
        device.Set(c.local);
        // Set explicitly because the mark must not change the outcome: the side further ahead wins
        // with it and without it.
        Config::FRESH = c.fresh;
        device.Start();
        device.SignIn();
        EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED.Get(), c.expectLevel);
        EXPECT_EQ(Config::GOLD.Get(), c.expectGold);
        EXPECT_FALSE(Config::FRESH.Get());
        // The gold amount shows whose copy the cloud now holds: after level 8 with 50 gold beats
        // level 3 with 900, it has to read "50".
        EXPECT_EQ(CloudFile().at("Gold"), std::to_string(c.cloudReplaced ? c.local.gold : c.cloud.gold));
    }
}

TEST_F(CloudSaveTest, FailedFirstReadKeepsTheFreshMark) {
    SeedCloud({14, 900, 3});
    CloudDevice device(cloudDir);
    // Only the read fails while the sign-in succeeds, so SignIn still gets its callback.
    device.standIn->settings().load.fail = true;
    device.Start();
    device.SignIn();
    // A failed read does not mean that there is no cloud copy. Treating it as such would save the
    // device's empty profile over the 900 gold.
    EXPECT_TRUE(Config::FRESH.Get());
    EXPECT_EQ(CloudFile().at("Gold"), "900") << "the cloud copy is untouched";
    // The next sign-in, once the read works, restores the cloud copy.
    device.standIn->settings().load.fail = false;
    // The same manager signs in again without a restart, so the earlier failure must leave no
    // state behind that blocks the read.
    device.SignIn();
    EXPECT_EQ(Config::GOLD.Get(), 900);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED.Get(), 14);
    EXPECT_FALSE(Config::FRESH.Get());
}

TEST_F(CloudSaveTest, DamagedCloudRecordIsNotApplied) {
    struct Case {
        const char* name;
        const char* key;
        const char* value; // nullptr: the key is removed
        bool applied;
    };
    // The value that closes the wrapper is not valid JSON alone, but pasted as text into {"w":[
    // ... ]} it would read as two proper arrays, so each value has to hold up by itself. DataTime
    // is the one key here whose absence does not reject the record.
    const Case cases[] = {
        {"missing key", "HellLevels", nullptr, false},
        {"integer that does not parse", "Gold", "\"lots\"", false},
        {"array that is not JSON", "Characters", "[{\"ID\":0,", false},
        {"array that closes the wrapper", "NormalLevels", "[]], \"x\": [", false},
        {"record of the wrong type", "NormalLevels", "[{\"map\":\"zero\"}]", false},
        {"missing DataTime only", "DataTime", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeedCloud({14, 900, 3});
        // Starts from a proper record and changes one key, so a rejection can only come from that
        // key.
        eng::sdk::CloudRecord record = CloudFile();
        if (c.value) record[c.key] = c.value;
        else record.erase(c.key);
        WriteCloud(record);
        CloudDevice device(cloudDir);
        device.Start();
        device.SignIn();
        // Gold is intact in most of these records and still must not arrive when another key is
        // damaged: the record is applied whole or not at all.
        EXPECT_EQ(Config::GOLD.Get() == 900, c.applied);
        EXPECT_EQ(Config::FRESH.Get(), !c.applied) << "a fresh device that could not restore stays fresh";
        // Compares the file with what was written, reading a missing Gold as empty text on both
        // sides.
        EXPECT_EQ(CloudFile().count("Gold") ? CloudFile().at("Gold") : "",
                  record.count("Gold") ? record.at("Gold") : "")
            << "a fresh device never writes over a damaged cloud copy";
    }
}

TEST_F(CloudSaveTest, FailedSignInChangesNothing) {
    // The sign-in can stop at two points, on the platform or at the backend behind it, and both
    // have to leave the profile and the cloud alone.
    for (bool failBackend : {false, true}) {
        SCOPED_TRACE(failBackend ? "backend fails" : "platform cancels");
        CloudDevice device(cloudDir);
        device.Set({6, 70, 1});
        if (failBackend) device.standIn->settings().signIn.fail = true;
        else device.standIn->settings().platformCancels = true;
        device.Start();
        bool called = false;
        // Called directly instead of through SignIn, because that helper expects the callback,
        // which must not come here.
        device.manager->PlatformSignin([&called] { called = true; });
        device.world.Frames(8);
        EXPECT_FALSE(called);
        EXPECT_TRUE(Config::FRESH.Get());
        EXPECT_TRUE(CloudFile().empty());
    }
}

TEST_F(CloudSaveTest, KeptSessionSignsInAtStartAndSaves) {
    SeedCloud({14, 900, 3});
    CloudDevice device(cloudDir);
    // The session file lies in the device's own folder, not in the cloud folder, and has to exist
    // before Start for the manager to find it.
    std::ofstream(device.world.root / CloudSaveStandIn::kSessionFile) << "session\n";
    device.Set({20, 5, 3});
    Config::FRESH = false;
    device.Start();
    device.world.Frames(8);
    EXPECT_TRUE(device.manager->IsSignedIn());
    // Level 20 on the device beats the 14 in the cloud, so the saved copy changes without any call
    // to PlatformSignin.
    EXPECT_EQ(CloudFile().at("UnlockedLevelNormal"), "20");
}

TEST_F(CloudSaveTest, NoLogLineHoldsTheTokenOrProfileValues) {
    // An unusual gold amount, so that finding its digits in a log line can hardly be chance.
    SeedCloud({14, 98765, 3});
    CloudDevice device(cloudDir);
    device.Start();
    device.SignIn();
    // One more read on request, so that the lines logged by this path are searched as well.
    device.manager->ReadPlayerData();
    device.world.Frames(4);
    // The value has to have passed through the restore; otherwise its absence from the log would
    // prove nothing.
    ASSERT_EQ(Config::GOLD.Get(), 98765);
    // The log is guarded by this mutex, so it is held for the whole walk over the lines.
    std::lock_guard lock(device.world.logMutex);
    for (const std::string& line : device.world.log) {
        EXPECT_EQ(line.find("id-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("98765"), std::string::npos) << line;
    }
}

TEST_F(CloudSaveTest, LogoutWipesTheProfileAndTheSession) {
    CloudDevice device(cloudDir);
    device.Set({9, 444, 2});
    device.Start();
    device.SignIn();
    ASSERT_FALSE(Config::FRESH.Get());
    device.manager->Logout();
    EXPECT_FALSE(device.manager->IsSignedIn());
    EXPECT_EQ(Config::GOLD.Get() == 444, false);
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED.Get(), 0);
    EXPECT_TRUE(Config::FRESH.Get());
    EXPECT_FALSE(fs::exists(device.world.root / CloudSaveStandIn::kSessionFile));
    // Logging out must not sync the wiped profile, or the empty progress would replace the saved
    // one.
    EXPECT_EQ(CloudFile().at("Gold"), "444") << "the cloud copy stays for the next sign-in";
}

} // namespace
} // namespace services_test
