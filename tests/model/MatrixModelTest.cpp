/*
 * Drives MatrixModel through its public calls and checks three things together: the texts it
 * stores, what its subscribers hear, and its undo history. Heard turns each notification into one
 * line, so a test compares the whole sequence of events at once. Counts changes and setText
 * outside an edit alter state without adding steps, while edits, blocks and clear each add one
 * step that undo and redo walk. A subscription is a handle, and listening ends when it is reset.
 */
#include "model/MatrixModel.h"

#include "tests/support/ModelTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a model told its listener, in order.
struct Heard
{
    // A text batch reads "texts r,c r,c", and a counts change reads "counts before->after" with
    // its cause.
    std::vector<std::string> events;

    MatrixModel::Subscription listen(MatrixModel& model)
    {
        return model.subscribe({
            [this](std::span<const MatrixCell> cells) {
                std::string event = "texts";
                for (const MatrixCell& cell : cells)
                    event += " " + std::to_string(cell.row) + "," + std::to_string(cell.col);
                events.push_back(event);
            },
            [this, &model](MatrixCounts before, MatrixModel::CountsCause cause) {
                events.push_back("counts " + std::to_string(before.rows) + "x" + std::to_string(before.cols) + "->"
                                 + std::to_string(model.rows()) + "x" + std::to_string(model.cols())
                                 + (cause == MatrixModel::CountsCause::Step ? " step" : " set"));
            },
        });
    }
};

using Lines = std::vector<std::string>;

TEST(MatrixModel, KeepsTextsOutsideItsCountsAndTellsOnlyRealChanges)
{
    MatrixModel model;
    Heard heard;
    const auto subscription = heard.listen(model);
    // The model starts at 1x1. Writing the same "5" twice is heard once, and the counts {0, -4}
    // clamp to 1x1 while the text at 2,1 stays stored.
    model.setCounts({3, 2});
    model.setText(2, 1, "5");
    model.setText(2, 1, "5");
    model.setCounts({0, -4});
    EXPECT_EQ(model.counts(), (MatrixCounts{1, 1}));
    EXPECT_EQ(model.text(2, 1), "5");
    EXPECT_EQ(model.text(7, 7), "");
    EXPECT_EQ(heard.events, (Lines{"counts 1x1->3x2 set", "texts 2,1", "counts 3x2->1x1 set"}));
    EXPECT_FALSE(model.canUndo()) << "neither counts nor direct writes are steps";
}

TEST(MatrixModel, AnEditIsOneStepFromBeginToEnd)
{
    MatrixModel model;
    model.setText(0, 0, "1");
    // The three writes between begin and end form a single step. An edit that changes nothing adds
    // none, so the count stays at 1.
    model.beginEdit({0, 0});
    for (const char* typed : {"", "4", "42"})
        model.setText(0, 0, typed);
    model.endEdit();
    model.beginEdit({0, 1});
    model.endEdit(); // opened and closed without a change
    ASSERT_EQ(model.history().undoCount(), 1u);
    EXPECT_TRUE(model.undo());
    EXPECT_EQ(model.text(0, 0), "1");
    EXPECT_TRUE(model.redo());
    EXPECT_EQ(model.text(0, 0), "42");
    EXPECT_FALSE(model.redo());
}

TEST(MatrixModel, ALiveEditIsFetchedOnlyWhenReadAndEndsAsOneStep)
{
    MatrixModel model;
    Heard heard;
    const auto subscription = heard.listen(model);
    std::string editor = "7";
    int fetches = 0;
    model.setText(1, 0, "7");
    // The fetch gives the editor's text. liveTextChanged notifies without fetching, and the first
    // read after it fetches once while the second uses that result.
    model.beginEdit({1, 0}, [&] {
        ++fetches;
        return editor;
    });
    for (const char* typed : {"75", "752"}) {
        editor = typed;
        model.liveTextChanged();
    }
    EXPECT_EQ(fetches, 0);
    EXPECT_EQ(model.text(1, 0), "752");
    EXPECT_EQ(model.text(1, 0), "752");
    EXPECT_EQ(fetches, 1);
    editor = "";
    model.liveTextChanged();
    model.endEdit();
    EXPECT_EQ(model.text(1, 0), "");
    // The direct write is one event, and each liveTextChanged call adds one more.
    EXPECT_EQ(heard.events, (Lines{"texts 1,0", "texts 1,0", "texts 1,0", "texts 1,0"}))
        << "written, then typed thrice";
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.text(1, 0), "7");
}

TEST(MatrixModel, ABlockGrowsTheCountsFirstAndItsUndoShrinksOnlyWhatNobodyChangedSince)
{
    MatrixModel model;
    Heard heard;
    const auto subscription = heard.listen(model);
    model.setCounts({2, 2});
    model.setText(0, 1, "old");
    heard.events.clear();

    // The counts grow before the texts are written, so listeners see 3x3 before the cell at 2,2
    // changes.
    ASSERT_TRUE(model.writeBlock({{{0, 1}, "a"}, {{2, 2}, "b"}}, {3, 3}));
    EXPECT_EQ(heard.events, (Lines{"counts 2x2->3x3 step", "texts 0,1 2,2"}));
    EXPECT_FALSE(model.writeBlock({{{0, 1}, "a"}}, {1, 1})) << "nothing would change";

    // Undo writes the texts back in reverse order. It shrinks the columns from 3 to 2 because they
    // still hold what the paste set, but it leaves the rows at 5, which were changed by hand. Redo
    // keeps 5x3, since that already covers 3x3.
    model.setCounts({5, 3}); // the rows changed by hand since the paste
    heard.events.clear();
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(heard.events, (Lines{"texts 2,2 0,1", "counts 5x3->5x2 step"}));
    EXPECT_EQ(ModelTexts(model, 3, 3), (Lines{"|old|", "||", "||"}));
    ASSERT_TRUE(model.redo());
    EXPECT_EQ(model.counts(), (MatrixCounts{5, 3}));
    EXPECT_EQ(ModelTexts(model, 3, 3), (Lines{"|a|", "||", "||b"}));
}

TEST(MatrixModel, ClearEmptiesEveryStoredTextAsOneStepAndANewStepDropsTheRedos)
{
    MatrixModel model;
    model.setText(0, 0, "1");
    // Clear reaches texts outside the counts. A second clear finds nothing left to empty and
    // returns false.
    model.setText(30, 40, "far");
    ASSERT_TRUE(model.clear());
    EXPECT_EQ(model.text(30, 40), "");
    EXPECT_FALSE(model.clear());
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.text(30, 40), "far");
    EXPECT_EQ(model.text(0, 0), "1");

    model.beginEdit({0, 0});
    model.setText(0, 0, "2");
    ASSERT_TRUE(model.undo()) << "an open edit ends as a step before the undo takes it back";
    EXPECT_EQ(model.text(0, 0), "1");
    EXPECT_TRUE(model.canRedo());
    model.writeBlock({{{1, 1}, "x"}}, {1, 1});
    EXPECT_FALSE(model.canRedo());
}

TEST(MatrixModel, TheHistoryKeepsItsNewestStepsWithinItsBounds)
{
    MatrixModel model;
    // Write i turns "i-1" into "i". After all 150, undoing every kept step lands on "49", so the
    // newest 100 are kept.
    for (int i = 0; i < 150; ++i)
        model.writeBlock({{{0, 0}, std::to_string(i)}}, {1, 1});
    EXPECT_EQ(model.history().undoCount(), MatrixHistory::MaxSteps);
    while (model.undo()) {
    }
    EXPECT_EQ(model.text(0, 0), "49");

    // Steps of 30 MB each: only what fits the byte bound stays, and the newest always does.
    const std::string big(30 << 20, 'x');
    for (int i = 0; i < 3; ++i)
        model.writeBlock({{{0, 0}, big + char('a' + i)}}, {1, 1});
    EXPECT_LE(model.history().bytes(), MatrixHistory::MaxBytes + big.size() * 2);
    EXPECT_LT(model.history().undoCount(), 3u);
    // One 70 MB step alone exceeds the bound, yet as the newest it is kept and the older ones go.
    model.writeBlock({{{0, 0}, std::string(70 << 20, 'y')}}, {1, 1});
    EXPECT_EQ(model.history().undoCount(), 1u);
    ASSERT_TRUE(model.undo());
    EXPECT_EQ(model.text(0, 0), big + 'c');
}

TEST(MatrixModel, ASubscriptionMayOutliveItsModelAndEndsWhenReset)
{
    Heard heard;
    MatrixModel::Subscription kept;
    {
        MatrixModel model;
        kept = heard.listen(model);
        model.setText(0, 0, "1");
        MatrixModel::Subscription moved = std::move(kept);
        moved.reset();
        model.setText(0, 0, "2");
        kept = heard.listen(model);
    }
    kept.reset();
    EXPECT_EQ(heard.events, (Lines{"texts 0,0"}));
}

TEST(MatrixModel, ReplacingTheTextsEmptiesEveryOtherCellInOneNotification)
{
    MatrixModel model;
    model.setText(0, 0, "keep");
    model.setText(5, 5, "old");
    model.setText(40, 1, "far");
    Heard heard;
    const auto subscription = heard.listen(model);
    // The texts are row-major for the 2x2 counts. Only changed cells are listed: 0,1 gets "new",
    // and 5,5 and 40,1 are emptied, while 0,0 keeps "keep". None of this is a step.
    model.replaceTexts({2, 2}, {"keep", "new", "", ""});
    EXPECT_EQ(heard.events, (Lines{"texts 0,1 5,5 40,1"}));
    EXPECT_EQ(ModelTexts(model, 2, 2), (Lines{"keep|new", "|"}));
    EXPECT_EQ(model.text(40, 1), "");
    EXPECT_FALSE(model.canUndo());
}

} // namespace
