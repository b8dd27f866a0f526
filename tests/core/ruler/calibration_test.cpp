#include "core/ruler/calibration.h"

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "core/ruler/instances.h"
#include "tests/support/temp_dir.h"

namespace zentrel {
namespace {
namespace fs = std::filesystem;

constexpr const char* kMonitor = "Maker Inc. MODEL24 SN0185K1 DP-1 1920x1200";

TEST(CalibrationFile, ASavedInchReadsBackAndEveryOtherLineStays) {
    test::TempDir dir;
    const fs::path counter = dir / "zentrel.ini";
    const std::string before =
        "; kept by hand\r\n[Instances]\r\nNumInstance=2\r\n\r\n[Calibration]\r\nOld Monitor 800x600=70.00\r\n"
        "[Other]\r\nKey=Value\r\n";
    dir.write("zentrel.ini", before);

    ASSERT_FALSE(saveCalibration(counter, kMonitor, 94.344));
    ASSERT_FALSE(saveCalibration(counter, "Old Monitor 800x600", 71.5));
    EXPECT_EQ(dir.read("zentrel.ini"),
              "; kept by hand\r\n[Instances]\r\nNumInstance=2\r\n\r\n[Calibration]\r\nOld Monitor 800x600=71.50\r\n"
              "Maker Inc. MODEL24 SN0185K1 DP-1 1920x1200=94.34\r\n[Other]\r\nKey=Value\r\n");
    EXPECT_EQ(readCalibration(counter, kMonitor, 1920), 94.34);
    EXPECT_EQ(readCalibration(counter, "Old Monitor 800x600", 800), 71.5);
    EXPECT_EQ(readCalibration(counter, "Another 1920x1080", 1920), std::nullopt);
    EXPECT_EQ(readCalibration(dir / "missing.ini", kMonitor, 1920), std::nullopt);

    // The counter's own writes keep the calibrations.
    {
        InstanceClaim claim = claimInstance(counter);
        ASSERT_FALSE(claim.error);
        ASSERT_FALSE(releaseInstance(counter, claim.number));
    }
    EXPECT_EQ(readCalibration(counter, kMonitor, 1920), 94.34);
}

TEST(CalibrationFile, AFileWithoutTheSectionGetsItAtTheEnd) {
    test::TempDir dir;
    dir.write("zentrel.ini", "[Instances]\nNumInstance=1");
    ASSERT_FALSE(saveCalibration(dir / "zentrel.ini", "A 1280x1024", 96));
    EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=1\n[Calibration]\nA 1280x1024=96.00\n");
}

TEST(CalibrationFile, AValueThatIsNoPlausibleInchIsIgnored) {
    struct Case { const char* value; int32_t widthPx; std::optional<double> want; };
    for (const Case& c : {Case{"96.37", 1920, 96.37},
                          Case{"\"96.37\"", 1920, 96.37},  // the reader takes quotes off
                          Case{"96", 1920, 96.0},
                          Case{"96,37", 1920, std::nullopt},  // a comma is no decimal point here
                          Case{"96.37 px", 1920, std::nullopt},
                          Case{"", 1920, std::nullopt},
                          Case{"abc", 1920, std::nullopt},
                          Case{"nan", 1920, std::nullopt},
                          Case{"inf", 1920, std::nullopt},
                          Case{"1e400", 1920, std::nullopt},
                          Case{"0", 1920, std::nullopt},
                          Case{"-96", 1920, std::nullopt},
                          // 1920 pixels at 975.36 per inch are 50 mm; at 16.256, 3 m.
                          Case{"975.36", 1920, 975.36},
                          Case{"975.37", 1920, std::nullopt},
                          Case{"16.26", 1920, 16.26},
                          Case{"16.25", 1920, std::nullopt},
                          Case{"96", 0, std::nullopt},
                          Case{"96", -1920, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << '"' << c.value << "\" at " << c.widthPx);
        const IniDocument doc(std::string("[Calibration]\nM 1920x1200=") + c.value + "\n");
        EXPECT_EQ(readCalibration(doc, "M 1920x1200", c.widthPx), c.want);
    }
}

TEST(CalibrationFile, AMonitorsIdentityBecomesAKeyThatReadsBack) {
    struct Case { std::string monitor; std::string key; };
    for (const Case& c : {Case{kMonitor, kMonitor},
                          Case{"  Acme [HDR] 4K=1; x  ", "Acme _HDR_ 4K_1_ x"},
                          Case{"A\nB\r\tC", "A_B__C"},
                          Case{std::string("A\0B", 3), "A_B"},
                          Case{"\t\v\f\x1A  ", "_"},
                          Case{"", "_"},
                          Case{";comment", "_comment"},
                          Case{"Écran\xff", "Écran\xEF\xBF\xBD"},
                          Case{"Marque \xC3\xA9 S27", "Marque é S27"}}) {
        SCOPED_TRACE(c.monitor);
        EXPECT_EQ(calibrationKey(c.monitor), c.key);
        test::TempDir dir;
        ASSERT_FALSE(saveCalibration(dir / "zentrel.ini", c.monitor, 120.5));
        EXPECT_EQ(readCalibration(dir / "zentrel.ini", c.monitor, 1920), 120.5);
        // Beyond ASCII the file takes the INI layer's encoding; the key reads back all the same.
        const bool ascii = std::all_of(c.key.begin(), c.key.end(), [](char k) { return static_cast<unsigned char>(k) < 0x80; });
        if (ascii) {
            EXPECT_EQ(dir.read("zentrel.ini"), "[Calibration]\n" + c.key + "=120.50\n");
        }
    }
}

TEST(CalibrationFile, AWriteThatFailsSaysWhichFile) {
    test::TempDir dir;
    const fs::path counter = dir / "no folder" / "zentrel.ini";
    const std::optional<IniWriteError> error = saveCalibration(counter, kMonitor, 96);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->path, counter.string());
}

TEST(CalibrationFile, RulersSavingAtOnceKeepEachOthersInches) {
    constexpr int kRulers = 8;
    constexpr int kRounds = 20;
    test::TempDir dir;
    const fs::path counter = dir / "zentrel.ini";
    int go[2];
    ASSERT_EQ(::pipe(go), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kRulers; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(go[1]);
            char byte = 0;
            (void)!::read(go[0], &byte, 1);  // all start when the parent closes the pipe
            // A ruler starts, is calibrated and closes, while others do the same.
            InstanceClaim claim = claimInstance(counter);
            bool ok = !claim.error;
            for (int round = 0; round < kRounds; ++round) {
                ok = !saveCalibration(counter, "Monitor " + std::to_string(i), 90 + i + round / 100.0) && ok;
            }
            ok = !releaseInstance(counter, claim.number) && ok;
            ::_exit(ok ? 0 : 1);
        }
        children.push_back(child);
    }
    ::close(go[0]);
    ::close(go[1]);
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const IniDocument doc = loadIniFile(counter);
    for (int i = 0; i < kRulers; ++i) {
        const std::optional<double> inch = readCalibration(doc, "Monitor " + std::to_string(i), 1920);
        ASSERT_TRUE(inch) << i;
        EXPECT_NEAR(*inch, 90 + i + (kRounds - 1) / 100.0, 1e-9) << i;
    }
    EXPECT_EQ(doc.readInteger("Instances", "NumInstance", -1), 0);
}

TEST(CalibrationGeometry, LengthsAndInchesAtAGivenResolution) {
    struct Case { double ppi; int32_t cardW; int32_t cardH; int32_t bar; };
    for (const Case& c : {Case{96, 324, 204, 378}, Case{72, 243, 153, 283}, Case{192, 647, 408, 756},
                          Case{0, 0, 0, 0}, Case{-96, 0, 0, 0}, Case{std::nan(""), 0, 0, 0},
                          Case{std::numeric_limits<double>::infinity(), 0, 0, 0}}) {
        SCOPED_TRACE(c.ppi);
        EXPECT_EQ(millimetresPx(kCardWidthMm, c.ppi), c.cardW);
        EXPECT_EQ(millimetresPx(kCardHeightMm, c.ppi), c.cardH);
        EXPECT_EQ(millimetresPx(kBarLengthMm, c.ppi), c.bar);
    }
    // A length matched to the object gives its inch to 0.01, and that inch draws the same length.
    struct Back { CalibrationTarget target; int32_t lengthPx; double ppi; };
    for (const Back& b : {Back{CalibrationTarget::Card, 324, 96.14}, Back{CalibrationTarget::Card, 325, 96.44},
                          Back{CalibrationTarget::Card, 335, 99.40}, Back{CalibrationTarget::Bar, 378, 96.01},
                          Back{CalibrationTarget::Bar, 1000, 254.0}}) {
        SCOPED_TRACE(b.lengthPx);
        EXPECT_DOUBLE_EQ(pixelsPerInchOf(b.target, b.lengthPx), b.ppi);
        EXPECT_EQ(millimetresPx(matchedLengthMm(b.target), b.ppi), b.lengthPx);
    }
}

TEST(CalibrationGeometry, TheDrawingStaysWithinAPlausibleInchAndTheMonitor) {
    // 1280 pixels: 3 m wide below 10.84 pixels an inch, and the monitor's width is the top.
    EXPECT_EQ(lengthRange(CalibrationTarget::Card, 1280), (LengthRange{37, 1280}));
    EXPECT_EQ(lengthRange(CalibrationTarget::Bar, 1280), (LengthRange{43, 1280}));
    for (const int32_t width : {1, 86, 640, 1920, 3840, 7680}) {
        for (const CalibrationTarget target : {CalibrationTarget::Card, CalibrationTarget::Bar}) {
            SCOPED_TRACE(testing::Message() << width << (target == CalibrationTarget::Card ? " card" : " bar"));
            const LengthRange r = lengthRange(target, width);
            ASSERT_LE(r.minPx, r.maxPx);
            EXPECT_LE(r.maxPx, width);
            if (width < 86) continue;  // too narrow for any card: nothing is plausible
            EXPECT_TRUE(plausiblePixelsPerInch(pixelsPerInchOf(target, r.minPx), width));
            EXPECT_FALSE(plausiblePixelsPerInch(pixelsPerInchOf(target, r.minPx - 1), width));
            EXPECT_TRUE(plausiblePixelsPerInch(pixelsPerInchOf(target, r.maxPx), width));
        }
    }
}

TEST(CalibrationGauge, ArrowsMoveTheEdgeByAPixelOrTenWithinRange) {
    CalibrationGauge gauge(CalibrationTarget::Card, 96, 1280);
    EXPECT_EQ(gauge.pixelsPerInch(), 96);  // untouched, the estimate itself
    EXPECT_EQ(gauge.lengthPx(), 324);
    EXPECT_EQ(gauge.cardHeightPx(), 204);
    gauge.stretch(arrowStepPx(false));
    EXPECT_EQ(gauge.lengthPx(), 325);
    EXPECT_DOUBLE_EQ(gauge.pixelsPerInch(), 96.44);
    gauge.stretch(arrowStepPx(true));
    EXPECT_EQ(gauge.lengthPx(), 335);
    EXPECT_DOUBLE_EQ(gauge.pixelsPerInch(), 99.40);
    gauge.stretch(-2 * arrowStepPx(true));
    EXPECT_EQ(gauge.lengthPx(), 315);
    gauge.setLengthPx(5);
    EXPECT_EQ(gauge.lengthPx(), 37);
    gauge.setLengthPx(100000);
    EXPECT_EQ(gauge.lengthPx(), 1280);

    // The bar at the same inch; where it would not fit the monitor, at its width.
    CalibrationGauge narrow(CalibrationTarget::Card, 110, 400);
    EXPECT_EQ(narrow.lengthPx(), 371);
    narrow.setTarget(CalibrationTarget::Bar);
    EXPECT_EQ(narrow.lengthPx(), 400);
    EXPECT_DOUBLE_EQ(narrow.pixelsPerInch(), 101.6);
    narrow.setTarget(CalibrationTarget::Card);
    EXPECT_EQ(narrow.lengthPx(), 342);
}

TEST(CalibrationGauge, AnEstimateThatIsNoPlausibleInchIsBroughtWithinRange) {
    struct Case { double estimate; int32_t lengthPx; };
    for (const Case& c : {Case{96.123, 324}, Case{1e6, 1280}, Case{5, 37}, Case{0, 324}, Case{-3, 324},
                          Case{std::nan(""), 324}, Case{std::numeric_limits<double>::infinity(), 324}}) {
        SCOPED_TRACE(c.estimate);
        const CalibrationGauge gauge(CalibrationTarget::Card, c.estimate, 1280);
        EXPECT_EQ(gauge.lengthPx(), c.lengthPx);
        EXPECT_TRUE(plausiblePixelsPerInch(gauge.pixelsPerInch(), 1280));
    }
    EXPECT_EQ(CalibrationGauge(CalibrationTarget::Card, 96.126, 1280).pixelsPerInch(), 96.13);
}

}  // namespace
}  // namespace zentrel
