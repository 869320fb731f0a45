#pragma once

#include "model/MatrixModel.h"

#include <string>
#include <vector>

// The texts of a model's first rows x cols cells, a row a string of cells joined by "|".
inline std::vector<std::string> ModelTexts(const MatrixModel& model, int rows, int cols)
{
    std::vector<std::string> out;
    for (int row = 0; row < rows; ++row) {
        std::string line;
        for (int col = 0; col < cols; ++col)
            line += (col ? "|" : "") + model.text(row, col);
        out.push_back(line);
    }
    return out;
}
