#pragma once
// A ruler window over a scratch folder and fake desktop services, its settings
// file written beforehand as a test needs it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/ui/ruler/fake_services.h"
#include "ui/ruler/MainFrm.h"

namespace zentrel::test {

class RulerFixture : public testing::Test {
protected:
    TempDir dir;
    FakeServices services;

    std::unique_ptr<TFormRuler> create() {
        RulerEnvironment env;
        env.exeName = dir / "zentrel";
        env.screenPixelsPerInch = 96;
        return std::make_unique<TFormRuler>(services, env);
    }
    void writeSettings(const std::string& keys) { dir.write("Ruler1.ini", "[Settings]\n" + keys); }
};

}  // namespace zentrel::test
