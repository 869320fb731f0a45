/*
 * Moves matrix cells between the model and the clipboard's forms. PasteBlock reads the pasted
 * forms into a block limited to the room between the target cell and the count limit, then writes
 * all its fields as one model step. CopiedRowsOf pairs each cell text inside the counts with the
 * number a CellValues callback gives it, as ValuesFromTexts or ValuesOfMatrix supply.
 */
#include "calculator/MatrixTransfer.h"

#include "arithmetic/NumberText.h"
#include "calculator/MatrixValues.h"
#include "model/MatrixModel.h"

#include <utility>
#include <vector>

CellValues ValuesFromTexts(const MatrixModel& model)
{
    // The lambda holds a reference to the model, so it must not outlive it; each call parses the
    // cell's current text.
    return [&model](int row, int col) { return CellValue(model.text(row, col)); };
}

CellValues ValuesOfMatrix(const ExtendedMatrix& values)
{
    return [&values](int row, int col) -> std::optional<Extended> {
        if (row < values.rows && col < values.cols)
            return values.at(row, col);
        return std::nullopt;
    };
}

PasteOutcome PasteBlock(MatrixModel& model, const PastedForms& forms, MatrixCell at)
{
    // The room shrinks with the start cell: with a limit of 20, a paste at row 18 has 2 rows left.
    const BlockRoom room{MatrixCountLimit - at.row, MatrixCountLimit - at.col};
    PastedBlock block = ReadPastedForms(forms, room, CurrentNumberSeparators());
    if (block.fit == PastedBlock::Fit::TooLarge)
        return PasteOutcome::TooLarge;
    if (block.fit == PastedBlock::Fit::Empty)
        return PasteOutcome::Nothing;
    std::vector<MatrixEntry> texts;
    for (int i = 0; i < block.height(); ++i) {
        std::vector<std::string>& fields = block.rows[std::size_t(i)];
        for (int k = 0; k < int(fields.size()); ++k)
            texts.push_back({{at.row + i, at.col + k}, std::move(fields[std::size_t(k)])});
    }
    // The second argument is the cell just past the block's bottom-right corner: a 3 x 2 block at
    // (1, 4) gives (4, 6).
    model.writeBlock(std::move(texts), {at.row + block.height(), at.col + block.width()});
    return PasteOutcome::Changed;
}

std::string PasteTooLargeMessage()
{
    const std::string limit = std::to_string(MatrixCountLimit);
    return "The pasted cells do not fit: a matrix has at most " + limit + " rows and " + limit + " columns.";
}

CopiedRows CopiedRowsOf(const MatrixModel& model, const CellValues& values)
{
    CopiedRows rows(std::size_t(model.rows()));
    for (int row = 0; row < model.rows(); ++row) {
        std::vector<CopiedCell>& cells = rows[std::size_t(row)];
        cells.reserve(std::size_t(model.cols()));
        for (int col = 0; col < model.cols(); ++col)
            cells.push_back({model.text(row, col), values(row, col)});
    }
    return rows;
}
