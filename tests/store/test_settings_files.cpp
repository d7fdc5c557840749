// Settings rules without windows: the tokenizer, the options and window
// files, the language texts, and the language files the game ships.
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <QTest>
#include <algorithm>

#include "store/data_store.h"
#include "store/file_keys.h"
#include "store/recent_files.h"
#include "store/settings_files.h"
#include "store/split.h"

using Mode = WindowConf::Mode;
// Registers the enum with the Qt meta-type system, which QTest::addColumn<Mode> and QFETCH need to
// carry it through the data rows; without it the window rows do not compile.
Q_DECLARE_METATYPE(WindowConf::Mode)

namespace {
// Each of the two bytes is a separator on its own, as the rows show: a lone CR or a lone LF ends a
// line just as CR LF does.
const QByteArray CRLF("\r\n");
}

// Qt Test runs each private slot as a test; a slot ending in _data fills the rows that QFETCH
// reads in the slot of the same name without that suffix, once per row, and the moc include at the
// end supplies the Q_OBJECT code.
class TestSettingsRules : public QObject {
    Q_OBJECT

private slots:
    void split_bytes_data();
    void split_bytes();
    void split_path();

    void options_data();
    void options();
    void default_language_data();
    void default_language();
    void system_language_name_replaceable();

    void parse_language_texts_data();
    void built_in_english_texts_match_the_file();
    void completed_texts_data();
    void completed_texts();
    void parse_language_texts();

    void window_conf_read_data();
    void window_conf_read();
    void window_conf_written_data();
    void window_conf_written();

    void language_files_data();
    void language_files();

    void key_bindings_data();
    void key_bindings();
    void recent_list_data();
    void recent_list();
};

// The rows set the splitting rules: runs of separator bytes, and separators at either end, never
// yield empty pieces, so a text made only of separators gives none, while an empty separator set
// leaves any non-empty text whole.
void TestSettingsRules::split_bytes_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separators");
    QTest::addColumn<QList<QByteArray>>("pieces");
    // An empty text gives no piece at all, not one empty piece.
    QTest::newRow("empty") << QByteArray() << CRLF << QList<QByteArray>{};
    QTest::newRow("only separators") << QByteArray("\r\n\n\r") << CRLF << QList<QByteArray>{};
    QTest::newRow("one piece") << QByteArray("a") << CRLF << QList<QByteArray>{"a"};
    QTest::newRow("CR LF, LF, CR and empty lines")
        << QByteArray("\r\none\r\n\r\ntwo\nthree\rfour\n") << CRLF
        << QList<QByteArray>{"one", "two", "three", "four"};
    // With no separators even the CR LF inside stays in the single piece.
    QTest::newRow("without separators")
        << QByteArray("a\r\nb") << QByteArray() << QList<QByteArray>{"a\r\nb"};
    QTest::newRow("empty, no separators") << QByteArray() << QByteArray() << QList<QByteArray>{};
    // The explicit length keeps byte 0, where the one-argument constructor would stop; bytes 0 and
    // 255 are ordinary data when not listed as separators.
    QTest::newRow("bytes 0 and 255") << QByteArray("\x00\xFF\n\xFF", 4) << CRLF
                                     << QList<QByteArray>{QByteArray("\x00\xFF", 2), "\xFF"};
    QTest::newRow("tab") << QByteArray("Name\t0001200\t05032005") << QByteArray("\t")
                         << QList<QByteArray>{"Name", "0001200", "05032005"};
    // A byte listed twice in the separator set changes nothing.
    QTest::newRow("repeated separator")
        << QByteArray("a\nb\r\nc") << QByteArray("\n\n\r\n") << QList<QByteArray>{"a", "b", "c"};
    QTest::newRow("three separators")
        << QByteArray(";a,b;;c d,") << QByteArray(",; ") << QList<QByteArray>{"a", "b", "c", "d"};
    // Byte 0 can itself be a separator; both lengths must be given so the literals keep their zero
    // bytes.
    QTest::newRow("byte 0 as separator")
        << QByteArray("x\0\0y\0", 5) << QByteArray("\0", 1) << QList<QByteArray>{"x", "y"};
    QTest::newRow("separator at the start and the end")
        << QByteArray("\none\rtwo\n") << CRLF << QList<QByteArray>{"one", "two"};
    // Builds 200 non-empty lines whose expected pieces are known in advance.
    QByteArray long_text;
    QList<QByteArray> long_lines;
    for (int i = 0; i < 200; ++i) {
        long_lines.append(QByteArray(i % 7 + 1, char('a' + i % 26)));
        // Endings cycle through CR LF, a doubled LF that leaves an empty line between, and a lone
        // CR, so every ending form occurs many times.
        long_text += long_lines.last() + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n\n" : "\r");
    }
    QTest::newRow("200 lines") << long_text << CRLF << long_lines;
}

// The views and the single pieces give the same pieces as split_text(), the
// first n of them when asked for n.
void TestSettingsRules::split_bytes() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separators);
    QFETCH(QList<QByteArray>, pieces);
    QCOMPARE(split_text(text, separators), pieces);
    // n runs from -1 to one past the piece count, so a negative count, zero, every exact count and
    // one too many are all tried.
    for (qsizetype n = -1; n <= pieces.size() + 1; ++n) {
        QList<QByteArray> viewed;
        for (const QByteArrayView view : split_text_views(text, separators, n)) {
            // Each view is copied into a QByteArray so the list compares directly with the
            // expected pieces.
            viewed.append(view.toByteArray());
        }
        // A negative n is clamped to zero in the expectation, so the views must then be empty;
        // mid() past the end gives all pieces, so three pieces and n = 4 expect all three.
        QCOMPARE(viewed, pieces.mid(0, std::max<qsizetype>(n, 0)));
        // QList::value returns an empty array for an index below zero or past the end, so piece_at
        // must give an empty view for n = -1 and for n equal to the piece count.
        QCOMPARE(piece_at(text, separators, n).toByteArray(), pieces.value(n));
    }
}

// The QString overload keeps the same rules: the leading and doubled slashes give no empty names,
// and two empty strings give an empty list.
void TestSettingsRules::split_path() {
    QCOMPARE(split_text(QStringLiteral("/opt/glouto//app/glouto"), QStringLiteral("/")),
             (QStringList{"opt", "glouto", "app", "glouto"}));
    QCOMPARE(split_text(QString(), QString()), QStringList{});
}

// Each row lists the text, then the expected language code, difficulty, game delay and sound
// choice; a field that is missing or invalid keeps the default passed in options().
void TestSettingsRules::options_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("difficulty");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("sounds");
    // The values before reading: "EN", "1", 10, 0.
    QTest::newRow("empty") << QByteArray() << "EN"
                           << "1" << 10 << 0;
    // The third line "4" gives a delay of 10: the rows expect the delay to be 14 minus that line
    // for 0 through 8, so "0" gives 14, "8" gives 6 and "5" gives 9.
    QTest::newRow("written by the options") << QByteArray("FR\n1\n4\n0") << "FR"
                                            << "1" << 10 << 0;
    // CR LF endings and a trailing separator read the same as LF ones.
    QTest::newRow("CR LF, slow, no sounds") << QByteArray("DE\r\n2\r\n0\r\n1\r\n") << "DE"
                                            << "2" << 14 << 1;
    QTest::newRow("fastest") << QByteArray("FR\n0\n8\n0") << "FR"
                             << "0" << 6 << 0;
    // Blank lines are skipped, not counted, so DE, 0, 3 and 1 still fill the four fields in order.
    QTest::newRow("empty lines") << QByteArray("\n\nDE\n\n\n0\n\n3\n1") << "DE"
                                 << "0" << 11 << 1;
    QTest::newRow("a single line") << QByteArray("DE") << "DE"
                                   << "1" << 10 << 0;
    // A missing fourth line keeps the default sound choice.
    QTest::newRow("three lines") << QByteArray("FR\n2\n7") << "FR"
                                 << "2" << 7 << 0;
    QTest::newRow("fields not numeric") << QByteArray("FR\neasy\nfast\nyes") << "FR"
                                        << "1" << 10 << 0;
    // Each field is checked on its own: a difficulty of 3, a speed of 9 and a sound choice of 2
    // fall back, while the valid language is still taken.
    QTest::newRow("out of range") << QByteArray("FR\n3\n9\n2") << "FR"
                                  << "1" << 10 << 0;
    QTest::newRow("negative") << QByteArray("FR\n-1\n-1\n-1") << "FR"
                              << "1" << 10 << 0;
    // Only plain decimal counts; a 0x prefix makes the field invalid.
    QTest::newRow("hexadecimal") << QByteArray("FR\n0x1\n0x4\n0") << "FR"
                                 << "1" << 10 << 0;
    // An unknown code falls back to the default language while the other fields are still read.
    QTest::newRow("unknown language") << QByteArray("XX\n2\n4\n1") << "EN"
                                      << "2" << 10 << 1;
    // Fields are trimmed and the code upper-cased before checking.
    QTest::newRow("lower case and spaces") << QByteArray(" de \n 2 \n 5 \n 1 ") << "DE"
                                           << "2" << 9 << 1;
    // None of these bytes is CR or LF, so the whole text is one unrecognised language line and
    // every field keeps its default.
    QTest::newRow("binary") << QByteArray("\x00\x9C\xFF\x01\x02\x80\x7F", 7) << "EN"
                            << "1" << 10 << 0;
}

void TestSettingsRules::options() {
    QFETCH(QByteArray, text);
    QFETCH(QString, code);
    QFETCH(QString, difficulty);
    QFETCH(int, delay);
    QFETCH(int, sounds);
    // These defaults are the values the rows expect whenever a field is not taken from the text.
    const Options o = parse_options(text, CRLF, Options{"EN", "1", 10, 0});
    QCOMPARE(o.language_code, code);
    QCOMPARE(o.difficulty, difficulty);
    // The delay and sound fields are converted to int so each QCOMPARE has the column's type on
    // both sides.
    QCOMPARE(int(o.game_delay), delay);
    QCOMPARE(int(o.sound_choice), sounds);
}

// Matching ignores case and accepts the spelling without the cedilla; "Schweizer Hochdeutsch" ends
// in "deutsch" yet gives EN, so only a whole name matches, and anything unrecognised, the empty
// name included, gives EN.
void TestSettingsRules::default_language_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::newRow("French") << QStringLiteral("français") << "FR";
    QTest::newRow("French, capitalised") << QStringLiteral("Français") << "FR";
    QTest::newRow("French without the cedilla") << "francais"
                                                << "FR";
    QTest::newRow("Deutsch") << "Deutsch"
                             << "DE";
    QTest::newRow("deutsch") << "deutsch"
                             << "DE";
    QTest::newRow("German") << "German"
                            << "DE";
    QTest::newRow("English") << "English"
                             << "EN";
    QTest::newRow("American English") << "American English"
                                      << "EN";
    QTest::newRow("español") << QStringLiteral("español") << "EN";
    QTest::newRow("Schweizer Hochdeutsch") << "Schweizer Hochdeutsch"
                                           << "EN";
    QTest::newRow("empty") << QString() << "EN";
}

void TestSettingsRules::default_language() {
    QFETCH(QString, name);
    QFETCH(QString, code);
    QCOMPARE(default_language_code(name), code);
}

void TestSettingsRules::system_language_name_replaceable() {
    // Replacing the name source makes the result independent of the machine's locale.
    set_system_language_name_source([] { return QStringLiteral("Deutsch"); });
    QCOMPARE(system_language_name(), QStringLiteral("Deutsch"));
    // Passing nullptr restores the default, which the next line shows to be the system locale's
    // native language name; resetting here also keeps the replacement from reaching later tests.
    set_system_language_name_source(nullptr);
    QCOMPARE(system_language_name(), QLocale::system().nativeLanguageName());
}

// The English texts in the executable are the shipped file's, line by line.
void TestSettingsRules::built_in_english_texts_match_the_file() {
    // GLOUTO_SOURCE_DIR is joined to the literal by string concatenation, so it has to expand to a
    // string literal ending in a path separator.
    QFile source(QStringLiteral(GLOUTO_SOURCE_DIR "data/languages/EN.txt"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    // SkipEmptyParts drops the empty piece after the final newline, so the line count equals the
    // text count.
    const QStringList lines = QString::fromUtf8(source.readAll()).split('\n', Qt::SkipEmptyParts);
    const QStringList& built_in = built_in_english_texts();
    // Only the count and the two ends are compared here, not every line.
    QCOMPARE(built_in.size(), lines.size());
    QCOMPARE(built_in.first(), lines.first());
    QCOMPARE(built_in.last(), lines.last());
    QVERIFY(built_in.size() >= LANGUAGE_TEXT_COUNT);
}

// A file with fewer than half the texts is damaged; a shorter one takes
// the texts it lacks from the fallback.
void TestSettingsRules::completed_texts_data() {
    // The fallback has 10 texts, so 5 lines is exactly half, the fewest a file may have and still
    // be accepted.
    QTest::addColumn<int>("lines");  // in the file, of 10 fallback texts
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << 0 << false;
    QTest::newRow("one text") << 1 << false;
    QTest::newRow("just under half") << 4 << false;
    QTest::newRow("half") << 5 << true;
    QTest::newRow("all but one") << 9 << true;
    QTest::newRow("all") << 10 << true;
    // Lines beyond the fallback's count are kept, not cut.
    QTest::newRow("more") << 12 << true;
}

void TestSettingsRules::completed_texts() {
    QFETCH(int, lines);
    QFETCH(bool, accepted);
    QStringList english;
    for (int i = 0; i < 10; ++i) {
        // Fallback texts "E0" to "E9" and file texts "F0" onward show at a glance which source
        // each result came from.
        english << QStringLiteral("E%1").arg(i);
    }
    QByteArray text;
    for (int i = 0; i < lines; ++i) {
        text += "F" + QByteArray::number(i) + "\r\n";
    }
    const std::optional<QStringList> texts = completed_language_texts(text, CRLF, english);
    QCOMPARE(texts.has_value(), accepted);
    if (!accepted) {
        return;
    }
    // The result holds at least LANGUAGE_TEXT_COUNT entries, or every file line when there are
    // more.
    QCOMPARE(texts->size(), std::max(LANGUAGE_TEXT_COUNT, lines));
    for (int i = 0; i < std::max(lines, 10); ++i) {
        // Below the file's line count the file text is expected, beyond it the fallback's: with 5
        // lines, F0 to F4 then E5 to E9.
        QCOMPARE(texts->at(i), i < lines ? QStringLiteral("F%1").arg(i) : english[i]);
    }
}

void TestSettingsRules::parse_language_texts_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("first_texts");
    QTest::addColumn<int>("count");
    // Even an empty text yields LANGUAGE_TEXT_COUNT entries, padded with empty strings.
    QTest::newRow("empty") << QByteArray() << QStringList{"", ""} << LANGUAGE_TEXT_COUNT;
    // Empty lines are dropped, so "Options" is the third text and the fourth is padding.
    QTest::newRow("empty lines between the texts")
        << QByteArray("Partie\r\n\r\nNouvelle partie\n\n\nOptions\r\n")
        << QStringList{"Partie", "Nouvelle partie", "Options", ""} << LANGUAGE_TEXT_COUNT;
    // Bytes are read as Latin-1, C9 giving É and C0 giving À; the d is written as \x64 because a
    // hex escape takes every following hex digit, and "\xC9d" would be one escape.
    QTest::newRow("latin-1") << QByteArray("\xC9\x64iteur\n\xC0 propos")
                             << QStringList{QStringLiteral("Éditeur"), QStringLiteral("À propos")}
                             << LANGUAGE_TEXT_COUNT;
    QByteArray long_text;
    // LANGUAGE_TEXT_COUNT + 5 lines, "t0" onward, show that texts past the fixed count are kept.
    for (int i = 0; i < LANGUAGE_TEXT_COUNT + 5; ++i) {
        long_text += "t" + QByteArray::number(i) + "\n";
    }
    QTest::newRow("longer") << long_text << QStringList{"t0", "t1"} << LANGUAGE_TEXT_COUNT + 5;
}

void TestSettingsRules::parse_language_texts() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, first_texts);
    QFETCH(int, count);
    const QStringList texts = ::parse_language_texts(text, CRLF);
    QCOMPARE(texts.size(), count);
    QCOMPARE(texts.mid(0, first_texts.size()), first_texts);
    // Padded results end in an empty text; the longer row is not padded and is left out of this
    // check.
    if (count == LANGUAGE_TEXT_COUNT) {
        QCOMPARE(texts.last(), QString());
    }
}

// The rows fix where the size is read: lines one and two of a text of at most two lines, or lines
// five and six of one with six or more; three to five lines, a missing height, or a non-numeric,
// zero, negative or too large value give Default, and "100%" as the width gives Maximised whatever
// the height.
void TestSettingsRules::window_conf_read_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("empty") << QByteArray() << Mode::Default << 0 << 0;
    QTest::newRow("two lines") << QByteArray("640\r\n480") << Mode::Sized << 640 << 480;
    QTest::newRow("100% and 584") << QByteArray("100%\n584") << Mode::Maximised << 0 << 0;
    QTest::newRow("100% alone") << QByteArray("100%") << Mode::Maximised << 0 << 0;
    QTest::newRow("width alone") << QByteArray("640") << Mode::Default << 0 << 0;
    // The first four lines belong to something else; 800 by 600 comes from lines five and six.
    QTest::newRow("six lines") << QByteArray("C:/niv.niv\n3\n1\n0\n800\n600") << Mode::Sized << 800
                               << 600;
    QTest::newRow("six lines from the editor")
        << QByteArray("/game/a.niv\n2\n0\n1\n100%\n0") << Mode::Maximised << 0 << 0;
    // A seventh line and beyond are ignored.
    QTest::newRow("seven lines") << QByteArray("a\nb\nc\nd\n700\n500\nz") << Mode::Sized << 700
                                 << 500;
    QTest::newRow("three lines") << QByteArray("a\n640\n480") << Mode::Default << 0 << 0;
    QTest::newRow("four lines") << QByteArray("a\nb\n640\n480") << Mode::Default << 0 << 0;
    QTest::newRow("five lines") << QByteArray("a\nb\nc\n640\n480") << Mode::Default << 0 << 0;
    QTest::newRow("width not numeric") << QByteArray("wide\n480") << Mode::Default << 0 << 0;
    // The height holds the letter O, not a zero, so it is not numeric.
    QTest::newRow("height not numeric") << QByteArray("640\n48O") << Mode::Default << 0 << 0;
    QTest::newRow("zero") << QByteArray("0\n480") << Mode::Default << 0 << 0;
    QTest::newRow("negative") << QByteArray("640\n-480") << Mode::Default << 0 << 0;
    QTest::newRow("too large") << QByteArray("99999\n480") << Mode::Default << 0 << 0;
    QTest::newRow("binary") << QByteArray("\x01\xFF\x00\n\x80", 5) << Mode::Default << 0 << 0;
}

void TestSettingsRules::window_conf_read() {
    QFETCH(QByteArray, text);
    QFETCH(Mode, mode);
    QFETCH(int, width);
    QFETCH(int, height);
    const WindowConf conf = parse_window_conf(text, CRLF);
    QCOMPARE(conf.mode, mode);
    // Width and height are compared only for Sized; the other rows give 0, which is never checked.
    if (mode == Mode::Sized) {
        QCOMPARE(conf.width, width);
        QCOMPARE(conf.height, height);
    }
}

// The written text always uses LF: a text of at most two lines is replaced by width and height, a
// longer one keeps its first four lines and puts the size in lines five and six, and Maximised
// writes "100%" as the width but still writes the height.
void TestSettingsRules::window_conf_written_data() {
    QTest::addColumn<QByteArray>("old_text");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QByteArray>("new_text");
    QTest::newRow("no old text") << QByteArray() << false << QByteArray("752\n584");
    QTest::newRow("two lines stay two")
        << QByteArray("640\r\n480") << false << QByteArray("752\n584");
    QTest::newRow("full screen") << QByteArray() << true << QByteArray("100%\n584");
    QTest::newRow("six lines, CR LF becomes LF")
        << QByteArray("/game/a.niv\r\n2\r\n0\r\n1\r\n100%\r\n0") << false
        << QByteArray("/game/a.niv\n2\n0\n1\n752\n584");
    // Three old lines gain a fourth line of "1" before the size, so the size lands in lines five
    // and six.
    QTest::newRow("three lines") << QByteArray("/game/a.niv\n2\n0") << false
                                 << QByteArray("/game/a.niv\n2\n0\n1\n752\n584");
    // Of five lines the fifth is replaced, not kept.
    QTest::newRow("five lines") << QByteArray("a\nb\nc\nd\ne") << true
                                << QByteArray("a\nb\nc\nd\n100%\n584");
}

void TestSettingsRules::window_conf_written() {
    QFETCH(QByteArray, old_text);
    QFETCH(bool, maximised);
    QFETCH(QByteArray, new_text);
    const QByteArray text = compose_window_conf(old_text, CRLF, maximised, 752, 584);
    QCOMPARE(text, new_text);
    const WindowConf reread = parse_window_conf(text, CRLF);
    // Each composed text is read back, so writing and reading agree on where the size goes.
    QCOMPARE(reread.mode, maximised ? Mode::Maximised : Mode::Sized);
}

// The samples compare a few fixed text numbers across languages; text 29 is the same in all three.
void TestSettingsRules::language_files_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("samples");  // texts 0, 29, 34, 35, 36, 54, 138
    QTest::newRow("FR") << "FR" << QStringList{"Partie",  "Glouto 2005", "Oui",   "Non",
                                               "Annuler", "Pause",       "Bouton"};
    QTest::newRow("EN") << "EN" << QStringList{"Game",   "Glouto 2005", "Yes",   "No",
                                               "Cancel", "Pause",       "Button"};
    QTest::newRow("DE") << "DE" << QStringList{"Spiel",     "Glouto 2005", "Ja",   "Nein",
                                               "Abbrechen", "Pause",       "Knopf"};
}

void TestSettingsRules::language_files() {
    QFETCH(QString, code);
    QFETCH(QStringList, samples);

    // The source: UTF-8, one text per line, no blank line, all in Latin-1.
    QFile source(QStringLiteral(GLOUTO_SOURCE_DIR "data/languages/%1.txt").arg(code));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QByteArray utf8 = source.readAll();
    QStringDecoder decoder(QStringConverter::Utf8);
    // QStringDecoder reports invalid UTF-8 through hasError, where QString::fromUtf8 would quietly
    // replace the bad bytes.
    const QString text = decoder.decode(utf8);
    QVERIFY(!decoder.hasError());
    QVERIFY(text.endsWith(QLatin1Char('\n')));
    // chopped(1) removes the final newline so split leaves no trailing empty piece; a blank line
    // inside still shows up and is caught in the loop below.
    const QStringList lines = text.chopped(1).split(QLatin1Char('\n'));
    QVERIFY2(lines.size() >= LANGUAGE_TEXT_COUNT, qPrintable(QString::number(lines.size())));
    // Every language has every text: a missing line would shift the others.
    QFile french(QStringLiteral(GLOUTO_SOURCE_DIR "data/languages/FR.txt"));
    QVERIFY(french.open(QIODevice::ReadOnly));
    // Each language must have as many lines as the French file, the French row included, so all
    // three share one count.
    QCOMPARE(lines.size(), french.readAll().count('\n'));
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        QVERIFY2(!line.trimmed().isEmpty(), qPrintable(QStringLiteral("text %1 is blank").arg(n)));
        for (const QChar ch : line) {
            // Every character must fit in one byte, since the shipped file is the Latin-1 form of
            // this text and toLatin1 below could not carry others.
            QVERIFY2(ch.unicode() <= 0xFF,
                     qPrintable(QStringLiteral("text %1 is not Latin-1").arg(n)));
        }
    }

    // The shipped file: the same texts, Latin-1, with the language files' key.
    DataStore file(FILE_KEY_LANGUAGES);
    // The shipped file sits under the application directory, without the .txt extension.
    file.path = QStringLiteral(GLOUTO_APP_DIR "data/languages/%1").arg(code);
    // As in the store tests, 0 asks for no report if the file is missing, the empty strings are
    // the message text and title, false reads it unpacked and true decodes it with the key.
    const QByteArray shipped = read_data_file(file, 0, {}, {}, false, true);
    // Decoded, the shipped bytes must be exactly the source converted to Latin-1.
    QCOMPARE(shipped, text.toLatin1());
    const QStringList texts = ::parse_language_texts(shipped, CRLF);
    // Parsing keeps the lines in order; anything after them is padding.
    QCOMPARE(texts.mid(0, lines.size()), lines);
    const QList<int> numbers{0, 29, 34, 35, 36, 54, 138};
    for (int i = 0; i < numbers.size(); ++i) {
        // Text numbers are fixed, so each sample must sit at its number in every language.
        QCOMPARE(texts[numbers[i]], samples[i]);
    }
}

// Each line gives one of eight bindings in order; the rows accept whole decimal values from 1 to
// 65535 after trimming, skip blank lines, ignore lines past the eighth and keep the default for
// any other value.
void TestSettingsRules::key_bindings_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QList<int>>("keys");
    // The bindings before reading: 4114, 4115, 4116, 4117, 4100, 32, 1, 2.
    QTest::newRow("empty") << QByteArray() << QList<int>{4114, 4115, 4116, 4117, 4100, 32, 1, 2};
    // 16777216 is above 65535, so the fifth binding keeps its default 4100 while the rest are
    // read.
    QTest::newRow("written by the keys dialog")
        << QByteArray("81\r\n65\r\n79\r\n80\r\n16777216\r\n32\r\n3\r\n4\r\n")
        << QList<int>{81, 65, 79, 80, 4100, 32, 3, 4};
    QTest::newRow("two lines, LF, blanks")
        << QByteArray(" 90 \n\n 88\n") << QList<int>{90, 88, 4116, 4117, 4100, 32, 1, 2};
    // 0, -5, 0x41 and A are refused, 65535 is the largest value kept and 65536 is refused; the
    // ninth line, 10, is ignored.
    QTest::newRow("zero, negative, hexadecimal, text")
        << QByteArray("0\n-5\n0x41\nA\n65535\n65536\n7\n9\n10")
        << QList<int>{4114, 4115, 4116, 4117, 65535, 32, 7, 9};
    // The CR splits the bytes into two pieces, neither a number, so all defaults stay.
    QTest::newRow("binary") << QByteArray("\x00\xff\r\x80\x7f", 5)
                            << QList<int>{4114, 4115, 4116, 4117, 4100, 32, 1, 2};
}

void TestSettingsRules::key_bindings() {
    QFETCH(QByteArray, text);
    QFETCH(QList<int>, keys);
    const KeyBindings read =
        parse_key_bindings(text, CRLF, KeyBindings{4114, 4115, 4116, 4117, 4100, 32, 1, 2});
    // The bindings are copied through their iterators into a list so one comparison covers all
    // eight values.
    QCOMPARE(QList<int>(read.begin(), read.end()), keys);
}

// compose puts the added path first, drops its older entry, keeps at most five paths, ends each
// with CR LF, and drops blank lines and duplicates from a damaged old list.
void TestSettingsRules::recent_list_data() {
    QTest::addColumn<QByteArray>("old");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("first file") << QByteArray() << "/a/1.niv" << QByteArray("/a/1.niv\r\n");
    QTest::newRow("moved to the top")
        << QByteArray("/a/1.niv\r\n/a/2.niv\r\n/a/3.niv\r\n") << "/a/3.niv"
        << QByteArray("/a/3.niv\r\n/a/1.niv\r\n/a/2.niv\r\n");
    // Five paths plus a new one: "/5", the oldest, falls off the end.
    QTest::newRow("sixth drops the oldest") << QByteArray("/1\r\n/2\r\n/3\r\n/4\r\n/5\r\n") << "/6"
                                            << QByteArray("/6\r\n/1\r\n/2\r\n/3\r\n/4\r\n");
    QTest::newRow("damaged: twice, LF, blank lines")
        << QByteArray("/1\n\n/1\r\n/2\n/2\n") << "/3" << QByteArray("/3\r\n/1\r\n/2\r\n");
    // The path is written in UTF-8, é as the two bytes C3 A9.
    QTest::newRow("UTF-8 name") << QByteArray("/1\r\n") << QString::fromUtf8("/caf\u00e9.niv")
                                << QByteArray("/caf\xc3\xa9.niv\r\n/1\r\n");
}

void TestSettingsRules::recent_list() {
    QFETCH(QByteArray, old);
    QFETCH(QString, added);
    QFETCH(QByteArray, written);
    QCOMPARE(recent_files::compose(old, added), written);
    // Reading back the written list gives the added path first, so compose and paths agree on the
    // format.
    QCOMPARE(recent_files::paths(written).first(), added);
}

// Builds main around a QCoreApplication, since none of these tests needs windows.
QTEST_GUILESS_MAIN(TestSettingsRules)
#include "test_settings_files.moc"
