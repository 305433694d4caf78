#pragma once
// The error record of a run. ID is 0 or a position 1..14 of the term list
// ProgError: 1 program error, 2 command error, 3 assignment, 4 loop syntax,
// 5 unbalanced parenthesis, 6 syntax, 7 trailing operator, 8 input syntax,
// 9 input inside a loop, 10 type mismatch, 11 closed parameter, 12 script
// error, 13 dialog in a worker, 14 program not found.
#include <QString>

struct TProgError
{
    int ID = 0;
    QString ProgText;    // the trimmed command line of the first failing item
    QString ProgPart;    // the variable, assignment or function name in hand
    QString ProgSyntax;  // the syntax help of the failing command
    QString ProgWarning; // warnings, each followed by a line feed

    void Clear() { *this = TProgError(); }
    // The report that the end handler shows instead of the page: the
    // error's word, then one labelled line for each non-empty text.
    QString Report() const;
};
