// Any value of any key goes through the whole life of a ruler: loading, creating
// the window, a paint in each unit and orientation, the readout, a rotation, every
// dialog that shows a value, and saving. Nothing may crash, hang or leave the
// window where no screen shows it.

#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"
#include "tests/ui/dialogs/modal.h"
#include "tests/ui/ruler/fake_services.h"
#include "ui/dialogs/FrmColor.h"
#include "ui/dialogs/FrmScale.h"
#include "ui/dialogs/SetFrm.h"
#include "ui/dialogs/calculator_dialog.h"
#include "ui/dialogs/font_dialog.h"
#include "ui/ruler/MainFrm.h"

namespace zentrel {
namespace {

const char* const kKeys[] = {"Width", "Height", "Left",      "Top",      "PPI",      "Division", "Tick",    "MarkColor",
                             "HorzVert", "FontName", "FontSize", "FontColor", "Inch", "CM",       "Pixels",  "Custom",
                             "Scale100", "Scale75",  "Scale50",  "Scale25",   "ScaleCustom", "Scale"};

std::vector<std::string> hostileValues() {
    return {"0",          "-1",        "-2147483648", "2147483647", "4294967296", "99999999999",
            "$FFFFFFFF",  "0x80000000", "junk",        "",           std::string(1 << 20, '7'),
            std::string("5\0x\x01\x1f\x7f", 6), "\xff\xfe\xc3(\xed\xa0\x80"};
}

// The real dialogs, answered as soon as they show.
class DialogServices : public test::FakeServices {
public:
    void runCalculator(QWidget* owner) override {
        QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
        execCalculator(owner);
    }
    bool chooseFont(FontSpec& font, QWidget* owner) override {
        QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->accept(); });
        return zentrel::chooseFont(font, owner);
    }
};

QRect screensExtent() {
    QRect all;
    for (const QScreen* s : QGuiApplication::screens()) all |= s->geometry();
    return all;
}

bool onAScreen(const QRect& window) {
    for (const QScreen* s : QGuiApplication::screens()) {
        if (s->geometry().intersects(window)) return true;
    }
    return false;
}

class HostileSettings : public testing::TestWithParam<const char*> {
protected:
    test::TempDir dir;
    DialogServices services;

    // The whole life of one ruler over the file `text`.
    void live(const std::string& text) {
        dir.write("Ruler1.ini", text);
        RulerEnvironment env;
        env.exeName = dir / "zentrel";
        auto form = std::make_unique<TFormRuler>(services, env);
        form->show();
        const QRect extent = screensExtent();
        EXPECT_LE(form->width(), extent.width());
        EXPECT_LE(form->height(), extent.height());
        EXPECT_TRUE(onAScreen(form->geometry())) << form->geometry().x() << ',' << form->geometry().y();

        MainMenu& menu = form->PMnuMain;
        for (MenuItem* unit : {menu.Inches1, menu.Pixels1, menu.CM1, menu.Custom1}) {
            form->Inches1Click(*unit);
            for (int turn = 0; turn < 2; ++turn) {
                (void)form->grab();  // the background, the controls and the strip
                form->SpBnHorzVertClick();
            }
        }
        for (const QPoint pointer : {QPoint(0, 0), QPoint(INT32_MIN, INT32_MAX), QPoint(INT32_MAX, INT32_MIN)}) {
            services.pointer = pointer;
            form->TimrCoordsTimer();
        }
        form->ChangeFont1Click();
        // The dialogs that show the values, confirmed as they show them; the unit is previewed first.
        test::whenModal<TFormScale>([](TFormScale& d) { d.BitBtn1->click(); });
        form->CustomScale1Click();
        test::whenModal<TFormCustomScale>([](TFormCustomScale& d) {
            d.ButtPreview->click();
            d.BitBtn1->click();
        });
        form->CustomSettings1Click();
        test::whenModal<TFormColor>([](TFormColor& d) { d.OKBtn->click(); });
        form->ChangeColor1Click();
        (void)form->grab();
        EXPECT_GT(form->state().scale.FZoom, 0.0f);
        EXPECT_GT(form->state().scale.FUnitPixels, 0);
        EXPECT_GT(form->state().scale.FDivisions, 0);
        form->close();
        EXPECT_EQ(dir.read("zentrel.ini"), "[Instances]\nNumInstance=0\n");
    }
};

TEST_P(HostileSettings, EveryValueOfTheKey) {
    for (const std::string& value : hostileValues()) {
        SCOPED_TRACE(value.size() > 40 ? value.substr(0, 20) + "..." : value);
        live(std::string("[Settings]\n") + GetParam() + "=" + value + "\n");
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, HostileSettings, testing::ValuesIn(kKeys),
                         [](const testing::TestParamInfo<const char*>& key) { return std::string(key.param); });

TEST_F(HostileSettings, EveryKeyAtOnceWithTheCustomUnitAndZoom) {
    for (const std::string& value : hostileValues()) {
        if (value.size() > 1000) continue;  // a megabyte per key is tried key by key
        SCOPED_TRACE(value);
        std::string text = "[Settings]\nCustom=1\nScaleCustom=1\n";
        for (const char* key : kKeys) text += std::string(key) + "=" + value + "\n";
        live(text);
        if (HasFailure()) return;
    }
    services.runCalculator(nullptr);
}

TEST_F(HostileSettings, AWindowOffEveryScreenComesBackOntoTheNearest) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    dir.write("Ruler1.ini", "[Settings]\nLeft=5000\nTop=100\nWidth=32767\nHeight=32767\n");
    RulerEnvironment env;
    env.exeName = dir / "zentrel";
    auto form = std::make_unique<TFormRuler>(services, env);
    EXPECT_EQ(form->geometry(), screen);  // held to the screen, and so onto it
    form->close();
    dir.write("Ruler1.ini", "[Settings]\nLeft=5000\nTop=100\n");
    form = std::make_unique<TFormRuler>(services, env);
    EXPECT_EQ(form->geometry(), QRect(screen.right() + 1 - 477, 100, 477, 51));
    form->close();
    EXPECT_NE(dir.read("Ruler1.ini").find(QString("Left=%1\n").arg(screen.right() + 1 - 477).toStdString()),
              std::string::npos);  // saved where it can be seen, not where it could not
}

}  // namespace
}  // namespace zentrel
