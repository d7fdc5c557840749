// The score block rules and the text of an online submission, without any
// window: places earned, insertion and reset, the personal file's split, the
// packed score file, and the submission's payload, body and answer.
#include <QTemporaryDir>
#include <QtTest>

#include "store/bit_packing.h"
#include "store/data_store.h"
#include "store/encoding.h"
#include "store/file_keys.h"
#include "store/scores.h"

namespace {

// A block whose mode 0 holds `mode0` (scores, in place order, the rest free)
// and whose other modes hold the entries "m1 pN" / "m2 pN".
QByteArray block_with(const QList<int>& mode0, bool others_full = true) {
    QByteArray b = "test header\r\n";
    for (int p = 1; p <= 10; ++p) {
        b += p <= mode0.size() ? "player" + QByteArray::number(p) + "\t" +
                                     QByteArray::number(mode0[p - 1]) + "\t01012005"
                               : QByteArray("-");
        b += "\r\n";
    }
    // Place p of modes 1 and 2 scores 1000 - p, so each of these modes runs from 999 down to 990.
    // With others_full false, all 20 of these lines are "-".
    for (int m = 1; m <= 2; ++m) {
        for (int p = 1; p <= 10; ++p) {
            b += others_full ? "m" + QByteArray::number(m) + " p" + QByteArray::number(p) + "\t" +
                                   QByteArray::number(1000 - p) + "\t02022006"
                             : QByteArray("-");
            b += "\r\n";
        }
    }
    return b;
}

// The tests compare blocks line by line, and the compared lines carry no line ends, as the
// CRLF-free expectations below show.
QList<QByteArray> lines(const QByteArray& block) {
    return block_lines(block);
}

}  // namespace

class TestScoreRules : public QObject {
    Q_OBJECT

private slots:
    // Expected place within the mode, 1 to 10, where 0 means no place. A tie never beats a stored
    // score, so it lands just after it. A strictly higher score takes the first lower place.
    // Otherwise the score takes the first free place. Against 900 700 300, a score of 800 gets
    // place 2 and a score of 700 gets place 3.
    void place_earned_data() {
        QTest::addColumn<QByteArray>("block");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("rank");
        const QList<int> full(10, 500);
        // An empty block counts as a table that is wholly free, so even a score of 0 gets place 1.
        QTest::newRow("no table yet") << QByteArray() << 1 << 0 << 1;
        QTest::newRow("all free") << block_with({}) << 0 << 10 << 1;
        QTest::newRow("full of 500, 500 ties") << block_with(full) << 0 << 500 << 0;
        QTest::newRow("full of 500, 501") << block_with(full) << 0 << 501 << 1;
        QTest::newRow("900 700 300, 800") << block_with({900, 700, 300}) << 0 << 800 << 2;
        QTest::newRow("900 700 300, 700 ties") << block_with({900, 700, 300}) << 0 << 700 << 3;
        QTest::newRow("900 700 300, 10 takes the first free")
            << block_with({900, 700, 300}) << 0 << 10 << 4;
        // Mode 0 is empty, but mode 1 holds 999..990, so a score of 5 in mode 1 earns nothing.
        QTest::newRow("only its own mode counts") << block_with({}, true) << 1 << 5 << 0;
        QTest::newRow("mode 2 free") << block_with(full, false) << 2 << 0 << 1;
        QList<int> nine(9, 800);
        QTest::newRow("last place free") << block_with(nine) << 0 << 1 << 10;
        nine.append(100);
        // Nine 800s then a 100 at place 10: a score of 101 beats only that last entry and takes
        // place 10.
        QTest::newRow("last place lower") << block_with(nine) << 0 << 101 << 10;
    }
    void place_earned() {
        QFETCH(QByteArray, block);
        QFETCH(int, mode);
        QFETCH(int, score);
        QFETCH(int, rank);
        QCOMPARE(place_for_score(block, mode, score), rank);
    }

    void free_lines_and_entries() {
        // A "-" with blanks around it still marks a free place, but "--" does not.
        QVERIFY(is_free_place(" -\t"));
        QVERIFY(!is_free_place("--"));
        // read_entry trims the line before splitting it at tabs, so the name and score come back
        // without the outer blanks.
        const ScoreEntry e = read_entry("  Zoé\t1234\t05032006 ");
        QVERIFY(!e.is_free);
        QCOMPARE(e.name, QByteArray("Zoé"));
        QCOMPARE(e.score, QByteArray("1234"));
        // A line a damaged block lacks is a free place.
        QVERIFY(entry_at("header\r\n-\r\n", 2, 10).is_free);
    }

    void entry_line_and_date() {
        // The entry line is name, score and date (day, month, year as ddMMyyyy), joined by tabs.
        QCOMPARE(entry_line("Ana", "4200", QDate(2006, 3, 5)), QByteArray("Ana\t4200\t05032006"));
        // The name cannot break the line or its fields.
        QCOMPARE(entry_line("a\tb\r\nc", "1", QDate(2024, 12, 31)),
                 QByteArray("a b  c\t1\t31122024"));
    }

    void insertion_shifts_only_its_mode() {
        const QByteArray old_block = block_with({900, 700, 300});
        const QByteArray new_block =
            compose_score_block(old_block, place_line(0, 2), "Neo\t800\t01012007", -1);
        const QList<QByteArray> a = lines(old_block);
        const QList<QByteArray> n = lines(new_block);
        QCOMPARE(n.size(), 31);
        QCOMPARE(n[0], a[0]);
        QCOMPARE(n[1], a[1]);
        QCOMPARE(n[2], QByteArray("Neo\t800\t01012007"));
        QCOMPARE(n[3], a[2]);
        QCOMPARE(n[4], a[3]);
        QCOMPARE(n[10], QByteArray("-"));
        QCOMPARE(n.mid(11), a.mid(11));
        QVERIFY(new_block.endsWith("\r\n"));
        // The block keeps exactly 31 lines, and the last one still ends in CRLF.
        QCOMPARE(new_block.count("\r\n"), 31);
    }

    void insertion_at_end_of_full_mode() {
        QList<int> full;
        for (int p = 0; p < 10; ++p) {
            // Mode 0 holds the scores 1000, 990, ... 910.
            full << 1000 - p * 10;
        }
        // Mode 1's tenth place: mode 1 loses its old tenth entry only.
        const QByteArray old_block = block_with(full);
        const QByteArray new_block =
            compose_score_block(old_block, place_line(1, 10), "Ten\t995\t01012007", -1);
        const QList<QByteArray> a = lines(old_block);
        const QList<QByteArray> n = lines(new_block);
        QCOMPARE(n.mid(0, 20), a.mid(0, 20));
        QCOMPARE(n[20], QByteArray("Ten\t995\t01012007"));
        QCOMPARE(n.mid(21), a.mid(21));
        // At place 1 of a full mode 0, everything moves down and the old
        // tenth goes; modes 1 and 2 do not move.
        const QList<QByteArray> first =
            lines(compose_score_block(old_block, 1, "One\t2000\t01012007", -1));
        QCOMPARE(first[1], QByteArray("One\t2000\t01012007"));
        QCOMPARE(first.mid(2, 9), a.mid(1, 9));
        QCOMPARE(first.mid(11), a.mid(11));
    }

    void reset_of_a_mode() {
        const QByteArray old_block = block_with({900, 700, 300});
        const QList<QByteArray> a = lines(old_block);
        const QList<QByteArray> n = lines(compose_score_block(old_block, 0, QByteArray(), 1));
        QCOMPARE(n.mid(0, 11), a.mid(0, 11));
        for (int i = 11; i <= 20; ++i) {
            QCOMPARE(n[i], QByteArray("-"));
        }
        QCOMPARE(n.mid(21), a.mid(21));
    }

    void first_block_without_table() {
        const QList<QByteArray> n = lines(compose_score_block(QByteArray(), 21, "A\t5\tx", -1));
        QCOMPARE(n.size(), 31);
        QCOMPARE(n[0], score_header());
        QCOMPARE(n[21], QByteArray("A\t5\tx"));
        QCOMPARE(n.count(QByteArray("-")), 29);
    }

    void personal_file_split_and_rewritten() {
        // The level file uses LF line ends: a header line, 30 score lines and then the level
        // lines.
        QByteArray text = "Niveaux persos - Glouto 2005 - x\n";
        for (int i = 0; i < 30; ++i) {
            text += "-\n";
        }
        QByteArray levels;
        for (int i = 0; i < 34; ++i) {
            // Each level line is one two-digit number from "00" to "11" repeated 27 times. For i =
            // 13 that is "01" repeated 27 times, 54 characters.
            levels += QByteArray::number(i % 12).rightJustified(2, '0').repeated(27) + '\n';
        }
        text += levels;
        const LevelFileParts f = split_level_file(text);
        QCOMPARE(lines(f.block).size(), 31);
        // split_level_file keeps the 31-line score block apart from the levels that follow it.
        QCOMPARE(lines(f.rest), lines(levels));
        // The rest ends in CRLF even though the input used LF only.
        QVERIFY(f.rest.endsWith("\r\n"));
        // A rewritten block followed by the rest keeps the levels in order.
        const QByteArray new_block =
            compose_score_block(f.block, place_line(2, 1), "Me\t10\t01012007", -1) + f.rest;
        const QList<QByteArray> n = lines(new_block);
        QCOMPARE(n[0], QByteArray("Niveaux persos - Glouto 2005 - x"));
        QCOMPARE(n[21], QByteArray("Me\t10\t01012007"));
        QCOMPARE(n.mid(31), lines(levels));
    }

    void packed_score_file_round_trip() {
        QTemporaryDir folder;
        DataStore f(FILE_KEY_SCORES);
        f.path = folder.filePath("inf003");
        const QByteArray block =
            compose_score_block(block_with({900, 700}), 3, "Zoé\t1\t05032006", -1);
        QVERIFY(write_data_file(f, block, 0, true));
        QFile raw_file(f.path);
        QVERIFY(raw_file.open(QIODevice::ReadOnly));
        const QByteArray on_disk = raw_file.readAll();
        // Packed: 9 bits a byte, and the encoded text, not the plain one.
        QCOMPARE(on_disk.size(), (block.size() * 9 + 7) / 8);
        QCOMPARE(on_disk, pack_bits(encoding(FILE_KEY_SCORES).encode(block)));
        // With the fifth argument true, read_data_file unpacks the bits before decoding and gives
        // back the exact block.
        QCOMPARE(read_data_file(f, 0, QString(), QString(), true, true), block);
        // Read without unpacking, it is not the block.
        QVERIFY(read_data_file(f, 0, QString(), QString(), false, true) != block);
    }

    void submission_payload() {
        QByteArray block = block_with({900, 700, 300});
        int count = -1;
        // A mode where every place is free yields an empty list and sets count to 0.
        QCOMPARE(entries_to_send(block_with({}, false), 0, count), QByteArray());
        QCOMPARE(count, 0);
        const QByteArray entries = entries_to_send(block, 0, count);
        QCOMPARE(count, 3);
        const QByteArray payload = score_payload(0, "ID42", entries);
        const QList<QByteArray> l = payload.split('\n');
        // The payload has three leading lines, the three entries and then "#END". Since there are
        // 7 pieces after splitting, "#END" has no newline after it.
        QCOMPARE(l.size(), 7);
        QVERIFY(!l[0].isEmpty());
        QCOMPARE(l[1], QByteArray("0"));
        QCOMPARE(l[2], QByteArray("ID42"));
        QCOMPARE(l[3], QByteArray("player1\t900\t01012005"));
        QCOMPARE(l[5], QByteArray("player3\t300\t01012005"));
        QCOMPARE(l[6], QByteArray("#END"));
        // Entries are sent as stored (untrimmed), free places skipped.
        block.replace("player2\t700\t01012005", " p2\t700\t01012005 ");
        block.replace("player1\t900\t01012005", "-");
        QCOMPARE(entries_to_send(block, 0, count),
                 QByteArray(" p2\t700\t01012005 \nplayer3\t300\t01012005\n"));
        QCOMPARE(count, 2);
    }

    // The escaping is checked on all 256 byte values. Only space, * # % < > and the bytes 128–255
    // become %XX, in upper-case hex. Everything else, including control bytes and & + =, stays
    // raw.
    void byte_escaping() {
        QByteArray all_bytes;
        for (int b = 0; b < 256; ++b) {
            all_bytes += char(b);
        }
        const QByteArray e = escape_bytes(all_bytes);
        QCOMPARE(QByteArray::fromPercentEncoding(e), all_bytes);
        for (const char* kept : {"&", "+", "=", "\t", "\n", "A", "~", "\x01"}) {
            QVERIFY2(e.contains(kept), kept);
        }
        QCOMPARE(escape_bytes(" *#%<>\x80\xff&+="), QByteArray("%20%2A%23%25%3C%3E%80%FF&+="));
        // That makes 6 escaped ASCII bytes plus 128 high bytes, so 134 '%' signs.
        QCOMPARE(e.count('%'), 6 + 128);
    }

    void submission_body() {
        const QByteArray payload = score_payload(2, "abc", "Zoé Ü\t12\t01012005\n");
        const QByteArray body = score_submission_body(payload);
        // The body is one form field. The 8 bytes of "synGame=" are followed by the escaped,
        // packed and encoded payload.
        QVERIFY(body.startsWith("synGame="));
        const QByteArray bytes = QByteArray::fromPercentEncoding(body.mid(8));
        QCOMPARE(bytes, pack_bits(encoding(FILE_KEY_SCORES).encode(payload)));
        // Unpacking and decoding the body's bytes gives back the payload unchanged.
        QCOMPARE(encoding(FILE_KEY_SCORES).decode(unpack_bits(bytes)), payload);
    }

    void server_answer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("identifier");
        using G = SubmissionReply::Kind;
        // An empty answer is Empty, and an answer of "#error" is Refused.
        QTest::newRow("empty") << QByteArray() << int(G::Empty) << QByteArray();
        QTest::newRow("refused") << QByteArray("#error") << int(G::Refused) << QByteArray();
        // The identifier keeps only its first 15 bytes: the 19 letters here come back as
        // "ABCDEFGHIJKLMNO".
        QTest::newRow("long id") << QByteArray("ABCDEFGHIJKLMNOPQRS") << int(G::Identifier)
                                 << QByteArray("ABCDEFGHIJKLMNO");
        QTest::newRow("short id") << QByteArray("XY") << int(G::Identifier) << QByteArray("XY");
        // Only the first 100 bytes count: a '#' later on is no refusal.
        QTest::newRow("hash later")
            << QByteArray(100, 'a') + "#" << int(G::Identifier) << QByteArray(15, 'a');
    }
    void server_answer() {
        QFETCH(QByteArray, answer);
        QFETCH(int, kind);
        QFETCH(QByteArray, identifier);
        const SubmissionReply r = parse_submission_reply(answer);
        QCOMPARE(int(r.kind), kind);
        QCOMPARE(r.identifier, identifier);
    }

    void stable_identifier() {
        const QByteArray a = installation_id("/game/");
        // The identifier is 16 bytes long and is the same on each call for the same folder. It
        // differs for another folder and does not show the folder name as plain text.
        QCOMPARE(a.size(), 16);
        QCOMPARE(installation_id("/game/"), a);
        QVERIFY(installation_id("/other/") != a);
        QVERIFY(!a.contains("game"));
    }
};

// None of these checks needs a window, so no widget application is created.
QTEST_GUILESS_MAIN(TestScoreRules)
#include "test_score_rules.moc"
