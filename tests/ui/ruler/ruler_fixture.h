#pragma once
// A ruler window over a scratch folder and fake desktop services, its settings
// file written beforehand as a test needs it.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/ui/ruler/fake_services.h"
#include "ui/ruler/MainFrm.h"

namespace zentrel::test {

class RulerFixture : public testing::Test {
protected:
    TempDir dir;
    FakeServices services;

    // at: the place given on the command line, as by the ruler that started this one.
    std::unique_ptr<TFormRuler> create(std::optional<Point> at = std::nullopt) {
        RulerEnvironment env;
        env.exeName = dir / "zentrel";
        env.at = at;
        return std::make_unique<TFormRuler>(services, env);
    }
    void writeSettings(const std::string& keys) { dir.write("Ruler1.ini", "[Settings]\n" + keys); }
};

}  // namespace zentrel::test
