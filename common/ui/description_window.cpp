/*
 * Builds two dialogs of fixed size, one with the text of info.txt and one with the product's
 * details, and paints the emblem. The program variant passed to each constructor picks object
 * names, sizes and wording, and for the description window also what a missing info.txt leads to.
 * The constructors do all the work, and the child widgets belong to their dialogs through Qt's
 * parent links. DrawEmblem keeps no state, so the About box can hand it to a PictureBox as a plain
 * drawing function.
 */
#include "common/ui/description_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/text_file.h"
#include "common/ui/app.h"
#include "common/ui/picture.h"

namespace r717::ui {

namespace {

// CustomizeWindowHint switches off the default title bar, so only the parts listed here appear.
// There is no maximise button, in keeping with the fixed sizes set below.
constexpr Qt::WindowFlags kFixedSingle = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                         Qt::WindowCloseButtonHint;

}  // namespace

DescriptionWindow::DescriptionWindow(ProgramVariant variant, QWidget* parent) : QDialog(parent) {
    const bool problemSet = variant == ProgramVariant::ProblemSet;
    setObjectName(problemSet ? "TForm2" : "TForm3");
    setWindowTitle("Opis programu");
    setWindowFlags(kFixedSingle);
    ApplyWindowLook(this);

    auto* memo = new QPlainTextEdit(this);
    memo->setObjectName("Memo1");
    memo->setFixedSize(457, 297);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* exit = new QPushButton("Wyjście", this);
    exit->setObjectName("Button1");
    exit->setFixedSize(73, 25);
    connect(exit, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo);
    layout->addWidget(exit, 0, Qt::AlignHCenter);
    // expandedTo takes the larger value in each direction: a size hint of 490 by 340 against 474
    // by 348 gives 490 by 348, so large fonts are not cut off. The layout must be filled before
    // sizeHint() is asked.
    setFixedSize(QSize(problemSet ? 474 : 472, 348).expandedTo(sizeHint()));

    // Tested before reading so that this variant shows no error report. The layout is finished by
    // now, which leaves a complete window with an empty memo. The name is relative, so the working
    // directory decides which file is meant.
    if (!problemSet && !FileExists("info.txt")) {
        RequestTermination();
        return;
    }
    QStringList lines;
    // The empty entry becomes a leading line break in join(): "", "a" and "b" give a blank line,
    // then a, then b.
    if (problemSet) lines << QString();
    RunReported(this, [&] {
        for (const auto& line : ReadTextLines("info.txt")) lines << QString::fromStdString(line);
    });
    memo->setPlainText(lines.join('\n'));
}

// Sizes follow from `area`, so the same code serves the About box and small icons; only the pen
// widths and the margin are fixed. save() and restore() give the caller back its pen, brush, font
// and render hints.
void DrawEmblem(QPainter& painter, const QRect& area) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The margin of 2 keeps the outline, 2 wide and centred on the ellipse's edge, inside `area`.
    QRectF r = QRectF(area).adjusted(2, 2, -2, -2);
    painter.setPen(QPen(QColor(20, 60, 120), 2));
    painter.setBrush(QColor(200, 225, 250));
    painter.drawEllipse(r);
    // A six-armed frost star.
    QPointF c(r.center().x(), r.top() + r.height() * 0.40);
    // In a square area the star's lower tip lies at 0.40 + 0.26 = 0.66 of the height, just where
    // the text's rectangle begins. Changing one of these shares makes the two overlap or drift
    // apart.
    qreal arm = r.width() * 0.26;
    painter.setPen(QPen(QColor(20, 60, 120), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        QLineF line(c, c + QPointF(arm, 0));
        // setAngle keeps the length and turns counter-clockwise from three o'clock. The arms point
        // to 90, 150, 210, 270, 330 and 390 degrees, the last being the same as 30.
        line.setAngle(90 + 60 * i);
        painter.drawLine(line);
        // Each arm carries two twigs that start at 60% of its length, are 0.3 of an arm long and
        // lean 40 degrees to either side.
        QLineF twig(line.pointAt(0.6), line.pointAt(0.6) + QPointF(arm * 0.3, 0));
        twig.setAngle(line.angle() + 40);
        painter.drawLine(twig);
        twig.setAngle(line.angle() - 40);
        painter.drawLine(twig);
    }
    painter.setPen(QColor(120, 20, 20));
    QFont font = painter.font();
    font.setBold(true);
    // An area 73 high gives 14 pixels by whole-number division; one 16 high would give 3 and is
    // raised to 8.
    font.setPixelSize(std::max(8, area.height() / 5));
    painter.setFont(font);
    painter.drawText(QRectF(r.left(), r.top() + r.height() * 0.66, r.width(), r.height() * 0.22),
                     Qt::AlignCenter, "NH3");
    painter.restore();
}

AboutBox::AboutBox(ProgramVariant variant, QWidget* parent) : QDialog(parent) {
    const bool problemSet = variant == ProgramVariant::ProblemSet;
    setObjectName("TAboutBox");
    setWindowTitle(problemSet ? "Informacje o programie" : "Informacje");
    setWindowFlags(problemSet ? kFixedSingle
                              : (Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint));
    ApplyWindowLook(this);

    auto* panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    // Only the Window colour of a copied palette is changed, and it shows because
    // setAutoFillBackground makes the panel paint its own background.
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setAutoFillBackground(true);

    auto* emblem = new PictureBox(WithoutData(DrawEmblem), problemSet ? QSize(73, 73) : QSize(70, 70), panel);
    emblem->setObjectName(problemSet ? "ProgramIcon" : "Image1");
    // The panel is the parent and so the owner of each label; the object name lets code find the
    // label with findChild.
    auto label = [panel](const char* name, const QString& text) {
        auto* l = new QLabel(text, panel);
        l->setObjectName(name);
        return l;
    };
    QLabel* product = label("ProductName", problemSet ? "KALVENTO" : "VELMIRA");
    product->setFont(HeadingFont());
    QLabel* version = label("Version", "Wersja 1.0");

    auto* top = new QHBoxLayout;
    top->addWidget(emblem, 0, Qt::AlignTop);
    auto* names = new QVBoxLayout;
    names->addWidget(product);
    names->addWidget(version);
    names->addStretch();
    top->addLayout(names, 1);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addLayout(top);
    // The maker's address (an invented firm).
    panelLayout->addWidget(label("Company", "Biuro Obliczeń Chłodniczych „Przykład” (firma fikcyjna)"));
    panelLayout->addWidget(label("Label1", "00-000 Zmyślonowo"));
    panelLayout->addWidget(label("Label2", "ul. Nieistniejąca 0"));
    panelLayout->addWidget(label("Label3", "tel. (00) 000 00 00"));
    panelLayout->addWidget(label("Label4", "fax (00) 000 00 01"));

    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("OKButton");
    ok->setFixedSize(75, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    // The same rule as in the description window: the fixed size grows when the contents need more
    // room.
    setFixedSize(QSize(298, problemSet ? 224 : 219).expandedTo(sizeHint()));
}

}  // namespace r717::ui
