// The calculation window on its own, with a window of two inputs and two
// results: its number output, the look of results that no longer belong to
// the inputs, the focus at opening, copying and the report of a fault of
// the program.
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QTextBrowser>
#include <cfloat>
#include <functional>
#include <memory>
#include <vector>

#include "common/ui/calc_window.h"
#include "common/ui/picture.h"
#include "common/ui/solution_window.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

class CalcWindowTest : public UiTest {
protected:
    // Label1 = Edit1 × Edit2, then Label2 = Edit1 / Edit2, precision 5, 1
    // decimal. `change` changes the description first.
    static std::unique_ptr<ui::CalcWindow> Open(const std::function<void(WindowSpec&)>& change = {}) {
        WindowSpec w;
        w.className = "TFormTest";
        const auto a = w.Input("Edit1", "a", "2");
        const auto b = w.Input("Edit2", "b", "3");
        const auto product = w.Result("Label1", "a·b", 5, 1);
        const auto quotient = w.Result("Label2", "a/b", 5, 1);
        w.onCompute = [=](WindowAccess& win) {
            win.Show(product, win.Read(a) * win.Read(b));
            win.Show(quotient, win.Read(a) / win.Read(b));
        };
        if (change) change(w);
        return std::make_unique<ui::CalcWindow>(std::move(w));
    }
    // A key typed into a control, as the user types it.
    static void Type(QWidget* window, const char* name, Qt::Key key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(Find(window, name), &press);
    }
    static std::vector<bool> Stale(ui::CalcWindow* w) {
        return {w->IsResultStale("Label1"), w->IsResultStale("Label2")};
    }
    static void ExpectLook(ui::CalcWindow* w, const char* name, bool stale) {
        auto* label = qobject_cast<QLabel*>(Find(w, name));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->palette().color(QPalette::WindowText) != QColor(Qt::black), stale) << name;
        EXPECT_EQ(label->toolTip(), stale ? "Wynik dla poprzednich danych — naciśnij Ok" : "") << name;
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
            EXPECT_EQ(seen[0].text, "Wynik poza zakresem liczb — sprawdź wpisane dane.");
            EXPECT_EQ(Text(w.get(), "Label1"), "before") << c.a << " × " << c.b;
        }
    }
}

// Results that no longer belong to the inputs are greyed until a press
// writes them: the "0" before the first press, every result after an edit,
// and those a press ending in an error did not write.
TEST_F(CalcWindowTest, ResultsOfEarlierInputsAreGreyed) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    using V = std::vector<bool>;
    EXPECT_EQ(Stale(w.get()), V({true, true})) << "before the first press";
    ExpectLook(w.get(), "Label1", true);

    Click(w.get(), "Button2");
    EXPECT_EQ(Stale(w.get()), V({false, false}));
    ExpectLook(w.get(), "Label1", false);
    ExpectLook(w.get(), "Label2", false);

    Type(w.get(), "Edit1", Qt::Key_5, "5");  // the user edits an input
    EXPECT_EQ(Text(w.get(), "Edit1"), "25");
    EXPECT_EQ(Stale(w.get()), V({true, true}));
    EXPECT_EQ(Text(w.get(), "Label1"), "6.0") << "the text stays";
    ExpectLook(w.get(), "Label2", true);

    Click(w.get(), "Button2");
    EXPECT_EQ(Stale(w.get()), V({false, false}));
    EXPECT_EQ(Text(w.get(), "Label1"), "75.0");

    // b = 0: the product is written, the quotient ends the press.
    SetText(w.get(), "Edit2", "0");
    Click(w.get(), "Button2");
    ASSERT_EQ(watchdog.Take().size(), 1u);
    EXPECT_EQ(Stale(w.get()), V({false, true}));
    EXPECT_EQ(Text(w.get(), "Label2"), "8.3");
    ExpectLook(w.get(), "Label2", true);

    // A text that is not a number: nothing written, everything greyed.
    SetText(w.get(), "Edit1", "x");
    Click(w.get(), "Button2");
    ASSERT_EQ(watchdog.Take().size(), 1u);
    EXPECT_EQ(Stale(w.get()), V({true, true}));
}

// The window opens with the cursor in its first edit box the user can type
// into, its text selected: typing replaces it, Enter computes. A read-only
// box is passed over, and is no Tab stop until it is editable again.
TEST_F(CalcWindowTest, OpensWithTheFirstEditableBoxSelected) {
    LocaleScope locale(QLocale::c());
    {
        auto w = Open();
        w->show();
        QApplication::processEvents();
        auto* edit = qobject_cast<QLineEdit*>(Find(w.get(), "Edit1"));
        EXPECT_EQ(w->focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), "2");
        Type(w.get(), "Edit1", Qt::Key_7, "7");
        EXPECT_EQ(edit->text(), "7");
        Type(w.get(), "Edit1", Qt::Key_Return);
        EXPECT_EQ(Text(w.get(), "Label1"), "21.0");
        w->hide();
    }
    auto w = Open([](WindowSpec& description) {
        description.onCreate = [](WindowAccess& win) { win.SetReadOnly(InputId{"Edit1"}, true); };
    });
    w->show();
    QApplication::processEvents();
    auto* first = Find(w.get(), "Edit1");
    EXPECT_EQ(w->focusWidget(), Find(w.get(), "Edit2"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(Find(w.get(), "Edit2"))->selectedText(), "3");
    EXPECT_FALSE(first->focusPolicy() & Qt::TabFocus);
    w->SetReadOnly(InputId{"Edit1"}, false);
    EXPECT_EQ(first->focusPolicy(), Qt::StrongFocus);
    w->hide();
    EXPECT_TRUE(watchdog.Take().empty());
}

// Copying the results can be found: the context menu of the window and of
// each result label has "Kopiuj wyniki", and the results group's tooltip
// names Ctrl+C.
TEST_F(CalcWindowTest, CopyingTheResultsCanBeFound) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    Click(w.get(), "Button2");
    QAction* copy = nullptr;
    for (QAction* action : w->actions())
        if (action->text() == "Kopiuj wyniki") copy = action;
    ASSERT_TRUE(copy);
    EXPECT_EQ(w->contextMenuPolicy(), Qt::ActionsContextMenu);
    auto* label = Find(w.get(), "Label1");
    EXPECT_EQ(label->contextMenuPolicy(), Qt::ActionsContextMenu);
    EXPECT_TRUE(label->actions().contains(copy));
    QApplication::clipboard()->clear();
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), w->ClipboardText());
    EXPECT_TRUE(QApplication::clipboard()->text().contains("a·b\t6.0"));
    auto* group = qobject_cast<QGroupBox*>(label->parentWidget());
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->toolTip().contains("Ctrl+C")) << group->toolTip().toStdString();
}

// A handler that addresses a control the window does not have: the report
// says it is a fault of the program, with the error icon.
TEST_F(CalcWindowTest, AFaultOfTheProgramIsReportedAsOne) {
    auto w = Open([](WindowSpec& description) {
        description.onCompute = [](WindowAccess& win) { win.SetText("Label9", "1"); };
    });
    Click(w.get(), "Button2");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text.toStdString(), InternalErrorText("no control named Label9 in TFormTest"));
    EXPECT_TRUE(seen[0].text.startsWith("Błąd wewnętrzny programu: no control named Label9 in TFormTest."));
}

// An extra button and a click on a picture run their handlers (an error
// reported like any other); a handler opens a registered window with its
// data or without, modeless, and that window stays when the calculation
// window goes: it passes to the calculation window's parent, still shown.
constexpr OpenerKind<int> kOpener{"test_opener"};
constexpr OpenerKind<int> kMissing{"none"};
constexpr PictureKind<> kPicture{"test_picture"};

TEST_F(CalcWindowTest, ExtraButtonsAndPictureClicksOpenWindowsThatOutliveIt) {
    std::vector<int> opened;  // the data, -1 for none
    ui::RegisterOpener(kOpener, [&opened](QWidget* parent, const int* data) {
        opened.push_back(data ? *data : -1);
        auto* window = new QWidget(parent, Qt::Window);
        window->setObjectName("Opened");
        window->show();
    });
    ui::RegisterPicture(kPicture, [](QPainter&, const QRect&) {});
    QWidget owner;
    auto w = Open([](WindowSpec& description) {
        description.Picture(kPicture, {.name = "Image1",
                                       .width = 40,
                                       .height = 40,
                                       .onClick = [](WindowAccess& win) { win.OpenWindow(kOpener, std::nullopt); }});
        description.Button({.name = "OpenButton",
                            .caption = "Otwórz",
                            .onClick = [](WindowAccess& win) { win.OpenWindow(kOpener, 1); }});
        description.Button({.name = "MissingButton",
                            .caption = "Brak",
                            .onClick = [](WindowAccess& win) { win.OpenWindow(kMissing, 0); }});
    });
    w->setParent(&owner, w->windowFlags());
    w->show();
    Click(w.get(), "OpenButton");
    QWidget* picture = Find(w.get(), "Image1");
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QApplication::sendEvent(picture, &release);
    EXPECT_EQ(opened, (std::vector<int>{1, -1}));
    EXPECT_TRUE(watchdog.Take().empty());
    Click(w.get(), "MissingButton");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text.toStdString(), InternalErrorText("no window registered for the opener none"));

    const auto windows = w->findChildren<QWidget*>("Opened", Qt::FindDirectChildrenOnly);
    ASSERT_EQ(windows.size(), 2);
    std::vector<QPointer<QWidget>> kept(windows.begin(), windows.end());
    w.reset();
    for (const QPointer<QWidget>& window : kept) {
        ASSERT_FALSE(window.isNull());
        EXPECT_EQ(window->parentWidget(), &owner);
        EXPECT_TRUE(window->isWindow());
        EXPECT_TRUE(window->isVisible());
    }
}

// A picture's drawing gets the data a handler hands it, as the type its kind
// declares, and null before (it draws its schematic). A drawing or an
// opener filed under the same identifier with data of another type is
// refused: the window does not build, the opening is a fault of the
// program.
TEST_F(CalcWindowTest, PicturesAndOpenersTakeTheDataTheirKindDeclares) {
    constexpr PictureKind<int> kNumber{"test_number"};
    std::vector<int> drawn;  // the data each paint got, -1 for none
    ui::RegisterPicture(kNumber, [&drawn](QPainter&, const QRect&, const int* data) {
        drawn.push_back(data ? *data : -1);
    });
    auto w = Open([kNumber](WindowSpec& description) {
        const auto number = description.Picture(kNumber, {.name = "Image1", .width = 20, .height = 20});
        description.onCompute = [number](WindowAccess& win) { win.SetPictureData(number, 7); };
    });
    QWidget* picture = Find(w.get(), "Image1");
    picture->grab();
    Click(w.get(), "Button2");
    picture->grab();
    EXPECT_EQ(drawn, (std::vector<int>{-1, 7}));

    const PictureKind<double> otherType{"test_number"};
    EXPECT_THROW(Open([otherType](WindowSpec& description) { description.Picture(otherType, {.name = "Image1"}); }),
                 std::logic_error);

    ui::RegisterOpener(kOpener, [](QWidget*, const int*) {});
    const OpenerKind<double> otherOpener{"test_opener"};
    auto opening = Open([otherOpener](WindowSpec& description) {
        description.Button({.name = "OpenButton",
                            .caption = "Otwórz",
                            .onClick = [otherOpener](WindowAccess& win) { win.OpenWindow(otherOpener, 1.5); }});
    });
    Click(opening.get(), "OpenButton");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text.toStdString(), InternalErrorText("the opener test_opener takes data of another type"));
}

// "Rozwiązanie" beside "Wyjście" presses as "Ok" does: a press that ends
// in an error half way writes the same labels, leaves the same greyed and
// shows the same report; the solution holds the inputs, what was written
// and the error.
TEST_F(CalcWindowTest, TheSolutionButtonPressesAsOkDoes) {
    LocaleScope locale(QLocale::c());
    auto ok = Open();
    auto w = Open();
    for (ui::CalcWindow* window : {ok.get(), w.get()}) SetText(window, "Edit2", "0");
    Click(ok.get(), "Button2");
    const auto okSeen = watchdog.Take();
    Click(w.get(), "SolutionButton");
    const auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    ASSERT_EQ(okSeen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, okSeen[0].text);
    EXPECT_EQ(Text(w.get(), "Label1"), "0.0");
    EXPECT_EQ(Stale(w.get()), Stale(ok.get()));
    EXPECT_EQ(Stale(w.get()), (std::vector<bool>{false, true}));
    ASSERT_TRUE(w->Solution());
    const QString text = w->Solution()->findChild<QTextBrowser*>("SolutionText")->toPlainText();
    EXPECT_TRUE(text.contains(seen[0].text)) << text.toStdString();
    EXPECT_TRUE(text.contains("a·b")) << text.toStdString();

    // Left of "Seria…" and "Wyjście" in one row, and before them in the
    // tab order.
    w->show();
    QApplication::processEvents();
    QWidget* solution = Find(w.get(), "SolutionButton");
    QWidget* series = Find(w.get(), "SeriesButton");
    QWidget* exit = Find(w.get(), "Button1");
    EXPECT_EQ(solution->geometry().top(), exit->geometry().top());
    EXPECT_EQ(series->geometry().top(), exit->geometry().top());
    EXPECT_LT(solution->geometry().right(), series->geometry().left());
    EXPECT_LT(series->geometry().right(), exit->geometry().left());
    EXPECT_EQ(solution->nextInFocusChain(), series);
    EXPECT_EQ(series->nextInFocusChain(), exit);
    EXPECT_EQ(Text(w.get(), "SolutionButton"), "Rozwiązanie");
}

}  // namespace
}  // namespace r717::test
