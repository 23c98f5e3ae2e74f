/*
 * Maps a list position to a freshly built window description and folds the heading lines of that
 * description into one line of text.
 */
#include "kalvento/problems.h"

#include <stdexcept>
#include <string>

namespace r717::kalvento {

WindowSpec MakeProblem(int position) {
    using Factory = WindowSpec (*)();
    static constexpr Factory kFactories[kProblemCount] = {
        MakeProblem1, MakeProblem2, MakeProblem3, MakeProblem4, MakeProblem5,
        MakeProblem6, MakeProblem7, MakeProblem8, MakeProblem9, MakeProblem10,
    };
    // Checked before the table is indexed: -1 and 10 both throw.
    if (position < 0 || position >= kProblemCount) throw std::out_of_range("no problem at this position");
    return kFactories[position]();
}

std::string Subject(int position) {
    std::string subject;
    for (const std::string& line : MakeProblem(position).headings) {
        // Runs of spaces and line breaks shrink to one space and leading ones vanish: the lines "
        // A" and "b:" end as "A b".
        for (char c : line) {
            if (c != ' ' && c != '\n')
                subject += c;
            else if (!subject.empty() && subject.back() != ' ')
                subject += ' ';
        }
        if (!subject.empty() && subject.back() != ' ') subject += ' ';
    }
    while (!subject.empty() && (subject.back() == ' ' || subject.back() == ':' || subject.back() == '.'))
        subject.pop_back();
    return subject;
}

}  // namespace r717::kalvento
