// Problem 4: pressure drop of water flowing through straight pipe sections
// and a number of equal bends.
#include "problem_set/problem4.h"

#include "common/power.h"
#include "common/spline.h"
#include "problem_set/problems.h"
#include "problem_set/water_flow.h"
#include "water/water_table.h"

namespace r717::problems {

namespace {
using kalvento::Power;
}  // namespace

// Column 0 holds the abscissa R/D in ascending order, as the spline needs; columns 1 to 3 hold the
// loss coefficients that the column number picks.
const BendChart BendTable = {{
    // R/D    45°     90°     180°
    {0.75L, 0.31L, 0.50L, 0.70L},
    {1.00L, 0.16L, 0.25L, 0.35L},
    {1.50L, 0.11L, 0.17L, 0.24L},
    {2.00L, 0.09L, 0.15L, 0.21L},
}};

// Copies one bend angle's column beside R/D and interpolates in it. c must be 1 to 3, since 0
// would interpolate R/D against itself.
Real BendTableCoefficient(int c, Real x) {
    long double X[kBendRows], Y[kBendRows];
    for (int i = 0; i < kBendRows; ++i) {
        X[i] = BendTable[i][0];
        Y[i] = BendTable[i][c];
    }
    int status = 0;
    // The first argument is the last index of X and Y, not the number of points.
    return CubicSpline(kBendRows - 1, X, Y, x.value(), status);
}

// Darcy friction factor in three regions: laminar, Blasius, and a power law from Re = 100000 up. A
// limit value belongs to the region above it, so Re = 2320 already uses Blasius, where the factor
// jumps from about 0.028 to 0.046.
Real StraightPipeFriction(Real re) {
    if (re < 2320) return 64 / re;
    if (re < 100000) return 0.3164L * Power(re, -0.25L);
    return 0.0032L + 0.221L * Power(re, -0.237L);
}

WindowSpec MakeProblem4() {
    WindowSpec w;
    w.className = "TForm6";
    w.caption = "Problem nr 4";
    w.width = 512;
    w.height = 419;
    w.headings = {"Obliczanie spadku ciśnienia przy przepływie wody w rurze "};
    w.inputs = {
        {"Edit1", "prędkość przepływu wody [m/s]", "2"},
        {"Edit2", "temperatura wody [°C]", "20", units::one, "Temperatura wody w zakresie 0 : 200 [°C]", true},
        {"Edit3", "średnica wewnętrzna [mm]", "20", 0.001L},
        {"Edit4", "długość odcinków prostych [m]", "20"},
        {"Edit5", "Ilość kolanek/łuków", "4"},
        {"Edit6", "promień gięcia [mm]", "40", 0.001L},
    };
    w.choices = {
        {"RadioButton1", "45°", "kąt gięcia"},
        {"RadioButton2", "90°", "kąt gięcia", true},
        {"RadioButton3", "180°", "kąt gięcia"},
    };
    w.results = {
        {"Label4", "spadek ciśnienia na prostoliniowej części rurociągu [kPa]", 5, 2},
        {"Label8", "spadek ciśnienia na pojedynczym łuku/kolanku [kPa]", 5, 2},
        {"Label13", "całkowity spadek ciśnienia [kPa]", 5, 2},
    };
    w.onCompute = [](WindowAccess& win) {
        // The result is a column of BendTable; 90° doubles as the fallback when neither other
        // button is checked.
        int column = win.IsChecked("RadioButton1") ? 1 : win.IsChecked("RadioButton3") ? 3 : 2;
        Real v = win.Read("Edit1");      // velocity, m/s
        Real t = win.Read("Edit2");      // water temperature, °C
        Real d = win.Read("Edit3");      // inner diameter, m
        Real length = win.Read("Edit4"); // straight sections, m
        Real bends = win.Read("Edit5");  // number of bends
        Real radius = win.Read("Edit6"); // bend radius, m

        // Tested before the table lookups for density and viscosity, and before any result is
        // written.
        if (t < 0 || t > 200) {
            win.Message("Temperatura wody poza zakresem");
            return;
        }
        Real rho = WaterDensity(t);
        Real lambda = StraightPipeFriction(WaterReynolds(v, d, t));
        Real ratio = radius / d;
        // These limits are the first and last R/D of BendTable, so the spline never extrapolates.
        // A 40 mm radius on a 20 mm bore gives 2, which is still accepted.
        if (ratio < 0.75L || ratio > 2) {
            win.Message("Stosunek R/D poza zakresem");
            return;
        }
        Real zeta = BendTableCoefficient(column, ratio);
        Real straight = v * v * lambda * 0.5L * length * rho / d;  // Pa
        win.Show("Label4", straight * 0.001L);
        // Loss ζ·ρv²/2 of one bend: ζ = 0.15 at 2 m/s and 1000 kg/m³ gives 300 Pa, shown as 0.3
        // kPa.
        Real bend = v * v * zeta * 0.5L * rho;  // Pa
        win.Show("Label8", bend * 0.001L);
        // Summed in Pa and converted once; four such bends add 1.2 kPa to the straight part.
        win.Show("Label13", (bends * bend + straight) * 0.001L);
    };
    return w;
}

}  // namespace r717::problems
