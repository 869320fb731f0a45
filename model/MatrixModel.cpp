/*
 * Holds a matrix's counts, texts and undo history in one object: each change goes into the
 * CellStore and is then announced to every listener in the shared registry, while edits, written
 * blocks and clears are recorded as MatrixStep entries in MatrixHistory. An open edit may keep its
 * text in the editor, with the stale flag marking when the store lags; a read of that cell or any
 * step fetches it first. Most public operations call endEdit first, so an open edit becomes its
 * own step before the next one starts. Subscriptions hold the registry weakly, so either side may
 * be destroyed first.
 */
#include "model/MatrixModel.h"

#include <algorithm>
#include <utility>

// Shared by the model and its Subscriptions; ids start at 1 so that 0 means no subscription.
struct MatrixModel::Subscription::Registry
{
    std::vector<std::pair<std::uint64_t, Listener>> listeners;
    std::uint64_t nextId = 1;
};

MatrixModel::Subscription::Subscription(std::weak_ptr<Registry> registry, std::uint64_t id)
    : m_registry(std::move(registry))
    , m_id(id)
{
}

// The moved-from object keeps id 0 and no registry, so its destructor removes nothing.
MatrixModel::Subscription::Subscription(Subscription&& other) noexcept
    : m_registry(std::move(other.m_registry))
    , m_id(std::exchange(other.m_id, 0))
{
}

MatrixModel::Subscription& MatrixModel::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        reset();
        m_registry = std::move(other.m_registry);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

MatrixModel::Subscription::~Subscription()
{
    reset();
}

void MatrixModel::Subscription::reset()
{
    // When the model is gone the lock fails and there is nothing to remove.
    if (const std::shared_ptr<Registry> registry = m_registry.lock()) {
        std::erase_if(registry->listeners, [this](const auto& entry) { return entry.first == m_id; });
    }
    m_registry.reset();
    m_id = 0;
}

MatrixModel::MatrixModel()
    : m_registry(std::make_shared<Subscription::Registry>())
{
}

MatrixModel::~MatrixModel() = default;

MatrixModel::Subscription MatrixModel::subscribe(Listener listener)
{
    const std::uint64_t id = m_registry->nextId++;
    m_registry->listeners.emplace_back(id, std::move(listener));
    return Subscription(m_registry, id);
}

void MatrixModel::fetchLiveText() const
{
    // Runs only after liveTextChanged; clearing stale first means later reads use the store until
    // the next change.
    if (!m_edit || !m_edit->stale)
        return;
    m_edit->stale = false;
    m_cells.set(m_edit->cell, m_edit->liveText());
}

const std::string& MatrixModel::text(int row, int col) const
{
    // Only the edited cell is fetched; every other cell reads straight from the store.
    if (m_edit && m_edit->stale && m_edit->cell == MatrixCell{row, col})
        fetchLiveText();
    return m_cells.text({row, col});
}

bool MatrixModel::holdsTexts() const
{
    fetchLiveText();
    return !m_cells.empty();
}

bool MatrixModel::store(int row, int col, std::string text)
{
    // What is written now replaces whatever the editor held before.
    if (m_edit && m_edit->cell == MatrixCell{row, col})
        m_edit->stale = false;
    return m_cells.set({row, col}, std::move(text));
}

void MatrixModel::setCounts(MatrixCounts counts)
{
    // Counts below 1, such as 0 or -3, become 1 before the comparison.
    counts.rows = std::max(counts.rows, 1);
    counts.cols = std::max(counts.cols, 1);
    if (counts != m_counts)
        changeCounts(counts, CountsCause::Set);
}

void MatrixModel::changeCounts(MatrixCounts counts, CountsCause cause)
{
    const MatrixCounts before = std::exchange(m_counts, counts);
    // A listener may unsubscribe (or subscribe) while it is told.
    const auto listeners = m_registry->listeners;
    for (const auto& [id, listener] : listeners) {
        if (listener.countsChanged)
            listener.countsChanged(before, cause);
    }
}

void MatrixModel::notifyTexts(std::span<const MatrixCell> cells) const
{
    if (cells.empty())
        return;
    const auto listeners = m_registry->listeners;
    for (const auto& [id, listener] : listeners) {
        if (listener.textsChanged)
            listener.textsChanged(cells);
    }
}

void MatrixModel::setText(int row, int col, std::string text)
{
    if (store(row, col, std::move(text))) {
        const MatrixCell cell{row, col};
        notifyTexts({&cell, 1});
    }
}

void MatrixModel::replaceTexts(MatrixCounts block, std::vector<std::string> texts)
{
    endEdit();
    std::vector<MatrixCell> changed;
    for (int row = 0; row < block.rows; ++row) {
        for (int col = 0; col < block.cols; ++col) {
            // Row-major: in a 2 × 3 block, cell (1, 2) takes texts[5]; texts must hold rows × cols
            // entries.
            std::string& text = texts[std::size_t(row) * std::size_t(block.cols) + std::size_t(col)];
            if (store(row, col, std::move(text)))
                changed.push_back({row, col});
        }
    }
    const std::vector<MatrixCell> emptied =
        m_cells.dropIf([block](MatrixCell cell) { return cell.row >= block.rows || cell.col >= block.cols; });
    changed.insert(changed.end(), emptied.begin(), emptied.end());
    notifyTexts(changed);
}

void MatrixModel::beginEdit(MatrixCell cell, std::function<std::string()> liveText)
{
    endEdit();
    // The cell's text at the start, which endEdit compares with the final text to decide whether a
    // step is recorded.
    m_edit = Edit{cell, text(cell.row, cell.col), std::move(liveText)};
}

void MatrixModel::liveTextChanged()
{
    if (!m_edit || !m_edit->liveText)
        return;
    m_edit->stale = true;
    const MatrixCell cell = m_edit->cell;
    notifyTexts({&cell, 1});
}

std::optional<MatrixCell> MatrixModel::editedCell() const
{
    return m_edit ? std::optional(m_edit->cell) : std::nullopt;
}

void MatrixModel::endEdit()
{
    if (!m_edit)
        return;
    fetchLiveText();
    // The edit is taken out before the cell is read, so text() reads the store without fetching
    // again.
    Edit edit = std::move(*m_edit);
    m_edit.reset();
    const std::string& after = text(edit.cell.row, edit.cell.col);
    if (after != edit.before)
        m_history.push({{{edit.cell, std::move(edit.before), after}}, m_counts, m_counts});
}

bool MatrixModel::writeBlock(std::vector<MatrixEntry> texts, MatrixCounts atLeast)
{
    endEdit();
    MatrixStep step;
    step.countsBefore = m_counts;
    step.countsAfter = {std::max(m_counts.rows, atLeast.rows), std::max(m_counts.cols, atLeast.cols)};
    // Grown before the texts arrive, so a listener finds every written cell inside the counts.
    if (step.countsAfter != m_counts)
        changeCounts(step.countsAfter, CountsCause::Step);
    std::vector<MatrixCell> cells;
    for (MatrixEntry& text : texts) {
        const MatrixCell cell = text.cell;
        // before refers into the store; the step copies it before store() overwrites the cell.
        const std::string& before = this->text(cell.row, cell.col);
        if (before == text.text)
            continue;
        step.texts.push_back({cell, before, text.text});
        store(cell.row, cell.col, std::move(text.text));
        cells.push_back(cell);
    }
    // Nothing written and no count grown leaves the history as it was.
    if (step.texts.empty() && step.countsAfter == step.countsBefore)
        return false;
    notifyTexts(cells);
    m_history.push(std::move(step));
    return true;
}

bool MatrixModel::clear()
{
    endEdit();
    if (m_cells.empty())
        return false;
    MatrixStep step;
    step.countsBefore = step.countsAfter = m_counts;
    std::vector<MatrixCell> cells;
    m_cells.forEach([&](MatrixCell cell, std::string& text) {
        // Texts are moved from the store into the step; clear() then resets the store and its
        // count of filled cells.
        step.texts.push_back({cell, std::move(text), std::string()});
        cells.push_back(cell);
    });
    m_cells.clear();
    notifyTexts(cells);
    m_history.push(std::move(step));
    return true;
}

bool MatrixModel::undo()
{
    endEdit();
    const MatrixStep* step = m_history.undo();
    if (!step)
        return false;
    std::vector<MatrixCell> cells;
    cells.reserve(step->texts.size());
    // Reversed, so a cell written twice in one step ends with the text it had before the first
    // write.
    for (auto text = step->texts.rbegin(); text != step->texts.rend(); ++text) {
        store(text->cell.row, text->cell.col, text->before);
        cells.push_back(text->cell);
    }
    notifyTexts(cells);
    // A count the step grew shrinks back only where nobody has changed it since.
    const auto back = [](int now, int before, int after) { return after > before && now == after ? before : now; };
    const MatrixCounts counts{back(m_counts.rows, step->countsBefore.rows, step->countsAfter.rows),
                              back(m_counts.cols, step->countsBefore.cols, step->countsAfter.cols)};
    if (counts != m_counts)
        changeCounts(counts, CountsCause::Step);
    return true;
}

bool MatrixModel::redo()
{
    endEdit();
    const MatrixStep* step = m_history.redo();
    if (!step)
        return false;
    // Counts grow before the texts return, as in writeBlock: with rows grown from 3 to 5, rows now
    // at 3 become 5 and rows now at 8 stay 8.
    const auto again = [](int now, int before, int after) { return after > before ? std::max(now, after) : now; };
    const MatrixCounts counts{again(m_counts.rows, step->countsBefore.rows, step->countsAfter.rows),
                              again(m_counts.cols, step->countsBefore.cols, step->countsAfter.cols)};
    if (counts != m_counts)
        changeCounts(counts, CountsCause::Step);
    std::vector<MatrixCell> cells;
    cells.reserve(step->texts.size());
    for (const MatrixStep::Text& text : step->texts) {
        store(text.cell.row, text.cell.col, text.after);
        cells.push_back(text.cell);
    }
    notifyTexts(cells);
    return true;
}
