// The calculation window's number output, with a window of one input and
// one result.
#include <cfloat>
#include <memory>

#include "common/ui/calc_window.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

class CalcWindowTest : public UiTest {
protected:
    // Label1 = Edit1 × Edit2, precision 5, 1 decimal.
    static std::unique_ptr<ui::CalcWindow> Open() {
        WindowSpec w;
        w.className = "TFormTest";
        const auto a = w.Input("Edit1", "a", "2");
        const auto b = w.Input("Edit2", "b", "3");
        const auto product = w.Result("Label1", "a·b", 5, 1);
        w.onCompute = [=](WindowAccess& win) { win.Show(product, win.Read(a) * win.Read(b)); };
        return std::make_unique<ui::CalcWindow>(std::move(w));
    }
};

// Extended precision reaches 1.19e4932; a shown number stays within the
// range of double precision, and beyond it the handler ends as an overflow.
TEST_F(CalcWindowTest, NumbersBeyondDoublePrecisionAreAnOverflow) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    struct Case {
        const char *a, *b, *shown;  // shown: nullptr for the overflow report
    } cases[] = {
        {"1e300", "1e8", "1.0000E+308"},
        {"-1.7976931348623157e300", "1e8", "-1.7977E+308"},  // the largest double, negated
        {"1.7976931348623159e300", "1e8", nullptr},           // just beyond it
        {"1e300", "1e300", nullptr},
        {"-1e300", "1e300", nullptr},
        {"1e4000", "1", nullptr},  // typed: the conversion takes it, the output does not
        {"1e-300", "1e-300", "0.0"},
    };
    for (const Case& c : cases) {
        w->SetText("Label1", "before");
        SetText(w.get(), "Edit1", c.a);
        SetText(w.get(), "Edit2", c.b);
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        if (c.shown) {
            EXPECT_TRUE(seen.empty()) << c.a << " × " << c.b;
            EXPECT_EQ(Text(w.get(), "Label1"), c.shown) << c.a << " × " << c.b;
        } else {
            ASSERT_EQ(seen.size(), 1u) << c.a << " × " << c.b;
            EXPECT_TRUE(seen[0].error);
            EXPECT_EQ(seen[0].text, "Floating point overflow.");
            EXPECT_EQ(Text(w.get(), "Label1"), "before") << c.a << " × " << c.b;
        }
    }
}

}  // namespace
}  // namespace r717::test
