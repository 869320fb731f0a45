#pragma once

#include "arithmetic/Extended.h"
#include "arithmetic/Product.h"
#include "model/MatrixCell.h"
#include "transfer/CopiedBlock.h"
#include "transfer/PasteReader.h"

#include <functional>
#include <optional>
#include <string>

class MatrixModel;

// The number a copied cell (row, col) carries beside its text, or nothing when it holds none.
using CellValues = std::function<std::optional<Extended>(int row, int col)>;
// Values read from the model's texts, as Calculate reads them.
CellValues ValuesFromTexts(const MatrixModel& model);
// The values of a computed matrix (referred to, not copied); nothing outside it.
CellValues ValuesOfMatrix(const ExtendedMatrix& values);

enum class PasteOutcome {
    Nothing,  // an empty block
    TooLarge, // nothing changes; say PasteTooLargeMessage
    Changed,  // one step of the model's history
};

// Writes the pasted block (a spreadsheet's cells when it offers them, else its HTML table, else its text in
// whatever notation it is written; see ReadPastedForms) from `at` rightwards and down as one step of the
// model, the counts growing to hold it up to the matrix limit.
PasteOutcome PasteBlock(MatrixModel& model, const PastedForms& forms, MatrixCell at);

// "The pasted cells do not fit: a matrix has at most 20 rows and 20 columns."
std::string PasteTooLargeMessage();

// The model's cells inside its counts as they leave, with the values `values` gives them.
CopiedRows CopiedRowsOf(const MatrixModel& model, const CellValues& values);
