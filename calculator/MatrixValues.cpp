/*
 * Reads cell texts into numbers by the one parse rule every cell goes through, and turns a whole
 * model into its values, its texts and the first cell that is no number.
 */
#include "calculator/MatrixValues.h"

#include "arithmetic/NumberText.h"
#include "model/MatrixModel.h"

std::optional<Extended> CellValue(std::string_view text)
{
    Extended value;
    if (TryParseNumber(text, value))
        return value;
    return std::nullopt;
}

ParsedMatrix ParseMatrix(const MatrixModel& model)
{
    ParsedMatrix parsed{ExtendedMatrix(model.rows(), model.cols()), {model.rows(), model.cols(), {}}, std::nullopt};
    parsed.texts.texts.reserve(parsed.values.values.size());
    for (int row = 0; row < model.rows(); ++row) {
        for (int col = 0; col < model.cols(); ++col) {
            const std::string& text = parsed.texts.texts.emplace_back(model.text(row, col));
            const std::optional<Extended> value = CellValue(text);
            // A cell that is no number keeps the value the matrix was built with, and only the
            // first such cell in row order is recorded.
            if (value)
                parsed.values.at(row, col) = *value;
            else if (!parsed.firstNonNumber)
                parsed.firstNonNumber = MatrixCell{row, col};
        }
    }
    return parsed;
}
