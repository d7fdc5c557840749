// The score server's request body: any body is either refused or gives a
// submission within the limits; a payload sent the way the game sends it
// comes back whole through the unescaping, and the escaping round-trips.
#include <QByteArray>

#include "check.h"
#include "store/bit_packing.h"
#include "store/encoding.h"
#include "store/file_keys.h"
#include "store/scores.h"
#include "submission.h"

namespace {

void check_result(const SubmissionResult& result, const SubmissionLimits& limits) {
    if (!result.submission) {
        FUZZ_CHECK(!result.error.isEmpty());
        return;
    }
    const Submission& s = *result.submission;
    FUZZ_CHECK(s.mode >= 0 && s.mode <= 2);
    FUZZ_CHECK(!s.installation.isEmpty());
    FUZZ_CHECK(!s.entries.isEmpty() && s.entries.size() <= limits.maxEntries);
    for (const SubmittedEntry& e : s.entries) {
        FUZZ_CHECK(!e.name.isEmpty() && e.name.size() <= limits.maxNameBytes);
        FUZZ_CHECK(e.score >= 0 && e.score <= limits.maxScore);
        FUZZ_CHECK(e.date.isValid() && e.date >= limits.firstDate && e.date <= limits.lastDate);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SubmissionLimits limits;
    limits.lastDate = QDate(2030, 1, 1);

    // The input as the raw body.
    check_result(readSubmission(input, limits), limits);

    // The input as the payload the game sends.
    const QByteArray body = score_submission_body(input);
    const auto packed = unescapeBody(body.mid(8));
    FUZZ_CHECK(packed.has_value());
    FUZZ_CHECK(encoding(FILE_KEY_SCORES).decode(unpack_bits(*packed)) == input);
    limits.maxBodyBytes = body.size();
    check_result(readSubmission(body, limits), limits);

    // The escaping alone.
    const auto unescaped = unescapeBody(escape_bytes(input));
    FUZZ_CHECK(unescaped.has_value() && *unescaped == input);
    return 0;
}
