#pragma once
// The level being edited, free of widgets: its cells, the copy of what was
// last loaded or saved (unsaved changes are the differences from it), mirror
// painting, the undo and redo history and the rules a level must follow to
// be saved.
//
// History: a stroke (mouse press, drags, release) is one step, whatever it
// painted, mirrors included; a stroke that changed nothing leaves no step.
// Undo puts back the cells as they were before the last step, redo the
// cells after it; a new step forgets what could be redone. Loading a level
// clears the history.
//
// Mirrors: the vertical symmetry repeats a cell at column 26 - column, the
// horizontal one at row 16 - row, both together also at the opposite
// corner. A centre cell is its own mirror and is painted once.
#include <QList>
#include <QPoint>
#include <cstdint>
#include <deque>

#include "levels/playability.h"
#include "model/maze.h"

class EditorGrid {
public:
    // Language texts of the refusals of refused_rule().
    static constexpr int TEXT_NO_GHOST_HOUSE = 53;
    static constexpr int TEXT_NO_START_CELL = 55;
    static constexpr int TEXT_NO_PELLET = 139;
    static constexpr int TEXT_START_WALLED_IN = 140;
    static constexpr int TEXT_UNREACHABLE_PELLETS = 141;
    static constexpr int TEXT_GHOST_HOUSE_SHUT = 142;

    // Steps kept for undo; older ones are forgotten.
    static constexpr int HISTORY_LIMIT = 200;

    // The cell and its mirrors, without repeats, as (column, row) points.
    static QList<QPoint> mirrored_cells(int row, int column, bool vertical, bool horizontal);

    // Gives `code` to the cell and its mirrors; returns the cells painted.
    // A cell outside the grid paints nothing.
    QList<QPoint> paint(int row, int column, int16_t code, bool vertical, bool horizontal);

    // Every cell becomes a pellet (code 0).
    void clear();

    // A stroke starts and ends around the painting it does.
    void begin_stroke();
    void end_stroke();
    bool undo();
    bool redo();
    bool can_undo() const { return !undo_steps.empty(); }
    bool can_redo() const { return !redo_steps.empty(); }
    void clear_history();
    // Fills the cells row by row from `codes` (at most 17 x 27 are used);
    // cells that get no code become pellets.
    void load(const QList<int16_t>& codes);

    // The cells as they are now become the saved copy.
    void mark_saved() { saved_cells = cells; }
    bool is_modified() const { return cells != saved_cells; }

    // The editing rules, checked before a level is saved: 0 when the level
    // may be saved, otherwise the language text that says why not. A level
    // needs a ghost-house cell (ghosts start there), a corridor cell
    // (pellet or empty) off the first row and column, where the glouto
    // starts, something to eat, every pellet within the glouto's reach and
    // a ghost house that opens onto its corridors.
    static int refused_rule(const Grid& grid);
    // The language text of a fault, 0 for none.
    static int refusal_text(playability::Fault fault);

    Grid cells{};
    Grid saved_cells{};

private:
    bool move_step(std::deque<Grid>& from, std::deque<Grid>& to);

    std::deque<Grid> undo_steps;  // the cells before each step, oldest first
    std::deque<Grid> redo_steps;  // the cells after each undone step, latest last
    Grid stroke_start{};
    bool in_stroke = false;
};
