// Two devices sharing one cloud: progress made on the first reaches the cloud once the player signs in
// there, and a fresh second device that signs in holds it. Each device is a data folder of its own whose
// settings name the same cloud folder.
#include "ShooterBinary.h"

#include <fstream>

namespace {

using apptest::GameRun;
using apptest::Joined;
using apptest::Shooter;
using apptest::ShooterRun;
using apptest::TempFolder;

void WriteSettings(const GameRun& device, const std::filesystem::path& cloud, bool signIn) {
    std::ofstream(device.PlayerDir() / "settings.json")
        << "{\"cloudDir\": \"" << cloud.string() << "\", \"cloudSignInAtStart\": " << (signIn ? "true" : "false") << "}";
}

int Stored(const GameRun& device, const char* key) {
    eng::PreferenceStore store;
    EXPECT_TRUE(store.Open(device.ProfilePath().string()));
    return store.GetInt(key, -1);
}

// Five seconds from the start scene, nobody playing.
game::GameOptions StartOnly(const GameRun& device) {
    game::GameOptions options = device.Options();
    options.scene = "Splash";
    options.frames = 300;
    return options;
}

TEST(SharedCloud, AFreshDeviceSigningInGetsTheProgressOfTheFirst) {
    TempFolder cloud;
    GameRun first, second;
    // Two levels on the first device, not signed in yet.
    WriteSettings(first, cloud.path, false);
    const ShooterRun played = Shooter(first, "--last-level 1 --frames 20000");
    ASSERT_EQ(played.exitCode, 0) << Joined(played.lines);
    const int unlocked = Stored(first, "normal_level_unlocked");
    const int gold = Stored(first, "gold");
    ASSERT_GE(unlocked, 2) << Joined(played.lines);

    // The player signs in there: the device's progress goes up to the empty cloud. (These starts are
    // not played, so nothing earned on the menu muddles the figures.)
    WriteSettings(first, cloud.path, true);
    first.Run(StartOnly(first));
    ASSERT_EQ(first.exitCode, 0);
    EXPECT_EQ(first.store.GetInt("gold"), gold) << "the device with more progress keeps it";

    // A fresh device signs in and holds it.
    WriteSettings(second, cloud.path, true);
    second.Run(StartOnly(second));
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.store.GetInt("normal_level_unlocked"), unlocked);
    EXPECT_EQ(second.store.GetInt("gold"), gold);
}

} // namespace
