#pragma once
// Personal level files (".niv"): a header line, 30 score lines, then the
// levels, 17 row lines each, stored through the data-file store.
//
// Writing rules. A level's row block is its 17 row lines (27 cells of two
// decimal digits, "04", "10"), each followed by LF. A new file is the
// header, LF, 30 lines "-" and the row block of its first level. Appending
// writes the lines of the current text back, each followed by LF (so a last
// line without its line break, or ended by CR LF, stays a line of its own),
// up to the end of its last whole level, and adds the row block after them:
// the rows of a level cut short by a truncated file, which no reader counts
// as a level, would otherwise merge with the new one. Replacing or deleting
// level k cuts the text into lines (CR and LF both end a line, empty lines
// are dropped) and writes every line back followed by LF, with the 17 lines
// of level k replaced by the new block or left out; so all three turn CR LF
// line ends into LF. The header and the score lines always stay.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "model/maze.h"

// Further header lines of a personal level file after its first line.
inline constexpr int PERSONAL_LEVEL_HEADER_LINES = 30;

// The file's text, or the empty text when it cannot be read or does not
// begin with `header` (exact, case-sensitive). The caller shows its own
// message on an empty result.
QByteArray load_level_file_text(uint16_t key, const QString& path, const QByteArray& header);

// The 17 row lines of a grid, each ended by LF.
QByteArray level_block(const Grid& grid);

QByteArray new_level_file_text(const QByteArray& header, const QByteArray& block);
QByteArray text_with_level_appended(const QByteArray& text, const QByteArray& block);
// Level `level` counts from 1. A level beyond the text's last one leaves
// its lines as they are (normalised to LF); nothing is added or removed.
QByteArray text_with_level_replaced(const QByteArray& text, int level, const QByteArray& block);
QByteArray text_with_level_deleted(const QByteArray& text, int level);
