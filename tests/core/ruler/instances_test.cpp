#include "core/ruler/instances.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace zentrel {
namespace {
namespace fs = std::filesystem;

TEST(InstancePaths, CounterTakesTheProgramsNameWithIniAndSettingsAreNumbered) {
    struct Case { const char* folder; const char* exe; const char* counter; };
    for (const Case& c : {Case{"/opt/z", "/opt/z/zentrel", "/opt/z/zentrel.ini"},
                          Case{"/opt/z", "/opt/z/zentrel.bin", "/opt/z/zentrel.ini"},
                          Case{"/opt/z.d", "/opt/z.d/zentrel", "/opt/z.d/zentrel.ini"},
                          Case{"/opt", "/opt/a.b.c", "/opt/a.b.ini"},
                          // Installed: the program's name, the user's folder.
                          Case{"/home/zoé/.config/zentrel", "/usr/bin/zentrel", "/home/zoé/.config/zentrel/zentrel.ini"}}) {
        SCOPED_TRACE(c.exe);
        EXPECT_EQ(counterFilePath(c.folder, c.exe), fs::path(c.counter));
    }
    EXPECT_EQ(settingsFilePath("/opt/z", 1), fs::path("/opt/z/Ruler1.ini"));
    EXPECT_EQ(settingsFilePath("/opt/z", -1), fs::path("/opt/z/Ruler-1.ini"));
    EXPECT_EQ(settingsFilePath("/opt/z", 0), fs::path("/opt/z/Ruler0.ini"));
}

class CounterTest : public testing::Test {
protected:
    test::TempDir dir;
    fs::path counter = dir / "zentrel.ini";
    int32_t claim() {
        const InstanceClaim c = claimInstance(counter);
        EXPECT_FALSE(c.error.has_value());
        return c.instance;
    }
    void release() { EXPECT_FALSE(releaseInstance(counter).has_value()); }
};

TEST_F(CounterTest, StartsAndClosesCountUpAndDown) {
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=1\n");
    release();
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(claim(), 2);
    release();                // the first ruler closes
    EXPECT_EQ(claim(), 2);    // and the next one shares number 2
    release();
    release();
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");
}

TEST_F(CounterTest, ACounterLeftHighOrDeletedIsTakenAsItIs) {
    dir.write("zentrel.ini", "[Instances]\nNumInstance=3\n");
    EXPECT_EQ(claim(), 4);
    release();
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=3\n");

    fs::remove(counter);
    release();  // closing after the file was deleted
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=-1\n");
    EXPECT_EQ(claim(), 0);
}

TEST_F(CounterTest, JunkOrExtremeCountersNeverOverflow) {
    dir.write("zentrel.ini", "[Instances]\nNumInstance=many\n");
    EXPECT_EQ(claim(), 1);
    dir.write("zentrel.ini", "[Instances]\nNumInstance=2147483647\n");
    EXPECT_EQ(claim(), INT32_MIN);
}

TEST_F(CounterTest, AnUnwritableCounterIsReportedWithItsPath) {
    fs::create_directory(counter);  // a folder where the file should be
    const InstanceClaim c = claimInstance(counter);
    EXPECT_EQ(c.instance, 1);
    ASSERT_TRUE(c.error.has_value());
    EXPECT_EQ(c.error->path, counter.string());
}

}  // namespace
}  // namespace zentrel
