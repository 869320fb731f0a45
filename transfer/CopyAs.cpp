/*
 * Sends each Copy As notation to its writer.
 */
#include "transfer/CopyAs.h"

#include "transfer/CodeNotation.h"
#include "transfer/DocumentNotation.h"

std::string WriteNotation(Notation notation, const CopiedRows& rows)
{
    switch (notation) {
    case Notation::Latex:
        return WriteLatex(rows);
    case Notation::Markdown:
        return WriteMarkdown(rows);
    case Notation::Matlab:
        return WriteMatlab(rows);
    case Notation::NumPy:
        return WriteNumPy(rows);
    case Notation::Wolfram:
        // Wolfram breaks out to the final return, so every path returns, and any other value also
        // reaches the Wolfram writer.
        break;
    }
    return WriteWolfram(rows);
}
