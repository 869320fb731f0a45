// Paste and undo as plain data: what a paste writes into a matrix, and the step that takes it back.
#include "calculator/MatrixTransfer.h"

#include "model/MatrixModel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The texts of the first rows x cols cells, a row a string.
std::vector<std::string> texts(const MatrixModel& model, int rows, int cols)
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

} // namespace

TEST(MatrixTransfer, APasteGrowsTheCountsWritesOnlyWhatChangesAndIsTakenBackOnce)
{
    MatrixModel model;
    model.setCounts({2, 2});
    model.setText(0, 0, "1");
    model.setText(1, 1, "4");
    ASSERT_EQ(PasteBlock(model, {"4\t5\n6", "", ""}, {1, 1}), PasteOutcome::Changed);
    EXPECT_EQ(model.counts(), (MatrixCounts{3, 3}));
    ASSERT_EQ(model.history().undoCount(), 1u);
    EXPECT_EQ(texts(model, 3, 3), (std::vector<std::string>{"1||", "|4|5", "|6|"}));

    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.counts(), (MatrixCounts{2, 2}));
    EXPECT_EQ(texts(model, 3, 3), (std::vector<std::string>{"1||", "|4|", "||"}));
    EXPECT_FALSE(model.undo());

    // A block beyond the limit changes nothing and adds no step.
    EXPECT_EQ(PasteBlock(model, {"1\t2", "", ""}, {0, 19}), PasteOutcome::TooLarge);
    EXPECT_FALSE(model.canUndo());
    EXPECT_EQ(model.counts(), (MatrixCounts{2, 2}));
}
