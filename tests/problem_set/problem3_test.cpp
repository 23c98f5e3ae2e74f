#include <QImage>
#include <cmath>

#include "common/ui/picture.h"
#include "problem_set/problem3.h"
#include "tests/problem_set/problem_window.h"

namespace r717::test {
namespace {

using Problem3Test = ProblemWindowTest;

TEST_F(Problem3Test, DefaultsLieOnTheChartInBothLocales) {
    struct Case {
        QLocale locale;
        const char* dtm;
        const char* area;
    };
    for (const Case& c : {Case{QLocale(QLocale::Polish, QLocale::Poland), "6,20", "6,72"},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), "6.20", "6.72"}}) {
        LocaleScope locale(c.locale);
        auto w = Open(3);
        EXPECT_EQ(w->objectName(), "TForm19");
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label10"), c.dtm);   // P₁ = 0.5, P₂ = 0.2: θ = 0.62
        EXPECT_EQ(Text(w.get(), "Label11"), c.area);  // 50000 / (1200·6.2)
        EXPECT_TRUE(watchdog.Take().empty());
    }
}

TEST_F(Problem3Test, CapacityChangesOnlyTheArea) {
    LocaleScope locale(QLocale::c());
    auto w = Open(3);
    for (auto [capacity, area] : {std::pair{"100", "13.44"}, {"25", "3.36"}}) {
        SetText(w.get(), "Edit6", capacity);
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label10"), "6.20");
        EXPECT_EQ(Text(w.get(), "Label11"), area);
    }
}

// With t₁₁ = 0 and t₂₁ = −10 the ratios are P₁ = −t₁₂/10 and P₂ = (t₂₂ + 10)/10,
// and Δt_m = 10·θ.
TEST_F(Problem3Test, ChartPointsAndColumnInterpolation) {
    LocaleScope locale(QLocale::c());
    auto w = Open(3);
    SetText(w.get(), "Edit1", "0");
    SetText(w.get(), "Edit3", "-10");
    struct Case {
        const char* t12;
        const char* t22;
        const char* dtm;
    } cases[] = {
        {"0", "-10", "10.00"},   // P₁ 0, P₂ 0: θ 1
        {"-3", "-3", "4.30"},    // P₁ 0.3, P₂ 0.7: θ 0.43
        {"-6", "-9", "6.00"},    // P₁ 0.6, P₂ 0.1: θ 0.60 (not the 0.61 of the row above)
        {"-9", "0", "0.20"},     // P₁ 0.9, P₂ 1.0: the last column
        {"-1", "-1", "3.40"},    // P₁ 0.1, P₂ 0.9: θ 0.34
        {"-5", "-7.6", "6.00"},  // P₂ 0.24: 0.62 − (0.62 − 0.57)·0.4 = 0.60
        {"-5", "-7.5", "5.95"},  // P₂ 0.25: halfway between 0.62 and 0.57
        {"-5", "-0.5", "1.35"},  // P₂ 0.95: halfway between 0.17 and 0.10
    };
    for (const Case& c : cases) {
        SetText(w.get(), "Edit2", c.t12);
        SetText(w.get(), "Edit4", c.t22);
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label10"), c.dtm) << "t12 = " << c.t12 << ", t22 = " << c.t22;
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(Problem3Test, BothColumnBranchesAgreeAtAColumn) {
    // Just below a multiple of 0.1 the column search takes the interpolating
    // branch with a weight of 1; the result must match the column itself.
    for (int column = 1; column <= 10; ++column) {
        long double p2 = column / 10.0L;
        long double below = std::nextafter(p2, 0.0L);
        for (long double p1 : {0.0L, 0.15L, 0.5L, 0.73L, 1.0L}) {
            long double on = problems::CrossFlowTheta(p1, p2).value();
            EXPECT_NEAR(problems::CrossFlowTheta(p1, below).value(), on, 1e-15L) << "P1 " << double(p1) << " P2 " << double(p2);
            EXPECT_NEAR(on, problems::CrossFlowFactor(column + 1, p1).value(), 1e-18L);
        }
    }
    EXPECT_EQ(problems::CrossFlowTheta(0.5L, 1.0L).value(), 0.10L);
}

TEST_F(Problem3Test, RatiosOutsideTheChartGiveTheRangeMessage) {
    LocaleScope locale(QLocale::c());
    auto w = Open(3);
    Click(w.get(), "Button2");
    struct Case {
        const char* t12;
        const char* t22;
    } cases[] = {
        {"-9", "-18"},   // warmer fluid heated: P₁ < 0
        {"-21", "-18"},  // warmer fluid below the colder inlet: P₁ > 1
        {"-15", "-21"},  // colder fluid cooled: P₂ < 0
        {"-15", "-9"},   // colder fluid above the warmer inlet: P₂ > 1
    };
    for (const Case& c : cases) {
        SetText(w.get(), "Edit2", c.t12);
        SetText(w.get(), "Edit4", c.t22);
        Click(w.get(), "Button2");
        SCOPED_TRACE(std::string("t12 = ") + c.t12 + ", t22 = " + c.t22);
        ExpectMessage("Zmienna poza zakresem");
        EXPECT_EQ(Text(w.get(), "Label10"), "6.20");
        EXPECT_EQ(Text(w.get(), "Label11"), "6.72");
    }
}

TEST_F(Problem3Test, FaultsAndTheLabelsWrittenBefore) {
    LocaleScope locale(QLocale::c());
    auto w = Open(3);
    Click(w.get(), "Button2");
    SetText(w.get(), "Edit6", "100");

    SetText(w.get(), "Edit3", "-10");  // equal inlet temperatures
    Click(w.get(), "Button2");
    ExpectError("Floating point division by zero.");
    EXPECT_EQ(Text(w.get(), "Label10"), "6.20");
    EXPECT_EQ(Text(w.get(), "Label11"), "6.72");

    SetText(w.get(), "Edit3", "-20");
    SetText(w.get(), "Edit2", "-12");  // P₁ 0.2, θ 0.78: Δt_m 7.80
    SetText(w.get(), "Edit5", "0");    // k = 0 fails after Δt_m is written
    Click(w.get(), "Button2");
    ExpectError("Floating point division by zero.");
    EXPECT_EQ(Text(w.get(), "Label10"), "7.80");
    EXPECT_EQ(Text(w.get(), "Label11"), "6.72");
}

TEST_F(Problem3Test, TextsThatAreNotNumbersChangeNoLabel) {
    LocaleScope locale(QLocale::c());
    auto w = Open(3);
    Click(w.get(), "Button2");
    ExpectBadInputsRefused(w.get(), {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, {"Label10", "Label11"});
}

TEST_F(Problem3Test, PictureShowsTheExchanger) {
    auto w = Open(3);
    auto* picture = dynamic_cast<ui::PictureBox*>(Find(w.get(), "Image1"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(160, 160));
    ASSERT_TRUE(ui::FindPicture(picture->pictureId()));
    QImage image(picture->size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    picture->render(&image);
    int warm = 0, cold = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QColor c = image.pixelColor(x, y);
            warm += c.red() > 150 && c.blue() < 100;
            cold += c.blue() > 120 && c.red() < 100;
        }
    EXPECT_GT(warm, 100) << "the warmer fluid's coil";
    EXPECT_GT(cold, 50) << "the colder fluid's arrows";
}

}  // namespace
}  // namespace r717::test
