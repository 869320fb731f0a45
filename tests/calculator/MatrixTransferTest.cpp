// Paste and undo as plain data: what a paste writes into a matrix, and the step that takes it back.
#include "calculator/MatrixTransfer.h"

#include "model/MatrixModel.h"

#include "tests/support/ModelTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(MatrixTransfer, APasteGrowsTheCountsWritesOnlyWhatChangesAndIsTakenBackOnce)
{
    MatrixModel model;
    model.setCounts({2, 2});
    model.setText(0, 0, "1");
    model.setText(1, 1, "4");
    ASSERT_EQ(PasteBlock(model, {"4\t5\n6", "", ""}, {1, 1}), PasteOutcome::Changed);
    EXPECT_EQ(model.counts(), (MatrixCounts{3, 3}));
    ASSERT_EQ(model.history().undoCount(), 1u);
    EXPECT_EQ(ModelTexts(model, 3, 3), (std::vector<std::string>{"1||", "|4|5", "|6|"}));

    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.counts(), (MatrixCounts{2, 2}));
    EXPECT_EQ(ModelTexts(model, 3, 3), (std::vector<std::string>{"1||", "|4|", "||"}));
    EXPECT_FALSE(model.undo());

    // A block beyond the limit changes nothing and adds no step.
    EXPECT_EQ(PasteBlock(model, {"1\t2", "", ""}, {0, 19}), PasteOutcome::TooLarge);
    EXPECT_FALSE(model.canUndo());
    EXPECT_EQ(model.counts(), (MatrixCounts{2, 2}));
}
