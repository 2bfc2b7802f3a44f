#pragma once

// The faces the printable page names (맑은 고딕, 돋움, 굴림) are Windows fonts. Each is
// mapped to an installed Korean family, 맑은 고딕 to another than 돋움 and 굴림, so that
// switching the cells between them shows. Safe to call more than once.
namespace printpage {

void installKoreanFaces();

} // namespace printpage
