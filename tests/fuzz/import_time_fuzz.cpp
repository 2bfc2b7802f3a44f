// libFuzzer target for the import's text parsers: the time codings of the course server's
// notation and of saved list files, and a saved list file's lines. Built only with clang
// (-DTAVELOR_FUZZ=ON); run as
//     build-fuzz/bin/fuzz_import_time -max_len=4096 -max_total_time=60
// Any crash, sanitizer report or result out of proportion with the input is a finding.

#include "import/import_time.h"
#include "import/list_file_loader.h"
#include "import/page_lines.h"

#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// A coding result grows with its text, by at most a day's cells per DayGroup.
void checkBounded(const QString& text, const QString& result) {
    const qsizetype bound = 200 * (text.count(QLatin1Char(' ')) + 1) + 10 * text.size();
    if (result.size() > 50 * bound)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));

    for (const QString& term : {QStringLiteral("1"), QStringLiteral("하계 계절")}) {
        const QString time = import::NormaliseImportedTime(text, term, QString());
        checkBounded(text, import::BuildCellTokenList(time));
    }
    const QString rewritten = import::rewriteListFileTime(text);
    checkBounded(text, rewritten);
    checkBounded(text, import::listFileCellTokens(rewritten));
    checkBounded(text, import::BuildCellTokenList(text));

    // The same bytes as a saved list file's lines, in each layout.
    const QStringList lines = import::splitPageLines(text);
    for (auto layout :
         {import::ListFileLayout::SavedList, import::ListFileLayout::SavedListWithAreas,
          import::ListFileLayout::CatalogDataFile}) {
        const import::ParsedListFile parsed = import::parseListFile(lines, layout);
        import::mergeListFileRows(parsed.rows, layout);
    }
    return 0;
}
