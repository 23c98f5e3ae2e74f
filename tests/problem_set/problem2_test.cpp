#include "tests/problem_set/problem_window.h"

namespace r717::test {
namespace {

using Problem2Test = ProblemWindowTest;

TEST_F(Problem2Test, DefaultsGiveTheWorkedNumbersInBothLocales) {
    struct Case {
        QLocale locale;
        const char* dtm;
        const char* area;
    };
    for (const Case& c : {Case{QLocale(QLocale::Polish, QLocale::Poland), "18,72", "2,23"},
                          Case{QLocale(QLocale::English, QLocale::UnitedStates), "18.72", "2.23"}}) {
        LocaleScope locale(c.locale);
        auto w = Open(2);
        EXPECT_EQ(w->objectName(), "TForm5");
        EXPECT_EQ(w->windowTitle(), "Problem nr 2");
        EXPECT_EQ(Text(w.get(), "Label4"), "0");
        EXPECT_EQ(Text(w.get(), "Label8"), "0");
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label4"), c.dtm);  // 8 / ln(23/15) = 18.716
        EXPECT_EQ(Text(w.get(), "Label8"), c.area);  // 50000 / (1200·18.716) = 2.2263
        EXPECT_TRUE(watchdog.Take().empty());
    }
}

TEST_F(Problem2Test, AreaIsProportionalToTheCapacity) {
    LocaleScope locale(QLocale::c());
    auto w = Open(2);
    for (auto [capacity, area] : {std::pair{"100", "4.45"}, {"10", "0.45"}, {"50", "2.23"}}) {
        SetText(w.get(), "Edit1", capacity);
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label4"), "18.72");
        EXPECT_EQ(Text(w.get(), "Label8"), area) << capacity << " kW";
    }
}

TEST_F(Problem2Test, CondensingBelowTheWaterGivesNegativeResultsWithoutAFault) {
    LocaleScope locale(QLocale::c());
    auto w = Open(2);
    SetText(w.get(), "Edit4", "5");  // differences −7 and −15
    Click(w.get(), "Button2");
    EXPECT_TRUE(watchdog.Take().empty());
    EXPECT_EQ(Text(w.get(), "Label4"), "-10.50");  // 8 / ln(7/15)
    EXPECT_EQ(Text(w.get(), "Label8"), "-3.97");
}

TEST_F(Problem2Test, FaultsChangeNoLabel) {
    LocaleScope locale(QLocale::c());
    auto w = Open(2);
    Click(w.get(), "Button2");
    struct Case {
        const char* edit;
        const char* text;
        const char* error;
    } cases[] = {
        {"Edit4", "12", "Invalid floating point operation."},   // t_k = t_w1: ln 0
        {"Edit4", "16", "Invalid floating point operation."},   // between inlet and outlet: ln of a negative
        {"Edit4", "20", "Floating point division by zero."},    // t_k = t_w2
        {"Edit3", "0", "Invalid floating point operation."},    // no temperature rise: 0 / ln 1
        {"Edit5", "0", "Floating point division by zero."},     // k = 0
    };
    for (const Case& c : cases) {
        QString saved = Text(w.get(), c.edit);
        SetText(w.get(), c.edit, c.text);
        SetText(w.get(), "Edit1", "100");  // would change the area if it were written
        Click(w.get(), "Button2");
        SCOPED_TRACE(std::string(c.edit) + " = " + c.text);
        ExpectError(c.error);
        EXPECT_EQ(Text(w.get(), "Label4"), "18.72");
        EXPECT_EQ(Text(w.get(), "Label8"), "2.23");
        SetText(w.get(), c.edit, saved);
        SetText(w.get(), "Edit1", "50");
    }
}

TEST_F(Problem2Test, TextsThatAreNotNumbersChangeNoLabel) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open(2);
    Click(w.get(), "Button2");
    ExpectBadInputsRefused(w.get(), {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"}, {"Label4", "Label8"});
}

}  // namespace
}  // namespace r717::test
