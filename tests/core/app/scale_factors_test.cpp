#include "core/app/scale_factors.h"

#include <gtest/gtest.h>

#include <cmath>


namespace zentrel {
namespace {

TEST(ScaleFactors, ReadAsTheToolkitReadsThem) {
    struct Case { const char* all; const char* screens; std::size_t index; const char* name; double want; };
    for (const Case& c : {Case{"", "", 0, "DP-1", 1.0},
                          Case{"2", "", 3, "DP-1", 2.0},
                          Case{"", "1;2", 1, "HDMI-1", 2.0},
                          Case{"", "1;2", 2, "HDMI-1", 1.0},  // no factor for a third screen
                          Case{"1.5", "1;2", 1, "x", 3.0},
                          Case{"", "DP-1=1.25;HDMI-1=2", 0, "HDMI-1", 2.0},
                          Case{"", "DP-1=1.25;HDMI-1=2", 0, "eDP-1", 1.0},
                          Case{"junk", " 2 ; x ;", 0, "", 2.0},
                          Case{"-3", "0;inf;nan", 1, "", 1.0}}) {
        SCOPED_TRACE(std::string(c.all) + " | " + c.screens);
        EXPECT_DOUBLE_EQ(ScaleFactors::parse(c.all, c.screens).of(c.index, c.name), c.want);
    }
}

}  // namespace
}  // namespace zentrel
